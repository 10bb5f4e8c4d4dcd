// Level 4's widgets and rules on its own content: the tile locks, the memory
// lock, the clock's hands, the drawing board, the panels' icons, the back
// awards and the holes' check.
#include <gtest/gtest.h>

#include "ShippedLevel.h"

#include "engine/FakeShell.h"
#include "levels/Levels.h"
#include "levels/level4/Clips.h"
#include "levels/level4/level4.h"
#include "runtime/DataDir.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "shell/Shell.h"

namespace {

// Drives the real level through pointer events on the stage at stage coordinates. Each helper ends
// with runDue, which runs work due now without moving time on, so a delayed effect can only land
// inside a wait. That lets a test act several times within one delay and then look at what the
// delay did.
struct Level4 : ShippedLevel<level4> {
    Level4() : ShippedLevel("level4") {}
    void at(double x, double y) {
        rt.stage->pointerMove(x, y);
        rt.stage->pointerDown(x, y);
        rt.scheduler.runDue();
    }
    // Aims at the middle of the object's stage bounds, so that point has to belong to the object
    // and lie under nothing else that takes presses. A null object fails the test, but the
    // assertion leaves only this helper and the calling test carries on.
    void press(rt::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        auto b = o->stageBounds();
        at(b.x + b.width / 2, b.y + b.height / 2);
        rt.stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        rt.scheduler.runDue();
    }
    void move(double x, double y) {
        rt.stage->pointerMove(x, y);
        rt.scheduler.runDue();
    }
    void release(double x, double y) {
        rt.stage->pointerUp(x, y);
        rt.scheduler.runDue();
    }
    // Changes the view directly, without a hotspot, so a test can reach a view whatever the
    // level's state is.
    void go(const std::string& view) {
        lv->gotoAndStop(view);
        rt.scheduler.runDue();
    }
    void wait(double ms) { rt.scheduler.advance(ms); }
    rt::Clip* clip(const std::string& path) { return lv->clipAt(path); }
    // Looks the clip up again before every press, so the point pressed follows any change of its
    // bounds.
    void pressTimes(const std::string& path, int n) {
        for (int i = 0; i < n; ++i) press(clip(path));
    }
};

// ---- tile locks ----

struct TileCase {
    const char* name;
    const char* view;
    const char* lock;
    int faces;
    int gateItem;
    // The face wanted on each wheel, counted from 1. A wheel starts on face 1, so it needs one
    // press fewer than its number.
    std::vector<int> answer;
    const char* after;
    // Adverts counted straight after the completing press; the next field counts them again once
    // the success delay has passed. The two differ when a lock shows its advert late.
    int advertsAtPress;
    int advertsInAll;
};

class TileLocks : public Level4, public ::testing::WithParamInterface<TileCase> {};

TEST_P(TileLocks, OpenOnlyOnThePressThatCompletesTheAnswerWithTheGate) {
    const TileCase& c = GetParam();
    const std::string w = c.lock;
    give(c.gateItem);
    lv->th[static_cast<std::size_t>(c.gateItem)] = false;  // held, not yet counted as taken
    go(c.view);
    // Presses before the arming do nothing.
    press(clip(w + ".z1"));
    // 299 ms and the later 1 ms straddle the arming at 300 ms: the press at 299 must still leave
    // the wheel on face 1, or all the press counts below would be off by one.
    wait(299);
    press(clip(w + ".z1"));
    EXPECT_EQ(clip(w + ".z1")->currentFrame(), 1);
    wait(1);
    // The answer set with the gate false: every match counts as a mismatch.
    for (int k = 1; k <= 3; ++k) pressTimes(w + ".z" + std::to_string(k), c.answer[static_cast<std::size_t>(k - 1)] - 1);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(clip(w + ".z" + std::to_string(k))->currentFrame(), c.answer[static_cast<std::size_t>(k - 1)]);
    // Longer than the 300 ms success delay, so an answer wrongly accepted without the gate would
    // have changed the view by now.
    wait(400);
    EXPECT_EQ(lv->currentLabel(), c.view);
    EXPECT_EQ(shell.count("interAdFun"), 0);
    // With the gate: the wheel wraps from its last face round to the answer again.
    lv->th[static_cast<std::size_t>(c.gateItem)] = true;
    // One press short of a full turn. With 10 faces and answer 2 the nine presses run 3 to 10 and
    // then 1; with 6 faces and answer 6 the five presses run 1 to 5. Setting the gate opened
    // nothing by itself, because the wheels still have to be pressed.
    pressTimes(w + ".z1", c.faces - 1);
    EXPECT_EQ(lv->currentLabel(), c.view);
    EXPECT_EQ(clip(w + ".z1")->currentFrame(), c.answer[0] == 1 ? c.faces : c.answer[0] - 1);
    press(clip(w + ".z1"));  // the completing press
    EXPECT_EQ(shell.count("interAdFun"), c.advertsAtPress);
    // Made inside the success delay. If it turned the wheel, the solved answer would change before
    // the view does.
    press(clip(w + ".z2"));  // disarmed: the wheels take no press
    EXPECT_EQ(clip(w + ".z2")->currentFrame(), c.answer[1]);
    wait(300);
    EXPECT_EQ(lv->currentLabel(), c.after);
    EXPECT_EQ(shell.count("interAdFun"), c.advertsInAll);
    // The gate item is used up by the opening: its slot is given up and its icon hidden.
    EXPECT_FALSE(lv->holdsSlot(c.gateItem));
    EXPECT_FALSE(lv->stobj(c.gateItem)->visible);
}

// The first lock shows no advert at the press and two by the end of the delay; the second shows
// its only one at the press.
INSTANTIATE_TEST_SUITE_P(Level4, TileLocks,
                         ::testing::Values(TileCase{"puzzled1", "s10", "puzzled1", 10, 6, {2, 6, 2}, "s9", 0, 2},
                                           TileCase{"puzzled4", "s21", "puzzled4", 6, 17, {6, 4, 2}, "s17", 1, 1}),
                         [](const ::testing::TestParamInfo<TileCase>& i) { return i.param.name; });

// ---- the order lock ----
TEST_F(Level4, TheOrderLockOpensAtTheSixthPressInTurnOnlyAfterTheClueWasSeen) {
    go("s13");
    // Gives the lock time to take presses after the arrival; the same wait is repeated on the
    // second visit.
    wait(100);
    for (int k = 1; k <= 6; ++k) press(clip("puzzled2.s" + std::to_string(k)));
    EXPECT_EQ(lv->currentLabel(), "s13");  // ph9 false: all six stay pressed
    press(clip("puzzled2.s1"));             // counta is 7: releases all
    EXPECT_EQ(clip("puzzled2.s6")->currentFrame(), 1);
    // Merely showing this view sets the flag that the lock asks for, so the same six presses that
    // failed above succeed on the return.
    go("s11");
    EXPECT_TRUE(lv->flag("buttonsSeen"));
    go("s13");
    wait(100);
    for (int k = 1; k <= 6; ++k) press(clip("puzzled2.s" + std::to_string(k)));
    EXPECT_TRUE(lv->flag("opencolor"));
    // No wait comes before this check: unlike the tile locks, this one changes the view within the
    // sixth press.
    EXPECT_EQ(lv->currentLabel(), "s12");
    EXPECT_EQ(shell.count("interAdFun"), 1);
    EXPECT_EQ(clip("cupboard2.colorscup")->currentFrame(), 2);
    EXPECT_FALSE(lv->kid("zss2")->visible);
}

// ---- the memory lock ----
struct Memory : Level4 {
    // Points into the level's own display tree and is not owned here. It is null until showAll or
    // the test sets it, and pressEntry reads through it without a check.
    l4::puzzled3* m = nullptr;
    void showAll() {
        go("s16");
        wait(0);
        m = dynamic_cast<l4::puzzled3*>(lv->kid("puzzled3"));
        ASSERT_NE(m, nullptr);
        press(lv->clipAt("puzzled3.button1"));
        // Eleven steps of 1500 ms make 16500 ms, and the tiles take presses 300 ms after the last
        // of them.
        wait(1500 * 11);
        wait(300);
    }
    rt::Clip* tile(int k) { return lv->clipAt("puzzled3.puz.k" + std::to_string(k)); }
    // The argument is a place in the order, from 0, not a tile number. Entry 11 is therefore the
    // twelfth tile, the one the show leaves dark.
    void pressEntry(int i) { press(tile(m->genArray[static_cast<std::size_t>(i)])); }
};

TEST_F(Memory, TheShowLightsElevenTilesAndNeverTheTwelfth) {
    go("s16");
    // Runs what the arrival left due at once before the lock is looked up.
    wait(0);
    m = dynamic_cast<l4::puzzled3*>(lv->kid("puzzled3"));
    press(lv->clipAt("puzzled3.button1"));
    ASSERT_EQ(m->genArray.size(), 12u);
    for (int i = 0; i < 11; ++i) {
        // Waiting comes first in the loop, so entry 0 is looked at 1500 ms after the button and
        // entry 10 at 16500 ms. Exactly one tile is on frame 3 each time, which also proves that
        // the previous one went dark.
        wait(1500);
        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(tile(k)->currentFrame(), k == m->genArray[static_cast<std::size_t>(i)] ? 3 : 1) << "step " << i;
    }
    press(tile(m->genArray[0]));  // before the arming: nothing
    EXPECT_EQ(m->count1, 0);
    wait(300);
    // The button that started the show is gone once the tiles are armed, so it cannot be pressed
    // to start a second show over a running chain.
    EXPECT_FALSE(lv->kid("puzzled3")->asContainer()->getChildByName("button1")->visible);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(tile(k)->currentFrame(), 1);
}

struct MemoryCase {
    const char* name;
    std::vector<int> entries;  // indices into the order, pressed in turn
    // The chain's length right after the last press, read before the 300 ms delay. It can be 0
    // while the lock still opens, as in the last case.
    int count;
    bool opens;
};
class MemoryPresses : public Memory, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(MemoryPresses, OneChainOfPresses) {
    const MemoryCase& c = GetParam();
    showAll();
    // No time passes between these presses, so the whole chain falls inside one success delay.
    for (int i : c.entries) pressEntry(i);
    EXPECT_EQ(m->count1, c.count);
    wait(300);
    EXPECT_EQ(lv->flag("opencd"), c.opens);
    EXPECT_EQ(lv->currentLabel(), c.opens ? "s15" : "s16");
    EXPECT_EQ(shell.count("interAdFun"), c.opens ? 1 : 0);
}

// A wrong tile drops the chain to 0 and is not itself counted as a start: in the fifth case entry
// 2 breaks the chain after entry 0, and the twelve that follow bring the count to 12.
INSTANTIATE_TEST_SUITE_P(
    Level4, MemoryPresses,
    ::testing::Values(MemoryCase{"elevenRightThenTheDarkTile", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12, true},
                      MemoryCase{"elevenRightThenALitOne", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}, 0, false},
                      MemoryCase{"theDarkTileTooEarly", {0, 1, 2, 11}, 0, false},
                      MemoryCase{"aLitTileOutOfOrder", {0, 1, 3}, 0, false},
                      MemoryCase{"startedOverAfterAMistake", {0, 2, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12, true},
                      // a press after the twelfth darkens the tiles but does not stop the success
                      MemoryCase{"aPressAfterTheTwelfth", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}, 0, true}),
    [](const ::testing::TestParamInfo<MemoryCase>& i) { return i.param.name; });

TEST_F(Memory, TheSuccessRunsOnceHoweverOftenTheChainIsCompleted) {
    showAll();
    // The second full chain ends before the first one's 300 ms are over, so two completions are
    // pending at once and only one may take effect.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 12; ++i) pressEntry(i);
    wait(300);
    EXPECT_EQ(shell.count("interAdFun"), 1);
}

// ---- the clock ----
struct Clock : Level4 {
    // The dial's centre on the stage.
    double cx = 0, cy = 0;
    // The puzzle's own origin, carried to the stage, is the point that both hands turn about. It
    // has to be read after the view is shown, and dragHand relies on it.
    void open() {
        go("s26");
        auto* w = lv->kid("clockpuzzle");
        ASSERT_NE(w, nullptr);
        rt::Point o = w->localToGlobal({0, 0});
        cx = o.x;
        cy = o.y;
    }
    // Grabs the hand at the middle of its bounds, moves the pointer to the given angle and radius
    // about the dial's centre and lets go there. Stage y grows downwards, so 0 is to the right and
    // 90 is straight below.
    void dragHand(const char* hand, double angleDeg, double r) {
        auto* h = lv->clipAt(std::string("clockpuzzle.") + hand);
        auto b = h->stageBounds();
        at(b.x + b.width / 2, b.y + b.height / 2);
        const double a = angleDeg * 3.14159265358979 / 180;
        move(cx + std::cos(a) * r, cy + std::sin(a) * r);
        release(cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
};

TEST_F(Clock, HandsFollowThePointerWithTheirOffsets) {
    open();
    struct Row {
        double dx, dy;
        double big, small;
    };
    // The big hand stands at the pointer's angle plus 95 and the small one at the angle less 5.
    // Straight below is 90, giving 185 and 85; straight above is -90, giving 5 and -95.
    for (Row r : {Row{0, 100, 185, 85}, Row{-100, 0, 275, 175}, Row{100, 0, 95, -5}, Row{0, -100, 5, -95}}) {
        dragHand("bigneedle", std::atan2(r.dy, r.dx) * 180 / 3.14159265358979, 150);
        EXPECT_DOUBLE_EQ(lv->clipAt("clockpuzzle.bigneedle")->rotation, r.big) << r.dx << "," << r.dy;
        // The small hand is not dragged here; its column is compared with the angle function less
        // the offset.
        EXPECT_EQ(engine::DragRotate::angleOf(r.dx, r.dy) - 5, r.small);
    }
}

TEST_F(Clock, BothHandsMustStillBeMarkedWhenTheTestRuns) {
    lv->flag("hourglassTurned") = true;
    give(9);
    open();
    // 90 and 45 degrees are the marks of the big and small hand. Reaching both starts the 200 ms
    // delay, but the answer is read when that delay ends, not when the second hand is dropped.
    dragHand("bigneedle", 90, 150);
    dragHand("smallneedle", 45, 90);
    dragHand("bigneedle", 0, 150);  // off its mark within 200 ms
    wait(200);
    EXPECT_FALSE(lv->flag("openclock"));
    EXPECT_EQ(lv->currentLabel(), "s26");
    // The small hand was left on its mark, so bringing back the big one is enough to start another
    // test.
    dragHand("bigneedle", 90, 150);
    wait(200);
    EXPECT_TRUE(lv->flag("openclock"));
    EXPECT_EQ(lv->currentLabel(), "s25");
    EXPECT_FALSE(lv->holdsSlot(9));
    EXPECT_EQ(shell.count("interAdFun"), 1);
}

TEST_F(Clock, NothingCountsBeforeTheHourglassOrOnceTheClockIsOpen) {
    open();
    dragHand("bigneedle", 90, 150);
    dragHand("smallneedle", 45, 90);
    // Twice the clock's delay, so silence means that no test succeeded, not that one is still
    // waiting.
    wait(400);
    EXPECT_FALSE(lv->flag("openclock"));
    lv->flag("hourglassTurned") = true;
    // With the clock already open, the same two drags must not change the view or show another
    // advert.
    lv->flag("openclock") = true;
    dragHand("bigneedle", 90, 150);
    dragHand("smallneedle", 45, 90);
    wait(400);
    EXPECT_EQ(lv->currentLabel(), "s26");
    EXPECT_EQ(shell.count("interAdFun"), 0);
}

// ---- a lock solved while the player went back ----
// The view the player went back to, or the main view, shows the effect at once.
struct Back : Level4 {
    // The extra 20 ms let the arrival on the earlier view settle. They also use up a little of the
    // lock's delay, so only a few backs fit inside it.
    void back() {
        press(lv->kid("back_btn"));
        wait(20);
    }
    void solveTile() {
        give(6);
        // The close view is shown before the lock's so that the first back returns to it and the
        // second to the main view.
        go("s9");
        go("s10");
        wait(300);
        // One, five and one presses from face 1 give 2, 6, 2. Nothing is waited for afterwards:
        // the success is still pending when this returns, and the cases need that.
        pressTimes("puzzled1.z1", 1);
        pressTimes("puzzled1.z2", 5);
        pressTimes("puzzled1.z3", 1);
    }
    void solveDice() {
        give(17);
        lv->flag("recordPlayed") = true;
        // No close view is passed on the way, so a single back from this lock lands on the main
        // view.
        go("s21");
        wait(300);
        // Five, three and one presses from face 1 give 6, 4, 2.
        pressTimes("puzzled4.z1", 5);
        pressTimes("puzzled4.z2", 3);
        pressTimes("puzzled4.z3", 1);
    }
    void solveMemory() {
        go("s15");
        go("s16");
        wait(0);
        auto* m = dynamic_cast<l4::puzzled3*>(lv->kid("puzzled3"));
        ASSERT_NE(m, nullptr);
        press(clip("puzzled3.button1"));
        // The eleven steps of the show and the arming in one wait; the presses below then follow
        // the order the lock drew.
        wait(1500 * 11 + 300);
        for (int k : m->genArray) press(clip("puzzled3.puz.k" + std::to_string(k)));
    }
};

struct BackCase {
    const char* name;
    // Brings one lock to its answer and returns with the effect still pending.
    void (Back::*solve)();
    int backs;          // back presses within the delay
    const char* hotspot;  // then a hotspot, or nullptr
    const char* view;     // where the player stands when the effect lands
    // Clips on the view where the player stands, each with the frame it must show without the view
    // being entered again.
    std::vector<std::pair<const char*, int>> frames;
    const char* hidden;  // a way into the lock that goes, or nullptr
};
class LockEffectLands : public Back, public ::testing::WithParamInterface<BackCase> {};

TEST_P(LockEffectLands, OnTheViewAlreadyShowing) {
    const BackCase& c = GetParam();
    (this->*c.solve)();
    for (int i = 0; i < c.backs; ++i) back();
    if (c.hotspot) press(lv->kid(c.hotspot));
    // Taken before the delay is over: it proves that the player really stands on that view before
    // the effect lands, as the case would otherwise test an ordinary arrival.
    ASSERT_EQ(lv->currentLabel(), c.view);
    wait(300);
    EXPECT_EQ(lv->currentLabel(), c.view);
    for (const auto& [path, frame] : c.frames) EXPECT_EQ(clip(path)->currentFrame(), frame) << path;
    if (!c.hidden) return;
    rt::DisplayObject* o = lv.get();
    // Follows the dotted path one name at a time, since the last part need not be a clip.
    // "gramophone.colorbutt" finds the gramophone first and then its child. Each part before the
    // last must be a container, and an unknown name ends the loop with null for the assertion
    // below.
    for (std::string rest = c.hidden; o && !rest.empty();) {
        const auto dot = rest.find('.');
        o = o->asContainer()->getChildByName(rest.substr(0, dot)).get();
        rest = dot == std::string::npos ? "" : rest.substr(dot + 1);
    }
    ASSERT_NE(o, nullptr) << c.hidden;
    EXPECT_FALSE(o->visible) << c.hidden;
}

// In the last case one back reaches the main view and the hotspot then leads to the gramophone's
// own view, all inside the lock's delay.
INSTANTIATE_TEST_SUITE_P(
    Level4, LockEffectLands,
    ::testing::Values(BackCase{"cupboardOnItsView", &Back::solveTile, 1, nullptr, "s9", {{"cupboard1.cups", 2}}, "zss1"},
                      BackCase{"cupboardOnTheRoom", &Back::solveTile, 2, nullptr, "bg1", {{"cupboard1.cups", 2}}, nullptr},
                      BackCase{"birdBoxOnItsView", &Back::solveMemory, 1, nullptr, "s15", {{"birdpuz", 2}}, "zss3"},
                      BackCase{"birdBoxOnTheRoom", &Back::solveMemory, 2, nullptr, "bg1", {{"birdpuz", 2}}, nullptr},
                      BackCase{"gramophoneBoxOnTheRoom", &Back::solveDice, 1, nullptr, "bg1",
                               {{"gramophone", 11}, {"gramophone.grambox", 2}}, nullptr},
                      BackCase{"gramophoneBoxOnItsView", &Back::solveDice, 1, "hit12", "s17",
                               {{"gramophone", 11}, {"gramophone.grambox", 2}}, "gramophone.colorbutt"}),
    [](const ::testing::TestParamInfo<BackCase>& i) { return i.param.name; });

TEST_F(Clock, OpenedWhileThePlayerWentBackItShowsOpenAtOnce) {
    lv->flag("hourglassTurned") = true;
    give(9);
    // Puts the clock's close view under the puzzle in the back history, so that the back button
    // returns there.
    go("s25");
    open();
    dragHand("bigneedle", 90, 150);
    dragHand("smallneedle", 45, 90);
    press(lv->kid("back_btn"));
    ASSERT_EQ(lv->currentLabel(), "s25");
    wait(200);
    EXPECT_TRUE(lv->flag("openclock"));
    EXPECT_EQ(lv->currentLabel(), "s25");
    // The open clock and the hidden way in have to appear on a view that was entered while the
    // clock was still shut.
    EXPECT_EQ(clip("pendulemclk")->currentFrame(), 3);
    EXPECT_FALSE(lv->kid("zss5")->visible);
}

// A player who taps back once too often on the main view taps nothing there.
TEST_F(Level4, NoHotspotOfTheMainViewLiesWhereTheBackButtonStands) {
    // The button's place is measured on a view that shows it, then compared with what the main
    // view offers there.
    go("s1");
    const rt::Rect backAt = lv->kid("back_btn")->stageBounds();
    go("bg1");
    wait(20);
    int tappable = 0;
    std::function<void(rt::DisplayObject&)> walk = [&](rt::DisplayObject& o) {
        // A hidden object hides its whole subtree, so nothing below it can be tapped.
        if (!o.visible) return;
        if (o.buttonMode && &o != lv->kid("back_btn")) {
            ++tappable;
            EXPECT_FALSE(o.stageBounds().intersects(backAt)) << o.name;
        }
        if (auto* c = o.asContainer())
            for (const auto& k : c->children()) walk(*k);
    };
    walk(*lv);
    EXPECT_GE(tappable, 15);  // the fifteen hotspots at least were looked at
}

// The candles lit in their close view burn down; the room's small copy shows
// them burnt down too once the player is back.
TEST_F(Level4, TheRoomsCandlesShowWhatTheirCloseViewLeft) {
    ASSERT_EQ(clip("candlesfar")->currentFrame(), 1);
    give(12);
    go("s6");
    // The first press selects the item in the bar and the second uses it on the candles.
    press(lv->stobj(12));
    press(lv->kid("candles")->asContainer()->getChildByName("hitstobj2").get());
    ASSERT_TRUE(lv->flag("candlesLit"));
    // Long enough for the flames to burn down to frame 7, the state that the room's copy has to
    // reflect.
    wait(1600);
    ASSERT_EQ(clip("candles")->currentFrame(), 7);
    press(lv->kid("back_btn"));
    wait(20);
    ASSERT_EQ(lv->currentLabel(), "bg1");
    EXPECT_EQ(clip("candlesfar")->currentFrame(), 2);
}

// What a player must see whole: every pick-up, target and lock part of every
// view and every panel lies inside the stage and above the bar's strip.
TEST_F(Level4, EveryPickUpTargetAndLockPartShowsWholeAboveTheBar) {
    const rt::Rect room{0, 0, 1147, 569};
    int looked = 0;
    // Climbs to the root, because an object with its own visible flag set is still unseen when any
    // parent is hidden or has alpha 0.
    auto shown = [](const rt::DisplayObject& o) {
        for (const rt::DisplayObject* p = &o; p; p = p->parent())
            if (!p->visible || p->alpha == 0) return false;
        return true;
    };
    // Picks the parts by name. Short names such as "z1" count only inside a lock, the sheet or the
    // holes' parent, so a clip elsewhere that happens to start with the same letter is passed
    // over.
    auto part = [](const std::string& n, const std::string& in) {
        if (n.rfind("thing", 0) == 0 || n.rfind("hitstobj", 0) == 0 || n.rfind("puzzled", 0) == 0 || n == "clockpuzzle")
            return true;
        // the wheels, buttons and tiles of a lock, the holes, the pen
        return (in.rfind("puzzled", 0) == 0 || in == "puz" || in == "brushhit" || in == "whitepaper") &&
               (n.size() >= 2 && (n[0] == 'z' || n[0] == 's' || n[0] == 'k' || n.rfind("hole", 0) == 0 || n == "pen"));
    };
    std::function<void(rt::DisplayObject&, const std::string&, const std::string&)> walk =
        [&](rt::DisplayObject& o, const std::string& in, const std::string& where) {
            if (!o.visible || o.scaleX == 0) return;  // hidden, or a parked panel
            if (&o != lv.get() && part(o.name, in) && shown(o)) {
                ++looked;
                const rt::Rect b = o.stageBounds();
                EXPECT_TRUE(b.x >= room.x && b.y >= room.y && b.x + b.width <= room.width && b.y + b.height <= room.height)
                    << where << ": " << o.name << " at " << b.x << "," << b.y << " " << b.width << "x" << b.height;
            }
            if (auto* c = o.asContainer())
                for (const auto& k : c->children()) walk(*k, o.name, where);
        };
    for (int f = 1; f <= lv->totalFrames(); ++f) {
        lv->gotoAndStop(f);
        // Lets delayed arrival work finish before the view is measured. The label is read after
        // this wait, so a message names the view that is really showing.
        wait(400);
        walk(*lv, "", lv->currentLabel());
    }
    // The panels, each open in turn, at every stage their clips reach.
    lv->gotoAndStop("bg1");
    wait(20);
    // An item that opens a panel, the clip inside it that changes, and the frames of that clip to
    // look at. With no clip the panel is measured once as it stands.
    struct Stage {
        int item;
        const char* clip;
        std::vector<int> frames;
    };
    for (const Stage& st : {Stage{4, "panel1_mc.scroll", {1, 2}}, Stage{11, "panel2_mc.whitepaper", {1, 2, 9}},
                            Stage{2, "panel3_mc.bottbrush", {1, 2, 3, 9}}, Stage{9, "panel4_mc.sandclock", {1, 7}},
                            Stage{6, nullptr, {1}}, Stage{17, nullptr, {1}}}) {
        give(st.item);
        press(lv->stobj(st.item));
        // The panel slides in, so its parts are measured only after the movement has ended; the
        // wait after the closer does the same for the way out.
        wait(520);
        for (int frame : st.frames) {
            if (st.clip) clip(st.clip)->gotoAndStop(frame);
            walk(*lv, "", "panel of item " + std::to_string(st.item) + " at " + std::to_string(frame));
        }
        // The panel's number differs from the item's and stands twice in the closer's path.
        const int k = lv->panelRowOf(st.item)->panel;
        press(lv->clipAt("panel" + std::to_string(k) + "_mc.close" + std::to_string(k) + "_mc"));
        wait(420);
    }
    EXPECT_GE(looked, 60);  // the walk found the parts: pick-ups, wheels, tiles, holes, the pen
}

// ---- the drawing board ----
struct Board : Level4 {
    rt::Clip* sheet() { return lv->clipAt("panel2_mc.whitepaper"); }
    l4::draws* board() { return dynamic_cast<l4::draws*>(sheet()); }
    // Item 11 opens the panel, and item 5 used on its target brings the sheet to frame 2, where
    // drawing starts.
    void openPanel2() {
        give(11);
        give(5);
        press(lv->stobj(11));
        wait(520);
        press(lv->stobj(5));
        press(lv->clipAt("panel2_mc.hitstobj1"));
        ASSERT_EQ(sheet()->currentFrame(), 2);
    }
    rt::DisplayObject* pen() { return sheet()->getChildByName("pen").get(); }
    // Presses without releasing, so the pen stays in the drag and every later move belongs to it.
    void pressPen() {
        auto b = pen()->stageBounds();
        at(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Moves that touch no holder, about the middle of the sheet.
    void draw(int n) {
        auto b = sheet()->stageBounds();
        // Alternates between 55 and 62 percent of the width, so that each call really changes the
        // pointer's place. One move adds one to the count.
        for (int i = 0; i < n; ++i) move(b.x + b.width * (i % 2 ? 0.55 : 0.62), b.y + b.height * 0.45);
    }
};

TEST_F(Board, StagesByTheCountOfMoves) {
    openPanel2();
    pressPen();
    struct Row {
        int count, frame;
    };
    int done = 0;
    // The counts stand on both sides of a change: 20 and 21, 35 and 36, 75 and 76. Ninety moves
    // leave the sheet on frame 9.
    for (Row r : {Row{20, 2}, Row{21, 4}, Row{35, 4}, Row{36, 5}, Row{75, 8}, Row{76, 9}, Row{90, 9}}) {
        // The count is kept from row to row, so only the difference is drawn: 20 moves, then 1,
        // then 14.
        draw(r.count - done);
        done = r.count;
        EXPECT_EQ(board()->trail.cout, r.count);
        EXPECT_EQ(sheet()->currentFrame(), r.frame) << r.count;
        EXPECT_EQ(lv->flag("drawn1"), r.count >= 21);
        EXPECT_EQ(lv->flag("drawn2"), r.count >= 36);
    }
    EXPECT_TRUE(lv->flag("drawn6"));
    EXPECT_TRUE(sheet()->getChildByName("thing12")->buttonMode);
}

TEST_F(Board, ClosingPanel2EndsTheDragAndKeepsTheCount) {
    openPanel2();
    pressPen();
    draw(25);
    // Pressed while the pen is still being dragged, so the closing itself has to end the drag.
    press(lv->clipAt("panel2_mc.close2_mc"));
    wait(420);
    EXPECT_EQ(lv->panelState(2), engine::Room::PanelState::Closed);
    EXPECT_EQ(lv->stobj(11)->currentFrame(), 4);  // the icon shows the stage
    // The pen is back at its resting place, though the moves made so far are kept.
    EXPECT_EQ(pen()->x, 480);
    EXPECT_EQ(pen()->y, 291);
    // Moves over the closed panel add nothing: the count stays at 25.
    draw(10);
    EXPECT_EQ(board()->trail.cout, 25);
    EXPECT_EQ(sheet()->currentFrame(), 4);
    press(lv->stobj(11));
    wait(520);
    // Closing must leave the pen able to be picked up again: it listens for a press now and for
    // moves once it is held.
    EXPECT_TRUE(pen()->hasListener(rt::EventType::Press));
    pressPen();
    EXPECT_TRUE(pen()->hasListener(rt::EventType::Move));
    EXPECT_EQ(rt.stage->dragging(), pen());
    // Eleven more on the kept 25 make 36, the first count that shows frame 5.
    draw(11);
    EXPECT_EQ(board()->trail.cout, 36);
    EXPECT_EQ(sheet()->currentFrame(), 5);
}

// The pen, held anywhere along the guide's lines, never touches a tack: a
// player tracing the drawing is never sent home mid-stroke.
TEST_F(Board, TracingTheGuideNeverSendsThePenHome) {
    openPanel2();
    pressPen();
    // The guide's corners in the sheet's own space: the box, its lid line, the match.
    const std::vector<std::vector<rt::Point>> lines = {
        {{150, 200}, {390, 200}, {390, 320}, {150, 320}, {150, 200}}, {{150, 240}, {390, 240}}, {{340, 200}, {340, 100}, {352, 80}}};
    int moves = 0;
    for (const auto& line : lines)
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
            for (int t = 0; t <= 10; ++t) {
                // Eleven evenly spaced points on each of the seven segments give 77 moves. Where
                // segments join, the shared corner is visited twice in a row and still counts both
                // times.
                const rt::Point p{line[i].x + (line[i + 1].x - line[i].x) * t / 10, line[i].y + (line[i + 1].y - line[i].y) * t / 10};
                const rt::Point at = sheet()->localToGlobal(p);  // the pen's middle on the line
                move(at.x, at.y);
                ++moves;
                ASSERT_EQ(rt.stage->dragging(), pen()) << "sent home at " << p.x << "," << p.y;
                // 480 is the pen's resting x, and the guide reaches no further right than 390, so
                // meeting it here would mean that the pen was sent back.
                EXPECT_NE(pen()->x, 480);
            }
    EXPECT_EQ(board()->trail.cout, moves);
}

// ---- panels, awards, holes ----
TEST_F(Level4, AnItemRemovedWhileItsPanelIsOpenLeavesNoIconBehind) {
    give(9);
    press(lv->stobj(9));
    wait(520);
    lv->flag("openclock") = true;
    // The item loses its slot while its icon is already hidden by the open panel. The closer
    // normally shows the icon again and has to notice that the item is gone.
    lv->runRemovals();  // the clock solved meanwhile
    press(lv->clipAt("panel4_mc.close4_mc"));
    wait(420);
    EXPECT_FALSE(lv->stobj(9)->visible);
    EXPECT_FALSE(lv->holdsSlot(9));
}

TEST_F(Level4, BothBackAwardsInOnePressItem6First) {
    // Fills the first slot, so the two awards take slots 2 and 3 and their order can be read from
    // the slot numbers.
    give(1);
    lv->flag("candlesLit") = lv->flag("recordPlayed") = true;
    go("s6");
    press(lv->kid("back_btn"));
    EXPECT_TRUE(lv->th[6] && lv->th[17] && lv->back && lv->back1);
    EXPECT_EQ(lv->stobj(6)->refid, 2);
    EXPECT_EQ(lv->stobj(17)->refid, 3);
    EXPECT_EQ(lv->currentLabel(), "bg1");
    // Both conditions still hold on this second back, so only the marks set by the first one keep
    // the items from being given again.
    go("s6");
    press(lv->kid("back_btn"));
    EXPECT_EQ(lv->stobj(17)->refid, 3);  // given once
}

TEST_F(Level4, TheHolesCheckJumpsOnlyFromTheirOwnView) {
    for (const char* f : {"hole1Filled", "hole2Filled", "hole3Filled", "hole4Filled", "sandOpen"}) lv->flag(f) = true;
    // Leaving and returning makes the main view arrive anew with the flags already set.
    go("s1");
    go("bg1");
    wait(400);
    EXPECT_EQ(lv->currentLabel(), "bg1");
    EXPECT_EQ(clip("cupboard1.sandcup")->currentFrame(), 2);
    go("s22");
    // The length of the back history: a jump onto the view already showing would leave an extra
    // entry, and the back button would then seem to do nothing.
    const auto depth = lv->backarray.size();
    wait(400);
    EXPECT_EQ(lv->currentLabel(), "s22");
    EXPECT_EQ(lv->backarray.size(), depth);
    go("s23");
    go("s22");  // left within 300 ms: no jump from elsewhere
    wait(400);
    EXPECT_EQ(lv->currentLabel(), "s22");
    go("s23");
    // Exactly the check's delay, this time with the holes' view still showing, so the jump
    // happens.
    wait(300);
    EXPECT_EQ(lv->currentLabel(), "s22");
}

TEST_F(Level4, TheStartOfPlayDoesNothingOnceTheLevelWasLeft) {
    lv->show("stop_mc", true);
    go("s1");
    go("bg1");
    // With no current level in the shell, the work that the arrival scheduled must find that its
    // level was left and change nothing.
    shell.level = nullptr;
    wait(20);
    EXPECT_TRUE(lv->kid("stop_mc")->visible);
    shell.level = lv.get();
    // The same arrival with the level current again shows that the cover and the back button are
    // normally hidden by it.
    go("s1");
    go("bg1");
    wait(20);
    EXPECT_FALSE(lv->kid("stop_mc")->visible);
    EXPECT_FALSE(lv->kid("back_btn")->visible);
}

TEST_F(Level4, TheDoorsHandOffRunsOncePerLevel) {
    lv->flag("doorUnlocked") = true;
    go("s29");
    EXPECT_EQ(clip("escapeway")->currentFrame(), 6);
    press(lv->clipAt("escapeway.Escape1"));
    go("s29");  // frame 7 shown again
    // Covers the whole hand-off, so a second run started by the repeated view would show up in
    // both counts.
    wait(1100);
    EXPECT_EQ(shell.count("scoreFunc 4"), 1);
    EXPECT_EQ(shell.count("goto escapepage"), 1);
}

}  // namespace
