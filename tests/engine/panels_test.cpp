// Selection, use, panel opening and closing, and the races between them.
#include <gtest/gtest.h>

#include "TestRoom.h"

namespace {

struct Panels : ::testing::Test {
    RoomFixture f;
    Panels() { f.take(1, 4); }
    void tapClose(int k) { f.press(f.room->panel(k)->getChildByName("close" + std::to_string(k) + "_mc").get()); }
};

TEST_F(Panels, SelectingAPanelItemOpensItAndLeavesNothingSelected) {
    f.pressIcon(1);
    EXPECT_TRUE(f.room->panelvar1);
    EXPECT_FALSE(f.room->dummy);
    EXPECT_FALSE(f.room->stobj(1)->visible);
    EXPECT_TRUE(f.shell.ophideClip->visible);
    EXPECT_TRUE(f.room->kid("panel_stop_mc")->visible);
    f.rt.scheduler.advance(600);
    EXPECT_DOUBLE_EQ(f.room->panel(1)->scaleX, 2.03);
    EXPECT_DOUBLE_EQ(f.room->panel(1)->x, 940);
}

// A level's own motion: the panel drops in from above and is parked when the
// level says so; the close steps wait for it.
struct DropIn : engine::Room::PanelMotion {
    mutable std::function<void()> parked;
    void open(engine::Room&, rt::Clip& p) const override { p.y = 40; }
    void close(engine::Room&, rt::Clip& p, std::function<void()> done) const override {
        p.y = -400;
        parked = std::move(done);
    }
};

TEST_F(Panels, ALevelsOwnMotionOpensAndParksThePanelAndTheCloseStepsWaitForIt) {
    DropIn drop;
    f.room->panelMotion = &drop;
    f.pressIcon(1);
    EXPECT_DOUBLE_EQ(f.room->panel(1)->y, 40);
    tapClose(1);
    EXPECT_DOUBLE_EQ(f.room->panel(1)->y, -400);
    EXPECT_EQ(f.room->panelState(1), engine::Room::PanelState::Closing);
    EXPECT_FALSE(f.room->stobj(1)->visible);
    ASSERT_TRUE(drop.parked);
    drop.parked();
    EXPECT_EQ(f.room->panelState(1), engine::Room::PanelState::Closed);
    EXPECT_TRUE(f.room->stobj(1)->visible);
    EXPECT_FALSE(f.room->panelvar1);
}

TEST_F(Panels, ClosingShowsTheIconAgainAndUncoversTheShell) {
    f.pressIcon(1);
    f.rt.scheduler.advance(600);
    tapClose(1);
    EXPECT_TRUE(f.room->panelvar1);  // still folding
    f.rt.scheduler.advance(500);
    EXPECT_FALSE(f.room->panelvar1);
    EXPECT_TRUE(f.room->stobj(1)->visible);
    EXPECT_DOUBLE_EQ(f.room->stobj(1)->alpha, 1);
    EXPECT_TRUE(f.room->stobj(1)->filters.empty());
    EXPECT_FALSE(f.shell.ophideClip->visible);
    EXPECT_FALSE(f.room->kid("panel_stop_mc")->visible);
    EXPECT_DOUBLE_EQ(f.room->panel(1)->x, -580);
    EXPECT_DOUBLE_EQ(f.room->panel(1)->scaleX, 0);
    // Folded flat where it rests, the panel takes no press meant for the room.
    f.pressIcon(3);
    f.press(f.room->kid("hitstobj1"));
    EXPECT_EQ(f.room->ruleCalls, 1);
}

TEST_F(Panels, APanelOpenedJustBeforeTheStartOfPlayKeepsItsBlockers) {
    // Back on the main view, the start of play waits 10 ms; a panel opened
    // meanwhile must keep the room and the options button covered.
    f.press(f.room->kid("hit1"));
    f.press(f.room->kid("back_btn"));
    f.pressIcon(1);
    f.rt.scheduler.advance(20);
    EXPECT_EQ(f.room->panelState(1), engine::Room::PanelState::Open);
    EXPECT_TRUE(f.shell.ophideClip->visible);
    EXPECT_TRUE(f.room->kid("panel_stop_mc")->visible);
}

TEST_F(Panels, WhileOneIsOpenAnotherPanelItemIsOnlySelected) {
    f.pressIcon(1);
    f.rt.scheduler.advance(600);
    f.pressIcon(2);
    EXPECT_EQ(f.room->dummy.get(), f.room->stobj(2));
    EXPECT_EQ(f.room->stobj(2)->filters.size(), 1u);
    EXPECT_EQ(f.room->panelState(2), engine::Room::PanelState::Closed);
}

TEST_F(Panels, APressDuringTheClosingOpensNothingAfterwardsItDoes) {
    f.pressIcon(1);
    f.rt.scheduler.advance(600);
    tapClose(1);
    f.rt.scheduler.advance(200);
    f.pressIcon(2);
    EXPECT_EQ(f.room->panelState(2), engine::Room::PanelState::Closed);
    f.rt.scheduler.advance(300);
    f.pressIcon(2);
    EXPECT_EQ(f.room->panelState(2), engine::Room::PanelState::Open);
}

TEST_F(Panels, TappingCloseTwiceClosesOnce) {
    f.pressIcon(1);
    f.rt.scheduler.advance(600);
    tapClose(1);
    f.rt.scheduler.advance(100);
    tapClose(1);
    f.rt.scheduler.advance(600);
    EXPECT_EQ(f.room->panelState(1), engine::Room::PanelState::Closed);
    EXPECT_FALSE(f.room->panelvar1);
    // Reopening works, and the closer is attached once however often it opened.
    f.pressIcon(1);
    f.rt.scheduler.advance(600);
    EXPECT_EQ(f.room->panel(1)->getChildByName("close1_mc")->listenerCount(rt::EventType::Tap), 1u);
}

TEST_F(Panels, CloseDuringTheOpeningFoldsItAway) {
    f.pressIcon(1);
    f.rt.scheduler.advance(200);
    tapClose(1);
    f.rt.scheduler.advance(700);
    EXPECT_EQ(f.room->panelState(1), engine::Room::PanelState::Closed);
    EXPECT_DOUBLE_EQ(f.room->panel(1)->scaleX, 0);
    EXPECT_DOUBLE_EQ(f.room->panel(1)->x, -580);
}

TEST_F(Panels, AnItemRemovedWhileItsPanelIsOpenStaysGone) {
    f.pressIcon(1);
    f.rt.scheduler.advance(600);
    f.room->removeItem(1);  // e.g. a lock's removal landing while the panel is open
    tapClose(1);
    f.rt.scheduler.advance(500);
    EXPECT_FALSE(f.room->stobj(1)->visible);
    EXPECT_EQ(f.room->pos(1)->objectId, 2);
}

TEST_F(Panels, ATargetAnimationKeepsTheBlockerWhileAPanelIsOpen) {
    f.pressIcon(1);
    f.rt.scheduler.advance(600);  // open: a folded panel has no area to tap
    f.room->releasePanelStop();
    EXPECT_TRUE(f.room->kid("panel_stop_mc")->visible);
    tapClose(1);
    f.rt.scheduler.advance(500);
    f.room->show("panel_stop_mc", true);
    f.room->releasePanelStop();
    EXPECT_FALSE(f.room->kid("panel_stop_mc")->visible);
}

TEST_F(Panels, ATargetWithNothingSelectedDoesNothing) {
    f.room->fix = true;
    f.press(f.room->kid("hitstobj1"));
    EXPECT_EQ(f.room->ruleCalls, 0);
    EXPECT_TRUE(f.room->fix);
}

TEST_F(Panels, UseRunsTheRulesThenClearsTheSelection) {
    f.pressIcon(3);
    EXPECT_EQ(f.room->stobj(3)->filters.size(), 1u);
    f.press(f.room->kid("hitstobj1"));
    EXPECT_EQ(f.room->ruleCalls, 1);
    EXPECT_FALSE(f.room->dummy);
    EXPECT_TRUE(f.room->stobj(3)->filters.empty());
    EXPECT_FALSE(f.room->holdsSlot(3));
    EXPECT_TRUE(f.room->fix);
    // A pair without a rule only loses the selection.
    f.pressIcon(4);
    f.press(f.room->kid("hitstobj1"));
    EXPECT_TRUE(f.room->holdsSlot(4));
    EXPECT_FALSE(f.room->dummy);
}

}  // namespace
