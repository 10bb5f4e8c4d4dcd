/*
 * Steps a scheduler by hand, with no real waiting, and checks what its callbacks recorded. Time
 * moves through advance() or frames(), while runDue() runs what is due without moving the clock.
 * Callbacks write to locals captured by reference, so order and counts can be compared afterwards.
 * The last test checks which runtime current() returns as several are created and destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/Scheduler.h"

using rt::Scheduler;

TEST(Scheduler, RunsByDueTimeThenByOrderSet) {
    Scheduler s;
    std::vector<std::string> got;
    s.setTimeout(20, [&] { got.push_back("b20"); });
    s.setTimeout(10, [&] { got.push_back("a10"); });
    s.setTimeout(20, [&] { got.push_back("c20"); });
    s.advance(25);
    EXPECT_EQ(got, (std::vector<std::string>{"a10", "b20", "c20"}));
    // The clock ends at the time asked for, not at the last timer's 20.
    EXPECT_DOUBLE_EQ(s.now(), 25);
}

TEST(Scheduler, ZeroTimerRunsAfterTheCurrentEventAndWhatIsAlreadyDue) {
    Scheduler s;
    std::vector<std::string> got;
    s.setTimeout(10, [&] {
        got.push_back("first");
        // Due at 10 as well, but set later than "second", so it takes its turn behind it within
        // the same advance.
        s.setTimeout(0, [&] { got.push_back("zero"); });
    });
    s.setTimeout(10, [&] { got.push_back("second"); });
    s.advance(10);
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second", "zero"}));
}

TEST(Scheduler, ZeroTimerSetOutsideAnEventRunsOnRunDue) {
    Scheduler s;
    int n = 0;
    s.setTimeout(0, [&] { ++n; });
    EXPECT_EQ(n, 0);
    s.runDue();
    EXPECT_EQ(n, 1);
}

TEST(Scheduler, IntervalsRepeatWithoutDriftAndStopWhenCleared) {
    Scheduler s;
    std::vector<double> at;
    Scheduler::Handle h = s.setInterval(1000, [&] { at.push_back(s.now()); });
    s.advance(3500);
    // now() inside a callback reads that call's due time, not 3500; the fourth call would be due
    // at 4000.
    EXPECT_EQ(at, (std::vector<double>{1000, 2000, 3000}));
    s.clear(h);
    s.advance(5000);
    EXPECT_EQ(at.size(), 3u);
}

TEST(Scheduler, IntervalMayClearItselfFromItsOwnCall) {
    Scheduler s;
    int n = 0;
    // Declared first and captured by reference, so the callback reads the handle assigned after
    // setInterval returns.
    Scheduler::Handle h = 0;
    h = s.setInterval(100, [&] {
        if (++n == 2) s.clear(h);
    });
    s.advance(1000);
    EXPECT_EQ(n, 2);
}

TEST(Scheduler, HandlesAreNeverReusedAndClearingSpentOrZeroDoesNothing) {
    Scheduler s;
    int a = 0, b = 0;
    Scheduler::Handle h1 = s.setTimeout(5, [&] { ++a; });
    s.advance(10);
    Scheduler::Handle h2 = s.setTimeout(5, [&] { ++b; });
    EXPECT_NE(h1, h2);
    EXPECT_NE(h1, 0);
    s.clear(h1);  // spent: must not touch the new timer
    s.clear(0);
    s.clear(12345);
    s.advance(10);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST(Scheduler, SixtyDisplayFramesASecondInterleavedWithTimers) {
    Scheduler s;
    std::vector<std::string> got;
    s.setFrameHandler([&] { got.push_back("f@" + std::to_string(static_cast<int>(s.now()))); });
    s.setTimeout(20, [&] { got.push_back("t@20"); });
    s.advance(40);
    // Frames fall about 16.67 ms apart and the cast truncates: 16.67 gives 16, 33.33 gives 33, and
    // the next at 50 is past 40.
    EXPECT_EQ(got, (std::vector<std::string>{"f@16", "t@20", "f@33"}));
    s.advance(1000 - 40);
    // Both advances add up to 1000 ms, so splitting the time must not lose a frame.
    EXPECT_EQ(s.framesRun(), 60u);
}

TEST(Scheduler, FramesAdvancesExactlyThatManyDisplayFrames) {
    Scheduler s;
    int frames = 0;
    s.setFrameHandler([&] { ++frames; });
    s.frames(100);
    EXPECT_EQ(frames, 100);
    EXPECT_NEAR(s.now(), 100 * Scheduler::kFrameMs, 1e-9);
}

TEST(Scheduler, NegativeDelayRunsAsZero) {
    Scheduler s;
    int n = 0;
    s.setTimeout(-50, [&] { ++n; });
    s.runDue();
    EXPECT_EQ(n, 1);
}

TEST(Runtimes, TheNewestAliveIsCurrentWhateverOrderTheyEnd) {
    auto a = std::make_unique<rt::Runtime>();
    auto b = std::make_unique<rt::Runtime>();
    EXPECT_EQ(&rt::current(), b.get());
    a.reset();  // the older one ends first
    EXPECT_EQ(&rt::current(), b.get());
    // Created after a ended, so c must take over from b while b is still alive.
    auto c = std::make_unique<rt::Runtime>();
    b.reset();
    EXPECT_EQ(&rt::current(), c.get());
    c.reset();
    EXPECT_FALSE(rt::hasCurrent());
}
