// Level 5's rules and clips where timing or order matters: the colours, the
// door's hand-off, the ring-and-lamp lock, the board lock, the removal table,
// the screws and the dial locks left within their delay.
#include <gtest/gtest.h>

#include "ShippedLevel.h"

#include <algorithm>
#include <array>

#include "engine/FakeShell.h"
#include "levels/Levels.h"
#include "levels/level5/Clips.h"
#include "levels/level5/level5.h"
#include "runtime/DataDir.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "shell/Shell.h"

namespace {

// Adds presses by path to the shared fixture and plays the level through the bar: an item is
// selected by its icon and then used on a target. Tests set flags directly where only the outcome
// of an earlier puzzle matters, then move time on by exact amounts to land before, on or after a
// delay.
struct Level5 : ShippedLevel<level5> {
    Level5() : ShippedLevel("level5") {}
    using ShippedLevel::press;
    // Tries the path as a clip first and falls back to a named child, since some targets are found
    // only that way.
    void press(const std::string& path) { press(lv->clipAt(path) ? lv->clipAt(path) : lv->kid(path)); }
    // The item's icon must be showing in the bar, because the first press is what selects it.
    void use(int item, const std::string& target) {
        press(lv->stobj(item));
        press(target);
    }
    void go(const std::string& view) {
        lv->gotoAndStop(view);
        rt.scheduler.advance(10);
    }
    // A missing clip gives -1, which no expected frame equals, so the check fails instead of
    // reading through null.
    int frame(const std::string& path) {
        auto* c = lv->clipAt(path);
        return c ? c->currentFrame() : -1;
    }
    // The slots held, in order, by item number.
    std::vector<int> bar() {
        std::vector<int> out;
        // Walks the slots in their order on the bar, so the result shows gaps closing and items
        // changing places. A slot counts as held when its free field is 1.
        for (int k = 1; k <= 30; ++k)
            if (auto* s = lv->pos(k); s && s->free == 1) out.push_back(s->objectId);
        return out;
    }
};

// ---- Colours ----

TEST(Level5Colours, PairsGiveTheirSwatchInEitherOrder) {
    struct Row {
        int a, b, frame;
    };
    // The first three rows mix two colours, the next three pair a colour with itself, and a 0 on
    // either side gives no swatch.
    const Row rows[] = {{2, 3, 2}, {1, 3, 3}, {1, 2, 4}, {1, 1, 5}, {2, 2, 6}, {3, 3, 7}, {0, 1, 0}, {3, 0, 0}, {0, 0, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(l5::swatchFrame(r.a, r.b), r.frame) << r.a << "," << r.b;
        EXPECT_EQ(l5::swatchFrame(r.b, r.a), r.frame) << r.b << "," << r.a;
    }
}

TEST_F(Level5, TheSolutionIsFoundInAnyPaintOrder) {
    // Starts sorted, as next_permutation needs in order to pass through all 24 orders before it
    // returns false.
    std::array<int, 4> order = {1, 2, 3, 4};
    // Indexed by paper number from 1; the leading 0 is never read.
    const int colourOf[] = {0, 1, 2, 3, 1};  // red, green, blue, red
    do {
        lv->a = {};
        shell.calls.clear();
        // Shows another view first so that the board is entered afresh in every round.
        go("z1");
        go("z2");
        if (!lv->holdsSlot(1)) give(1);
        for (int p : order) {
            // The brush's frame is the colour's number plus one: red is 2, green 3 and blue 4.
            lv->stobj(1)->gotoAndStop(colourOf[p] + 1);
            // Papers 1 to 4 lie under targets 7 to 10.
            use(1, "hitstobj" + std::to_string(6 + p));
            rt.scheduler.advance(250);
        }
        EXPECT_TRUE(lv->flag("coloursRight"));
        // Each swatch comes from two neighbouring papers: red and green give 4, green and blue
        // give 2, blue and red give 3.
        EXPECT_EQ(frame("paper_mc.col1"), 4);
        EXPECT_EQ(frame("paper_mc.col2"), 2);
        EXPECT_EQ(frame("paper_mc.col3"), 3);
        EXPECT_EQ(shell.count("interAdFun"), 1);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Level5, APaintEndedAfterLeavingSetsItsFlagAndGivesTheBrushBack) {
    give(1);
    go("z2");
    lv->stobj(1)->gotoAndStop(3);  // green
    use(1, "hitstobj7");
    // The brush is away while the stroke runs, so leaving now is the case where nobody might give
    // it back.
    EXPECT_FALSE(lv->stobj(1)->visible);
    lv->backfun();
    ASSERT_EQ(lv->currentLabel(), "bg1");
    rt.scheduler.advance(250);
    EXPECT_TRUE(lv->flag("paper1Green"));
    EXPECT_TRUE(lv->stobj(1)->visible);
    // Frame 1 is the brush without paint: the colour was spent although the player had left.
    EXPECT_EQ(lv->stobj(1)->currentFrame(), 1);
    // The overview's copy follows the paper's flags at once; colorfun reads
    // only the board of "z2", so no solution is found here.
    EXPECT_EQ(frame("paper_mc.paper1"), 3);
    EXPECT_EQ(shell.count("interAdFun"), 0);
}

TEST_F(Level5, ArrivingOnTheBoardGivesNoSecondBrush) {
    give(1);
    give(2);
    lv->flag("paper1Red") = true;  // paper 1 red from before
    // The brush left in the red well of the palette.
    press(lv->stobj(2));
    rt.scheduler.advance(600);
    use(1, "panel1_mc.hitstobj4");
    rt.scheduler.advance(450);
    // The brush now lies in the red well, where the palette shows it, and its icon is off the bar.
    ASSERT_EQ(frame("panel1_mc.plate.red"), 4);
    go("z2");
    EXPECT_EQ(frame("paper_mc.paper1"), 4);
    // Arriving with a painted paper must not show the icon again, or the brush would be both in
    // the well and on the bar.
    EXPECT_FALSE(lv->stobj(1)->visible);
}

// ---- Panels keep the selection through their close ----

TEST_F(Level5, ABrushSelectedInThePaletteStaysSelectedUnglowedAfterTheCloseAndPaints) {
    give(1);
    give(2);
    press(lv->stobj(2));  // the palette's panel: nothing selected
    rt.scheduler.advance(600);
    EXPECT_EQ(lv->dummy, nullptr);
    use(1, "panel1_mc.hitstobj4");  // dipped in red
    rt.scheduler.advance(450);
    // Taking the brush out of the well puts it back on the bar loaded with red, frame 2.
    press("panel1_mc.plate.red.brush1");
    ASSERT_EQ(lv->stobj(1)->currentFrame(), 2);
    press(lv->stobj(1));
    press("panel1_mc.close1_mc");
    rt.scheduler.advance(500);
    ASSERT_EQ(lv->panelState(1), engine::Room::PanelState::Closed);
    // Closing the panel takes away the glow but not the selection. The two are separate, and the
    // next target still receives the brush.
    EXPECT_EQ(lv->dummy.get(), lv->stobj(1));
    EXPECT_TRUE(lv->stobj(1)->filters.empty());
    for (int k = 1; k <= 30; ++k) EXPECT_TRUE(lv->pos(k)->filters.empty()) << k;
    // The next press on a target uses it.
    go("z2");
    press("hitstobj7");
    EXPECT_EQ(frame("paper_mc.paper1"), 3);
    EXPECT_EQ(lv->dummy, nullptr);
}

TEST_F(Level5, AnItemLookedAtInItsPanelIsStillSelectedUntilTheNextPress) {
    give(9);
    give(3);
    press(lv->stobj(9));
    rt.scheduler.advance(600);
    // Unlike the palette, this item stays selected when its panel opens.
    EXPECT_EQ(lv->dummy.get(), lv->stobj(9));
    press("panel2_mc.close2_mc");
    rt.scheduler.advance(500);
    EXPECT_EQ(lv->dummy.get(), lv->stobj(9));
    // A press on another icon selects that one instead; a target clears it.
    press(lv->stobj(3));
    EXPECT_EQ(lv->dummy.get(), lv->stobj(3));
    go("z11");
    // The target does not take item 3: the selection is dropped, but the item keeps its slot.
    press("hitstobj1");
    EXPECT_EQ(lv->dummy, nullptr);
    EXPECT_TRUE(lv->holdsSlot(3));
}

// ---- The door and the exit ----

struct DoorCase {
    const char* name;
    bool backAtOnce;  // back to the main view before the door check
};

class Door : public Level5, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(Door, TheExitRunsOnceOnItsTimes) {
    for (int n : {12, 13, 14}) give(n);
    go("z14");
    // All three items go in without time passing, so every check they start is still pending when
    // the player steps back.
    use(13, "hitstobj8");
    use(12, "hitstobj9");
    use(14, "hitstobj10");
    if (GetParam().backAtOnce) lv->backfun();
    EXPECT_EQ(shell.count("interAdFun"), 0);
    rt.scheduler.advance(200);
    EXPECT_EQ(lv->currentLabel(), "bg1");
    EXPECT_TRUE(lv->flag("doorOpen"));
    EXPECT_EQ(frame("door_mc"), 2);
    EXPECT_FALSE(lv->kid("back_btn")->visible);
    EXPECT_TRUE(lv->kid("panel_stop_mc")->visible);
    EXPECT_TRUE(shell.ophide()->visible);  // the options button covered from the start
    EXPECT_EQ(shell.count("interAdFun"), 1);
    // 499 ms and then 1 ms pin the score to 500 ms after the door opens; the next pair pins the
    // change of page to another 500 ms after that.
    rt.scheduler.advance(499);
    EXPECT_EQ(shell.count("scoreFunc 5"), 0);
    rt.scheduler.advance(1);
    EXPECT_EQ(shell.count("scoreFunc 5"), 1);
    EXPECT_EQ(shell.count("incFunc"), 1);
    rt.scheduler.advance(499);
    EXPECT_EQ(shell.count("goto escapepage"), 0);
    rt.scheduler.advance(1);
    EXPECT_EQ(shell.count("goto escapepage"), 1);
    // Time for the remaining checks and timers to run; none of them may repeat the score or the
    // page change.
    rt.scheduler.advance(2000);
    EXPECT_EQ(shell.count("scoreFunc 5"), 1);
    EXPECT_EQ(shell.count("goto escapepage"), 1);
}

INSTANTIATE_TEST_SUITE_P(Level5, Door, ::testing::Values(DoorCase{"onTheDoor", false}, DoorCase{"backWithin200ms", true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level5, TwoDoorChecksDueTogetherEndTheLevelOnce) {
    for (int n : {12, 13, 14}) give(n);
    go("z14");
    use(13, "hitstobj8");
    // The first item's check falls due at 200 ms. The other two items are placed at 150, so the
    // check at 200 already finds the door complete while theirs are still to come at 350.
    rt.scheduler.advance(150);
    use(12, "hitstobj9");
    use(14, "hitstobj10");
    rt.scheduler.advance(60);  // the first check finds all three
    EXPECT_EQ(lv->currentLabel(), "bg1");
    // Called directly after the door has opened, it must find the ending already under way.
    lv->doorfun();  // and a repeat call
    rt.scheduler.advance(2000);
    EXPECT_EQ(shell.count("interAdFun"), 1);
    EXPECT_EQ(shell.count("scoreFunc 5"), 1);
    EXPECT_EQ(shell.count("goto escapepage"), 1);
}

// ---- The box: rings, then lamps ----

TEST(Level5Lamps, ACycleOfEightPressesLightsUpThenDown) {
    // Indexed by the number of presses: four light the column fully, each further one puts a lamp
    // out, and the eighth starts the cycle again.
    const int lit[] = {0, 1, 2, 3, 4, 3, 2, 1, 0};
    for (int c = 0; c <= 7; ++c) EXPECT_EQ(l5::puzzlea3::lit(c), lit[c]) << c;
}

struct BoxLock : Level5 {
    // The flags are set before the lock's view is shown, because the gate is decided on arrival
    // and holds for the whole visit.
    void openTheGate() {
        for (const char* n : {"paste1Peel5", "paste2Peel2", "paste3Peel3", "paste4Peel4", "paste5Peel1"}) lv->flag(n) = true;
        go("z6");
        go("z7");
    }
    void zone(int k, int times) {
        for (int i = 0; i < times; ++i) press("puzzlea3.rhit" + std::to_string(k));
    }
    void ringsHome() {
        // The table holds the frame that each ring must reach. Rings start on frame 1, so one
        // press fewer is needed.
        for (int k = 1; k <= 5; ++k) zone(k, l5::puzzlea3::kRings[static_cast<std::size_t>(k - 1)] - 1);
    }
};

TEST_F(BoxLock, LampsFollowTheCycleOnTheirColumn) {
    openTheGate();
    ringsHome();
    auto* lock = dynamic_cast<l5::puzzlea3*>(lv->clipAt("puzzlea3"));
    ASSERT_NE(lock, nullptr);
    // With all rings home the lock moves to its second stage, where the same zones work the lamps
    // instead.
    ASSERT_EQ(lock->stage(), 2);
    // Entry p is the number lit after p + 1 presses, so the row starts at 1 and ends at 0.
    const int lit[] = {1, 2, 3, 4, 3, 2, 1, 0};
    for (int p = 0; p < 8; ++p) {
        zone(2, 1);
        int on = 0;
        for (int i = 1; i <= 4; ++i) on += frame("puzzlea3.rda" + std::to_string(i)) == 2;
        EXPECT_EQ(on, lit[p]) << "press " << p + 1;
        // Lit lamps stand from the bottom up.
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(frame("puzzlea3.rda" + std::to_string(i)) == 2, i <= lit[p]);
    }
}

TEST_F(BoxLock, ADoubleTapBackOntoTheAnswerOpensTheBoxOnce) {
    openTheGate();
    ringsHome();
    const int presses[] = {4, 2, 3, 3, 1};
    // The last press on column 5 completes the answer and starts the first delay.
    for (int k = 1; k <= 5; ++k) zone(k, presses[k - 1]);
    // Within the 200 ms, a full cycle of column 5 reaches the answer again.
    zone(5, 8);
    // Past the 200 ms delay of both completions, of which only one may open the box and show an
    // advert.
    rt.scheduler.advance(250);
    EXPECT_TRUE(lv->flag("boxOpen"));
    EXPECT_EQ(lv->currentLabel(), "z6");
    EXPECT_EQ(shell.count("interAdFun"), 1);
    EXPECT_EQ(frame("boxx_mc"), 2);
}

TEST_F(BoxLock, ClosedGateTakesNoTapsThisVisit) {
    // None of the flags that open the gate is set, so the taps must leave the ring on its first
    // frame.
    go("z6");
    go("z7");
    zone(1, 2);
    EXPECT_EQ(frame("puzzlea3.r1"), 1);
}

// ---- The board lock ----

struct BoardLock : Level5 {
    // Needs the clue's flag, then opens the two covers in order; the lock's cells and dials are
    // reached only behind the second.
    void atTheLock() {
        lv->flag("boardClueShown") = true;
        go("z12");
        press("blueboard.brd_hit");
        press("blueboard.brd_hit1");
        rt.scheduler.advance(10);
    }
    // Brings each cell from frame 1 to its answer, so a cell whose answer is 1 is not pressed. It
    // works only on cleared cells.
    void setCells() {
        for (int k = 1; k <= 13; ++k)
            for (int i = 1; i < l5::puzzlea4::kAnswer[static_cast<std::size_t>(k - 1)]; ++i)
                press("blueboard.puzzlea4.y" + std::to_string(k));
    }
    // Three presses on each dial. Every one of them clears the cells, so this has to come before
    // setCells.
    void setDials() {
        for (int i = 0; i < 6; ++i) press(i < 3 ? "blueboard.puzzlea4.hm1" : "blueboard.puzzlea4.hm2");
    }
};

TEST_F(BoardLock, ADialTurnedClearsEveryCell) {
    atTheLock();
    ASSERT_EQ(frame("blueboard"), 3);
    struct Row {
        const char* dial;
        int frameAfter;
    };
    // The third row turns the first dial again and finds it on frame 3: the dials keep their place
    // while the cells are wiped.
    const Row rows[] = {{"hm1", 2}, {"hm2", 2}, {"hm1", 3}};
    for (const Row& r : rows) {
        press("blueboard.puzzlea4.y3");
        press("blueboard.puzzlea4.y13");
        ASSERT_EQ(frame("blueboard.puzzlea4.y3"), 2);
        press(std::string("blueboard.puzzlea4.") + r.dial);
        EXPECT_EQ(frame(std::string("blueboard.puzzlea4.") + r.dial), r.frameAfter);
        for (int k = 1; k <= 13; ++k) EXPECT_EQ(frame("blueboard.puzzlea4.y" + std::to_string(k)), 1) << r.dial << " y" << k;
    }
}

TEST_F(BoardLock, CellsFirstThenDialsNeverSolves) {
    atTheLock();
    setCells();
    setDials();
    rt.scheduler.advance(200);
    EXPECT_FALSE(lv->flag("boardLockOpen"));
    // The dials still stand right from before, so filling the cells again is all that is missing.
    setCells();
    rt.scheduler.advance(200);
    EXPECT_TRUE(lv->flag("boardLockOpen"));
    EXPECT_EQ(frame("blueboard"), 4);
    EXPECT_EQ(shell.count("interAdFun"), 1);
}

TEST_F(BoardLock, LeftWithin100msItsFlagStandsAndTheFarCopyShowsItAtOnce) {
    atTheLock();
    setDials();
    setCells();
    lv->backfun();
    ASSERT_EQ(lv->currentLabel(), "bg1");
    // The overview's copy has its own frames for the same states: 2 and 3 there match 3 and 4 in
    // the close view.
    EXPECT_EQ(frame("blueboard"), 2);  // the overview: first cover open
    rt.scheduler.advance(150);
    EXPECT_TRUE(lv->flag("boardLockOpen"));
    EXPECT_EQ(shell.count("interAdFun"), 1);
    EXPECT_EQ(frame("blueboard"), 3);  // the overview: the lock open
    go("z12");
    EXPECT_EQ(frame("blueboard"), 4);
}

// ---- The removal table ----

// A player who taps back once too often taps the main view where the button
// stood: nothing there leads anywhere or is taken.
TEST_F(Level5, TheBackButtonsPlaceOnTheMainViewHoldsNothing) {
    go("z1");
    rt::DisplayObject* back = lv->kid("back_btn");
    ASSERT_TRUE(back->visible);
    const rt::Rect b = back->stageBounds();
    // An empty rectangle would leave nothing to tap, and the test would pass without trying
    // anything.
    ASSERT_GT(b.width, 0);
    go("bg1");
    ASSERT_FALSE(back->visible);
    tapAcross(b, [&](double x, double y) { ASSERT_EQ(lv->currentLabel(), "bg1") << x << "," << y; });
    EXPECT_TRUE(bar().empty());
}

TEST_F(Level5, OneCallDoesEveryDueRemovalWithNoGap) {
    for (int n : {1, 2, 3, 4, 15, 7, 9, 10}) give(n);
    // The bar keeps the order of giving, not of item numbers: 15 stands fifth.
    ASSERT_EQ(bar(), (std::vector<int>{1, 2, 3, 4, 15, 7, 9, 10}));
    lv->flag("bagOpen") = true;   // items 1, 2, 15
    lv->flag("item4Placed") = true;   // item 4
    lv->th[10] = true; // item 9 (10 already taken)
    lv->moveinventory();
    EXPECT_EQ(bar(), (std::vector<int>{3, 7, 10}));
    for (int n : {1, 2, 4, 15, 9}) EXPECT_FALSE(lv->stobj(n)->visible) << n;
    // The kept items close ranks from slot 1.
    EXPECT_EQ(lv->stobj(3)->refid, 1);
    // Items 3, 7 and 10 had slots 3, 6 and 8 and now hold 1, 2 and 3.
    EXPECT_EQ(lv->stobj(7)->refid, 2);
    EXPECT_EQ(lv->stobj(10)->refid, 3);
    // Each removal once: a second call changes nothing.
    lv->moveinventory();
    EXPECT_EQ(bar(), (std::vector<int>{3, 7, 10}));
    // These marks record which removals were done and are what makes the second call harmless.
    EXPECT_TRUE(lv->fr[1] && lv->fr[4] && lv->fr[9]);
    EXPECT_FALSE(lv->fr[3] || lv->fr[7] || lv->fr[10]);
}

TEST_F(Level5, ACloserShowsNoIconForAnItemRemovedMeanwhile) {
    give(8);
    press(lv->stobj(8));
    rt.scheduler.advance(600);
    // The open panel hides the icon, so the removal below happens while there is nothing to see on
    // the bar.
    ASSERT_FALSE(lv->stobj(8)->visible);
    lv->flag("brownDrawerOpen") = true;  // the brown drawer opened meanwhile
    lv->moveinventory();
    press("panel8_mc.close8_mc");
    rt.scheduler.advance(500);
    EXPECT_FALSE(lv->stobj(8)->visible);
    EXPECT_TRUE(bar().empty());
    // The panel must still slide back to its parking place although its item is gone.
    EXPECT_DOUBLE_EQ(lv->panel(8)->x, 537.2);
    EXPECT_DOUBLE_EQ(lv->panel(8)->y, 1289.9);
}

// ---- Screws ----

TEST_F(Level5, TheFourthScrewOpensItemFiveOnce) {
    give(5);
    give(10);
    press(lv->stobj(5));
    rt.scheduler.advance(600);
    // The screws can be reached only after this cover has been opened.
    press("panel3_mc.obj5.ph_hit");
    ASSERT_TRUE(lv->flag("screwCoverOpen"));
    for (int j = 1; j <= 4; ++j) {
        // Screws 1 to 4 lie under targets 11 to 14.
        use(10, "panel3_mc.obj5.hitstobj" + std::to_string(10 + j));
        EXPECT_FALSE(lv->stobj(10)->visible) << "screw " << j << " turning";
        rt.scheduler.advance(650);
        // The last screw out shows the inside, where no screw stands.
        if (j < 4) {
            EXPECT_EQ(frame("panel3_mc.obj5.scr" + std::to_string(j)), 5);
        }
        EXPECT_TRUE(lv->flag("screw" + std::to_string(j) + "Out"));
        EXPECT_EQ(lv->flag("screwsOut"), j == 4) << "screw " << j;
        // The tool comes back to the bar after each of the first three screws and is used up by
        // the fourth.
        EXPECT_EQ(lv->stobj(10)->visible, j < 4) << "screw " << j;
    }
    EXPECT_EQ(frame("panel3_mc.obj5"), 3);
    EXPECT_EQ(bar(), std::vector<int>{5});
    // A repeated opening must not show a second advert.
    lv->openfun1();
    EXPECT_EQ(shell.count("interAdFun"), 1);
}

// ---- Dial locks left within their delay ----

TEST_F(Level5, TheBagLockLeftWithin100msStillOpensTheBag) {
    for (int n : {1, 2, 15}) give(n);
    lv->flag("coloursRight") = true;
    go("z3");
    // Enters through the bag's own hotspot, so that the back button returns to the bag.
    press("zss1");
    rt.scheduler.advance(10);
    ASSERT_EQ(lv->currentLabel(), "z4");
    // Two turns of the first dial and one of the third make the answer; the second dial is left
    // alone.
    for (const char* d : {"c1", "c1", "c3"}) press(std::string("puzzlea1.") + d);
    lv->backfun();
    ASSERT_EQ(lv->currentLabel(), "z3");
    rt.scheduler.advance(150);
    EXPECT_TRUE(lv->flag("bagOpen"));
    // Opening the bag uses up the three items given above.
    EXPECT_TRUE(bar().empty());
    EXPECT_EQ(lv->currentLabel(), "z3");
    EXPECT_FALSE(lv->kid("zss1")->visible);
    EXPECT_EQ(frame("bag_mc"), 2);
}

TEST_F(Level5, TheBagLockNeedsBothGates) {
    struct Row {
        bool colours, card, opens;
    };
    for (const Row& r : {Row{false, true, false}, Row{true, false, false}, Row{true, true, true}}) {
        // Cleared for each row, so that the result belongs to this row's pair of gates alone.
        lv->flag("bagOpen") = false;
        lv->flag("coloursRight") = r.colours;
        // Only the mark that the card was taken matters to the lock, so no item is put on the bar.
        lv->th[15] = r.card;
        go("z3");
        go("z4");
        for (const char* d : {"c1", "c1", "c3"}) press(std::string("puzzlea1.") + d);
        rt.scheduler.advance(150);
        EXPECT_EQ(lv->flag("bagOpen"), r.opens) << r.colours << r.card;
        go("bg1");
    }
}

}  // namespace
