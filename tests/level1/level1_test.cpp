// Level 1's bar, panels and exit where timers and panels meet.
#include "level1/Level1Fixture.h"
#include <algorithm>
#include <map>

#include "ViewChecks.h"
#include "engine/Clips.h"
#include "levels/level1/Clips.h"

namespace {

// ---- A lock's result spending the item whose panel is open ----

struct SpendCase {
    const char* name;
    const char* lockView;
    std::string presses;  // tiles of the lock, solving it
    int gate;
    int item;        // the item the result spends
    int panel;       // its panel
    bool selectOther;  // another item chosen in the open panel meanwhile
};

void PrintTo(const SpendCase& c, std::ostream* os) { *os << c.name; }

const SpendCase kSpends[] = {
    {"g result with the palette open", "dzoom1", "g1g2g2g2g4g4", 9, 2, 4, false},
    {"q result with the paper open", "dzoom4", "q1q1q3q3q3q4", 4, 8, 2, false},
    {"g result with the palette open and the brush chosen", "dzoom1", "g1g2g2g2g4g4", 9, 2, 4, true},
};

struct ResultInOpenPanel : Level1, ::testing::WithParamInterface<SpendCase> {};

TEST_P(ResultInOpenPanel, TheItemStaysSpentAndTheBarTidy) {
    const SpendCase& c = GetParam();
    for (int n : {5, c.item, 18, 21}) give(n);
    lv->h[static_cast<std::size_t>(c.gate)] = true;
    lv->gotoAndStop(c.lockView);
    for (std::size_t i = 0; i < c.presses.size(); i += 2) press(c.presses.substr(i, 2));
    // Within the 500 ms the player opens the item's panel from the bar.
    press(lv->stobj(c.item));
    ASSERT_TRUE(lv->panelvar1);
    ASSERT_EQ(lv->dummy.get(), lv->stobj(c.item));
    if (c.selectOther) press(lv->stobj(18));
    rt.scheduler.advance(500);
    EXPECT_FALSE(lv->holdsSlot(c.item));
    EXPECT_FALSE(lv->stobj(c.item)->visible);
    // The spent item is no longer the selection; another choice stands.
    if (c.selectOther) EXPECT_EQ(lv->dummy.get(), lv->stobj(18));
    else EXPECT_EQ(lv->dummy, nullptr);
    EXPECT_EQ(bar(), (std::vector<int>{5, 18, 21}));
    // A target pressed in the panel, and its close: the item stays gone.
    press("panel" + std::to_string(c.panel) + "_mc.close" + std::to_string(c.panel) + "_mc");
    EXPECT_FALSE(lv->panelvar1);
    EXPECT_FALSE(lv->stobj(c.item)->visible);
    EXPECT_EQ(lv->dummy, nullptr);
    EXPECT_EQ(bar(), (std::vector<int>{5, 18, 21}));
    expectTidyBar();
    for (int k = 1; k <= 30; ++k) EXPECT_NE(lv->pos(k)->objectId, c.item) << "slot " << k;
}

INSTANTIATE_TEST_SUITE_P(Level1, ResultInOpenPanel, ::testing::ValuesIn(kSpends), caseName<SpendCase>);

// ---- A spending close, and removals within its 100 ms ----

struct CloseCase {
    const char* name;
    int secondAt;               // ms after the close; < 0: none
    int second;                 // the item a rule uses up then
    std::vector<int> expected;  // the bar 100 ms after the close
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

const CloseCase kCloses[] = {
    {"alone", -1, 0, {5, 8, 13, 7}},
    {"a removal behind it at 50 ms", 50, 8, {5, 13, 7}},
    {"a removal before it at 50 ms", 50, 5, {8, 13, 7}},
    {"a removal as it ends", 100, 13, {5, 8, 7}},
};

struct SpendingClose : Level1, ::testing::WithParamInterface<CloseCase> {};

TEST_P(SpendingClose, EveryGapClosesAfter100ms) {
    const CloseCase& c = GetParam();
    for (int n : {5, 1, 6, 8, 13}) give(n);
    press(lv->stobj(1));  // the bottle's panel: the corkscrew, the key, then its close
    lv->gotoAndStop("zoom4");
    press(lv->stobj(6));
    press("panel1_mc.glass.gshit10");
    rt.scheduler.advance(300);
    press("panel1_mc.glass.thing7");
    press("panel1_mc.close1_mc");
    EXPECT_FALSE(lv->stobj(1)->visible);
    if (c.secondAt >= 0) {
        rt.scheduler.advance(c.secondAt);
        lv->useUp(c.second);
        rt.scheduler.advance(100 - c.secondAt);
    } else {
        rt.scheduler.advance(100);
    }
    EXPECT_EQ(bar(), c.expected);
    EXPECT_FALSE(lv->holdsSlot(1));
    expectTidyBar();
}

INSTANTIATE_TEST_SUITE_P(Level1, SpendingClose, ::testing::ValuesIn(kCloses), caseName<CloseCase>);

TEST_F(Level1, APanelKeepsItsItemSelectedAndAnotherIconOnlySelects) {
    give(1);
    give(8);
    press(lv->stobj(1));
    EXPECT_EQ(lv->dummy.get(), lv->stobj(1));
    EXPECT_FALSE(lv->pos(1)->filters.empty());  // the slot glows under the hidden icon
    EXPECT_EQ(lv->pos(1)->free, 1);
    press(lv->stobj(8));
    EXPECT_EQ(lv->dummy.get(), lv->stobj(8));
    EXPECT_EQ(lv->panel(2)->y, 982.3);  // item 8's panel stays parked
    press("panel1_mc.close1_mc");
    EXPECT_EQ(lv->dummy, nullptr);
    EXPECT_TRUE(lv->stobj(1)->visible);
    EXPECT_TRUE(lv->pos(1)->filters.empty());
}

TEST_F(Level1, AClipTakenAfterTheClipsWereUsedAddsNothing) {
    give(3);
    lv->t[2] = true;
    lv->gotoAndStop("zoom8");
    press("clipbox.clip1");
    lv->gotoAndStop("zoom4");
    press(lv->stobj(4));
    press("seet.drawhit");
    EXPECT_TRUE(lv->h[1]);
    lv->gotoAndStop("zoom8");
    EXPECT_FALSE(find("clipbox.clip1")->visible);
    press("clipbox.clip2");
    EXPECT_EQ(lv->gcout, 2);
    EXPECT_EQ(bar(), std::vector<int>{3});
    EXPECT_FALSE(lv->stobj(4)->visible);
}

TEST_F(Level1, TheSeatPeeksWithoutTheClipsAndFallsBack) {
    lv->gotoAndStop("zoom4");
    press("seet.drawhit");
    EXPECT_EQ(lv->clipAt("seet")->currentFrame(), 2);
    rt.scheduler.advance(200);
    EXPECT_EQ(lv->clipAt("seet")->currentFrame(), 1);
    rt.scheduler.advance(1000);  // a resting frame stays
    EXPECT_EQ(lv->clipAt("seet")->currentFrame(), 1);
}

TEST_F(Level1, ThePencilDrawersCopiesShowPlacedPencilsWhileShut) {
    lv->h[6] = lv->h[7] = true;  // slots 1 and 4
    lv->gotoAndStop("zoom3");
    EXPECT_EQ(lv->clipAt("pdrawer")->currentFrame(), 1);
    EXPECT_EQ(lv->clipAt("pdrawer.pencil1")->currentFrame(), 4);
    EXPECT_EQ(lv->clipAt("pdrawer.pencil2")->currentFrame(), 1);
    EXPECT_EQ(lv->clipAt("pdrawer.pencil4")->currentFrame(), 4);
    EXPECT_FALSE(lv->clipAt("pdrawer.pencil1")->hasListener(rt::EventType::Press));
}

TEST_F(Level1, TheLastPencilsJumpIsLostWhenTheLevelIsLeft) {
    lv->t[10] = true;
    lv->h[5] = lv->h[6] = lv->h[7] = true;
    give(12);
    give(17);
    lv->gotoAndStop("dzoom3");
    press(lv->stobj(12));
    press("pencil2.pehit2");
    EXPECT_FALSE(lv->holdsSlot(17));
    shell.left = true;
    rt.scheduler.advance(700);
    EXPECT_FALSE(lv->t[5]);
    EXPECT_EQ(shell.count("interAdFun"), 0);
}

// ---- The exit ----

struct ExitCase {
    const char* name;
    const char* leaveFor;  // a view shown during the hand-off ("" none)
    bool comeBack;         // and "zoom7" shown again
    bool levelLeft;        // the main timeline leaves the level at 300 ms
    int scores, ends;      // scoreFunc and end-screen calls
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

const ExitCase kExits[] = {
    {"stays by the door", "", false, false, 1, 1},
    {"leaves for the scales", "door1", false, false, 1, 1},
    {"leaves and comes back", "zoom5", true, false, 1, 1},
    {"the level left", "", false, true, 0, 0},
};

struct Exit : Level1, ::testing::WithParamInterface<ExitCase> {};

TEST_P(Exit, TheHandOffRunsOnceToItsEnd) {
    const ExitCase& c = GetParam();
    for (int k = 10; k <= 13; ++k) lv->h[static_cast<std::size_t>(k)] = true;
    lv->gotoAndStop("door2");
    press("door.doorrr.hit");
    EXPECT_TRUE(lv->t[9]);
    EXPECT_EQ(lv->currentLabel(), "zoom7");
    EXPECT_EQ(lv->clipAt("exitdoor")->currentFrame(), 6);
    rt.scheduler.advance(300);
    if (*c.leaveFor) lv->gotoAndStop(c.leaveFor);
    if (c.comeBack) lv->gotoAndStop("zoom7");
    if (c.levelLeft) shell.left = true;
    rt.scheduler.advance(3000);
    EXPECT_EQ(shell.count("scoreFunc 1"), c.scores);
    EXPECT_EQ(shell.count("goto escapepage"), c.ends);
    EXPECT_EQ(shell.count("incFunc"), c.scores);
}

INSTANTIATE_TEST_SUITE_P(Level1, Exit, ::testing::ValuesIn(kExits), caseName<ExitCase>);

TEST_F(Level1, TheExitClipsOwnLeafLeavesAtOnce) {
    for (int k = 10; k <= 13; ++k) lv->h[static_cast<std::size_t>(k)] = true;
    lv->gotoAndStop("zoom7");
    EXPECT_EQ(lv->clipAt("exitdoor.doorrr")->currentFrame(), 2);
    EXPECT_EQ(lv->clipAt("exitdoor")->currentFrame(), 1);  // open, waiting
    press("exitdoor.doorrr.hit");
    EXPECT_TRUE(lv->t[9]);
    EXPECT_EQ(lv->clipAt("exitdoor")->currentFrame(), 6);
    EXPECT_FALSE(lv->kid("back_btn")->visible);
    rt.scheduler.advance(1500);
    EXPECT_EQ(shell.count("goto escapepage"), 1);
}

TEST_F(Level1, AShutDoorOffersNothing) {
    lv->h[10] = lv->h[11] = lv->h[12] = true;
    lv->gotoAndStop("door2");
    EXPECT_EQ(lv->clipAt("door.doorrr")->currentFrame(), 1);
    EXPECT_EQ(find("door.doorrr.hit"), nullptr);
    lv->gotoAndStop("zoom7");
    EXPECT_EQ(lv->clipAt("exitdoor.doorrr")->currentFrame(), 1);
}

}  // namespace

namespace {

// The overview's small copies of the drawers, the window boxes and the chest
// show what their close views show, and take no presses.
TEST_F(Level1, TheOverviewsSmallCopiesFollowTheirFlagsAndTakeNoPresses) {
    for (const char* f : {"rDrawerOpen", "fDrawerOpen", "pouchBoxOpen", "clipBoxOpen", "clipsOnChest", "chestOpen",
                          "clip1Taken", "cubeWeighed", "ballWeighed", "coneWeighed", "bellWeighed", "catFed"})
        lv->flag(f) = true;
    lv->gotoAndStop("zoom5");
    lv->backfun();
    ASSERT_EQ(lv->currentLabel(), "bg");
    std::map<std::string, std::vector<int>> frames;
    for (const auto& k : lv->children()) {
        auto* far = dynamic_cast<engine::FlagFrames*>(k.get());
        if (!far || far->symbol()->name.rfind("Pick", 0) == 0) continue;
        frames[far->symbol()->name].push_back(far->currentFrame());
        EXPECT_FALSE(far->mouseEnabled) << far->symbol()->name;
    }
    std::vector<int> drawers = frames["FarDrawer"];
    std::sort(drawers.begin(), drawers.end());
    EXPECT_EQ(drawers, (std::vector<int>{1, 1, 1, 2, 2}));
    EXPECT_EQ(frames["PouchBoxFar"], std::vector<int>{2});
    EXPECT_EQ(frames["ClipBoxFar"], std::vector<int>{2});
    EXPECT_EQ(frames["SeatFar"], std::vector<int>{4});
    // the door the weights opened stands open, the weights on the scales' pans
    EXPECT_EQ(frames["DoorFar"], std::vector<int>{2});
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(find("scalesfar.scale" + std::to_string(k))->alpha, 1) << k;
    // the fed cat sits off its rug's arrows, here and by the door
    EXPECT_EQ(frames["CatFar"], std::vector<int>{2});
    lv->goView("zoom7");
    EXPECT_EQ(lv->clipAt("catwall")->currentFrame(), 2);
    lv->goView("bg");
    // The open clip box shows the clip still in it, not the one taken.
    rt::Clip* clips = nullptr;
    for (const auto& k : lv->children())
        if (auto* c = k->asClip(); c && c->symbol() && c->symbol()->name == "ClipBoxFar") clips = c;
    ASSERT_NE(clips, nullptr);
    std::vector<int> pieces;
    for (const auto& k : clips->children())
        if (auto* c = dynamic_cast<engine::FlagFrames*>(k.get())) pieces.push_back(c->visible ? 1 : 2);
    EXPECT_EQ(pieces, (std::vector<int>{2, 1}));
}

TEST_F(Level1, TheOverviewsSmallCopiesStartShut) {
    lv->gotoAndStop("zoom5");
    lv->backfun();
    for (const auto& k : lv->children()) {
        auto* far = dynamic_cast<engine::FlagFrames*>(k.get());
        if (far && !far->mouseEnabled) {
            EXPECT_EQ(far->currentFrame(), 1) << far->symbol()->name;
        }
    }
}

}  // namespace

namespace {

// A clip rebuilt from the flags rests on its frame however long the view shows.
struct RestCase {
    const char* name;
    const char* view;
    const char* clip;
    int flag;  // the h flag that finishes it
    int frame;
};

void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

const RestCase kRests[] = {
    {"the bench, open", "zoom4", "seet", 2, 4},
    {"the cat, moved aside", "zoom5", "chat", 3, 3},
    {"a pencil, placed", "dzoom3", "pencil2", 8, 4},
    {"the bench, shut", "zoom4", "seet", 0, 1},
    {"the cat, waiting", "zoom5", "chat", 0, 1},
    {"a slot, empty", "dzoom3", "pencil3", 0, 1},
};

struct RestingFrames : Level1, ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingFrames, StayPut) {
    const RestCase& c = GetParam();
    if (c.flag) lv->h[static_cast<std::size_t>(c.flag)] = lv->h[1] = true;
    lv->gotoAndStop(c.view);
    EXPECT_EQ(lv->clipAt(c.clip)->currentFrame(), c.frame);
    rt.scheduler.advance(3000);
    EXPECT_EQ(lv->clipAt(c.clip)->currentFrame(), c.frame);
    EXPECT_FALSE(lv->clipAt(c.clip)->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Level1, RestingFrames, ::testing::ValuesIn(kRests), caseName<RestCase>);

TEST_F(Level1, ThePaletteRestsBetweenDabsAndAtTheEnd) {
    give(2);
    give(18);
    press(lv->stobj(2));
    for (int use = 1; use <= 4; ++use) {
        press(lv->stobj(18));
        press("panel4_mc.palet.p" + std::to_string(use) + "hit14");
        rt.scheduler.advance(599);
        EXPECT_EQ(lv->clipAt("panel4_mc.palet")->currentFrame(), 3 * use) << "use " << use;
        rt.scheduler.advance(2000);
        EXPECT_EQ(lv->clipAt("panel4_mc.palet")->currentFrame(), 3 * use + 1) << "use " << use;
        EXPECT_EQ(lv->stobj(18)->visible, use < 4) << "use " << use;
    }
    EXPECT_TRUE(lv->h[9]);
    EXPECT_FALSE(lv->holdsSlot(18));
}

}  // namespace

namespace {

// An item on a target takes effect only in its view, on its target, with its flag.
struct UseCase {
    const char* name;
    const char* view;
    int item;
    const char* target;
    bool roll;   // t10: the scroll opened
    bool takes;  // the item is used up
};

void PrintTo(const UseCase& c, std::ostream* os) { *os << c.name; }

const UseCase kUses[] = {
    {"red pencil before the scroll is read", "dzoom3", 10, "pencil1.pehit1", false, false},
    {"red pencil after the scroll", "dzoom3", 10, "pencil1.pehit1", true, true},
    {"red pencil in the yellow slot", "dzoom3", 10, "pencil2.pehit2", true, false},
    {"green pencil in its slot", "dzoom3", 11, "pencil4.pehit4", true, true},
    {"cube on the ball's scale", "door1", 21, "scales.scale2", false, false},
    {"cube on its scale", "door1", 21, "scales.scale1", false, true},
    {"bell on its scale", "door1", 19, "scales.scale4", false, true},
    {"key on the bench before the clips", "zoom4", 7, "seet.drawhit", false, false},
    {"fish on the cat", "zoom5", 13, "chat.padhit", false, true},
    {"clips on the cat", "zoom5", 4, "chat.padhit", false, false},
};

struct UseRules : Level1, ::testing::WithParamInterface<UseCase> {};

TEST_P(UseRules, TakeEffectOnlyWhereTheyBelong) {
    const UseCase& c = GetParam();
    give(5);
    give(c.item);
    lv->t[10] = c.roll;
    lv->gotoAndStop(c.view);
    press(lv->stobj(c.item));
    press(c.target);
    EXPECT_EQ(lv->holdsSlot(c.item), !c.takes);
    EXPECT_EQ(lv->stobj(c.item)->visible, !c.takes);
    EXPECT_EQ(lv->dummy, nullptr);
    EXPECT_TRUE(lv->stobj(c.item)->filters.empty());
    expectTidyBar();
}

INSTANTIATE_TEST_SUITE_P(Level1, UseRules, ::testing::ValuesIn(kUses), caseName<UseCase>);

}  // namespace

namespace {

// A player who taps back once too often taps the overview where the button
// was: nothing there may lead anywhere or be taken.
TEST_F(Level1, TheBackButtonsPlaceOnTheOverviewHoldsNothing) {
    ASSERT_EQ(lv->currentLabel(), "bg");
    rt::DisplayObject* back = lv->kid("back_btn");
    ASSERT_FALSE(back->visible);
    const rt::Rect b = back->stageBounds();
    ASSERT_GT(b.width, 0);
    tapAcross(b, [&](double x, double y) { ASSERT_EQ(lv->currentLabel(), "bg") << x << "," << y; });
    EXPECT_TRUE(bar().empty());
}

// The pouch is not the clue: its pencils lie in another order than the
// holder's slots take them (the roll gives that order).
TEST_F(Level1, ThePouchsPencilsLieInAnotherOrderThanTheSlots) {
    give(3);
    press(lv->stobj(3));
    press("panel3_mc.puch.puhit3");
    std::vector<std::pair<double, int>> lying;
    for (int n = 9; n <= 12; ++n) {
        rt::DisplayObject* p = find("panel3_mc.puch.thing" + std::to_string(n));
        ASSERT_NE(p, nullptr);
        lying.emplace_back(p->stageBounds().x, n);
    }
    std::sort(lying.begin(), lying.end());
    std::vector<int> pouch;
    for (auto [x, n] : lying) pouch.push_back(n);
    // Slots 1 to 4 take items 10, 12, 9, 11.
    EXPECT_NE(pouch, (std::vector<int>{10, 12, 9, 11}));
}

}  // namespace

namespace {

// A lock solved, and the player back on its drawer's view before the result:
// the drawer opens there at once, offering its things.
struct LandsCase {
    const char* name;
    const char* gate;
    std::vector<int> items;  // in the bar (the ones a result spends)
    const char* lockView;
    std::string presses;
    const char* landing;
    const char* drawer;
    const char* thing;
};

void PrintTo(const LandsCase& c, std::ostream* os) { *os << c.name; }

const LandsCase kLands[] = {
    {"r lock", "chestOpen", {}, "dzoom2", "r1r1r2r1r3r2", "zoom3", "rdrawer", "thing15"},
    {"g lock", "paletteDone", {2}, "dzoom1", "g1g2g2g2g4g4", "zoom3", "gdrawer", "thing16"},
    {"q lock", "paperRubbed", {8}, "dzoom4", "q1q1q3q3q3q4", "zoom2", "qdrawer", "thing18"},
    {"f lock", "catFed", {}, "dzoom5", "f1f1f3", "zoom1", "fdrawer", "thing22"},
};

struct LockLandsOnItsDrawer : Level1, ::testing::WithParamInterface<LandsCase> {};

TEST_P(LockLandsOnItsDrawer, TheDrawerOpensAtOnce) {
    const LandsCase& c = GetParam();
    lv->flag(c.gate) = true;
    for (int n : c.items) give(n);
    lv->gotoAndStop(c.landing);
    lv->gotoAndStop(c.lockView);
    for (std::size_t i = 0; i < c.presses.size(); i += 2) press(c.presses.substr(i, 2));
    lv->backfun();
    ASSERT_EQ(lv->currentLabel(), c.landing);
    EXPECT_EQ(lv->clipAt(c.drawer)->currentFrame(), 1);
    rt.scheduler.advance(500);
    ASSERT_EQ(lv->currentLabel(), c.landing);
    EXPECT_EQ(lv->clipAt(c.drawer)->currentFrame(), 2);
    // What it holds can be taken there and then.
    press(std::string(c.drawer) + "." + c.thing);
    EXPECT_TRUE(lv->th[static_cast<std::size_t>(engine::numberAfter(c.thing, 5))]);
    for (int n : c.items) EXPECT_FALSE(lv->holdsSlot(n)) << n;
}

INSTANTIATE_TEST_SUITE_P(Level1, LockLandsOnItsDrawer, ::testing::ValuesIn(kLands), caseName<LandsCase>);

// The fourth pencil placed and the player straight back on the desk: the
// pencil drawer opens there within its 700 ms, from whatever view.
TEST_F(Level1, ThePencilDrawerOpensOnTheDeskAtOnce) {
    lv->flag("rollOpen") = true;
    for (int n : {9, 10, 11, 12, 17}) give(n);
    lv->gotoAndStop("zoom3");
    lv->gotoAndStop("dzoom3");
    const std::pair<int, int> uses[] = {{10, 1}, {12, 2}, {9, 3}, {11, 4}};
    for (auto [item, slot] : uses) {
        press(lv->stobj(item));
        press("pencil" + std::to_string(slot) + ".pehit" + std::to_string(slot));
    }
    lv->backfun();
    ASSERT_EQ(lv->currentLabel(), "zoom3");
    rt.scheduler.advance(700);
    EXPECT_EQ(lv->currentLabel(), "zoom3");
    EXPECT_EQ(lv->clipAt("pdrawer")->currentFrame(), 2);
}

// The weights, each lit on the scales the moment it is put there, and on the
// exit clip's copy of them by the door.
TEST_F(Level1, AWeightShowsOnTheScalesAtOnceAndByTheDoor) {
    give(21);
    lv->gotoAndStop("zoom7");
    lv->gotoAndStop("door1");
    EXPECT_EQ(find("scales.scale1")->alpha, 0.3);
    press(lv->stobj(21));
    press("scales.scale1");
    EXPECT_TRUE(lv->flag("cubeWeighed"));
    EXPECT_EQ(find("scales.scale1")->alpha, 1);
    EXPECT_EQ(find("scales.scale2")->alpha, 0.3);
    lv->backfun();
    EXPECT_EQ(find("exitdoor.scale1")->alpha, 1);
    EXPECT_EQ(find("exitdoor.scale2")->alpha, 0.3);
    // the overview's small scales show the weights put on, its door still shut
    lv->backfun();
    ASSERT_EQ(lv->currentLabel(), "bg");
    EXPECT_EQ(find("scalesfar.scale1")->alpha, 1);
    EXPECT_EQ(find("scalesfar.scale2")->alpha, 0);
    EXPECT_EQ(lv->clipAt("doorfar")->currentFrame(), 1);
}

}  // namespace

namespace {

// What a player must see whole on a view: its pick-ups, targets, hotspots,
// lock tiles and pencil slots, inside the stage and above the bar's strip.
bool mustShow(const std::string& n) {
    for (const char* p : {"thing", "hit", "pehit", "pencil", "scale", "draw", "hand", "clip"})
        if (n.rfind(p, 0) == 0) return true;
    return n.size() == 2 && std::string("rgqf").find(n[0]) != std::string::npos && std::isdigit(n[1]);
}

TEST_F(Level1, EveryViewShowsItsThingsWholeAboveTheBar) {
    for (bool opened : {false, true}) {
        if (opened)
            for (const char* f : {"pouchBoxOpen", "clipBoxOpen", "gDrawerOpen", "rDrawerOpen", "qDrawerOpen",
                                  "fDrawerOpen", "clipsOnChest", "chestOpen", "catFed", "rollOpen"})
                lv->flag(f) = true;
        for (int f = 2; f <= lv->totalFrames(); ++f) {
            lv->gotoAndStop(f);
            rt.scheduler.advance(20);
            std::vector<std::string> out;
            viewcheck::notWhole(*lv, mustShow, out);
            for (const std::string& o : out) ADD_FAILURE() << lv->currentFrameLabel() << ": " << o;
        }
    }
}

// Each of the seven panels, open, lies whole on the stage above the bar.
TEST_F(Level1, EveryPanelOpensWholeAboveTheBar) {
    for (int item : {1, 8, 3, 2, 5, 16, 17}) give(item);
    for (const engine::Room::PanelRow& row : lv->panelTable) {
        press(lv->stobj(row.items[0]));
        rt::Clip* p = lv->panel(row.panel);
        ASSERT_TRUE(lv->panelvar1) << row.panel;
        EXPECT_TRUE(viewcheck::withinRoom(p->stageBounds())) << row.panel;
        press("panel" + std::to_string(row.panel) + "_mc.close" + std::to_string(row.panel) + "_mc");
        ASSERT_FALSE(lv->panelvar1) << row.panel;
    }
}

}  // namespace
