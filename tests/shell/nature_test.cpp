/*
 * Checks the shuffling of integer ranges and of vectors. Tests of content sort the result, since
 * its order is random; tests of the rounding rule script the draws through a replaced source. That
 * source is shared by all callers, so a scripted one must be taken out again when its test ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <numeric>
#include <string>

#include "nature/randomNumber.h"

using nature::randomNumber;

namespace {
std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}
// Feeds the listed draws in order while it lives, then 0.0 for any further draw. The destructor
// clears the source, so a later test does not draw from this queue.
struct FixedSource {
    explicit FixedSource(std::deque<double> values) {
        randomNumber::setSource([v = std::move(values)]() mutable {
            double r = v.empty() ? 0.0 : v.front();
            if (!v.empty()) v.pop_front();
            return r;
        });
    }
    ~FixedSource() { randomNumber::setSource({}); }
};
}  // namespace

TEST(RandomNumber, RangesGiveEachValueOnce) {
    EXPECT_EQ(randomNumber::generateRandom(1, 1), std::vector<int>{1});
    EXPECT_TRUE(randomNumber::generateRandom(5, 4).empty());
    std::vector<int> all(12);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(sorted(randomNumber::generateRandom(1, 12)), all);
    EXPECT_EQ(sorted(randomNumber::generateRandom(-2, 2)), (std::vector<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomNumber, PickRoundsHalvesUp) {
    // With 12 left the index is r × 11 rounded: 0.4994 stays 0, 0.5001 goes to 1.
    struct Case {
        double r;
        int first;
    } cases[] = {{0.0, 1}, {0.0454, 1}, {0.04546, 2}, {0.5, 7}, {0.954, 11}, {0.9546, 12}, {0.99999, 12}};
    // At r = 0.5 the product is 5.5, which rounds up to index 6, the value 7. Only the first pick
    // is checked, so the draws after the scripted one may all be 0.0.
    for (const Case& c : cases) {
        FixedSource src({c.r});
        EXPECT_EQ(randomNumber::generateRandom(1, 12).front(), c.first) << "r = " << c.r;
    }
    // Two left: 0.49 takes the first, 0.5 the second; one left is taken.
    FixedSource src({0.49, 0.0, 0.5, 0.0});
    // Each call uses two draws, one of them for the last value left. The second call therefore
    // begins at 0.5, and 0.5 × 1 rounds up to index 1.
    EXPECT_EQ(randomNumber::generateRandom(1, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(randomNumber::generateRandom(1, 2), (std::vector<int>{2, 1}));
}

// Rounding r × 11 gives each end index an interval half as wide as an inner one: 110000 × 0.5 / 11
// = 5000. The margins are more than eight standard deviations wide, so chance alone practically
// never fails this.
TEST(RandomNumber, EndsAreHalfAsLikely) {
    std::vector<int> firsts(13);
    const int runs = 110000;
    for (int i = 0; i < runs; ++i) ++firsts[static_cast<std::size_t>(randomNumber::generateRandom(1, 12).front())];
    // Expected 5000 for 1 and 12, 10000 for the others.
    for (int v : {1, 12}) EXPECT_NEAR(firsts[static_cast<std::size_t>(v)], 5000, 600) << v;
    for (int v = 2; v <= 11; ++v) EXPECT_NEAR(firsts[static_cast<std::size_t>(v)], 10000, 900) << v;
}

TEST(RandomNumber, RandomizeDropsAnEmptyPlaceholder) {
    const std::vector<std::string> texts{"", "a", "b", "c"};
    auto t = randomNumber::randomize(texts);
    std::sort(t.begin(), t.end());
    EXPECT_EQ(t, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(texts, (std::vector<std::string>{"", "a", "b", "c"}));  // argument unchanged

    // The placeholder is the default value of the element type, here 0 and then false. A list
    // without one keeps all its elements.
    EXPECT_EQ(sorted(randomNumber::randomize(std::vector<int>{0, 5, 6})), (std::vector<int>{5, 6}));
    EXPECT_EQ(randomNumber::randomize(std::vector<bool>{false, true}), std::vector<bool>{true});
    std::vector<int> twelve(12);
    std::iota(twelve.begin(), twelve.end(), 1);
    EXPECT_EQ(sorted(randomNumber::randomize(twelve)), twelve);
    EXPECT_TRUE(randomNumber::randomize(std::vector<int>{}).empty());
    EXPECT_EQ(randomNumber::randomize(std::vector<std::string>{"x"}), std::vector<std::string>{"x"});
}
