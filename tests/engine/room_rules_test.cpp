// The room's shared rules: the blocker's reasons, delayed effects that die with
// their level, the exit hand-off started once, named state for scripts.
#include <gtest/gtest.h>

#include "TestRoom.h"

namespace {

using Block = engine::Room::Block;

// Drives a fixture room and reads the results back from clip visibility, the current label, the
// fake shell's call log and readState. Delayed work runs when a test advances the scheduler, so a
// test decides what happens between arming a step and its firing; setting shell.level to null in
// that gap stands for leaving the level. The two Views tests need a failure while the room is
// built, so they assemble a runtime by hand and expect create("Room") to throw a ContentError.
TEST(Blocker, DropsOnlyWhenNoReasonHolds) {
    RoomFixture f;
    f.take(1, 3);
    auto up = [&] { return f.room->kid("panel_stop_mc")->visible; };
    f.pressIcon(1);  // panel 1 opens
    f.room->block(Block::Animation, true);
    f.room->releasePanelStop();  // the animation ends: the panel still holds it
    EXPECT_TRUE(up());
    f.room->startGame();  // a view's start of play leaves an open panel's blocker
    EXPECT_TRUE(up());
    f.rt.scheduler.advance(600);
    f.press(f.room->panel(1)->getChildByName("close1_mc").get());
    f.rt.scheduler.advance(500);
    EXPECT_FALSE(up());
    f.room->block(Block::Lock, true);
    f.room->block(Block::Animation, true);
    f.room->block(Block::Lock, false);
    EXPECT_TRUE(up());
    f.room->block(Block::Animation, false);
    EXPECT_FALSE(up());
}

TEST(Later, RunsOnlyWhileItsLevelRunsAndJumpsOnlyFromItsView) {
    RoomFixture f;
    int runs = 0;
    f.room->later(100, [&](engine::Room&) { ++runs; });
    f.rt.scheduler.advance(100);
    EXPECT_EQ(runs, 1);

    // Leaves near and comes back inside the delay: the jump looks at the view showing when it
    // fires, not at whether the room stayed there.
    f.room->gotoAndStop("near");
    f.room->later(100, [&](engine::Room& r) { r.jumpFrom("near", "bg1"); });
    f.room->gotoAndStop("bg1");
    f.room->gotoAndStop("near");
    f.rt.scheduler.advance(100);
    EXPECT_EQ(f.room->currentLabel(), "bg1");  // still on its view when it came
    f.room->gotoAndStop("near");
    f.room->later(100, [&](engine::Room& r) { r.jumpFrom("bg1", "near"); });
    f.rt.scheduler.advance(100);
    EXPECT_EQ(f.room->currentLabel(), "near");  // not from another view

    f.room->later(100, [&](engine::Room&) { ++runs; });
    // The step was armed while the level still ran, so the check has to be made at firing; runs
    // keeps the 1 it got from the first step.
    f.shell.level = nullptr;  // the level was left
    f.rt.scheduler.advance(100);
    EXPECT_EQ(runs, 1);
}

TEST(ExitSteps, StartsOnceWaitsItsStepsAndMovesNoScreenForAGoneLevel) {
    struct Case {
        std::vector<double> delays;
        bool tellsStore;
        bool leaveFirst;
    };
    for (const Case& c : {Case{{500}, true, false}, Case{{500, 500}, false, false}, Case{{500}, true, true}}) {
        RoomFixture f;
        f.room->cfg.exitDelays = c.delays;
        f.room->cfg.exitTellsStore = c.tellsStore;
        f.room->exitShown();
        f.room->exitShown();  // shown again: nothing more
        EXPECT_TRUE(f.shell.ophideClip->visible);
        double total = 0;
        for (double d : c.delays) total += d;
        // Stops 10 ms short of the sum, then goes 20 ms on: for {500, 500} the score is missing at
        // 990 ms and there at 1010, so the delays follow one another rather than run side by side.
        f.rt.scheduler.advance(total - 10);
        EXPECT_EQ(f.shell.count("scoreFunc 2"), 0);
        if (c.leaveFirst) f.shell.level = nullptr;
        f.rt.scheduler.advance(20);
        EXPECT_EQ(f.shell.count("scoreFunc 2"), c.leaveFirst ? 0 : 1);
        // The condition of ?: is the whole ||: 0 when the level was left or the store is not told,
        // otherwise 1. The second case therefore scores without incFunc.
        EXPECT_EQ(f.shell.count("incFunc"), c.leaveFirst || !c.tellsStore ? 0 : 1);
        // Brings the clock to 610 ms past the score; the page change is a later step of its own.
        f.rt.scheduler.advance(600);
        EXPECT_EQ(f.shell.count("goto escapepage"), c.leaveFirst ? 0 : 1);
    }
}

TEST(State, ScriptsReadFlagsAndCounters) {
    RoomFixture f;
    f.take(1, 2);
    f.room->th[13] = true;
    std::string v;
    EXPECT_TRUE(f.room->readState("th13", v));
    EXPECT_EQ(v, "true");
    EXPECT_TRUE(f.room->readState("th12", v));
    EXPECT_EQ(v, "false");
    EXPECT_TRUE(f.room->readState("scount1", v));
    EXPECT_EQ(v, "0");
    // The return value tells a bad name from a flag that is merely false: a missing, negative or
    // too large number, a trailing letter and an unknown family are all refused.
    for (const char* bad : {"th", "th99", "th1x", "nope3", "th-1"}) EXPECT_FALSE(f.room->readState(bad, v)) << bad;
}

}  // namespace

namespace {
struct StrayView : TestRoom {
    StrayView() { view("zoom99", [] {}); }
};
}  // namespace

TEST(Views, AViewTheContentLacksStopsTheBuildingNamingBoth) {
    rt::Runtime rt;
    rt::FakeServices fakes;
    rt.services = fakes.bundle();
    engine::registerClasses(rt.classes);
    // Takes the name the content asks for, so unchanged content builds StrayView and the extra
    // view is the one difference.
    rt.classes.add<StrayView>("TestRoom");
    rt.library.loadText(testRoomContent(), "room.clips.json");
    try {
        rt.library.create("Room");
        ADD_FAILURE() << "no error";
    } catch (const rt::ContentError& e) {
        EXPECT_EQ(e.file, "room.clips.json");
        EXPECT_EQ(e.symbol, "Room");
        EXPECT_NE(std::string(e.what()).find("\"zoom99\""), std::string::npos) << e.what();
    }
}

// A level whose content lacks what its tables name stops at its first view with
// the file, the symbol and the missing child named.
TEST(Views, ContentMissingWhatTheTablesNameIsAContentError) {
    struct Case {
        const char* from;
        const char* to;
        const char* field;
    };
    // A nested child is reported with its parent, as storagedevice.stobj20. The second row leaves
    // storagedevice on frame 1 but takes it off frame 2, which must count as missing too.
    const Case cases[] = {
        {R"("name": "stobj20", )", R"("name": "stobjX", )", "storagedevice.stobj20"},
        {R"("name": "storagedevice", "frames": [1, 2])", R"("name": "storagedevice", "frames": [1, 1])", "storagedevice"},
        {R"("name": "panel2_mc")", R"("name": "panel2x")", "panel2_mc"},
    };
    for (const Case& c : cases) {
        std::string content = testRoomContent();
        auto at = content.find(c.from);
        // With npos the replace below would throw std::out_of_range, and the row would not say
        // which text it failed to find.
        ASSERT_NE(at, std::string::npos) << c.from;
        content.replace(at, std::string(c.from).size(), c.to);
        rt::Runtime rt;
        rt::FakeServices fakes;
        rt.services = fakes.bundle();
        engine::registerClasses(rt.classes);
        rt.classes.add<TestRoom>("TestRoom");
        rt.library.loadText(content, "room.clips.json");
        try {
            rt.library.create("Room");
            ADD_FAILURE() << "no error for " << c.field;
        } catch (const rt::ContentError& e) {
            EXPECT_EQ(e.symbol, "Room") << e.what();
            EXPECT_EQ(e.field, c.field) << e.what();
        }
    }
}
