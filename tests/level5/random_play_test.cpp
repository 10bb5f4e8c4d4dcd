// Random play inside level 5: presses on whatever listens there, in the middle
// of its tweens and timers, with the back key now and then. Nothing may crash,
// and the game stays on one of its screens.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "levels/level5/level5.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "tools/script/Driver.h"
#include "tools/script/Game.h"
#include "tests/LevelSelect.h"

namespace {

// Walks the tree depth first and returns at a hidden object before reaching its children, so
// nothing under an invisible container is collected. A parent lands in the list ahead of its
// children, which keeps the order steady for a given tree. The pointers are borrowed and good only
// until the tree changes.
void collectListening(const rt::DisplayObject& o, std::vector<const rt::DisplayObject*>& out) {
    if (!o.visible) return;
    if (o.hasListener(rt::EventType::Press) || o.hasListener(rt::EventType::Tap)) out.push_back(&o);
    if (const rt::Container* c = o.asContainer())
        for (const auto& k : c->children()) collectListening(*k, out);
}

// The parameter seeds the generator, so a failing seed can be run again with the same choices.
class Level5Random : public ::testing::TestWithParam<unsigned> {};

TEST_P(Level5Random, RandomPlayNeverBreaksTheLevel) {
    rt::Runtime rt;
    rt::FakeServices fakes;
    rt.services = fakes.bundle();
    tool::registerGame(rt);
    tool::mountGame(rt.library);
    rt.start(tool::gameRoot());
    rt.scheduler.runDue();
    std::ostringstream out, err;
    tool::Driver driver(rt, fakes, out, err);
    std::istringstream enter("frames 100\nwait 1000\nframes 1\npress play_btn\n");
    ASSERT_EQ(driver.run(enter, "enter"), 0) << err.str();
    std::istringstream tile(levelselect::pageTo(rt, 5) + "press coml.comlevel.levl5\nwait 10\n");
    ASSERT_EQ(driver.run(tile, "enter"), 0) << err.str();
    ASSERT_TRUE(dynamic_cast<level5*>(driver.resolve("bgClip").get()));

    std::mt19937 rng(GetParam());
    // Gives 0 to n - 1. n must be at least 1, which is why an empty target list is tested before
    // rolling on its size.
    auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const std::set<std::string> screens = {"", "playPage", "levelpage", "addlevel", "escapepage", "scorepage", "compage"};
    int inLevel = 0;
    for (int i = 0; i < 3000; ++i) {
        // Looked up again at each step, because the step before may have left the level.
        auto level = driver.resolve("bgClip");
        if (!dynamic_cast<level5*>(level.get())) break;  // left the level: done
        ++inLevel;
        // Of 100 values, 0 to 69 press something. Only 70 can mean the back key, and then one time
        // in three, so about 10 times in 3000 steps. The rest let time pass.
        int r = roll(100);
        if (r < 70) {
            std::vector<const rt::DisplayObject*> targets;
            collectListening(*level, targets);
            if (!targets.empty()) {
                rt::Rect b = tool::visibleStageBounds(*targets[static_cast<std::size_t>(roll(static_cast<int>(targets.size())))]);
                if (!b.empty()) {
                    double x = b.x + b.width / 2, y = b.y + b.height / 2;
                    rt.stage->pointerDown(x, y);
                    // Due work runs between press and release, so the target may be gone by then;
                    // the release uses the saved point, not the object.
                    rt.scheduler.runDue();
                    rt.stage->pointerUp(x, y);
                }
            }
        } else if (r < 71 && roll(3) == 0) {
            rt.stage->backKey();
        } else {
            // One time in four a long step of 700 ms, otherwise 0 to 249 ms, so presses also land
            // midway through tweens.
            rt.scheduler.advance(roll(4) == 0 ? 700 : roll(250));
        }
        rt.scheduler.runDue();
        fakes.advertA.hide();
        fakes.advertB.hide();
        auto main = rt.mainTimeline();
        ASSERT_TRUE(main) << "step " << i;
        ASSERT_TRUE(screens.count(main->currentLabel())) << "step " << i << ": " << main->currentLabel();
        fakes.log.take();
    }
    // Leaving the level ends the loop without a failure, so this floor catches a seed that left
    // too soon to test much: at least 101 steps must start inside level 5.
    EXPECT_GT(inLevel, 100);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Level5Random, ::testing::Values(1u, 2u, 3u, 4u),
                         [](const ::testing::TestParamInfo<unsigned>& i) { return "seed" + std::to_string(i.param); });

}  // namespace
