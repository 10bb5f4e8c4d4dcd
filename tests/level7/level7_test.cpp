// Level 7's rules, locks and puzzles on the shipped content, each from a fresh
// level picked in the level select.
#include <string>
#include <vector>

#include "Level7Fixture.h"

namespace {

// Reads the count shown on item 2's icon. A path that leads to no text field gives "?", so a
// comparison fails with a readable value instead of a null access.
std::string battery(Level7Fixture& f) {
    auto* t = dynamic_cast<rt::TextField*>(f.at("storagedevice.stobj2.battery_txt"));
    return t ? t->text : "?";
}

// Puts the panel's object straight on frame 3, the one the tests use a unit on, without playing
// the steps that lead there. The short wait lets the clock run before the target is pressed.
void openSlot(Level7Fixture& f, int panel) {
    const std::string obj = "panel" + std::to_string(panel) + ".obj" + std::to_string(panel);
    f.clip(obj)->gotoAndStop(3);
    f.wait(10);
}

}  // namespace

using CountedItem = Level7Fixture;

// Follows item 2 through its whole life: three pieces raise the count to 3, three uses bring it
// back to 0, and only then does the item leave the bar.
TEST_F(CountedItem, PiecesCountUpInOneSlotAndUnitsCountDown) {
    // 1, 2, 3 while the pieces come in, whatever is picked up between them.
    const std::vector<std::pair<std::string, std::string>> pieces = {
        {"baseImage.thingss2", "1"}, {"baseImage.thingss3", "2"}, {"baseImage.thingss4", "3"}};
    // Item 8 comes in after the first piece and takes the next slot, so the later pieces show that
    // item 2 is counted up in place and not added again.
    for (const auto& [piece, text] : pieces) {
        fire(piece);
        if (text == "1") give(8);
        EXPECT_EQ(battery(*this), text);
        EXPECT_EQ(lv().stobj(2)->refid, 1) << "the icon stays in its first slot";
    }
    EXPECT_TRUE(lv().gvarr);
    EXPECT_TRUE(lv().flag("cell2Taken") && lv().flag("cell3Taken") && lv().flag("cell4Taken"));
    // 2, 1, 0 as units are spent, one a slot.
    const std::vector<std::tuple<int, int, std::string>> units = {{1, 9, "2"}, {27, 10, "1"}, {28, 11, "0"}};
    // Each row is a panel, the number of its target and the count left afterwards. The first use
    // goes to panel1.obj1.hitstobj9 and turns 3 into 2.
    for (const auto& [panel, slot, text] : units) {
        openSlot(*this, panel);
        const std::string target =
            "panel" + std::to_string(panel) + ".obj" + std::to_string(panel) + ".hitstobj" + std::to_string(slot);
        use(2, target);
        EXPECT_EQ(battery(*this), text);
        // Frame 4 is the slot with its unit in; openSlot had left it on frame 3.
        EXPECT_EQ(clip("panel" + std::to_string(panel) + ".obj" + std::to_string(panel))->currentFrame(), 4);
        // The last unit is left out here, because at 0 the item is about to go. For the others the
        // 400 ms wait is longer than the 350 ms after which the removal is checked below, so an
        // early removal would show.
        if (text != "0") {
            // A second unit on the same slot does nothing.
            clip("panel" + std::to_string(panel) + ".obj" + std::to_string(panel))->gotoAndStop(3);
            use(2, target);
            EXPECT_EQ(battery(*this), text);
            wait(400);
            EXPECT_TRUE(lv().stobj(2)->visible);
        }
    }
    // Another icon pressed before the check: item 2 goes all the same, by its number.
    fire("storagedevice.stobj8");
    // Item 2 is no longer the selected one when its removal comes due. A removal that went by the
    // selection would take item 8 instead.
    ASSERT_TRUE(lv().dummy);
    EXPECT_EQ(lv().dummy->id, 8);
    wait(350);
    EXPECT_FALSE(lv().stobj(2)->visible);
    EXPECT_FALSE(lv().holdsSlot(2));
    EXPECT_TRUE(lv().holdsSlot(8));
    EXPECT_EQ(lv().stobj(8)->refid, 1) << "the bar closed the gap";
    EXPECT_EQ(lv().gcout, 0);
}

// With two of three pieces the use is refused: the count stays at 2 and the charger's flag stays
// unset, yet the selection is dropped as after a use that worked.
TEST_F(CountedItem, DoesNothingUntilAllThreePiecesAreHeld) {
    fire("baseImage.thingss2");
    fire("baseImage.thingss3");
    openSlot(*this, 1);
    use(2, "panel1.obj1.hitstobj9");
    EXPECT_FALSE(lv().flag("charger1Filled"));
    EXPECT_EQ(battery(*this), "2");
    EXPECT_EQ(lv().dummy, nullptr) << "the selection is cleared all the same";
}

using Panels = Level7Fixture;

// Items 1, 27 and 28 are first only selected when pressed. Once the flag of their board use is
// set, the same press opens the panel of the same number.
TEST_F(Panels, BoardItemsOpenTheirPanelOnlyAfterTheirBoardUse) {
    struct Row {
        int item;
        const char* placed;
    };
    for (Row r : {Row{1, "redMarblePlaced"}, Row{27, "yellowMarblePlaced"}, Row{28, "greenMarblePlaced"}}) {
        give(r.item);
        fire("storagedevice.stobj" + std::to_string(r.item));
        EXPECT_FALSE(lv().panelvar1) << r.item;
        ASSERT_TRUE(lv().dummy);
        EXPECT_EQ(lv().dummy->id, r.item) << "only selected";
        // The first press left the item selected, so the selection is dropped before the second
        // press is tried.
        lv().stobjfixed(false);
        // flag() gives a reference that can be written, so the test sets the state directly and
        // need not play the board.
        lv().flag(r.placed) = true;
        fire("storagedevice.stobj" + std::to_string(r.item));
        EXPECT_TRUE(lv().panelvar1) << r.item;
        EXPECT_EQ(lv().panelState(r.item), engine::Room::PanelState::Open);
        // Close buttons listen for a tap, while fire() sends a press unless told otherwise.
        fire("panel" + std::to_string(r.item) + ".close" + std::to_string(r.item), rt::EventType::Tap);
        EXPECT_FALSE(lv().panelvar1);
        EXPECT_TRUE(lv().stobj(r.item)->visible) << "nothing taken yet: the icon comes back";
    }
}

// With three cards held, a press opens nothing. With the fourth, any of 7 to 10 opens the panel,
// hides all four icons, and closing brings all four back.
TEST_F(Panels, AnyOfTheFourCardsOpensPanelSevenOnceAllAreHeld) {
    for (int n : {7, 9, 10}) give(n);
    fire("storagedevice.stobj9");
    EXPECT_FALSE(lv().panelvar1);
    lv().stobjfixed(false);
    give(8);
    for (int pressed : {7, 8, 9, 10}) {
        fire("storagedevice.stobj" + std::to_string(pressed));
        EXPECT_TRUE(lv().panelvar1) << pressed;
        EXPECT_TRUE(lv().flag("cardsTogether"));
        for (int n = 7; n <= 10; ++n) EXPECT_FALSE(lv().stobj(n)->visible) << pressed << " hides " << n;
        fire("panel7.close7", rt::EventType::Tap);
        for (int n = 7; n <= 10; ++n) EXPECT_TRUE(lv().stobj(n)->visible) << pressed << " shows " << n;
    }
    // Removed by moon2 while the panel is open: no icon comes back.
    fire("storagedevice.stobj7");
    // The flag alone is not enough here: runRemovals() has to act on it before the panel closes,
    // so that closing finds the cards already gone.
    lv().flag("pipLockOpen") = true;
    lv().runRemovals();
    fire("panel7.close7", rt::EventType::Tap);
    for (int n = 7; n <= 10; ++n) EXPECT_FALSE(lv().stobj(n)->visible) << n;
}

// Item 1 sits in the first slot and 25 behind it. When closing drops item 1, 25 moves up to slot
// 1, and a second tap must not move the bar again.
TEST_F(Panels, ClosingPanelOneAfterItsMarbleIsTakenDropsItemOneOnce) {
    give(1);
    give(25);
    lv().flag("redMarblePlaced") = true;
    fire("storagedevice.stobj1");
    // Both charger flags and item 27 in the bar stand for a panel that is finished with, so this
    // close removes item 1 instead of bringing its icon back.
    lv().flag("charger1Opened") = true;
    lv().flag("charger1Filled") = true;
    give(27);
    fire("panel1.close1", rt::EventType::Tap);
    EXPECT_TRUE(lv().a[1]);
    EXPECT_FALSE(lv().holdsSlot(1));
    EXPECT_EQ(lv().stobj(25)->refid, 1);
    EXPECT_EQ(clip("panel1.obj1")->currentFrame(), 5);
    // A second tap on the close button of a panel already closed does nothing.
    fire("panel1.close1", rt::EventType::Tap);
    EXPECT_EQ(lv().stobj(25)->refid, 1);
}

using DialGates = Level7Fixture;

// The right answer on the dials does not open a lock while its gate is unset, and setting the gate
// does not open it either. It takes a further press that ends on the answer, and then 100 ms.
TEST_F(DialGates, TheAnswerWaitsForTheGateSetLast) {
    struct Row {
        std::string lock;
        int positions;
        std::vector<int> answer;
        std::function<void(level7&)> gate;
        std::function<bool(level7&)> solved;
        std::string box;
    };
    const std::vector<Row> rows = {
        {"moon1", 4, {4, 2, 1, 3}, [](level7& l) { l.flag("boardSeen") = true; }, [](level7& l) { return l.flag("colourLockOpen"); }, "gbox"},
        {"moon3", 26, {1, 12, 5, 24}, [](level7& l) { l.flag("noteRead") = true; }, [](level7& l) { return l.flag("letterLockOpen"); }, "redbox"},
        {"moon6", 10, {3, 8, 4, 5}, [](level7& l) { l.flag("signRaised") = true; }, [](level7& l) { return l.flag("digitLockOpen"); }, "wallbox"},
        {"moon8", 4, {1, 4, 3, 2},
         [](level7& l) { l.flag("place1Filled") = l.flag("place2Filled") = l.flag("place3Filled") = l.flag("place4Filled") = true; },
         [](level7& l) { return l.flag("shapeLockOpen"); }, "suitbox"},
    };
    for (const Row& r : rows) {
        const std::string dials = "baseImage." + r.lock + ".s";
        // Dials start on position 1, so an answer of p needs p - 1 presses. For moon1 the answer
        // 4, 2, 1, 3 takes 3, 1, 0 and 2 presses.
        for (int d = 1; d <= 4; ++d)
            for (int p = 1; p < r.answer[static_cast<std::size_t>(d - 1)]; ++p) fire(dials + std::to_string(d));
        if (r.lock == "moon8") {
            // Three of the four places filled are not the gate.
            lv().flag("place1Filled") = lv().flag("place2Filled") = lv().flag("place3Filled") = true;
            // moon8's dials have four positions, so four presses bring the first one round to its
            // answer again. The lock is checked at that press and must still refuse with place 4
            // empty.
            fire(dials + "1"), fire(dials + "1"), fire(dials + "1"), fire(dials + "1");
            wait(150);
            EXPECT_FALSE(r.solved(lv())) << r.lock;
        }
        wait(150);
        EXPECT_FALSE(r.solved(lv())) << r.lock << " without its gate";
        // The gate opens only now, with the dials already on the answer, so what follows shows
        // which event makes the lock look again.
        r.gate(lv());
        // A full turn of one dial brings it back to the answer: solved at that press.
        for (int p = 0; p < r.positions; ++p) fire(dials + "2");
        // No time has passed since the last press of the turn, so the lock must still be closed.
        // The 150 ms that follow cover its delay.
        EXPECT_FALSE(r.solved(lv())) << r.lock << " waits 100 ms";
        wait(150);
        EXPECT_TRUE(r.solved(lv())) << r.lock;
        EXPECT_EQ(clip("baseImage." + r.box)->currentFrame(), 2) << r.lock;
        fire(dials + "1");
        // dials ends in "s", so cutting one letter and adding "s1" names the first dial again. It
        // must still show its answer although it was just pressed.
        EXPECT_EQ(clip(dials.substr(0, dials.size() - 1) + "s1")->currentFrame(), r.answer[0]) << "dead after solving";
    }
}

using TileSwap = Level7Fixture;

// A tile pressed twice makes a pair with itself and must leave the deal as it was. It also ends
// that pair, so the press on tile 5 further down is the first of a new one.
TEST_F(TileSwap, PressedTwiceChangesNothingAndASolvedDealSolvesAtTheFirstPress) {
    clip("baseImage.puzz")->gotoAndStop(2);
    wait(10);
    const std::string tiles = "baseImage.puzz.mm.s";
    std::vector<int> dealt;
    for (int k = 1; k <= 16; ++k) dealt.push_back(clip(tiles + std::to_string(k))->currentFrame());
    fire(tiles + "3");
    fire(tiles + "3");
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(clip(tiles + std::to_string(k))->currentFrame(), dealt[static_cast<std::size_t>(k - 1)]);
    // Lay the solved order: the next press, a first press of a pair, solves.
    for (int k = 1; k <= 16; ++k) clip(tiles + std::to_string(k))->gotoAndStop(17 - k);
    // The solved order runs backwards: tile 1 shows face 16, tile 2 face 15, down to tile 16 with
    // face 1. The check therefore has to run on a first press too, not only after a swap.
    fire(tiles + "5");
    EXPECT_FALSE(lv().flag("tilesSolved"));
    // The flag is not set at the press itself but within the next 350 ms, and by then the puzzle
    // has moved on to frame 3.
    wait(350);
    EXPECT_TRUE(lv().flag("tilesSolved"));
    EXPECT_EQ(clip("baseImage.puzz")->currentFrame(), 3);
}

TEST_F(TileSwap, TheSecondPressOfAPairSwapsTheTwoFaces) {
    clip("baseImage.puzz")->gotoAndStop(2);
    wait(10);
    const std::string tiles = "baseImage.puzz.mm.s";
    // Both faces are read before the presses and compared crosswise after them.
    const int a = clip(tiles + "1")->currentFrame(), b = clip(tiles + "16")->currentFrame();
    fire(tiles + "1");
    fire(tiles + "16");
    EXPECT_EQ(clip(tiles + "1")->currentFrame(), b);
    EXPECT_EQ(clip(tiles + "16")->currentFrame(), a);
}

using NodePairs = Level7Fixture;

// Every two presses make a pair, whichever end comes first. The puzzle is solved at a press that
// finds the pairs joined and the gates set, so gates that come last need one more press.
TEST_F(NodePairs, PairsCountEitherWayAndTheGatesSetLastSolveAtTheNextPress) {
    wait(350);  // armed
    const std::string n = "baseImage.moon5.s";
    fire(n + "2"), fire(n + "1");
    EXPECT_TRUE(lv().flag("pair1Joined")) << "2 then 1 is the pair 1-2";
    EXPECT_EQ(clip("baseImage.moon5.m1")->currentFrame(), 3);
    fire(n + "6"), fire(n + "7");  // a decoy pair
    // Six presses, three pairs: 4-3, 1-5 and 3-1. With 2-1 from before, these are the four pairs
    // that count.
    fire(n + "4"), fire(n + "3"), fire(n + "1"), fire(n + "5"), fire(n + "3"), fire(n + "1");
    fire(n + "2"), fire(n + "5");  // a drawn pair that counts nothing
    EXPECT_EQ(clip("baseImage.moon5.m3")->currentFrame(), 6);
    EXPECT_TRUE(lv().flag("pair2Joined") && lv().flag("pair3Joined") && lv().flag("pair4Joined"));
    EXPECT_FALSE(lv().flag("nodesSolved")) << "the gates are not set";
    // Sets both flags at once. Together with item 15 in the bar they are the gates this puzzle
    // waits for.
    give(15);
    lv().flag("nodesSeen") = lv().flag("chartRead") = true;
    // Twelve presses came before, so this one starts a new pair and joins nothing. It solves the
    // puzzle only because the gates are looked at on each press.
    fire(n + "9");
    EXPECT_TRUE(lv().flag("nodesSolved"));
    // Solving uses up item 15 and opens the box.
    EXPECT_FALSE(lv().holdsSlot(15));
    EXPECT_EQ(clip("baseImage.clrbox")->currentFrame(), 2);
}

using Door = Level7Fixture;

// Item 21 is enough by itself: the other three gems are still in the bar, unused, and their icons
// go as the door opens. The level then ends on the score screen.
TEST_F(Door, TheWhiteGemFirstOpensTheDoorAndEndsOnTheTotalsScreen) {
    for (int n : {17, 20, 21, 22}) give(n);
    use(21, "baseImage.hitstobj7");
    EXPECT_TRUE(lv().flag("gem21Set"));
    EXPECT_FALSE(at("baseImage.hitstobj7")->visible);
    EXPECT_TRUE(lv().exiting) << "the options button is covered from here on";
    wait(1600);
    EXPECT_EQ(clip("baseImage.door")->currentFrame(), 2);
    for (int n : {17, 20, 22}) EXPECT_FALSE(lv().stobj(n)->visible) << n;
    run("wait 1100\nexpect screen scorepage");
}

// Without item 21 the door stays on frame 1. Item 20 starts door1 on frame 8 and rests on 13, item
// 22 rests on 7, so each gem has its own stretch of frames, whatever was played before.
TEST_F(Door, AnyOrderOfTheOtherGemsPlaysEachStretchFromItsStart) {
    for (int n : {20, 22}) give(n);
    use(20, "baseImage.hitstobj7");
    EXPECT_EQ(clip("baseImage.door.door1")->currentFrame(), 8);
    wait(1600);
    EXPECT_EQ(clip("baseImage.door.door1")->currentFrame(), 13);
    use(22, "baseImage.hitstobj7");
    wait(1600);
    EXPECT_EQ(clip("baseImage.door.door1")->currentFrame(), 7);
    EXPECT_EQ(clip("baseImage.door")->currentFrame(), 1);
}

using Ffg = Level7Fixture;

// The same frame of wallbox is shown under two zooms. From hit1 the back button must stay, or the
// player could not leave; from hit16 it hides until ffg is tapped.
TEST_F(Ffg, HidesTheBackButtonOnlyWhileItShowsUntilTapped) {
    // Zoomed onto another hotspot: the box lies off the view; the way back stays.
    fire("hit1");
    wait(1100);
    clip("baseImage.wallbox")->gotoAndStop(2);
    wait(10);
    EXPECT_TRUE(at("vback_btn")->visible);
    clip("baseImage.wallbox")->gotoAndStop(1);
    fire("vback_btn");
    wait(600);
    fire("hit16");
    wait(1100);
    clip("baseImage.wallbox")->gotoAndStop(2);
    wait(10);
    EXPECT_FALSE(at("vback_btn")->visible);
    fire("baseImage.wallbox.ffg", rt::EventType::Tap);
    EXPECT_TRUE(lv().flag("leverPulled"));
    // The button is still hidden 200 ms after the tap and back at 350 ms, when wallbox has reached
    // frame 4.
    wait(200);
    EXPECT_FALSE(at("vback_btn")->visible);
    wait(150);
    EXPECT_TRUE(at("vback_btn")->visible);
    EXPECT_EQ(clip("baseImage.wallbox")->currentFrame(), 4);
}

using Hotspots = Level7Fixture;

// pknumm is the zoom factor picked at the press. Each hotspot is visited twice, before and after
// its flag is set: hit1 goes from 5 to 10, while hit6 has no flag and keeps 6.
TEST_F(Hotspots, FactorsFollowTheirFlags) {
    struct Row {
        int hit;
        double before, after;
        std::function<void(level7&)> set;
    };
    const std::vector<Row> rows = {
        {1, 5, 10, [](level7& l) { l.flag("boardFinished") = true; }},
        {11, 10, 9, [](level7& l) { l.flag("shapeLockOpen") = true; }},
        {16, 6.5, 5.5, [](level7& l) { l.flag("digitLockOpen") = true; }},
        {6, 6, 6, [](level7&) {}},
    };
    for (const Row& r : rows) {
        for (double want : {r.before, r.after}) {
            fire("hit" + std::to_string(r.hit));
            EXPECT_EQ(lv().pknumm, want) << r.hit;
            wait(1100);
            fire("vback_btn");
            wait(600);
            // Set after zooming out, so it counts from the next visit. The second pass sets it
            // again, which changes nothing.
            r.set(lv());
        }
    }
    EXPECT_TRUE(lv().flag("boardSeen"));
}

using TargetSteps = Level7Fixture;

// While a target plays its frames, stop_mc must cover the screen from start to end. Presses go
// through the script driver here, because fire() calls the listener directly and would pass under
// the cover.
TEST_F(TargetSteps, BlockEveryPressTheWholeTimeTheyStep) {
    struct Row {
        int item;
        std::string target, clip;
        int ms, rest;
    };
    const std::vector<Row> rows = {
        {18, "baseImage.flowr.hitstobj5", "baseImage.flowr", 3600, 14},
        {14, "baseImage.stick.hitstobj4", "baseImage.stick", 1800, 8},
        {6, "baseImage.blue.hitstobj1", "baseImage.blue", 1500, 7},
        {11, "baseImage.file1.hitstobj2", "baseImage.file1", 900, 5},
    };
    // Item 16's panel waits in the first slot; pressed through the screen as a player would.
    give(16);
    for (const Row& r : rows) {
        give(r.item);
        use(r.item, r.target);
        ASSERT_EQ(clip(r.clip)->currentFrame(), 2) << r.clip;
        // Looks near both ends of the run. For flowr, 50 ms and then 3600 - 150 = 3450 ms more
        // make 3500, which is 100 ms before the end.
        for (int t : {50, r.ms - 100}) {
            wait(t == 50 ? 50 : r.ms - 150);
            EXPECT_TRUE(at("stop_mc")->visible) << r.clip << " at " << t << " ms";
            run("press bgClip.storagedevice.stobj16\nrelease");
            EXPECT_FALSE(lv().panelvar1) << r.clip << ": a panel opened from the bar at " << t << " ms";
            run("press bgClip.hit3\nrelease");
            EXPECT_EQ(lv().pknumm, 3) << r.clip << ": a zoom started at " << t << " ms";
        }
        // Goes from 100 ms before the end to 50 ms after it, where the clip rests and the cover is
        // gone.
        wait(150);
        EXPECT_EQ(clip(r.clip)->currentFrame(), r.rest) << r.clip;
        EXPECT_FALSE(at("stop_mc")->visible) << r.clip;
    }
    // The same press that was refused during the steps now works, so the refusals came from the
    // cover and not from the item.
    run("press bgClip.storagedevice.stobj16\nrelease");
    EXPECT_TRUE(lv().panelvar1) << "the bar takes presses again";
}

using Zooms = Level7Fixture;

namespace {
// Parts must end at or above this height on the stage to count as fully shown.
constexpr double kBarTop = 578;

// The sign the astronomer lifts: the one text of his second frame.
rt::DisplayObject* sign(Level7Fixture& f) {
    // Finds the text by its type, as it is looked up without a name. On a frame without a text the
    // result is null, which the test reports as a missing part.
    auto* mans = f.clip("baseImage.mans");
    for (const auto& k : mans->children())
        if (dynamic_cast<rt::TextField*>(k.get())) return k.get();
    return nullptr;
}
}  // namespace

// Zooms onto each hotspot in turn and checks that the listed parts lie fully inside the view, 1147
// wide and down to the bar.
TEST_F(Zooms, EachLockClueAndPickUpShowsWholeAboveTheBar) {
    struct Row {
        int hit;
        std::function<void(Level7Fixture&)> before;
        std::vector<std::string> whole;
        bool sign = false;
    };
    // Makes a setup step that puts a clip on a frame. The path is copied into the step, because
    // the string passed in is gone by the time the step runs.
    auto frame = [](const std::string& path, int f) {
        return [path, f](Level7Fixture& t) { t.clip(path)->gotoAndStop(f); };
    };
    // All rows share one level and flags stay set, so the order matters: hit1 is tried with the
    // board unfinished first, then finished, which changes its factor.
    const std::vector<Row> rows = {
        {1, {}, {"baseImage.moon1", "baseImage.board"}},
        {1, [](Level7Fixture& t) { t.lv().flag("boardFinished") = true; }, {"baseImage.moon1"}},
        {11, {}, {"baseImage.moon8", "baseImage.suitbox"}},
        {11,
         [](Level7Fixture& t) {
             t.lv().flag("shapeLockOpen") = true;
             t.clip("baseImage.suitbox")->gotoAndStop(2);
         },
         {"baseImage.moon8", "baseImage.suitbox", "baseImage.suitbox.thing17"}},
        {7, frame("baseImage.puzz", 2), {"baseImage.puzz.mm"}},
        {7, frame("baseImage.puzz", 3), {"baseImage.puzz.thing14"}},
        {16, frame("baseImage.mans", 2), {"baseImage.moon6"}, true},
        {16,
         [](Level7Fixture& t) {
             t.lv().flag("digitLockOpen") = true;
             t.clip("baseImage.wallbox")->gotoAndStop(4);
         },
         {"baseImage.moon6", "baseImage.wallbox"},
         true},
        {14, {}, {"baseImage.flowr.hitstobj5"}},
        {14, frame("baseImage.flowr", 14), {"baseImage.flowr.thing19"}},
        {6, {}, {"baseImage.lady"}},
        {10, frame("baseImage.stick", 8), {"baseImage.stick.thing15"}},
        {17, frame("baseImage.redbox", 2), {"baseImage.redbox"}},
    };
    for (const Row& r : rows) {
        // A row written with {} has an empty function, and calling that would throw.
        if (r.before) r.before(*this);
        fire("hit" + std::to_string(r.hit));
        wait(1100);
        std::vector<std::pair<std::string, rt::DisplayObject*>> parts;
        for (const auto& p : r.whole) parts.emplace_back(p, at(p));
        if (r.sign) parts.emplace_back("the astronomer's sign", sign(*this));
        for (const auto& [name, o] : parts) {
            ASSERT_NE(o, nullptr) << name;
            // Measured after the zoom has settled, so these are the bounds as the player sees
            // them.
            const rt::Rect b = o->stageBounds();
            EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.right() <= 1147 && b.bottom() <= kBarTop)
                << "hit" << r.hit << ": " << name << " at " << b.x << ", " << b.y << " to " << b.right() << ", "
                << b.bottom();
        }
        // Back to the full view before the next row, so each zoom starts from the same place.
        fire("vback_btn");
        wait(600);
    }
}

TEST_F(Zooms, NoHotspotLiesUnderTheBackButtonsPlace) {
    // The back button shows only while zoomed; a press there once too often must land on nothing.
    const rt::Rect back = at("vback_btn")->stageBounds();
    // Nothing is zoomed here, so the hotspots are measured where they lie in the full view, the
    // state in which a late press could reach them.
    for (int k = 1; k <= 22; ++k) {
        const rt::Rect b = at("hit" + std::to_string(k))->stageBounds();
        EXPECT_FALSE(b.intersects(back)) << "hit" << k;
    }
}

// Takes pieces 30 and 32 out of the case and checks that the icon in the bar loses just those two,
// both after closing and while the panel is open.
TEST_F(Panels, TheCaseIconShowsOnlyThePiecesStillInside) {
    give(16);
    fire("storagedevice.stobj16");
    fire("panel16.obj16.ptt", rt::EventType::Tap);
    fire("panel16.obj16.thing30");
    fire("panel16.obj16.thing32");
    fire("panel16.close16", rt::EventType::Tap);
    wait(600);
    // Looks the piece up by its path on every call, so it reads the icon as it is at that moment.
    auto shown = [this](int n) { return at("storagedevice.stobj16.thing" + std::to_string(n))->visible; };
    EXPECT_FALSE(shown(30));
    EXPECT_TRUE(shown(31));
    EXPECT_FALSE(shown(32));
    EXPECT_TRUE(shown(33));
    // Reopened: the case offers what is left, and the icon follows each piece taken at once.
    fire("storagedevice.stobj16");
    EXPECT_FALSE(at("panel16.obj16.thing30")->visible);
    EXPECT_TRUE(at("panel16.obj16.thing31")->visible);
    fire("panel16.obj16.thing31");
    // There is no wait before this check: the icon has to change with the press itself, not when
    // the panel closes.
    EXPECT_FALSE(shown(31));
    EXPECT_TRUE(shown(33));
}
