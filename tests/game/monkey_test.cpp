// Random play of the whole game (CI's short run; scripts/soak runs it long):
// presses and taps on whatever shows and listens (and anywhere at all), in the
// middle of tweens and timers, the back key, switching away and back, adverts
// closed at random. Nothing may crash, and after every step the game's
// invariants hold.
#include <gtest/gtest.h>

#include "levels/level6/level6.h"
#include "tests/game/Monkey.h"
#include "tests/LevelSelect.h"

namespace fs = std::filesystem;

namespace {

// A save folder of the test's own, emptied before and after.
struct SaveDir {
    fs::path path;
    explicit SaveDir(const std::string& tag)
        : path(fs::temp_directory_path() / ("tarrowen-monkey-" + std::to_string(::getpid()) + "-" + tag)) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~SaveDir() { fs::remove_all(path); }
};

// Into a level by the level select, as a player would.
void enterLevel(monkey::Monkey& m, int level) {
    std::ostringstream out, err;
    tool::Driver d(m.rt, m.fakes, out, err);
    std::istringstream home("frames 100\nwait 1000\nframes 1\npress play_btn\n");
    ASSERT_EQ(d.run(home, "enter"), 0) << err.str();
    std::istringstream tile(levelselect::pageTo(m.rt, level) + "press coml.comlevel.levl" + std::to_string(level) +
                            "\nwait 30\n");
    ASSERT_EQ(d.run(tile, "enter"), 0) << err.str();
}

std::unique_ptr<monkey::Monkey> launch(unsigned seed, const SaveDir& dir, bool steered, long long run) {
    auto m = std::make_unique<monkey::Monkey>(seed, dir.path);
    if (steered) {
        m->backKeyOneIn = 10;
        m->weight = monkey::towardBuiltLevels;
        // Each launch heads for the next built level in turn.
        const auto& built = levels::built();
        m->preferLevel = built[static_cast<std::size_t>(run) % built.size()].number;
    }
    return m;
}

// Plays 2500 events from launches of the game; `enter` (when set) puts each
// launch into a level. Returns what the play went through.
monkey::Tally play(unsigned seed, const SaveDir& dir, bool steered,
                   const std::function<void(monkey::Monkey&)>& enter = {},
                   const std::function<bool(monkey::Monkey&)>& relaunch = {},
                   const std::function<void(monkey::Monkey&)>& each = {}) {
    std::unique_ptr<monkey::Monkey> m;
    monkey::Tally t;
    bool inLevel = false, optionsOpen = false;
    std::map<int, bool> panels;
    std::set<int> held;
    monkey::Seen seen;
    for (int i = 0; i < 2500; ++i) {
        // "yes" on the quit dialog ends the run: start the game again on the same save.
        if (!m || m->fakes.device.exited || (relaunch && relaunch(*m))) {
            m.reset();
            m = launch(seed * 7919u + static_cast<unsigned>(i), dir, steered, t.runs);
            ++t.runs;
            if (enter) enter(*m);
            if (::testing::Test::HasFatalFailure()) return t;
        }
        m->step();
        std::string problem = monkey::invariantProblem(*m, dir.path, seen);
        EXPECT_EQ(problem, "") << "seed " << seed << ", step " << i << ", after " << m->lastStep;
        if (!problem.empty()) return t;
        monkey::tallyAfterStep(*m, t, inLevel, optionsOpen, panels, held);
        if (each) each(*m);
    }
    return t;
}

}  // namespace

class Monkeys : public ::testing::TestWithParam<unsigned> {};

TEST_P(Monkeys, RandomPlayNeverBreaksTheGame) {
    SaveDir dir("free" + std::to_string(GetParam()));
    monkey::Tally t = play(GetParam(), dir, false);
    // The stream must have got somewhere: into a level at least.
    EXPECT_TRUE(t.screens.count("addlevel"));
}

// Steered toward the built levels and away from leaving them.
TEST_P(Monkeys, SteeredPlayKeepsTheBuiltLevelsInvariants) {
    SaveDir dir("steered" + std::to_string(GetParam()));
    monkey::openEveryLevel(dir.path);
    monkey::Tally t = play(GetParam(), dir, true);
    EXPECT_GT(t.roomEvents, 0);
}

// Random play kept inside one level: each time the stream leaves it (the
// options' level select, the quit dialog, the level's own end), a fresh game
// enters it again.
void playInside(unsigned seed, int level) {
    SaveDir dir("level" + std::to_string(level) + "-" + std::to_string(seed));
    auto offLevel = [](monkey::Monkey& m) {
        auto main = m.rt.mainTimeline();
        return !main || main->currentLabel() != "addlevel";
    };
    monkey::Tally t = play(seed, dir, false, [level](monkey::Monkey& m) { enterLevel(m, level); }, offLevel);
    EXPECT_LT(t.runs, 2500);
}

TEST_P(Monkeys, RandomPlayInLevel1NeverBreaksIt) { playInside(GetParam(), 1); }
TEST_P(Monkeys, RandomPlayInLevel3NeverBreaksIt) { playInside(GetParam(), 3); }

// The same stream let loose in level 6 from its first view: zooms cut short,
// panels slid both ways, the matching game's beats and the pots' timers under
// random presses.
TEST_P(Monkeys, RandomPlayInLevel6NeverBreaksTheGame) {
    SaveDir dir("level6-" + std::to_string(GetParam()));
    auto enterLevel6 = [](monkey::Monkey& k) {
        auto* main = shell::Mainclass::instance();
        ASSERT_TRUE(main);
        main->lev = 6;
        main->gotoAndStop("addlevel");
        k.rt.scheduler.advance(100);
        ASSERT_TRUE(dynamic_cast<level6*>(shell::Mainclass::instance()->bgClip.get()));
    };
    int inLevel6 = 0;
    play(GetParam(), dir, false, enterLevel6, {}, [&](monkey::Monkey&) {
        inLevel6 += dynamic_cast<level6*>(shell::Mainclass::instance()->bgClip.get()) != nullptr;
    });
    EXPECT_GT(inLevel6, 0);
}


// Random play inside level 4, the largest room: back into it whenever the stream
// leaves it for the level select.
namespace {
rt::DisplayObject* childAt(rt::DisplayObject* from, const std::string& path) {
    std::size_t start = 0;
    while (from && start <= path.size()) {
        std::size_t dot = path.find('.', start);
        auto* c = from->asContainer();
        from = c ? c->getChildByName(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start)).get() : nullptr;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return from;
}
void pressAt(monkey::Monkey& m, const std::string& path) {
    auto* o = childAt(m.rt.mainTimeline().get(), path);
    if (!o) return;
    rt::Rect b = tool::visibleStageBounds(*o);
    if (b.empty()) return;
    m.rt.stage->pointerMove(b.x + b.width / 2, b.y + b.height / 2);
    m.rt.stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    m.rt.scheduler.runDue();
}
}  // namespace

TEST_P(Monkeys, RandomPlayInLevel4NeverBreaksTheGame) {
    const unsigned seed = GetParam();
    SaveDir dir("level4-" + std::to_string(seed));
    int entered = 0;
    play(seed + 400u, dir, false, [](monkey::Monkey& m) { m.rt.scheduler.advance(1200); }, {},
         [&](monkey::Monkey& m) {
             const std::string label = m.rt.mainTimeline()->currentLabel();
             if (label == "playPage") pressAt(m, "play_btn");
             if (label == "levelpage") {
                 // The strip pages toward level 4 before its tile can be pressed.
                 const int page = levelselect::shownPage(m.rt);
                 if (page != levelselect::pageOf(4)) {
                     pressAt(m, page > levelselect::pageOf(4) ? "nextlevel" : "prevlevel");
                     return;
                 }
                 pressAt(m, "coml.comlevel.levl4");
                 entered += m.rt.mainTimeline()->currentLabel() == "addlevel";
             }
         });
    EXPECT_GT(entered, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkeys, ::testing::Values(1u, 2u, 3u, 4u),
                         [](const ::testing::TestParamInfo<unsigned>& i) { return "seed" + std::to_string(i.param); });
