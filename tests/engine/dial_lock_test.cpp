// The dial-lock widget: arming, stepping, the test after each press, the effect.
#include <gtest/gtest.h>

#include "TestRoom.h"
#include "engine/DialLock.h"

namespace {

// Two dials of three frames, answer 2, 3; gate th[40]; effect sets th[39] and goes to "bg1".
struct TestLock : engine::DialLock {
    // The jump target differs from the lock's view, so a completed jump shows as a changed room
    // label.
    TestLock()
        : DialLock({.positions = {3, 3},
                    .answer = {2, 3},
                    .lock = {.gate = [](engine::Room& r) { return r.th[40]; },
                             .view = "near",
                             .effect = [](engine::Room& r) { r.th[39] = true; },
                             .goTo = "bg1"}}) {}
};

// The same lock whose effect returns to its own view: a jump that happens shows.
struct HomeLock : engine::DialLock {
    HomeLock()
        : DialLock({.positions = {3, 3},
                    .answer = {2, 3},
                    .lock = {.gate = [](engine::Room& r) { return r.th[40]; },
                             .view = "near",
                             .effect = [](engine::Room& r) { r.th[39] = true; },
                             .goTo = "near"}}) {}
};

const char* kLock = R"({"symbols": {
  "Dial": {"frames": 3, "children": [{"shape": {"rect": [0, 0, 50, 50]}}]},
  "Lock": {"class": "TestLock", "children": [
    {"symbol": "Dial", "name": "s1", "x": 0}, {"symbol": "Dial", "name": "s2", "x": 100}]},
  "HomeLock": {"class": "HomeLock", "children": [
    {"symbol": "Dial", "name": "s1", "x": 0}, {"symbol": "Dial", "name": "s2", "x": 100}]}
}})";

// Puts the room on the lock's own view and places a fresh lock there, with both dials on frame 1
// and not yet armed.
struct Lock : ::testing::Test {
    RoomFixture f;
    std::shared_ptr<engine::DialLock> lock;
    explicit Lock(const char* symbol = "Lock") {
        // Both classes are registered before anything is created, since the symbols refer to them
        // by name.
        f.rt.classes.add<TestLock>("TestLock");
        f.rt.classes.add<HomeLock>("HomeLock");
        f.rt.library.loadText(kLock, "lock.clips.json");
        f.room->gotoAndStop("near");
        lock = std::dynamic_pointer_cast<engine::DialLock>(f.rt.library.create(symbol, f.room.get()));
        lock->x = 300;
        lock->y = 200;
    }
    // Dials are numbered from 1, matching the child names s1 and s2.
    rt::Clip* dial(int k) { return lock->getChildByName("s" + std::to_string(k))->asClip(); }
    void pressDial(int k, int times = 1) {
        for (int i = 0; i < times; ++i) f.press(dial(k));
    }
};

TEST_F(Lock, PressesBeforeArmingDoNothing) {
    pressDial(1);
    EXPECT_EQ(dial(1)->currentFrame(), 1);
    // No time has passed before this point, so the first press meets an unarmed lock; 100 ms is
    // enough to arm it.
    f.rt.scheduler.advance(100);
    pressDial(1);
    EXPECT_EQ(dial(1)->currentFrame(), 2);
}

TEST_F(Lock, DialsWrapFromTheLastFrame) {
    f.rt.scheduler.advance(100);
    // Three presses on three frames go 1, 2, 3 and back to 1.
    pressDial(2, 3);
    EXPECT_EQ(dial(2)->currentFrame(), 1);
}

TEST_F(Lock, TheAnswerWithoutTheGateOnlyStepsTheDials) {
    f.rt.scheduler.advance(100);
    // One press brings dial 1 to 2 and two bring dial 2 to 3, which is the answer, but th[40] is
    // still false.
    pressDial(1);
    pressDial(2, 2);
    EXPECT_FALSE(lock->solved());
    f.room->th[40] = true;  // the gate is tested on the next press only
    EXPECT_FALSE(lock->solved());
    // Dial 2 wraps from 3 to 1 here, then two presses return it to 3, and that last press finds
    // the gate open.
    pressDial(2);           // away from the answer
    pressDial(2, 2);        // and back onto it
    EXPECT_TRUE(lock->solved());
}

TEST_F(Lock, SolvingShowsTheAdvertAtOnceAndTheEffectLater) {
    f.room->th[40] = true;
    f.rt.scheduler.advance(100);
    pressDial(1);
    pressDial(2, 2);
    EXPECT_EQ(f.shell.count("interAdFun"), 1);
    EXPECT_FALSE(f.room->th[39]);
    pressDial(1);  // disarmed
    // Dial 1 stays on 2; a lock still armed would have moved it to 3.
    EXPECT_EQ(dial(1)->currentFrame(), 2);
    f.rt.scheduler.advance(300);
    EXPECT_TRUE(f.room->th[39]);
    EXPECT_EQ(f.room->currentLabel(), "bg1");
    // Still one advert: the delayed effect must not show a second.
    EXPECT_EQ(f.shell.count("interAdFun"), 1);
}

// Runs the same fixture on the lock whose jump leads back to "near".
struct LeftLock : Lock {
    LeftLock() : Lock("HomeLock") {}
};

TEST_F(LeftLock, LeavingTheViewBeforeTheEffectKeepsTheFlagsButNotTheJump) {
    f.room->th[40] = true;
    f.rt.scheduler.advance(100);
    pressDial(1);
    pressDial(2, 2);
    f.room->removeChild(lock.get());  // the player went elsewhere
    f.room->gotoAndStop("bg1");
    // Drops the fixture's own pointer after the room has let go of the lock, so the pending effect
    // has to run without the test keeping the widget alive.
    lock.reset();
    f.rt.scheduler.advance(300);
    EXPECT_TRUE(f.room->th[39]);
    // A jump made regardless of the view would have brought the label back to "near".
    EXPECT_EQ(f.room->currentLabel(), "bg1");
}

}  // namespace
