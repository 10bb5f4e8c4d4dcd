// Level 6 in the whole game: the zoom and its hotspot table, a panel opened
// inside a lock's delay, the matching game's timers across a sub-view, the
// painting's last paint, art5 across a rebuild, and the exit left midway.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "levels/level6/Clips.h"
#include "levels/level6/level6.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "shell/Mainclass.h"
#include "tools/script/Driver.h"
#include "tools/script/Game.h"
#include "GameDriver.h"
#include "tests/LevelSelect.h"

namespace {

// The game on its fakes, in level 6's room; scripts drive it as a player would.
struct Game6 : GameDriver {
    // The random seed is set before anything else runs, so that later draws repeat from run to
    // run. A failed line here only records a failure and the test body still starts; l() is what
    // stops it if the level never came up.
    Game6() {
        play("random seed 6\nframes 100\nwait 1000\nframes 1\npress play_btn");
        play(levelselect::pageTo(rt, 6) + "press coml.comlevel.levl6\nwait 30");
    }
    // Runs script lines; a line that fails fails the test with the driver's words.
    void play(const std::string& lines) { EXPECT_EQ(script(lines), 0) << err.str(); }
    // Finds the running level anew at each call and throws when the clip is missing or is another
    // level, so a test ends there instead of going on through a null pointer.
    level6& l() {
        auto* lv = dynamic_cast<level6*>(shell::Mainclass::instance()->bgClip.get());
        if (!lv) throw std::runtime_error("level 6 is not running");
        return *lv;
    }
    // Hands out a bare pointer from the handle that resolve returns. It does not keep the object
    // alive, so look the path up again after anything that rebuilds the room.
    rt::DisplayObject* at(const std::string& path) { return driver->resolve(path).get(); }
    rt::DisplayObject* picture() { return at("bgClip.baseImage"); }
    // One hidden hotspot is enough for false, so a false result does not mean that all sixteen are
    // hidden.
    bool hotspotsShown() {
        for (int k = 1; k <= 16; ++k)
            if (!at("bgClip.hit" + std::to_string(k))->visible) return false;
        return true;
    }
    // Item n put in the bar as its pick-up would.
    void give(int n) {
        l().th[static_cast<std::size_t>(n)] = true;
        l().addstorage(l().stobj(n), n);
        l().move_inv();
    }
    // Each line ends in a newline, so the result can be joined to further script text; n = 0 gives
    // an empty string.
    std::string taps(const std::string& path, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "press " + path + "\n";
        return s;
    }
};

TEST(Level6Zoom, EachHotspotZoomsToItsFactorCentredOnItsPoint) {
    struct Case {
        int hotspot;
        const char* setup;  // flags set before the press
        double factor;
    };
    // The pairs of rows pin down where a factor changes. Hotspot 5 drops from 9 to 8.5 once
    // matchWon is set. Hotspot 4 stays at 5 with three of its region flags and goes to 6 only with
    // the fourth.
    const Case cases[] = {
        {5, "", 9},
        {5, "matchWon", 8.5},
        {4, "", 5},
        {4, "region1Right region3Right region25Right", 5},
        {4, "region1Right region3Right region25Right region4Right", 6},
        {1, "", 7},
        {10, "", 4.5},
        {7, "", 4},
    };
    for (const Case& c : cases) {
        Game6 g;
        std::istringstream flags(c.setup);
        // flagNamed gives a pointer to the flag, so it is set directly. This has to come before
        // the press, since the factor under test depends on it.
        for (std::string f; flags >> f;) *g.l().flagNamed(f) = true;
        const std::string hit = "bgClip.hit" + std::to_string(c.hotspot);
        // Read before the zoom and taken as a point in the picture's own space. After the zoom,
        // localToGlobal tells where that same point has gone on the stage.
        const rt::Point point{g.at(hit)->x, g.at(hit)->y};
        // One millisecond short of the 1000 ms settle: the blocker stop_mc is still up and the
        // back button is not yet offered.
        g.play("press " + hit + "\nwait 999");
        EXPECT_FALSE(g.at("bgClip.vback_btn")->visible) << c.hotspot << " " << c.setup;
        EXPECT_TRUE(g.at("bgClip.stop_mc")->visible);
        g.play("wait 1\nframes 2");
        EXPECT_TRUE(g.at("bgClip.vback_btn")->visible);
        EXPECT_FALSE(g.at("bgClip.stop_mc")->visible);
        EXPECT_DOUBLE_EQ(g.picture()->scaleX, c.factor) << c.hotspot << " " << c.setup;
        const rt::Point centre = g.picture()->localToGlobal(point);
        // 573.5 is half the stage width of 1147. The small tolerance allows for rounding when the
        // point is scaled and moved.
        EXPECT_NEAR(centre.x, 573.5, 1e-9);
        EXPECT_NEAR(centre.y, 329.5, 1e-9);
        // Back out: the hotspots only once the half second is over.
        g.play("press bgClip.vback_btn\nwait 480");
        EXPECT_FALSE(g.hotspotsShown());
        // 480 + 40 = 520 ms, so the two checks stand on either side of the half second.
        g.play("wait 40");
        EXPECT_TRUE(g.hotspotsShown());
        // The picture must return to exactly its resting scale and place, or the next zoom would
        // start from a shifted room.
        EXPECT_DOUBLE_EQ(g.picture()->scaleX, 1);
        EXPECT_DOUBLE_EQ(g.picture()->x, 0);
    }
}

TEST(Level6Zoom, HotspotsSetTheirGates) {
    Game6 g;
    // Pairs of hotspot number and index into gap, which do not match in general: hotspot 4 raises
    // gap[77] and hotspot 10 raises gap[4]. Testing that the gate is down first proves that the
    // visit raised it. The 600 ms wait lets the zoom-out finish before the next hotspot is
    // pressed.
    for (auto [k, flag] : {std::pair{1, 1}, {4, 77}, {10, 4}}) {
        EXPECT_FALSE(g.l().gap[static_cast<std::size_t>(flag)]);
        g.play("press bgClip.hit" + std::to_string(k) + "\nwait 1000\npress bgClip.vback_btn\nwait 600");
        EXPECT_TRUE(g.l().gap[static_cast<std::size_t>(flag)]) << "hotspot " << k;
    }
}

TEST(Level6Zoom, LeavingForAHatchMidZoomLeavesNoSettleBehind) {
    Game6 g;
    // The first zoom runs its full second, so the token left in pctok must no longer be active.
    // That gives the contrast for the second zoom, which is caught while still pending.
    g.play("press bgClip.hit2\nwait 1000");
    const auto pending = g.l().pctok;
    EXPECT_FALSE(g.rt.scheduler.active(pending));  // settled
    // The exit's zoom-out cancels a settle still pending: stop_mc stays up.
    g.play("press bgClip.vback_btn\nwait 600\npress bgClip.hit7");
    const auto settle = g.l().pctok;
    EXPECT_TRUE(g.rt.scheduler.active(settle));
    // Called directly because the back button is not yet visible at this moment, so a script press
    // could not stand in for it.
    g.l().backar();
    EXPECT_FALSE(g.rt.scheduler.active(settle));
    // 1200 ms is past the moment the cancelled settle was due. Had it survived, it would have
    // shown vback_btn and taken stop_mc away.
    g.play("wait 1200");
    EXPECT_TRUE(g.at("bgClip.stop_mc")->visible);
    EXPECT_FALSE(g.at("bgClip.vback_btn")->visible);
}

TEST(Level6Locks, Panel8OpenedInsideArt2sDelayClosesWithoutItsItem) {
    Game6 g;
    g.give(8);
    g.l().flag("letterRead") = true;
    // The lock wants 5, 9, 8 and 4 taps. Only 3 go to s4 here, so that the solving tap can be sent
    // by itself and its delay timed.
    g.play("press bgClip.hit2\nwait 1000\ntap bgClip.baseImage.tab2.kkk2\nwait 20\n" + g.taps("bgClip.art2.s1", 5) +
           g.taps("bgClip.art2.s2", 9) + g.taps("bgClip.art2.s3", 8) + g.taps("bgClip.art2.s4", 3));
    // The solving tap, then item 8's panel within the 100 ms.
    g.play("press bgClip.art2.s4\nwait 50\npress bgClip.storagedevice.stobj8");
    // 50 ms have gone by, so the panel is open while the lock's effect is still waiting.
    EXPECT_TRUE(g.l().panelvar1);
    // 50 + 60 = 110 ms, just past the 100 ms delay, so the effect has now run beneath the open
    // panel.
    g.play("wait 60");
    EXPECT_TRUE(g.l().flag("hatch2Open"));
    EXPECT_TRUE(g.l().fr[2]);
    // The effect uses up item 8 even though its panel is on screen; closing must therefore cope
    // with an item that has left the bar.
    EXPECT_FALSE(g.l().holdsSlot(8));
    EXPECT_EQ(g.l().currentLabel(), "bg1");
    // The room's start of play leaves the open panel's cover and blocker up.
    EXPECT_TRUE(g.at("ophide")->visible);
    EXPECT_TRUE(g.at("bgClip.panel_stop_mc")->visible);
    g.play("wait 500\ntap bgClip.panel8.close8\nwait 500");
    // Closing has to clear the panel state and lift both covers, yet must not bring back the icon
    // of the used item.
    EXPECT_FALSE(g.l().panelvar1);
    EXPECT_FALSE(g.at("bgClip.storagedevice.stobj8")->visible);
    EXPECT_FALSE(g.at("ophide")->visible);
    EXPECT_FALSE(g.at("bgClip.panel_stop_mc")->visible);
    // Back in the room the tab stands open.
    EXPECT_EQ(dynamic_cast<rt::Clip*>(g.at("bgClip.baseImage.tab2"))->currentFrame(), 2);
}

TEST(Level6Locks, Art1SolvedAsThePlayerLeavesOpensTheTabWhereItStands) {
    Game6 g;
    g.l().flag("cardSeen") = true;
    // The solution is 1 tap on s1, 3 on s3 and 2 on s4. The second tap on s4 is held back so that
    // it can be followed at once by the way out.
    g.play("press bgClip.hit2\nwait 1000\ntap bgClip.baseImage.tab1.kkk1\nwait 20\npress bgClip.art1.s1\n" +
           g.taps("bgClip.art1.s3", 3) + "press bgClip.art1.s4\n");
    // The last tap and, before the effect, back to the room.
    g.play("press bgClip.art1.s4\npress bgClip.vback_btn1\nwait 20");
    // Only 20 ms have passed, so the player is on the way back to the room while the hatch is
    // still shut.
    EXPECT_FALSE(g.l().flag("hatch1Open"));
    g.play("wait 100");
    EXPECT_TRUE(g.l().flag("hatch1Open"));
    // The return to the room began before hatch1Open was set, so a tab drawn from the flags at
    // that time would still be shut. The late effect itself has to move the tab to frame 2.
    EXPECT_EQ(dynamic_cast<rt::Clip*>(g.at("bgClip.baseImage.tab1"))->currentFrame(), 2);
}

TEST(Level6MatchGame, ItsTimersGoWithItAcrossAHatchVisit) {
    Game6 g;
    g.play("wait 5000");
    auto* game = dynamic_cast<l6::art4*>(g.at("bgClip.baseImage.art4"));
    ASSERT_TRUE(game);
    // Twelve tiles and the sample, with one beat timer apiece.
    EXPECT_EQ(game->beats(), 13u);
    // Counts the timers of the whole game, not only those of the match game. An equal count later
    // rules out both a leak and a loss: if the old beats had stayed, it would be 13 higher.
    const std::size_t before = g.rt.scheduler.pendingTimers();
    g.play("press bgClip.hit2\nwait 1000\ntap bgClip.baseImage.tab1.kkk1\nwait 20\npress bgClip.vback_btn1\nwait 200");
    // The old game's thirteen beats went with it; the new one has its own.
    EXPECT_EQ(g.rt.scheduler.pendingTimers(), before);
    // Long enough for the new beats to go round, which shows that they renew themselves without
    // piling up. The game pointer above belongs to the room before the visit and must not be used
    // from here on.
    g.play("wait 7000");
    EXPECT_EQ(g.rt.scheduler.pendingTimers(), before);
}

TEST(Level6MatchGame, CatchesFreezeAndCompletionClearsEveryBeat) {
    Game6 g;
    auto* game = dynamic_cast<l6::art4*>(g.at("bgClip.baseImage.art4"));
    ASSERT_TRUE(game);
    // Item 9 is what winning uses up, so it must be in the bar for the last checks to mean
    // anything.
    g.give(9);
    g.play("press bgClip.hit5\nwait 1000");
    // Catch by the rule of the game: the tile showing the sample's value.
    auto frameOf = [&](const std::string& p) { return dynamic_cast<rt::Clip*>(g.at(p))->currentFrame(); };
    const std::string base = "bgClip.baseImage.art4.";
    // The limit stops the search after 200 rounds, or 600 seconds of game time at most. If matches
    // never come, the test fails at the count below rather than running for ever.
    for (int beat = 0; beat < 200 && game->cnt < 12; ++beat) {
        for (int k = 1; k <= 12; ++k) {
            const std::string tile = base + "s" + std::to_string(k);
            // Tile and sample match when they stand on the same frame. Frozen tiles are skipped
            // because they can keep a matching frame but no longer count.
            if (!game->frozen(k) && frameOf(tile) == frameOf(base + "store")) {
                const int caught = game->cnt;
                g.play("press " + tile);
                EXPECT_EQ(game->cnt, caught + 1);
                EXPECT_TRUE(game->frozen(k));
                // The same tile again until the next beat: glows, counts nothing.
                g.play("press " + tile);
                // The break after this allows one catch per round, since the sample has to change
                // before another tile can match.
                EXPECT_EQ(game->cnt, caught + 1);
                break;
            }
        }
        // No wait follows the twelfth catch, so the state checked below is the one that catch left
        // behind.
        if (game->cnt < 12) g.play("wait 3000");
    }
    ASSERT_EQ(game->cnt, 12);
    // Every value caught without its gate: the tiles are frozen, the sample's
    // beat finds nothing to show and it rests; nothing opens.
    EXPECT_FALSE(g.l().flag("matchWon"));
    // 13 - 12 = 1: the caught tiles have given up their timers.
    EXPECT_EQ(game->beats(), 1u);
    const int sample = frameOf(base + "store");
    g.play("wait 6000");
    EXPECT_EQ(frameOf(base + "store"), sample);
    // With the gate now open, a press on a tile that is already frozen is enough to win; the
    // twelve catches need not be repeated.
    g.l().flag("matchClueRead") = true;
    g.play("press " + base + "s1");
    EXPECT_TRUE(g.l().flag("matchWon"));
    EXPECT_FALSE(g.l().holdsSlot(9));
    EXPECT_EQ(frameOf("bgClip.baseImage.cupp"), 2);
    EXPECT_EQ(game->beats(), 0u);
}

// The painting: the four right paints with the miniature seen; each target as
// the last one solves it 300 ms later and leaves no paint icon behind.
TEST(Level6Painting, TheLastRightPaintSolvesItAndLeavesNoGhostPaint) {
    // Target first, then the paint that is right for it. Taking each pair as the last one shows
    // that the solution does not depend on the order of painting.
    const std::pair<int, int> right[] = {{15, 29}, {16, 26}, {17, 28}, {18, 27}};
    for (const auto& [lastTarget, lastPaint] : right) {
        Game6 g;
        // Items 19 and 26 to 29 must be gone after the solution. Item 3 has no part in it and must
        // stay, which shows that the clearing does not sweep the whole bar.
        for (int n : {19, 26, 27, 28, 29, 3}) g.give(n);
        g.l().flag("paintingClueRead") = true;
        g.play("press bgClip.hit4\nwait 1000");
        for (const auto& [target, paint] : right) {
            // The pair under test is left out here, so three right paints are in place and photo1
            // must still stand on frame 1.
            if (target == lastTarget) continue;
            g.play("press bgClip.storagedevice.stobj" + std::to_string(paint) + "\npress bgClip.baseImage.hitstobj" +
                   std::to_string(target) + "\nwait 300");
        }
        EXPECT_EQ(dynamic_cast<rt::Clip*>(g.at("bgClip.baseImage.photo1"))->currentFrame(), 1);
        // 299 ms, then 1 more: the solution must come at 300 ms and no sooner.
        g.play("press bgClip.storagedevice.stobj" + std::to_string(lastPaint) + "\npress bgClip.baseImage.hitstobj" +
               std::to_string(lastTarget) + "\nwait 299");
        EXPECT_FALSE(g.l().fr[10]) << "last target " << lastTarget;
        g.play("wait 1");
        EXPECT_TRUE(g.l().fr[10]) << "last target " << lastTarget;
        EXPECT_EQ(dynamic_cast<rt::Clip*>(g.at("bgClip.baseImage.photo1"))->currentFrame(), 2);
        for (int n : {19, 26, 27, 28, 29}) {
            EXPECT_FALSE(g.at("bgClip.storagedevice.stobj" + std::to_string(n))->visible) << n << " after " << lastTarget;
            EXPECT_FALSE(g.l().holdsSlot(n)) << n;
        }
        EXPECT_TRUE(g.l().holdsSlot(3));
        EXPECT_TRUE(g.at("bgClip.storagedevice.stobj3")->visible);
        EXPECT_FALSE(g.at("bgClip.stop_mc")->visible);
    }
}

TEST(Level6Painting, AWrongPaintClearsTheRightOneAndPaintsAreNeverUsedUp) {
    Game6 g;
    for (int n : {26, 27}) g.give(n);
    // Paint 26 is the right one for target 16, so it sets region3Right; paint 27 belongs to target
    // 18 and is wrong here.
    g.play("press bgClip.hit4\nwait 1000\npress bgClip.storagedevice.stobj26\npress bgClip.baseImage.hitstobj16\nwait 300");
    EXPECT_TRUE(g.l().flag("region3Right"));
    g.play("press bgClip.storagedevice.stobj27\npress bgClip.baseImage.hitstobj16");
    // During the 300 ms of painting only the paint in use is missing from the bar. Paint 26, used
    // before it, is already back.
    EXPECT_FALSE(g.at("bgClip.storagedevice.stobj27")->visible);
    EXPECT_TRUE(g.at("bgClip.storagedevice.stobj26")->visible);
    g.play("wait 300");
    EXPECT_FALSE(g.l().flag("region3Right"));
    EXPECT_TRUE(g.l().use[20]);
    // The region keeps the wrong colour: s3 stands on frame 5 although region3Right has been
    // cleared.
    EXPECT_EQ(dynamic_cast<rt::Clip*>(g.at("bgClip.baseImage.photo1.s3"))->currentFrame(), 5);
    EXPECT_TRUE(g.at("bgClip.storagedevice.stobj27")->visible);
    EXPECT_TRUE(g.l().holdsSlot(26) && g.l().holdsSlot(27));
}

// art5's counts: the level keeps which button stands at its count, the widget
// its presses; a rebuilt widget counts afresh and an overshoot clears.
TEST(Level6Art5, CountsAcrossARebuildAndAnOvershoot) {
    struct Press {
        int button;
        int times;
        bool rebuildFirst;
        int ppcout;  // the level's flag for that button afterwards
    };
    // Buttons 1, 2 and 3 want 6 presses and button 4 wants 4. One press too many clears the flag
    // and starts from zero, so button 4 is right again after 4 more. In the last row 5 presses are
    // lost in the rebuild and 6 new ones are right. Had the 5 been kept, the second new press
    // would have cleared the count and the row would end at 0.
    const std::vector<std::vector<Press>> cases = {
        {{1, 6, false, 1}, {1, 1, true, 1}, {1, 6, false, 0}},
        {{4, 4, false, 1}, {4, 1, false, 0}, {4, 4, false, 1}},
        {{2, 7, false, 0}, {2, 6, false, 1}},
        {{3, 5, false, 0}, {3, 6, true, 1}},
    };
    for (const auto& steps : cases) {
        Game6 g;
        g.give(10);
        g.play("press bgClip.storagedevice.stobj10\nwait 500\ntap bgClip.panel10.obj10.pkm\nwait 300");
        for (const Press& p : steps) {
            // Closing the panel and opening it again builds a new art5. The last wait stops at 299
            // ms, one short of the moment when the buttons start to count.
            if (p.rebuildFirst)
                g.play("tap bgClip.panel10.close10\nwait 500\npress bgClip.storagedevice.stobj10\nwait 500\n"
                       "tap bgClip.panel10.obj10.pkm\nwait 299");
            if (p.rebuildFirst) {
                // Not armed yet: a press is lost.
                g.play("press bgClip.panel10.obj10.art5.s" + std::to_string(p.button));
                // Now the buttons count. Had the early press counted too, button 3 would reach 7
                // instead of 6 and its flag would be 0.
                g.play("wait 1");
            }
            g.play(g.taps("bgClip.panel10.obj10.art5.s" + std::to_string(p.button), p.times));
            EXPECT_EQ(g.l().ppcout[static_cast<std::size_t>(p.button)], p.ppcout)
                << "button " << p.button << " x" << p.times;
        }
        // Each row works on a single button, so the four counts are never right together.
        EXPECT_FALSE(g.l().flag("countsRight"));
    }
}

TEST(Level6Art5, SolvedOnlyWithItsGateAndShowsTheBoxOpenOnTheIcon) {
    Game6 g;
    g.give(10);
    // All four counts are right after this, 6, 6, 6 and 4, and still nothing may be solved while
    // the gate is down.
    g.play("press bgClip.storagedevice.stobj10\nwait 500\ntap bgClip.panel10.obj10.pkm\nwait 300\n" +
           g.taps("bgClip.panel10.obj10.art5.s1", 6) + g.taps("bgClip.panel10.obj10.art5.s2", 6) +
           g.taps("bgClip.panel10.obj10.art5.s3", 6) + g.taps("bgClip.panel10.obj10.art5.s4", 4) + "wait 300");
    EXPECT_FALSE(g.l().flag("countsRight"));  // gap4 not seen
    g.l().flag("chalkboardSeen") = true;
    // The next press overshoots; four more bring it back and solve.
    g.play(g.taps("bgClip.panel10.obj10.art5.s4", 5) + "wait 199");
    // The solution comes 200 ms after the last press, so at 199 ms the flag must still be down.
    EXPECT_FALSE(g.l().flag("countsRight"));
    g.play("wait 1");
    EXPECT_TRUE(g.l().flag("countsRight"));
    EXPECT_EQ(dynamic_cast<rt::Clip*>(g.at("bgClip.panel10.obj10"))->currentFrame(), 2);
    EXPECT_EQ(g.l().stobj(10)->currentFrame(), 2);  // sent to 3, which passes to 2
}

// Item 21 on the door, then the options: through the button (covered from the
// door's frame 2 on) or reached all the same and level select chosen.
TEST(Level6Exit, LeftThroughTheOptionsTheLevelNeverEnds) {
    struct Case {
        double at;      // ms after item 21 is used
        bool direct;    // the options panel opened by code, as if reachable
        bool ends;
    };
    // By the button, the level ends at both times because the cover keeps the press from the
    // options. Opened by code, level select takes the player out, and the ending still under way
    // must not come through later.
    for (const Case& c : {Case{100, false, true}, Case{1200, false, true}, Case{100, true, false}, Case{1300, true, false}}) {
        Game6 g;
        g.give(21);
        g.play("press bgClip.hit7\nwait 1000\npress bgClip.storagedevice.stobj21\npress bgClip.baseImage.hitstobj3\nwait " +
               std::to_string(c.at));
        EXPECT_TRUE(g.at("ophide")->visible);
        auto* main = shell::Mainclass::instance();
        if (c.direct) {
            // Calling the shell's own functions goes past ophide, which would stop a scripted
            // press.
            main->optionsFunc();
            main->optionsLevSel();
        } else {
            g.play("press options");
        }
        // Long enough for the exit to reach its end screen, so its absence means it was stopped
        // and not just slow.
        g.play("wait 3000");
        const std::string screen = main->currentLabel();
        EXPECT_EQ(screen == "escapepage", c.ends) << c.at << (c.direct ? " direct" : " button") << ": " << screen;
        auto& store = g.fakes.stores.open("Tarrowen");
        // Screen, stored score and selectCnt have to agree. An abandoned level must write no score
        // and must leave selectCnt at 6 instead of 7.
        EXPECT_EQ(store.has("gameScore6"), c.ends) << c.at;
        EXPECT_EQ(main->selectCnt, c.ends ? 7 : 6) << c.at;
    }
}

TEST(Level6Exit, TheRestoreShowsAnOpenedDoorAtRest) {
    Game6 g;
    g.l().flag("doorOpened") = true;
    // Going into a hatch and back makes the level build its room again, this time from the flags.
    // Setting a flag by itself does not redraw what is already on the stage.
    g.play("press bgClip.hit2\nwait 1000\ntap bgClip.baseImage.tab1.kkk1\nwait 20\npress bgClip.vback_btn1\nwait 20");
    EXPECT_EQ(dynamic_cast<rt::Clip*>(g.at("bgClip.baseImage.door"))->currentFrame(), 6);
    // The door's drop target must be gone, or an item could be used on a door that already stands
    // open.
    EXPECT_FALSE(g.at("bgClip.baseImage.hitstobj3")->visible);
    // The rebuilt door is shown at rest and must not play the exit: two seconds later the game is
    // still in the level.
    g.play("wait 2000");
    EXPECT_EQ(shell::Mainclass::instance()->currentLabel(), "addlevel");
}

}  // namespace

TEST(Level6Zoom, EachClueAndPickUpShowsWholeAboveTheBar) {
    constexpr double kBarTop = 569;
    struct Case {
        int hotspot;
        const char* flags;
        // The flags are set after the room was built, so the clips are moved by hand to the frames
        // those flags stand for. With lampLit, for instance, table1 goes to 10 and light to 5.
        std::vector<std::pair<const char*, int>> frames;  // clips of the picture sent to a frame first
        std::vector<const char*> whole;                  // children of the picture
        std::vector<rt::Rect> drawn;                     // parts of the room picture, in its own space
    };
    const Case cases[] = {
        {3, "lampLit", {{"table1", 10}, {"light", 5}}, {"table1"}, {}},
        {4, "", {}, {"photo1"}, {rt::Rect::of(722, 78, 156, 106)}},
        {5, "", {}, {"art4", "cupp"}, {rt::Rect::of(940.4, 219.4, 123.2, 61.2)}},
        {5, "matchWon", {{"cupp", 2}}, {"art4", "cupp", "cupp.thing10"}, {rt::Rect::of(940.4, 219.4, 123.2, 61.2)}},
        {15, "", {}, {"thing20"}, {rt::Rect::of(140, 180, 90, 80)}},
        {13, "", {}, {"thing4"}, {}},
        {16, "", {}, {}, {rt::Rect::of(80, 414, 70, 76)}},
    };
    for (const Case& c : cases) {
        Game6 g;
        std::istringstream flags(c.flags);
        for (std::string f; flags >> f;) *g.l().flagNamed(f) = true;
        for (const auto& [clip, f] : c.frames)
            dynamic_cast<rt::Clip*>(g.at(std::string("bgClip.baseImage.") + clip))->gotoAndStop(f);
        // 100 ms past the settle, so the boxes are measured with the picture at rest.
        g.play("press bgClip.hit" + std::to_string(c.hotspot) + "\nwait 1100");
        std::vector<std::pair<std::string, rt::Rect>> boxes;
        for (const char* p : c.whole) {
            auto* o = g.at(std::string("bgClip.baseImage.") + p);
            ASSERT_NE(o, nullptr) << p;
            boxes.emplace_back(p, o->stageBounds());
        }
        for (const rt::Rect& r : c.drawn) {
            // Parts drawn into the room have no object to ask for bounds, so two opposite corners
            // are mapped instead. The rectangle at 722, 78 of size 156 by 106 goes through as 722,
            // 78 and 878, 184. That holds as long as the picture is only scaled and moved, not
            // turned.
            const rt::Point a = g.picture()->localToGlobal({r.x, r.y});
            const rt::Point b = g.picture()->localToGlobal({r.right(), r.bottom()});
            boxes.emplace_back("the room's drawing", rt::Rect::of(a.x, a.y, b.x - a.x, b.y - a.y));
        }
        // A box may touch the edges of the area, 1147 wide and 569 high, but not cross them.
        for (const auto& [name, b] : boxes)
            EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.right() <= 1147 && b.bottom() <= kBarTop)
                << "hit" << c.hotspot << " " << c.flags << ": " << name << " at " << b.x << ", " << b.y << " to "
                << b.right() << ", " << b.bottom();
        if (c.hotspot == 3) {
            // The fourth die stands clear of the door's frame.
            const rt::Point frame = g.picture()->localToGlobal({547, 300});
            // Only x matters here: the right edge of table1 may reach the picture's x = 547 but
            // not pass it.
            EXPECT_LE(g.at("bgClip.baseImage.table1")->stageBounds().right(), frame.x);
        }
    }
}

TEST(Level6Zoom, NoHotspotLiesUnderTheBackButtonsPlace) {
    Game6 g;
    // Measured in the room before any zoom, with both rectangles in stage space, so they can be
    // compared directly.
    const rt::Rect back = g.at("bgClip.vback_btn")->stageBounds();
    for (int k = 1; k <= 16; ++k) {
        const rt::Rect b = g.at("bgClip.hit" + std::to_string(k))->stageBounds();
        EXPECT_FALSE(b.intersects(back)) << "hit" << k;
    }
}

TEST(Level6Icons, TheTinsIconShowsOnlyTheItemsStillInside) {
    Game6 g;
    g.give(10);
    g.l().flag("countsRight") = true;
    g.play("press bgClip.storagedevice.stobj10\nwait 600");
    // countsRight was set by hand, so the box in the panel is also sent to its open frame by hand;
    // the things pressed next are reached there.
    dynamic_cast<rt::Clip*>(g.at("bgClip.panel10.obj10"))->gotoAndStop(2);
    g.play("press bgClip.panel10.obj10.thing11\npress bgClip.panel10.obj10.thing14\ntap bgClip.panel10.close10\nwait 600");
    auto shown = [&g](int n) { return g.at("bgClip.storagedevice.stobj10.thing" + std::to_string(n))->visible; };
    EXPECT_EQ(dynamic_cast<rt::Clip*>(g.at("bgClip.storagedevice.stobj10"))->currentFrame(), 2);
    // Eight things lie inside and two were taken, so exactly 12, 13, 15, 16, 17 and 18 may show.
    for (int n = 11; n <= 18; ++n) EXPECT_EQ(shown(n), n != 11 && n != 14) << n;
    // A later pick-up: its copy goes at once.
    g.play("press bgClip.storagedevice.stobj10\nwait 600\npress bgClip.panel10.obj10.thing12");
    // The panel is still open here, so the icon must follow the pick-up itself and not wait for
    // the panel to close.
    EXPECT_FALSE(shown(12));
    EXPECT_TRUE(shown(13));
}

TEST(Level6Room, RebuiltAfterAHatchEveryObjectShowsWhatItsFlagsSay) {
    struct Shows {
        const char* path;
        int frame;  // 0: not tested
        bool visible;
    };
    struct Case {
        const char* flags;
        std::vector<Shows> shows;
    };
    // The first row is the untouched room, against which the others are read. The slot2Filled row
    // shows that a filled slot hides its own target only: hitstobj9 goes, hitstobj8 stays and the
    // box remains shut. In the th9 row the box is open but its item has already been taken.
    const Case cases[] = {
        {"", {{"tab1", 1, true}, {"light", 1, true}, {"table1", 1, true}, {"gbox", 1, true}, {"cupp", 1, true},
              {"boxx", 1, true}, {"photo1", 1, true}, {"hitstobj1", 0, true}, {"hitstobj8", 0, true},
              {"hitstobj15", 0, true}, {"thing20", 0, true}}},
        {"hatch1Open hatch2Open", {{"tab1", 2, true}, {"tab2", 2, true}, {"tab1.thing1", 0, true}}},
        {"lampLit", {{"light", 5, true}, {"table1", 10, true}, {"hitstobj1", 0, false}}},
        {"boxLockOpen matchWon th9", {{"gbox", 2, true}, {"gbox.thing9", 0, false}, {"cupp", 2, true}, {"cupp.thing10", 0, true}}},
        {"slot2Filled", {{"hitstobj8", 0, true}, {"hitstobj9", 0, false}, {"boxx", 1, true}}},
        {"gemBoxOpened", {{"boxx", 2, true}, {"boxx.thing19", 0, true}}},
        {"paintingDone lockerOpen", {{"photo1", 2, true}, {"photo1.locker", 2, true}, {"hitstobj15", 0, false},
                                     {"hitstobj18", 0, false}}},
        {"th20 th4", {{"thing20", 0, false}, {"thing4", 0, false}, {"thing2", 0, true}}},
    };
    for (const Case& c : cases) {
        Game6 g;
        std::istringstream flags(c.flags);
        for (std::string f; flags >> f;) *g.l().flagNamed(f) = true;
        g.play("press bgClip.hit2\nwait 1000\ntap bgClip.baseImage.tab1.kkk1\nwait 20\npress bgClip.vback_btn1\nwait 20");
        // Stops here if the room is not back, since the paths below would then be looked up in the
        // wrong place.
        ASSERT_EQ(g.l().currentLabel(), "bg1");
        for (const Shows& s : c.shows) {
            rt::DisplayObject* o = g.at(std::string("bgClip.baseImage.") + s.path);
            ASSERT_NE(o, nullptr) << c.flags << ": " << s.path;
            EXPECT_EQ(o->visible, s.visible) << c.flags << ": " << s.path;
            if (s.frame) {
                EXPECT_EQ(o->asClip()->currentFrame(), s.frame) << c.flags << ": " << s.path;
            }
        }
    }
    // The box's slots show the gems the level put in them.
    Game6 g;
    // Slots count from 1, so entry 0 is only a filler. The value is the frame to show: s1 must
    // stand on 3, s2 on 1 and s3 on 4.
    g.l().pyvar = {0, 3, 1, 4};
    g.play("press bgClip.hit2\nwait 1000\ntap bgClip.baseImage.tab1.kkk1\nwait 20\npress bgClip.vback_btn1\nwait 20");
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(dynamic_cast<rt::Clip*>(g.at("bgClip.baseImage.boxx.s" + std::to_string(k)))->currentFrame(),
                  g.l().pyvar[static_cast<std::size_t>(k)]);
}
