/*
 * Plays the shell through driver commands on simulated time and fake services, from the preloader
 * through level choice, clocks and music to quitting. Commands act on the screen that is current,
 * so most tests first call start() and toHome() and then press their way onward. Where service
 * calls matter, calls() is used beforehand to empty the log, so that only what follows is checked.
 */
#include <gtest/gtest.h>

#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "shell/PreloaderClass.h"
#include "shell/QuitDialog.h"
#include "tests/shell/ShellFixture.h"
#include "tests/LevelSelect.h"

using Shell = ShellFixture;

TEST_F(Shell, PreloaderWaitsForAStalledLoad) {
    start();
    auto pre = main->child<shell::PreloaderClass>("preloader");
    ASSERT_TRUE(pre);
    pre->bytesTotal = 200;
    pre->bytesLoaded = 99;  // 49.5 % rounds to 50
    // Neither frames nor time may carry a stalled load onward: the clip must still be on frame 1.
    play("frames 300\nwait 3000\n");
    EXPECT_EQ(pre->loadedval, 50);
    EXPECT_EQ(main->currentFrame(), 1);
    pre->bytesLoaded = 200;
    // With the load complete, the flag turns on the 50th frame and not before, which fits a shown
    // value that climbs from 50 to 100 by one a frame.
    play("frames 49\n");
    EXPECT_FALSE(pre->loadingVar);
    play("frames 1\n");
    EXPECT_TRUE(pre->loadingVar);
    EXPECT_EQ(rt.scheduler.pendingTimers(), 1u);  // the hand-over, scheduled once
    // Further frames at the full value must not schedule a second hand-over.
    play("frames 30\n");
    EXPECT_EQ(rt.scheduler.pendingTimers(), 1u);
    play("wait 1000\nframes 1\nexpect screen playPage\n");
}

namespace {
// A level that notes what the shell held when its first frame ran.
struct NotingLevel : rt::Clip {
    NotingLevel() {
        // Noted inside the script because the order matters: bgClip must be set and the level
        // added to the stage before frame 1 runs. Looked at later, both would hold in either
        // order.
        addFrameScript(1, [this] {
            auto& m = shell::mainclass();
            sawItself = m.bgClip.get() == this;
            wasOnStage = this->onStage();
        });
    }
    bool sawItself = false, wasOnStage = false;
};
}  // namespace

// Level 3 is a class of the test's own.
struct Host : ShellFixture {
    // The 3 makes registerTestLevels skip level3, which leaves that name free for this class.
    Host() : ShellFixture(3, [](rt::ClassRegistry& c) { c.add<NotingLevel>("level3"); }) {}
};

TEST_F(Host, NamesTheLevelBeforeItsFirstFrame) {
    start();
    // Before a level is chosen bgClip is an empty clip, not null. It stays in place until the
    // level arrives, 10 ms after the press.
    auto empty = main->bgClip;
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->numChildren(), 0);
    toHome();
    play("press play_btn\n");
    play(levelselect::pageTo(rt, 3) + "press coml.comlevel.levl3\nwait 9\n");
    EXPECT_EQ(main->bgClip, empty);
    play("wait 1\n");
    auto level = std::dynamic_pointer_cast<NotingLevel>(main->bgClip);
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->sawItself);
    EXPECT_TRUE(level->wasOnStage);
    EXPECT_EQ(level->parent(), main->getChildByName("cont_mc").get());
    // Leaving the play screen discards it; bgClip still names it.
    play("tap options\nwait 520\ntap optionsPanel.levelSelectBtn\n");
    // bgClip shares ownership and so keeps a discarded level alive. That it is set does not mean
    // that a level is showing.
    EXPECT_FALSE(level->onStage());
    EXPECT_EQ(main->bgClip, level);
    EXPECT_EQ(main->lev, 3);
}

// The idle advert's untouched count stands while a show said to play is
// watched: on the stage, shown, and a third of the stage wide or more.
TEST_F(Shell, TheIdleCountStandsOnlyWhileAShowIsWatched) {
    start();
    toHome();
    play("press play_btn\n");
    struct Case {
        const char* what;
        // The show is passed by reference so that the last case can drop the test's own pointer as
        // well as the holder's.
        std::function<void(std::shared_ptr<rt::Clip>&, rt::Clip& holder)> then;
        bool counts;
    } cases[] = {
        {"watched", [](auto&, auto&) {}, false},
        {"said to end", [this](auto& show, auto&) { main->showPlaying(show, false); }, true},
        {"hidden", [](auto& show, auto&) { show->visible = false; }, true},
        {"inside something hidden", [](auto&, auto& holder) { holder.visible = false; }, true},
        {"seen small", [](auto& show, auto&) { show->scaleX = show->scaleY = 0.5; }, true},
        {"off the stage", [](auto&, auto& holder) { holder.removeChild(holder.getChildAt(0).get()); }, true},
        {"gone", [](auto& show, auto& holder) {
             holder.removeChild(show.get());
             show.reset();
         }, true},
    };
    for (const Case& c : cases) {
        auto holder = std::make_shared<rt::Clip>();
        auto show = std::make_shared<rt::Clip>();
        auto picture = std::make_shared<rt::Shape>();
        rt::ShapePrimitive p;
        p.w = 600;
        p.h = 400;
        p.fill = rt::Paint{0x336699, 1};
        picture->addPrimitive(p);
        show->addChild(picture);
        holder->addChild(show);
        main->addChild(holder);
        main->showPlaying(show, true);
        c.then(show, *holder);
        // The count goes up once a second, so 5000 ms adds 5 when nothing is watched and 0 when
        // the show holds it.
        const int before = main->adCnt;
        play("wait 5000\n");
        EXPECT_EQ(main->adCnt - before, c.counts ? 5 : 0) << c.what;
        // Ends the show and clears the count, so that no case inherits a playing show or a total
        // from the one before.
        if (show) main->showPlaying(show, false);
        main->removeChild(holder.get());
        main->adCnt = 0;
    }
}

TEST_F(Shell, StartClockOffThePlayScreenStartsNothing) {
    // A level left before its start of play may still run it: its timer keeps it alive.
    start();
    toHome();
    play("press play_btn\n");
    // The play button leads to the level choice, where no level is on show, so the call must leave
    // no interval behind.
    main->startClock(3);
    EXPECT_FALSE(rt.scheduler.active(main->tId[3]));
    play("wait 5000\n");
    EXPECT_EQ(main->timeCount[3], 0);
}

TEST_F(Shell, StartClockReplacesTheRunningInterval) {
    start();
    toHome();
    play("press play_btn\n");
    play(levelselect::pageTo(rt, 5) + "press coml.comlevel.levl5\nwait 10\n");
    // The level's own first frame has already started this clock, and two more starts follow. If
    // an earlier interval kept running, 10 seconds would count as 20 or more.
    main->startClock(5);
    const int first = main->tId[5];
    main->startClock(5);
    EXPECT_FALSE(rt.scheduler.active(first));
    play("wait 10000\n");
    EXPECT_EQ(main->timeCount[5], 10);
    // 5000000 / 10 s = 500000. Scoring also stops the interval, so the next 10 seconds leave the
    // count at 10.
    main->scoreFunc(5);
    EXPECT_EQ(main->gameScore[5], 500000);
    play("wait 10000\n");
    EXPECT_EQ(main->timeCount[5], 10);
    main->scoreFunc(6);  // never started: 0 seconds score 0
    EXPECT_EQ(main->gameScore[6], 0);
}

TEST_F(Shell, MusicNeverPlaysTwice) {
    start();
    toHome();
    calls();
    // Music already plays on the home screen. Both calls must notice that and send no second play
    // to the service.
    main->startMusicLoop();
    main->onActivate();  // an activation without a deactivation first
    EXPECT_EQ(count(calls(), "music play"), 0);
    EXPECT_TRUE(fakes.music.playing());
}

TEST_F(Shell, QuitStopsTheSoundThenEnds) {
    start();
    toHome();
    calls();
    play("key back\npress gamesClose_mc.yes_btn\n");
    std::vector<std::string> seen = calls();
    ASSERT_GE(seen.size(), 2u);
    // The stop must come right before the exit, and nothing may be sent to the services after it.
    EXPECT_EQ(seen[seen.size() - 2], "music stop");
    EXPECT_EQ(seen.back(), "device exit");
    EXPECT_TRUE(fakes.device.exited);
}

TEST_F(Shell, BackKeyIsConsumedOnEveryScreen) {
    start();
    // The steps build on each other: the preloader, the home screen, the level choice, then level
    // 1.
    for (const char* step : {"", "frames 100\nwait 1000\nframes 1\n", "press play_btn\n",
                             "press nextlevel\nwait 1100\npress nextlevel\nwait 1100\npress coml.comlevel.levl1\nwait 10\n"}) {
        play(step);
        EXPECT_TRUE(rt.stage->backKey()) << main->currentLabel();
        // Answers no and waits, so that the dialog opened by the back key is gone before the next
        // step presses anything.
        play("press gamesClose_mc.no_btn\nwait 720\n");
    }
}

TEST_F(Shell, LaunchNoticeOnlyOnArm) {
    // Each case needs a runtime of its own, because the device type has to be set before the shell
    // starts.
    for (bool arm : {false, true}) {
        rt::Runtime r;
        rt::FakeServices f;
        f.device.arm = arm;
        r.services = f.bundle();
        shell::registerClasses(r.classes);
        registerTestLevels(r.classes);
        r.library.load({TARROWEN_SOURCE_DIR "/shell/content"});
        r.start("Mainclass");
        r.scheduler.frames(101);
        r.scheduler.advance(1100);
        // Leaving and coming back must not log the launch a second time: the count stays 1 on ARM.
        r.stage->deactivate();
        r.stage->activate();
        auto log = f.log.take();
        EXPECT_EQ(std::count(log.begin(), log.end(), "rating launch"), arm ? 1 : 0) << arm;
    }
}

TEST_F(Shell, RatedVersionIsNotAskedAgain) {
    // Set before start(), so the shell finds the version already rated.
    fakes.rating.rated = true;
    start();
    toHome();
    main->gotoAndStop("scorepage");
    play("tap Rate_mc\n");
    // rfind with position 0 tests for a prefix, so the notice is caught whatever follows those
    // words.
    for (const auto& l : calls()) EXPECT_EQ(l.rfind("rating show", 0), std::string::npos) << l;
}
