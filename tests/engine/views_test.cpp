// Views, the back stack, the start of play and the exit hand-off.
#include <gtest/gtest.h>

#include "TestRoom.h"

namespace {

// Takes a room from its first view through moves, steps back and the exit, reading what it told
// the fake shell from count() and what it shows from its clips. A return to the main view starts
// play again by a short timer, but the clock is started only once. The exit hand-off has two timed
// steps, the score and then the page change. Starts and exit steps alike are dropped if the level
// no longer runs when their timer fires.
TEST(Views, StartOfPlayRunsItsFirstPartOnce) {
    RoomFixture f;
    EXPECT_EQ(f.shell.count("startClock 2"), 1);
    EXPECT_TRUE(f.room->gamestart);
    EXPECT_FALSE(f.room->kid("back_btn")->visible);
    f.press(f.room->kid("hit1"));
    EXPECT_EQ(f.room->currentLabel(), "near");
    EXPECT_TRUE(f.room->kid("back_btn")->visible);
    f.room->show("panel_stop_mc", true);
    f.room->show("stop_mc", true);
    f.press(f.room->kid("back_btn"));
    f.rt.scheduler.advance(20);
    EXPECT_EQ(f.room->currentLabel(), "bg1");
    EXPECT_EQ(f.shell.count("startClock 2"), 1);
    EXPECT_FALSE(f.room->kid("panel_stop_mc")->visible);
    EXPECT_TRUE(f.room->kid("stop_mc")->visible);  // left alone after the first start
}

// hidesStop: every start hides stop_mc too; a start whose timer fires after
// the level was left does nothing.
TEST(Views, AStartCanHideTheStopEachTimeAndNoneRunsOnceTheLevelIsLeft) {
    RoomFixture f;
    f.room->cfg.start.hidesStop = true;
    // Raises both clips before going back, so a start shows itself by hiding them. The press only
    // arms that start; the caller advances the clock, or takes the level away first.
    auto backToMain = [&f] {
        f.press(f.room->kid("hit1"));
        f.room->show("stop_mc", true);
        f.room->show("panel_stop_mc", true);
        f.press(f.room->kid("back_btn"));
    };
    backToMain();
    f.rt.scheduler.advance(20);
    EXPECT_FALSE(f.room->kid("stop_mc")->visible);
    EXPECT_FALSE(f.room->kid("panel_stop_mc")->visible);
    backToMain();
    f.shell.level = nullptr;  // another level runs before the timer fires
    f.rt.scheduler.advance(20);
    EXPECT_TRUE(f.room->kid("stop_mc")->visible);
    EXPECT_TRUE(f.room->kid("panel_stop_mc")->visible);
}

TEST(Views, BackPopsTheStackAndAnEmptyStackStays) {
    RoomFixture f;
    f.press(f.room->kid("hit1"));
    // The stack holds the views left behind, not the one showing: going from bg1 to near pushes
    // bg1.
    EXPECT_EQ(f.room->backarray, std::vector<std::string>{"bg1"});
    f.room->backfun();
    EXPECT_TRUE(f.room->backarray.empty());
    f.room->backfun();
    EXPECT_EQ(f.room->currentLabel(), "bg1");
}

TEST(Views, HotspotWithoutAnEntryDoesNothing) {
    RoomFixture f;
    // Renamed after the room is built, so the press arrives with a name that has no entry.
    f.room->kid("hit1")->name = "hit9";
    f.press(f.room->kid("hit9"));
    EXPECT_EQ(f.room->currentLabel(), "bg1");
}

struct Exit : ::testing::Test {
    RoomFixture f;
};

TEST_F(Exit, HandOffScoresAtHalfASecondAndLeavesAtOne) {
    f.room->exitShown();
    EXPECT_FALSE(f.room->kid("back_btn")->visible);
    EXPECT_TRUE(f.shell.ophideClip->visible);
    // Pins the steps to the millisecond: nothing at 499, the score at 500, the page change at
    // 1000.
    f.rt.scheduler.advance(499);
    EXPECT_EQ(f.shell.count("scoreFunc 2"), 0);
    f.rt.scheduler.advance(1);
    EXPECT_EQ(f.shell.count("scoreFunc 2"), 1);
    EXPECT_EQ(f.shell.count("incFunc"), 1);
    // The options clip goes with the score, half a second before the page changes.
    EXPECT_FALSE(f.shell.optionsClip->visible);
    EXPECT_EQ(f.shell.count("goto escapepage"), 0);
    f.rt.scheduler.advance(500);
    EXPECT_EQ(f.shell.count("goto escapepage"), 1);
}

TEST_F(Exit, TheOptionsButtonStaysCoveredFromTheLastFrameOn) {
    f.room->exitShown();
    // Neither another start nor a direct call to hideOphide may uncover the button once the exit
    // is showing.
    f.room->startGame();
    f.room->hideOphide();
    EXPECT_TRUE(f.shell.ophideClip->visible);
}

TEST_F(Exit, ADiscardedLevelMovesNothing) {
    f.room->exitShown();
    // Stands between the two steps: the score at 500 has run, the page change at 1000 is pending.
    // The room then leaves the stage while shell.level is untouched, which must be enough to stop
    // it.
    f.rt.scheduler.advance(600);
    f.rt.stage->removeChild(f.room.get());
    f.rt.scheduler.advance(600);
    EXPECT_EQ(f.shell.count("goto escapepage"), 0);
}

TEST_F(Exit, ALevelDiscardedBeforeTheScoreGivesNoScore) {
    f.room->exitShown();
    f.shell.level = nullptr;  // the shell runs something else now
    // Runs past both due times, 500 and 1000, with the level gone before the first.
    f.rt.scheduler.advance(1200);
    EXPECT_EQ(f.shell.count("scoreFunc 2"), 0);
    EXPECT_EQ(f.shell.count("goto escapepage"), 0);
}

}  // namespace
