// The idle advert comes after ten untouched one-second ticks, but not over a
// show the player must watch without touching: level 4's memory show and level
// 6's matching game hold the count while they play, and it goes on after.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "shell/Mainclass.h"
#include "tests/game/Walkthrough.h"

namespace {

struct Show {
    int level;
    const char* start;  // the walkthrough line that starts it
    int watchMs;        // how long it plays untouched
    const char* after;  // lines after it, ending it as a player would
};

const Show kShows[] = {
    // Eleven beats of 1.5 s and 0.3 s before the tiles take presses.
    {4, "press bgClip.puzzled3.button1", 16850, ""},
    // The game plays as long as its view shows: watched 20 s, then left.
    {6, "press bgClip.hit5", 20000, "press bgClip.vback_btn\n"},
};

int interstitials(GameDriver& g) {
    auto calls = g.fakes.log.take();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "advertB interstitial"));
}

}  // namespace

TEST(IdleAdvert, NoneOverAShowThePlayerWatches) {
    for (const Show& s : kShows) {
        SCOPED_TRACE("level " + std::to_string(s.level) + ": " + s.start);
        GameDriver g;
        auto lines = walkthroughUpTo(s.level, s.start);
        ASSERT_TRUE(lines);
        ASSERT_EQ(g.script(*lines), 0) << g.err.str();
        // An interstitial the walkthrough left up, closed: the game is active.
        if (g.fakes.advertA.showing()) {
            ASSERT_EQ(g.script("advert hide"), 0) << g.err.str();
        }
        auto* main = shell::Mainclass::instance();
        const int before = main->adCnt;
        g.fakes.log.take();
        ASSERT_EQ(g.script("wait " + std::to_string(s.watchMs)), 0) << g.err.str();
        EXPECT_EQ(interstitials(g), 0);
        EXPECT_EQ(main->adCnt, before);
        // Over, the untouched count goes on: ten ticks bring the advert.
        ASSERT_EQ(g.script(std::string(s.after) + "wait 9000"), 0) << g.err.str();
        EXPECT_EQ(interstitials(g), 0);
        ASSERT_EQ(g.script("wait 1000"), 0) << g.err.str();
        EXPECT_EQ(interstitials(g), 1) << "untouched ticks: " << main->adCnt;
    }
}
