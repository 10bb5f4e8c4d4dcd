/*
 * Checks the seconds-to-score and seconds-to-text helpers against small tables, and the score also
 * against a floating-point formula.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "shell/Clocks.h"

TEST(Score, BySecondsCounted) {
    struct Case {
        // Zero seconds scores 0 instead of dividing by zero. 5000000 / 3 truncates to 1666666, and
        // 5000001 s falls below one point.
        int seconds, score;
    } cases[] = {{0, 0}, {1, 5000000}, {3, 1666666}, {7, 714285}, {100, 50000}, {1000, 5000}, {5000001, 0}};
    for (const Case& c : cases) EXPECT_EQ(shell::scoreForSeconds(c.seconds), c.score) << c.seconds;
}

TEST(Score, EqualsTheFloatingPointForm) {
    // 50000 / t * 100 in doubles, truncated toward zero.
    for (int t = 1; t <= 300000; ++t)
        ASSERT_EQ(shell::scoreForSeconds(t), static_cast<int>(std::trunc(50000.0 / t * 100))) << t;
}

TEST(TotalTime, MinutesAndSeconds) {
    // Minutes never roll over into hours: 6061 = 101 × 60 + 1 shows as 101:01.
    struct Case {
        int seconds;
        const char* shown;
    } cases[] = {{0, "00:00"},    {59, "00:59"},    {61, "01:01"},       {600, "10:00"},
                 {3599, "59:59"}, {3600, "60:00"}, {6000, "100:00"}, {6061, "101:01"}};
    for (const Case& c : cases) EXPECT_EQ(shell::formatTotalTime(c.seconds), c.shown) << c.seconds;
}
