// The options button is live from the moment the play screen shows, while the
// level is built 10 ms later and starts its clock 10 ms after that. Whenever the
// panel is tapped, an open panel has its blocker up and no clock running, and
// menu or level select leave the clock stopped.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "shell/Mainclass.h"
#include "tools/script/Driver.h"
#include "tools/script/Game.h"
#include "tests/LevelSelect.h"

namespace {

// Runs the whole game from script text: a case presses play, enters level 2, waits its delay, taps
// the options button and later leaves the panel in one of three ways. A Game holds one running
// copy of it; play() makes a new Driver for each script but the runtime stays, so every script
// goes on from where the last one ended. Between scripts the test reads the blocker, the clock's
// timer and its count straight from the game.
struct Game {
    rt::Runtime rt;
    rt::FakeServices fakes;
    shell::Mainclass* main = nullptr;

    Game() {
        // Services, classes and content are in place before start builds the game root, and main
        // is read only after that.
        rt.services = fakes.bundle();
        tool::registerGame(rt);
        tool::mountGame(rt.library);
        rt.start(tool::gameRoot());
        rt.scheduler.runDue();
        main = shell::Mainclass::instance();
    }
    // Gives "" on success and the driver's error text otherwise, so a failed comparison with ""
    // prints the reason.
    std::string play(const std::string& commands) {
        std::ostringstream out, err;
        tool::Driver d(rt, fakes, out, err);
        std::istringstream in(commands);
        return d.run(in, "race") == 0 ? "" : err.str();
    }
    // Index 2 is the level the test enters, here and in timeCount.
    bool clockRuns() const { return rt.scheduler.active(main->tId[2]); }
    bool blockerUp() const { return main->getChildByName("stopPanel")->visible; }
};

enum class Leave { Close, Menu, LevelSelect };

struct Case {
    int delayMs;
    Leave leave;
};

// Serves as the test's name too, so it keeps to letters, digits and underscores: {5, Menu} gives
// 5ms_menu.
std::string name(const Case& c) {
    const char* how = c.leave == Leave::Close ? "close" : c.leave == Leave::Menu ? "menu" : "levelselect";
    return std::to_string(c.delayMs) + "ms_" + how;
}

void PrintTo(const Case& c, std::ostream* os) { *os << name(c); }

}  // namespace

class OptionsRace : public ::testing::TestWithParam<Case> {};

TEST_P(OptionsRace, OpenPanelMeansBlockerUpAndClockStopped) {
    const Case c = GetParam();
    Game g;
    ASSERT_NE(g.main, nullptr);
    ASSERT_EQ(g.play("frames 100\nwait 1000\nframes 1\npress play_btn\n"), "");
    // pageTo reads the runtime when this string is built, so the play press must already have run.
    // The 600 ms after the tap go past both the build and the clock's start, so a clock started
    // late under the open panel is caught.
    ASSERT_EQ(g.play(levelselect::pageTo(g.rt, 2) + "press coml.comlevel.levl2\n"
                     "wait " + std::to_string(c.delayMs) + "\ntap options\nwait 600\n"),
              "");
    EXPECT_TRUE(g.blockerUp());
    EXPECT_FALSE(g.clockRuns());
    const int count = g.main->timeCount[2];
    // The floor's screwdriver stays where it lies under the panel.
    EXPECT_EQ(g.play("press bgClip.thing13.thing13\nexpect bgClip.storagedevice.stobj13 x 300\n"), "");
    // A clock still running would add about 30 to the count here.
    ASSERT_EQ(g.play("wait 30000\n"), "");
    EXPECT_EQ(g.main->timeCount[2], count);

    switch (c.leave) {
    case Leave::Close:
        ASSERT_EQ(g.play("tap optionsPanel.closeOp\nwait 5000\n"), "");
        EXPECT_FALSE(g.blockerUp());
        EXPECT_TRUE(g.clockRuns());
        // Five seconds add exactly 5: the clock goes on from the kept count, and a second timer
        // beside it would overshoot.
        EXPECT_EQ(g.main->timeCount[2], count + 5);
        return;
    case Leave::Menu:
        ASSERT_EQ(g.play("tap optionsPanel.menuBtn\nexpect screen playPage\n"), "");
        break;
    case Leave::LevelSelect:
        ASSERT_EQ(g.play("tap optionsPanel.levelSelectBtn\nexpect screen levelpage\n"), "");
        break;
    }
    ASSERT_EQ(g.play("wait 30000\n"), "");
    EXPECT_FALSE(g.clockRuns());
    EXPECT_EQ(g.main->timeCount[2], count);
}

// The delays straddle both starts: 0 and 5 tap before the level is built, 10 as it is built, 15
// between the build and the clock, 20 as the clock starts.
INSTANTIATE_TEST_SUITE_P(Delays, OptionsRace,
                         ::testing::Values(Case{0, Leave::Close}, Case{0, Leave::Menu}, Case{0, Leave::LevelSelect},
                                           Case{5, Leave::Close}, Case{5, Leave::Menu}, Case{5, Leave::LevelSelect},
                                           Case{10, Leave::Close}, Case{10, Leave::Menu},
                                           Case{10, Leave::LevelSelect}, Case{15, Leave::Close},
                                           Case{15, Leave::Menu}, Case{15, Leave::LevelSelect},
                                           Case{20, Leave::Close}, Case{20, Leave::Menu}),
                         [](const ::testing::TestParamInfo<Case>& i) { return name(i.param); });
