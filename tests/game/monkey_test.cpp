// Random play of the whole game (CI's short run; scripts/soak runs it long).
// Nothing may crash, and after every step the game's invariants hold.
#include <gtest/gtest.h>

#include "tests/game/Monkey.h"

namespace fs = std::filesystem;

struct Monkeys : ::testing::TestWithParam<std::tuple<unsigned, bool>> {};

TEST_P(Monkeys, RandomPlayKeepsTheGamesInvariants) {
    const auto [seed, steered] = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("tarrowen-monkey-" + std::to_string(::getpid()) + "-" +
                                                      std::to_string(seed) + (steered ? "s" : ""));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::unique_ptr<monkey::Monkey> m;
    monkey::Tally t;
    bool inLevel = false, optionsOpen = false;
    std::map<int, bool> panels;
    std::set<int> held;
    for (int i = 0; i < 2500; ++i) {
        // "yes" on the quit dialog ends the run: start the game again on the same save.
        if (!m || m->fakes.device.exited) {
            m.reset();
            m = std::make_unique<monkey::Monkey>(seed * 7919u + static_cast<unsigned>(i), dir);
            if (steered) {
                m->backKeyOneIn = 10;
                m->weight = monkey::towardBuiltLevels;
            }
        }
        m->step();
        ASSERT_EQ(monkey::invariantProblem(*m, dir), "") << "seed " << seed << ", step " << i;
        monkey::tallyAfterStep(*m, t, inLevel, optionsOpen, panels, held);
    }
    // The stream must have got somewhere: into a level at least, and steered,
    // into the built one.
    EXPECT_TRUE(t.screens.count("addlevel"));
    if (steered) {
        EXPECT_GT(t.roomEvents, 0);
    }
    m.reset();
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkeys,
                         ::testing::Combine(::testing::Values(1u, 2u, 3u, 4u), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<unsigned, bool>>& i) {
                             return "seed" + std::to_string(std::get<0>(i.param)) +
                                    (std::get<1>(i.param) ? "_steered" : "");
                         });
