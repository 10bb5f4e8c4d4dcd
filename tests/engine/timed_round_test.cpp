// The timed round: a widget's repeating and one-shot steps, in order, stopped one
// by one or all at once, and cleared when the widget leaves the stage, when it
// is discarded, or when its level is no longer the running one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZoomTestRoom.h"
#include "engine/TimedRound.h"

namespace {

struct Widget : rt::Clip {
    engine::TimedRound round{*this};
    std::vector<std::string> log;
    void start() {
        round.every(3000, [this] { log.push_back("a"); });
        round.every(3000, [this] { log.push_back("b"); });
        round.after(100, [this] { log.push_back("armed"); });
    }
};

struct TimedRoundTest : ::testing::Test {
    ZoomFixture f;
    std::shared_ptr<Widget> w = std::make_shared<Widget>();
    void SetUp() override {
        f.room->addChild(w);
        w->start();
    }
};

TEST_F(TimedRoundTest, StepsRunInTheOrderStartedAndStopOneByOne) {
    f.rt.scheduler.advance(6000);
    EXPECT_EQ(w->log, (std::vector<std::string>{"armed", "a", "b", "a", "b"}));
    w->round.stop(0);
    EXPECT_FALSE(w->round.running(0));
    EXPECT_TRUE(w->round.running(1));
    EXPECT_EQ(w->round.live(), 1u);
    f.rt.scheduler.advance(3000);
    EXPECT_EQ(w->log.back(), "b");
    EXPECT_EQ(w->log.size(), 6u);
    w->round.stop(0);   // twice: nothing
    w->round.stop(7);   // none such: nothing
    EXPECT_EQ(w->round.live(), 1u);
}

TEST_F(TimedRoundTest, EveryWayOutClearsItsTimers) {
    struct Case {
        const char* way;
        bool clearedAtOnce;  // or at the next step that finds it out of play
    };
    for (const Case& c : {Case{"stopAll", true}, Case{"discarded", true}, Case{"off stage", false},
                          Case{"level no longer running", false}}) {
        ZoomFixture g;
        const std::size_t base = g.rt.scheduler.pendingTimers();
        auto v = std::make_shared<Widget>();
        g.room->addChild(v);
        v->start();
        EXPECT_EQ(g.rt.scheduler.pendingTimers(), base + 3) << c.way;
        std::weak_ptr<Widget> weak = v;
        const std::string way = c.way;
        if (way == "stopAll") v->round.stopAll();
        if (way == "discarded") g.room->removeChild(v.get()), v.reset();
        if (way == "off stage") g.room->removeChild(v.get());
        if (way == "level no longer running") g.shell.level = nullptr;
        if (c.clearedAtOnce) {
            EXPECT_EQ(g.rt.scheduler.pendingTimers(), base) << c.way;
        }
        g.rt.scheduler.advance(3100);
        EXPECT_EQ(g.rt.scheduler.pendingTimers(), base) << c.way;
        if (auto alive = weak.lock()) {
            // Nothing ran once out of play but the arming that came first.
            EXPECT_TRUE(alive->log.empty() || alive->log == std::vector<std::string>{"armed"}) << c.way;
            EXPECT_EQ(alive->round.live(), 0u) << c.way;
        }
        // Nothing the round set keeps a discarded widget alive.
        if (way == "discarded") {
            EXPECT_TRUE(weak.expired());
        }
    }
}

}  // namespace
