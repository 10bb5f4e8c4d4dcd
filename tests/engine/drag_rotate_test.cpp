// The drag-rotate hands: the angle about the widget's origin, the release test on
// the marks, one solving however many counting releases, the stage left clean.
#include <gtest/gtest.h>

#include "TestRoom.h"
#include "engine/DragRotate.h"
#include "runtime/Stage.h"

namespace {

engine::DragRotateSetup clockSetup(const std::string& goTo) {
    return {.hands = {{.hand = "big", .marker = "hit", .zone = "z2", .offset = 90},
                      {.hand = "small", .marker = "kit", .zone = "z1", .offset = -5,
                       .shown = [](engine::Room& r) { return !r.th[38]; }}},
            .gate = [](engine::Room& r) { return r.th[40]; },
            .view = "near",
            .effect = [](engine::Room& r) { r.fr[19] = !r.fr[19]; },  // toggled: a second run shows
            .goTo = goTo};
}
struct TestClock : engine::DragRotate {
    TestClock() : DragRotate(clockSetup("bg1")) {}
};
struct HomeClock : engine::DragRotate {  // returns to its own view: a jump that happens shows
    HomeClock() : DragRotate(clockSetup("near")) {}
};

// Big hand 100 long pointing up at rotation 0, its marker at the tip; its mark to
// the right of the origin. The small hand 60 long, drawn pointing down; its mark
// lies where it points when the pointer is straight below (rotation 85).
const char* kClock = R"({"symbols": {
  "Big": {"children": [{"shape": {"rect": [-5, -100, 10, 100]}},
                       {"symbol": "Mark", "name": "hit", "x": -5, "y": -100}]},
  "Small": {"children": [{"shape": {"rect": [-4, -60, 8, 60]}},
                         {"symbol": "Mark", "name": "kit", "x": -4, "y": -60}]},
  "Mark": {"children": [{"shape": {"rect": [0, 0, 8, 8]}}]},
  "Zone": {"children": [{"shape": {"rect": [0, 0, 20, 20]}}]},
  "Clock": {"class": "TestClock", "children": [
    {"symbol": "Zone", "name": "z2", "x": 88, "y": -10},
    {"symbol": "Zone", "name": "z1", "x": 50, "y": -20},
    {"symbol": "Big", "name": "big"},
    {"symbol": "Small", "name": "small", "rotation": 180}]},
  "HomeClock": {"class": "HomeClock", "children": [
    {"symbol": "Zone", "name": "z2", "x": 88, "y": -10},
    {"symbol": "Zone", "name": "z1", "x": 50, "y": -20},
    {"symbol": "Big", "name": "big"},
    {"symbol": "Small", "name": "small", "rotation": 180}]}
}})";

constexpr double kX = 300, kY = 300;  // the widget's origin on the stage

struct Clock : ::testing::Test {
    RoomFixture f;
    std::shared_ptr<engine::DragRotate> clock;
    explicit Clock(const char* symbol = "Clock") {
        f.rt.classes.add<TestClock>("TestClock");
        f.rt.classes.add<HomeClock>("HomeClock");
        f.rt.library.loadText(kClock, "clock.clips.json");
        f.room->gotoAndStop("near");
        clock = std::dynamic_pointer_cast<engine::DragRotate>(f.rt.library.create(symbol, f.room.get()));
        clock->x = kX;
        clock->y = kY;
        f.rt.scheduler.advance(0);
    }
    rt::DisplayObject* big() { return clock->hand(0); }
    rt::DisplayObject* small() { return clock->hand(1); }
    void down(double x, double y) {
        f.rt.stage->pointerMove(x, y);
        f.rt.stage->pointerDown(x, y);
        f.rt.scheduler.runDue();
    }
    void moveTo(double x, double y) {
        f.rt.stage->pointerMove(x, y);
        f.rt.scheduler.runDue();
    }
    void up() {
        f.rt.stage->pointerUp(f.rt.stage->pointer().x, f.rt.stage->pointer().y);
        f.rt.scheduler.runDue();
    }
    // Grab a hand where it is drawn now, turn it toward (dx, dy) from the origin, let go.
    void dragTo(rt::DisplayObject* h, double dx, double dy) {
        auto b = h->stageBounds();
        down(b.x + b.width / 2, b.y + b.height / 2);
        moveTo(kX + dx, kY + dy);
        up();
    }
    void bigOnMark() { dragTo(big(), 100, 0); }
    void smallOnMark() { dragTo(small(), 0, 100); }
};

TEST(DragRotateAngle, WholeDegreesAboutTheOriginHalvesUp) {
    struct Case {
        double dx, dy;
        int angle;
    };
    const Case cases[] = {
        {1, 0, 0},       // right
        {0, -1, -90},    // above
        {-1, 0, 180},    // left
        {-1, -0.0, 180}, // left, from a negative zero
        {0, 1, 90},      // below
        {0, 0, 0},       // at the origin
        {10, 10, 45},
        {-10, -10, -135},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::DragRotate::angleOf(c.dx, c.dy), c.angle) << c.dx << ", " << c.dy;
    const std::pair<double, int> halves[] = {{0.5, 1}, {-0.5, 0}, {-1.5, -1}, {2.4, 2}, {-2.6, -3}, {179.5, 180}};
    for (auto [deg, want] : halves) EXPECT_EQ(engine::DragRotate::roundHalfUp(deg), want) << deg;
}

TEST_F(Clock, TheHeldHandFacesThePointerPlusItsOffset) {
    struct Case {
        double dx, dy, big, small;
    };
    const Case cases[] = {{100, 0, 90, -5}, {0, -100, 0, -95}, {-100, 0, 270, 175}, {0, 0, 90, -5}, {0, 100, 180, 85}};
    for (const Case& c : cases) {
        dragTo(big(), c.dx, c.dy);
        EXPECT_EQ(big()->rotation, c.big) << c.dx << ", " << c.dy;
        dragTo(small(), c.dx, c.dy);
        EXPECT_EQ(small()->rotation, c.small) << c.dx << ", " << c.dy;
    }
}

TEST_F(Clock, APressAloneTurnsNothingAndAHiddenHandTakesNoPress) {
    down(kX, kY - 50);
    up();
    EXPECT_EQ(big()->rotation, 0);
    f.room->th[38] = true;  // the small hand not placed: hidden when built
    auto again = std::dynamic_pointer_cast<engine::DragRotate>(f.rt.library.create("Clock", f.room.get()));
    EXPECT_FALSE(again->hand(1)->visible);
}

TEST_F(Clock, MarksCountOnlyWithTheGateAndSolveOnce) {
    bigOnMark();
    smallOnMark();
    EXPECT_FALSE(clock->counted(0));
    f.rt.scheduler.advance(300);
    EXPECT_FALSE(f.room->fr[19]);
    f.room->th[40] = true;
    // Both let go on their marks within 200 ms: two checks, one solving.
    bigOnMark();
    f.rt.scheduler.advance(50);
    smallOnMark();
    EXPECT_TRUE(clock->counted(0) && clock->counted(1));
    f.rt.scheduler.advance(150);
    EXPECT_TRUE(clock->solved());
    EXPECT_TRUE(f.room->fr[19]);
    EXPECT_EQ(f.shell.count("interAdFun"), 1);
    EXPECT_EQ(f.room->currentLabel(), "bg1");
    f.rt.scheduler.advance(300);
    EXPECT_TRUE(f.room->fr[19]);  // not toggled back by the second check
    EXPECT_EQ(f.shell.count("interAdFun"), 1);
}

TEST_F(Clock, AHandDraggedOffItsMarkLosesItsCount) {
    f.room->th[40] = true;
    bigOnMark();
    smallOnMark();
    dragTo(big(), 0, -100);  // within the 200 ms
    EXPECT_FALSE(clock->counted(0));
    f.rt.scheduler.advance(300);
    EXPECT_FALSE(clock->solved());
    EXPECT_FALSE(f.room->fr[19]);
}

TEST_F(Clock, AReleaseAnywhereEndsTheDragAndTheStageIsLeftClean) {
    const auto before = f.rt.stage->listenerCount(rt::EventType::Move);
    auto b = big()->stageBounds();
    down(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_TRUE(clock->listening());
    moveTo(1100, 300);  // far right of the widget
    f.rt.stage->pointerUp(1100, 640);
    EXPECT_FALSE(clock->listening());
    EXPECT_EQ(f.rt.stage->listenerCount(rt::EventType::Move), before);
    moveTo(kX, kY - 100);
    EXPECT_EQ(big()->rotation, 90);  // no longer turns
    // Grabbed, and the widget goes with its view mid-drag.
    down(kX + 50, kY);
    EXPECT_EQ(f.rt.stage->listenerCount(rt::EventType::Move), before + 1);
    f.room->removeChild(clock.get());
    clock.reset();
    EXPECT_EQ(f.rt.stage->listenerCount(rt::EventType::Move), before);
    EXPECT_EQ(f.rt.stage->listenerCount(rt::EventType::Release), 0u);
    up();
}

struct HomeClockTest : Clock {
    HomeClockTest() : Clock("HomeClock") {}
};

TEST_F(HomeClockTest, LeavingBeforeTheCheckKeepsTheFlagButNotTheJump) {
    f.room->th[40] = true;
    bigOnMark();
    smallOnMark();
    f.room->removeChild(clock.get());
    f.room->gotoAndStop("bg1");
    clock.reset();
    f.rt.scheduler.advance(200);
    EXPECT_TRUE(f.room->fr[19]);
    EXPECT_EQ(f.room->currentLabel(), "bg1");
}

}  // namespace
