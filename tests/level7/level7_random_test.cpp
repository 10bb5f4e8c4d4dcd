// Random input inside level 7 and on the end screens after its door: presses
// and taps on whatever listens, waits in the middle of zooms, tweens and
// timers, adverts closed at random. Nothing may crash and the game stays on
// one of its screens.
#include <random>
#include <set>

#include "Level7Fixture.h"

namespace {

// Walks the tree depth first, a parent before its children, and gathers what listens for a press
// or a tap. An invisible object ends its branch, so listeners beneath it are left out, as a player
// could not reach them. The pointers are borrowed and are good only until the tree changes.
void collectListening(const rt::DisplayObject& o, std::vector<const rt::DisplayObject*>& out) {
    if (!o.visible) return;
    if (o.hasListener(rt::EventType::Press) || o.hasListener(rt::EventType::Tap)) out.push_back(&o);
    if (const rt::Container* c = o.asContainer())
        for (const auto& k : c->children()) collectListening(*k, out);
}

// The test parameter seeds the generator, so a failing seed can be run again with the same rolls.
struct Random7 : Level7Fixture, ::testing::WithParamInterface<unsigned> {
    std::mt19937 rng{GetParam()};
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Of 100 rolls, 0 to 59 press something, 60 to 63 hide the advert and 64 to 99 let time pass.
    void step() {
        const int r = roll(100);
        if (r < 60) {
            std::vector<const rt::DisplayObject*> targets;
            collectListening(*rt.stage, targets);
            if (targets.empty()) return;
            rt::Rect b = tool::visibleStageBounds(*targets[static_cast<std::size_t>(roll(static_cast<int>(targets.size())))]);
            if (b.empty()) return;
            rt.stage->pointerMove(b.x + b.width / 2, b.y + b.height / 2);
            rt.stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
            // Work due from the press runs before the release, so the release may meet a changed
            // screen. The point stays the same because b is a copy.
            rt.scheduler.runDue();
            rt.stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        } else if (r < 64) {
            fakes.advertA.hide();
        } else {
            // One time in six a long wait of 1500 ms, otherwise 0 to 399 ms, which can stop
            // halfway through a zoom or a tween.
            rt.scheduler.advance(roll(6) == 0 ? 1500 : roll(400));
        }
        rt.scheduler.runDue();
    }
    void play(int steps) {
        const std::set<std::string> screens = {"playPage", "levelpage", "addlevel", "escapepage", "scorepage", "compage"};
        for (int i = 0; i < steps; ++i) {
            step();
            auto main = rt.mainTimeline();
            ASSERT_TRUE(main);
            ASSERT_TRUE(screens.count(main->currentLabel())) << "step " << i << ": " << main->currentLabel();
            fakes.log.take();
        }
    }
};

TEST_P(Random7, InTheRoom) { play(2500); }

TEST_P(Random7, OnTheEndScreensAfterTheDoor) {
    give(21);
    use(21, "baseImage.hitstobj7");
    run("wait 2700\nexpect screen scorepage");
    play(600);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Random7, ::testing::Values(1u, 2u, 3u),
                         [](const ::testing::TestParamInfo<unsigned>& i) { return "seed" + std::to_string(i.param); });

}  // namespace
