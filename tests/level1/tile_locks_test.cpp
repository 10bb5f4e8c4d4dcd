// Level 1's four tile locks over press sequences, on their own views.
#include <tuple>

#include "level1/Level1Fixture.h"

namespace {

struct LockCase {
    const char* name;
    const char* view;    // the lock's view
    const char* letter;  // its tiles
    int gate;            // the h flag it waits for
    int result;          // the t flag it sets
    const char* back;    // where its result goes
    // Presses before the gate is set, on one visit; then, with the gate set,
    // presses of a new visit ("|" marks leaving and coming back) or of the same.
    std::string before, after;
    int solvesAt;  // 1-based press of `after` that solves; 0: never
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

// Tiles are named by digit; "|" is leaving the view and entering it again.
const LockCase kCases[] = {
    // From a fresh visit the last press that brings every tile to its answer solves.
    {"r fresh", "dzoom2", "r", 2, 4, "zoom3", "", "111223", 6},
    {"r fresh, another order", "dzoom2", "r", 2, 4, "zoom3", "", "321121", 6},
    {"g fresh", "dzoom1", "g", 9, 3, "zoom3", "", "122244", 6},
    {"q fresh", "dzoom4", "q", 4, 6, "zoom2", "", "113334", 6},
    {"f fresh", "dzoom5", "f", 3, 7, "zoom1", "", "113", 3},
    // A press that leaves one tile off its answer does not solve.
    {"r one tile off", "dzoom2", "r", 2, 4, "zoom3", "", "11122", 0},
    {"f wraps from its last face to the first", "dzoom5", "f", 3, 7, "zoom1", "", "1111113", 0},
    {"f wrapped back onto the answer", "dzoom5", "f", 3, 7, "zoom1", "", "111311", 6},
    // The answer without the gate leaves the lock live; with the gate set while
    // the view stays, one tile cycled through its faces solves on its last press.
    {"g answer, then gate, cycling g4", "dzoom1", "g", 9, 3, "zoom3", "122244", "4444", 4},
    {"q answer, then gate, cycling q2", "dzoom4", "q", 4, 6, "zoom2", "113334", "2222", 4},
    {"f answer, then gate, cycling f2", "dzoom5", "f", 3, 7, "zoom1", "113", "222", 3},
    {"r answer, then gate, cycling r4", "dzoom2", "r", 2, 4, "zoom3", "111223", "4444", 4},
    // A streak carried from an earlier visit does not open a lock whose tiles
    // are off their answer: g left on 1 4 1 3, back with the gate, one press on g1.
    {"g carry-over across visits", "dzoom1", "g", 9, 3, "zoom3", "22244", "|1", 0},
    {"g carry-over, then the answer", "dzoom1", "g", 9, 3, "zoom3", "22244", "|122244", 6},
    {"r carry-over across visits", "dzoom2", "r", 2, 4, "zoom3", "11223", "|1", 0},
};

struct TileLocks : Level1, ::testing::WithParamInterface<LockCase> {};

TEST_P(TileLocks, SolveOnlyOnTheAnswerWithTheGate) {
    const LockCase& c = GetParam();
    auto tile = [&](char d) { return std::string(c.letter) + d; };
    lv->gotoAndStop(c.view);
    for (char d : c.before) press(tile(d));
    EXPECT_FALSE(lv->t[static_cast<std::size_t>(c.result)]);
    lv->h[static_cast<std::size_t>(c.gate)] = true;
    int n = 0, solvedAt = 0;
    for (char d : c.after) {
        if (d == '|') {
            lv->gotoAndStop(c.back);
            lv->gotoAndStop(c.view);
            continue;
        }
        ++n;
        press(tile(d));
        rt.scheduler.advance(499);
        EXPECT_FALSE(lv->t[static_cast<std::size_t>(c.result)]) << "press " << n;
        rt.scheduler.advance(1);
        if (lv->t[static_cast<std::size_t>(c.result)]) {
            solvedAt = n;
            break;
        }
    }
    EXPECT_EQ(solvedAt, c.solvesAt);
    if (c.solvesAt) EXPECT_EQ(lv->currentLabel(), c.back);
    else EXPECT_EQ(lv->currentLabel(), c.view);
}

INSTANTIATE_TEST_SUITE_P(Level1, TileLocks, ::testing::ValuesIn(kCases), caseName<LockCase>);

TEST_F(Level1, ASolvedLockTakesNoMorePressesAndItsResultComesFromAnyView) {
    lv->h[2] = true;
    lv->gotoAndStop("dzoom2");
    for (char d : std::string("111223")) press(std::string("r") + d);
    press("r4");
    EXPECT_EQ(lv->clipAt("r4")->currentFrame(), 1);
    lv->backfun();  // back within the 500 ms
    EXPECT_EQ(lv->currentLabel(), "zoom3");
    lv->gotoAndStop("zoom4");
    rt.scheduler.advance(500);
    EXPECT_TRUE(lv->t[4]);
    EXPECT_EQ(lv->currentLabel(), "zoom3");
    EXPECT_EQ(lv->clipAt("rdrawer")->currentFrame(), 2);
}

TEST_F(Level1, ALockSolvedTwiceActsOnce) {
    give(2);
    give(5);
    lv->h[9] = true;
    lv->gotoAndStop("zoom3");
    press("gdrawer.draw1");
    for (char d : std::string("122244")) press(std::string("g") + d);
    // Back to the shut drawer within the 500 ms, and the lock solved again.
    lv->backfun();
    press("gdrawer.draw1");
    ASSERT_EQ(lv->currentLabel(), "dzoom1");
    for (char d : std::string("122244")) press(std::string("g") + d);
    rt.scheduler.advance(500);
    EXPECT_TRUE(lv->t[3]);
    EXPECT_EQ(bar(), std::vector<int>{5});
    give(8);
    lv->gotoAndStop("zoom4");
    rt.scheduler.advance(500);  // the second result: nothing, not even its jump
    EXPECT_EQ(lv->currentLabel(), "zoom4");
    EXPECT_EQ(bar(), (std::vector<int>{5, 8}));
    expectTidyBar();
}

TEST_F(Level1, AnOpenDrawerNoLongerLeadsToItsLock) {
    lv->t[6] = true;
    lv->gotoAndStop("zoom2");
    EXPECT_EQ(lv->clipAt("qdrawer")->currentFrame(), 2);
    EXPECT_EQ(find("qdrawer.draw1"), nullptr);
}

TEST_F(Level1, ALockResultAfterTheLevelWasLeftDoesNothing) {
    lv->h[3] = true;
    lv->gotoAndStop("dzoom5");
    for (char d : std::string("113")) press(std::string("f") + d);
    shell.left = true;  // the main timeline left the level
    rt.scheduler.advance(500);
    EXPECT_FALSE(lv->t[7]);
    EXPECT_EQ(lv->currentLabel(), "dzoom5");
}

}  // namespace
