// The whole game under a stream of random input: presses and taps on whatever
// listens (and anywhere at all), in the middle of tweens and timers, the back key,
// switching away and back, adverts closed at random. Nothing may crash, and the
// game must stay on one of its screens.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level6/level6.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "shell/Mainclass.h"
#include "tools/script/Driver.h"
#include "tools/script/Game.h"

namespace {

void collectListening(const rt::DisplayObject& o, std::vector<const rt::DisplayObject*>& out) {
    if (!o.visible) return;
    if (o.hasListener(rt::EventType::Press) || o.hasListener(rt::EventType::Tap)) out.push_back(&o);
    if (const rt::Container* c = o.asContainer())
        for (const auto& k : c->children()) collectListening(*k, out);
}

struct Monkey {
    rt::Runtime rt;
    rt::FakeServices fakes;
    std::mt19937 rng;

    explicit Monkey(unsigned seed) : rng(seed) {
        rt.services = fakes.bundle();
        tool::registerGame(rt);
        tool::mountGame(rt.library);
        rt.start(tool::gameRoot());
        rt.scheduler.runDue();
    }
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

    void tapSomethingListening(bool releaseToo) {
        std::vector<const rt::DisplayObject*> targets;
        collectListening(*rt.stage, targets);
        if (targets.empty()) return;
        rt::Rect b = tool::visibleStageBounds(*targets[static_cast<std::size_t>(roll(static_cast<int>(targets.size())))]);
        if (b.empty()) return;
        double x = b.x + b.width / 2, y = b.y + b.height / 2;
        rt.stage->pointerMove(x, y);
        rt.stage->pointerDown(x, y);
        rt.scheduler.runDue();
        if (releaseToo) {
            rt.stage->pointerUp(x, y);
            rt.scheduler.runDue();
        }
    }

    void step() {
        int r = roll(100);
        if (r < 55) {
            tapSomethingListening(roll(4) != 0);
        } else if (r < 70) {
            double x = real(0, 1147), y = real(0, 659);
            rt.stage->pointerDown(x, y);
            rt.scheduler.runDue();
            rt.stage->pointerUp(x + real(-3, 3), y + real(-3, 3));
        } else if (r < 73) {
            rt.stage->backKey();
        } else if (r < 75) {
            fakes.screen.setAway(true);
            rt.scheduler.advance(real(0, 3000));
            fakes.screen.setAway(false);
        } else if (r < 78) {
            fakes.advertB.hide();
            fakes.advertA.hide();
        } else {
            // Mostly short waits, so that input lands while tweens and timers run.
            rt.scheduler.advance(roll(5) == 0 ? real(500, 12000) : real(0, 400));
        }
        rt.scheduler.runDue();
    }
};

}  // namespace

// Into a level by the level select, as a player would.
void enterLevel(Monkey& m, int level) {
    std::ostringstream out, err;
    tool::Driver d(m.rt, m.fakes, out, err);
    std::istringstream script("frames 100\nwait 1000\nframes 1\npress play_btn\npress coml.comlevel.levl" +
                              std::to_string(level) + "\nwait 30\n");
    ASSERT_EQ(d.run(script, "enter"), 0) << err.str();
}

class Monkeys : public ::testing::TestWithParam<unsigned> {};

// Random play kept inside one level: each time the stream leaves it (the
// options' level select, the quit dialog, the level's own end), a fresh game
// enters it again.
void playInside(unsigned seed, int level) {
    std::unique_ptr<Monkey> m;
    int entries = 0;
    for (int i = 0; i < 2500; ++i) {
        auto main = m ? m->rt.mainTimeline() : nullptr;
        if (!m || m->fakes.device.exited || !main || main->currentLabel() != "addlevel") {
            m = std::make_unique<Monkey>(seed * 7919u + static_cast<unsigned>(i));
            enterLevel(*m, level);
            ASSERT_EQ(m->rt.mainTimeline()->currentLabel(), "addlevel");
            ++entries;
        }
        m->step();
        ASSERT_TRUE(m->rt.mainTimeline()) << "step " << i;
        m->fakes.log.take();
    }
    EXPECT_LT(entries, 2500);
}

TEST_P(Monkeys, RandomPlayInLevel1NeverBreaksIt) { playInside(GetParam(), 1); }
TEST_P(Monkeys, RandomPlayInLevel3NeverBreaksIt) { playInside(GetParam(), 3); }

TEST_P(Monkeys, RandomPlayNeverBreaksTheGame) {
    const std::set<std::string> screens = {"", "playPage", "levelpage", "addlevel", "escapepage", "scorepage", "compage"};
    const unsigned seed = GetParam();
    auto m = std::make_unique<Monkey>(seed);
    std::set<std::string> seen;
    for (int i = 0; i < 2500; ++i) {
        // "yes" on the quit dialog ends the run: start the game again.
        if (m->fakes.device.exited) m = std::make_unique<Monkey>(seed * 7919u + static_cast<unsigned>(i));
        m->step();
        auto main = m->rt.mainTimeline();
        ASSERT_TRUE(main) << "step " << i;
        std::string label = main->currentLabel();
        ASSERT_TRUE(screens.count(label)) << "step " << i << ": " << label;
        seen.insert(label);
        m->fakes.log.take();
    }
    // The stream must have got somewhere: into a level at least.
    EXPECT_TRUE(seen.count("addlevel"));
}

// The same stream let loose in level 6 from its first view: zooms cut short,
// panels slid both ways, the matching game's beats and the pots' timers under
// random presses.
TEST_P(Monkeys, RandomPlayInLevel6NeverBreaksTheGame) {
    const std::set<std::string> screens = {"", "playPage", "levelpage", "addlevel", "escapepage", "scorepage", "compage"};
    const unsigned seed = GetParam();
    auto m = std::make_unique<Monkey>(seed);
    auto enterLevel6 = [](Monkey& k) {
        auto* main = shell::Mainclass::instance();
        ASSERT_TRUE(main);
        main->lev = 6;
        main->gotoAndStop("addlevel");
        k.rt.scheduler.advance(100);
    };
    enterLevel6(*m);
    ASSERT_TRUE(dynamic_cast<level6*>(shell::Mainclass::instance()->bgClip.get()));
    int inLevel6 = 0;
    for (int i = 0; i < 2500; ++i) {
        if (m->fakes.device.exited) {
            m = std::make_unique<Monkey>(seed * 7919u + static_cast<unsigned>(i));
            enterLevel6(*m);
        }
        m->step();
        auto main = m->rt.mainTimeline();
        ASSERT_TRUE(main) << "step " << i;
        ASSERT_TRUE(screens.count(main->currentLabel())) << "step " << i << ": " << main->currentLabel();
        inLevel6 += dynamic_cast<level6*>(shell::Mainclass::instance()->bgClip.get()) != nullptr;
        m->fakes.log.take();
    }
    EXPECT_GT(inLevel6, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkeys, ::testing::Values(1u, 2u, 3u, 4u),
                         [](const ::testing::TestParamInfo<unsigned>& i) { return "seed" + std::to_string(i.param); });
