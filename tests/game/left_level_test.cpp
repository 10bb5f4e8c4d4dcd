// A level's delayed effects (a lock's result, a check after a use, the exit's
// hand-off) do nothing once the main timeline has left its play screen, however
// soon after the step that set them the player leaves: each effect is provoked
// by its level's walkthrough, then the level is left at once, through the
// options panel's level select or menu, and must request nothing, move no screen
// and change nothing of the level it set them in.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "levels/level1/level1.h"
#include "shell/Mainclass.h"
#include "tests/LevelSelect.h"
#include "tests/game/Walkthrough.h"

namespace {

struct Effect {
    int level;
    const char* trigger;  // the walkthrough line that sets it
    int occurrence;       // which time that line comes (from 1)
    double delay;         // ms until it runs
};

// One row per delayed step of each level, found by the walkthroughs.
const Effect kEffects[] = {
    {1, "press bgClip.panel1_mc.glass.gshit10", 1, 300},  // the cork drawn
    {1, "press bgClip.panel1_mc.close1_mc", 1, 100},  // the spent bottle's slot closed up
    {1, "press bgClip.seet.twhit1", 1, 300},      // the chest's key turned
    {1, "press bgClip.r2", 2, 500},               // the desk's middle drawer
    {1, "press bgClip.panel2_mc.paper.pahit12", 1, 600},  // the paper rubbed
    {1, "press bgClip.q4", 1, 500},               // the table's drawer
    {1, "press bgClip.panel4_mc.palet.p1hit14", 1, 600},  // a dab on the palette
    {1, "press bgClip.g4", 2, 500},               // the desk's left drawer
    {1, "press bgClip.pencil2.pehit2", 1, 700},   // the pencil holder
    {1, "press bgClip.panel5_mc.paint.pahit15", 1, 300},  // the tin opened
    {1, "press bgClip.chat.padhit", 1, 300},      // the cat fed
    {1, "press bgClip.f3", 1, 500},               // the cabinet's drawer
    {1, "press bgClip.scales.scale4", 1, 300},    // the scales' last weight
    {1, "press bgClip.door.doorrr.hit", 1, 1500},  // the exit's hand-off
    {2, "press bgClip.so1.s3", 1, 300},           // the switch lock's result
    {2, "press bgClip.so3.s4", 3, 300},           // the dial lock's result
    {2, "press bgClip.so4.s16", 2, 300},          // the tile board's result
    {2, "press bgClip.so2.s2", 1, 300},           // the last lock's result
    {2, "tap bgClip.fdoor.zs888", 1, 1500},       // the exit's hand-off
    {3, "press bgClip.sol1.s3", 6, 300},          // the first tile lock
    {3, "press bgClip.sol2.s3", 2, 300},          // the second tile lock
    {3, "press bgClip.sol4.puz.s20", 1, 500},     // the board of lights
    {3, "press bgClip.place1.hitstobj2", 1, 1000},  // the box opened: its lid's jump
    {3, "drag bgClip.clock.small 760 280", 1, 200},  // the clock's check
    {3, "press bgClip.place3.hitstobj8", 1, 800},    // the frame's last piece
    {3, "press bgClip.hit12", 2, 1500},           // the exit's hand-off
    {4, "press bgClip.puzzled1.z3", 1, 300},      // the three-digit lock
    {4, "press bgClip.puzzled3.puz.k8", 1, 300},  // the memory lock
    {4, "press bgClip.puzzled4.z3", 1, 300},      // the second tile lock
    {4, "press bgClip.hitstobj8", 4, 600},        // the last hole filled
    {4, "drag bgClip.clockpuzzle.smallneedle 673 385", 1, 200},  // the clock's check
    {4, "press bgClip.escapeway.Escape1", 1, 1500},  // the exit's hand-off
    {5, "press bgClip.hitstobj7", 1, 200},        // a colour mixed
    {5, "press bgClip.puzzlea1.c3", 1, 100},      // the bag's lock
    {5, "press bgClip.puzzlea2.s3", 3, 100},      // the drawer's lock
    {5, "press bgClip.puzzlea3.rhit5", 4, 200},   // the box's lock
    {5, "press bgClip.blueboard.puzzlea4.y13", 4, 100},  // the board's lock
    {5, "press bgClip.hitstobj10", 2, 1500},      // the last emblem: the door and the exit
    {6, "press bgClip.art1.s4", 2, 100},          // the first hatch's lock
    {6, "press bgClip.art2.s4", 4, 100},          // the second hatch's lock
    {6, "press bgClip.baseImage.art3.s3", 3, 100},  // the lamp's lock
    {6, "press bgClip.panel10.obj10.art5.s4", 4, 200},  // the box's lock
    {6, "press bgClip.baseImage.art6.s4", 3, 100},  // the click-count puzzle
    {6, "press bgClip.panel4.hitstobj4", 4, 300},   // the box of gems full
    {6, "press bgClip.baseImage.hitstobj18", 1, 300},  // the painting's check
    {6, "press bgClip.baseImage.photo1.art7.s7", 4, 100},  // the photo's lock
    {6, "press bgClip.baseImage.hitstobj3", 1, 1500},      // the door and the exit
    {7, "press bgClip.panel1.obj1.hitstobj9", 1, 300},     // a board use
    {7, "press bgClip.panel27.obj27.hitstobj10", 1, 300},  // a board use
    {7, "press bgClip.panel28.obj28.hitstobj11", 1, 300},  // a board use
    {7, "press bgClip.baseImage.moon1.s4", 2, 100},        // a dial lock
    {7, "press bgClip.baseImage.moon6.s4", 4, 100},        // a dial lock
    {7, "press bgClip.panel25.obj25.moon2.s4", 4, 100},    // a dial lock
    {7, "press bgClip.baseImage.moon3.s4", 23, 100},       // a dial lock
    {7, "press bgClip.baseImage.puzz.mm.s16", 1, 300},     // the tile swaps
    {7, "press bgClip.panel26.hitstobj15", 4, 300},        // the gems' box full
};

enum class Then { Stay, LevelSelect, Menu };

struct Left : GameDriver {
    shell::Mainclass* main = shell::Mainclass::instance();

    // Runs lines, failing the test with the driver's words.
    void run(const std::string& lines) { ASSERT_EQ(script(lines), 0) << lines << "\n" << err.str(); }
    // The level's tree and its flags.
    std::string dumpLevel() {
        out.str("");
        script("dump bgClip");
        auto* room = dynamic_cast<engine::Room*>(main->bgClip.get());
        return out.str() + "flags: " + (room ? room->setFlags() : std::string()) + "\n";
    }
    // The walkthrough up to and with the effect's line.
    void provoke(const Effect& e) {
        if (e.level == 7) main->selectCnt = 7;
        auto lines = walkthroughUpTo(e.level, e.trigger, e.occurrence);
        ASSERT_TRUE(lines) << "level " << e.level << "'s walkthrough has no line \"" << e.trigger << "\" "
                           << e.occurrence << " times";
        run(*lines);
    }
    void leave(Then how) {
        if (how == Then::LevelSelect) main->optionsLevSel();
        if (how == Then::Menu) main->menuFunc();
        rt.scheduler.runDue();
    }
};

// What changed between two dumps: the lines one has that the other has not.
std::string changed(const std::string& before, const std::string& after) {
    auto lines = [](const std::string& text) {
        std::multiset<std::string> set;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) set.insert(l);
        return set;
    };
    const auto a = lines(before), b = lines(after);
    std::string out;
    for (const auto& l : a)
        if (!b.count(l)) out += "  was: " + l + "\n";
    for (const auto& l : b)
        if (!a.count(l)) out += "  now: " + l + "\n";
    return out;
}

std::string name(const Effect& e) { return "level " + std::to_string(e.level) + ": " + e.trigger; }

}  // namespace

// The rows set something going: staying, the level changes or calls out after the delay.
TEST(LeftLevel, EachDelayedEffectActsWhileItsLevelRuns) {
    for (const Effect& e : kEffects) {
        SCOPED_TRACE(name(e));
        Left g;
        g.provoke(e);
        if (::testing::Test::HasFatalFailure()) continue;
        const std::string before = g.dumpLevel();
        g.fakes.log.take();
        g.run("wait " + std::to_string(static_cast<int>(e.delay) + 50));
        const bool called = !g.fakes.log.take().empty();
        EXPECT_TRUE(called || g.dumpLevel() != before || g.main->currentLabel() != "addlevel");
    }
}

TEST(LeftLevel, NoDelayedEffectActsOnceItsLevelIsLeft) {
    for (Then how : {Then::LevelSelect, Then::Menu}) {
        const std::string screen = how == Then::LevelSelect ? "levelpage" : "playPage";
        for (const Effect& e : kEffects) {
            SCOPED_TRACE(name(e) + ", then " + screen);
            Left g;
            g.provoke(e);
            if (::testing::Test::HasFatalFailure()) continue;
            const int score = g.main->gameScore[e.level];
            g.leave(how);
            ASSERT_EQ(g.main->currentLabel(), screen);
            const std::string level = g.dumpLevel();
            g.fakes.log.take();
            g.run("wait " + std::to_string(static_cast<int>(e.delay) + 2000));
            EXPECT_EQ(g.main->currentLabel(), screen);
            EXPECT_EQ(g.fakes.log.take(), std::vector<std::string>{});
            const std::string now = g.dumpLevel();
            EXPECT_TRUE(now == level) << changed(level, now);
            EXPECT_EQ(g.main->gameScore[e.level], score);
        }
    }
}

// The case as a player found it: the fourth weight on level 1's scales, then
// the options panel's level select before the scales' 300 ms are up.
TEST(LeftLevel, TheScalesRequestNoAdvertOnTheLevelSelect) {
    for (Then how : {Then::Stay, Then::LevelSelect}) {
        Left g;
        g.run("frames 100\nwait 1000\nframes 1\npress play_btn");
        g.run(levelselect::pageTo(g.rt, 1) + "press coml.comlevel.levl1\nwait 30");
        auto* l = dynamic_cast<level1*>(g.main->bgClip.get());
        ASSERT_TRUE(l);
        for (int item : {19, 20, 21, 22}) {
            l->th[static_cast<std::size_t>(item)] = true;
            l->addstorage(l->stobj(item), item);
            l->move_inv();
        }
        g.run("press bgClip.hit7\npress bgClip.hit1\nexpect bgClip label door1\n"
              "press bgClip.storagedevice.stobj21\npress bgClip.scales.scale1\n"
              "press bgClip.storagedevice.stobj20\npress bgClip.scales.scale2\n"
              "press bgClip.storagedevice.stobj22\npress bgClip.scales.scale3\n"
              "press bgClip.storagedevice.stobj19\npress bgClip.scales.scale4\nwait 200\n"
              "tap options\nadvert hide");
        if (how == Then::LevelSelect) g.leave(how);
        g.fakes.log.take();
        g.run("wait 1000");
        const auto calls = g.fakes.log.take();
        const bool asked = std::find(calls.begin(), calls.end(), "advertA interstitial") != calls.end();
        EXPECT_EQ(asked, how == Then::Stay);
        if (how == Then::Stay) EXPECT_EQ(l->currentLabel(), "door2");
        else EXPECT_EQ(l->currentLabel(), "door1");
    }
}
