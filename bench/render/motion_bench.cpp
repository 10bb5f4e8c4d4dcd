// The real game's screens drawn frame by frame, as the window draws them: the
// level strip paging, level 3's first close-up panel opening and closing, level
// 6's room left alone and its first zoom in and out, and the end screens (which the window benchmark
// cannot reach: level 7's shuffle is random there). Prints the mean and worst
// frame and the pixels drawn a frame, at the given size.
// Usage: motion_bench [WIDTH HEIGHT]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/render/Canvas.h"
#include "levels/Levels.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "tools/script/Driver.h"
#include "tools/script/Game.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Game {
    rt::Runtime runtime;
    rt::FakeServices fakes;
    std::ostringstream out, err;
    tool::Driver driver{runtime, fakes, out, err};
    app::Canvas canvas;
    const rt::DisplayObject* layers[1];

    Game(int w, int h) : canvas(w, h) {
        tool::startGame(runtime, fakes, levels::kLevels);
        tool::attachGameCommands(driver, runtime);
        layers[0] = runtime.stage.get();
    }
    // Plays script lines a frame at a time, each frame drawn; the drawing of
    // the frames after `from` is timed.
    void play(const std::string& script) {
        std::istringstream in(script);
        if (driver.run(in, "motion_bench") != 0) {
            std::fprintf(stderr, "motion_bench: %s%s", out.str().c_str(), err.str().c_str());
            std::exit(1);
        }
    }
    struct Figures {
        double worst = 0, total = 0, pixels = 0;
        int frames = 0;
    };
    Figures frames(int n) {
        Figures f;
        for (int i = 0; i < n; ++i) {
            play("frames 1\n");
            auto t0 = Clock::now();
            canvas.update(layers);
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            f.worst = std::max(f.worst, ms);
            f.total += ms;
            f.pixels += static_cast<double>(canvas.lastDrawn().area());
            ++f.frames;
        }
        return f;
    }
    void settle(int n) {
        for (int i = 0; i < n; ++i) {
            play("frames 1\n");
            canvas.update(layers);
        }
    }
};

void report(const char* what, int w, int h, const Game::Figures& f) {
    std::printf("%s at %d x %d: mean %.2f ms, worst %.2f ms a frame over %d frames; %.0f%% of the canvas drawn a frame\n",
                what, w, h, f.total / f.frames, f.worst, f.frames, 100 * f.pixels / f.frames / (double(w) * h));
}

Game::Figures add(Game::Figures a, const Game::Figures& b) {
    a.worst = std::max(a.worst, b.worst);
    a.total += b.total;
    a.pixels += b.pixels;
    a.frames += b.frames;
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    int w = argc > 2 ? std::atoi(argv[1]) : 1147, h = argc > 2 ? std::atoi(argv[2]) : 659;
    const std::string start = "frames 100\nwait 1020\nframes 1\npress play_btn\nrelease\n";
    {
        Game g(w, h);
        g.play(start);
        g.settle(70);
        // Two pages on and back: each press slides the strip for a second.
        Game::Figures f;
        for (const char* arrow : {"nextlevel", "nextlevel", "prevlevel", "prevlevel"}) {
            g.play(std::string("press ") + arrow + "\nrelease\n");
            f = add(f, g.frames(64));
        }
        report("level select paging", w, h, f);
    }
    {
        Game g(w, h);
        g.play(start + "wait 1020\npress nextlevel\nrelease\nwait 1020\npress nextlevel\nrelease\nwait 1020\n"
                       "press coml.comlevel.levl3\nrelease\nwait 1000\npress bgClip.hit5\nwait 500\n"
                       "press bgClip.thing1\nwait 500\npress bgClip.back_btn\nwait 500\n");
        g.settle(30);
        Game::Figures f;
        for (int i = 0; i < 3; ++i) {
            g.play("press bgClip.storagedevice.stobj1\nrelease\n");
            f = add(f, g.frames(45));
            g.play("tap bgClip.panel1_mc.close1_mc\n");
            f = add(f, g.frames(45));
        }
        report("level 3 panel opening and closing", w, h, f);
    }
    {
        Game g(w, h);
        g.play(start + "wait 1020\npress nextlevel\nrelease\nwait 1020\npress coml.comlevel.levl6\nrelease\nwait 1000\n");
        g.settle(30);
        // Nothing changes: what a still screen costs a frame (planning it).
        report("level 6's room, left alone", w, h, g.frames(300));
        Game::Figures f;
        for (int i = 0; i < 3; ++i) {
            g.play("press bgClip.hit1\nrelease\n");
            f = add(f, g.frames(60));
            g.play("press bgClip.vback_btn\nrelease\n");
            f = add(f, g.frames(45));
        }
        report("level 6 zoom in and out", w, h, f);
    }
    {
        // The end screens, reached by level 7's walkthrough (its shuffle seeded),
        // each left alone for five seconds.
        Game g(w, h);
        std::ifstream in(std::string(TARROWEN_SCRIPTS) + "/level7_walkthrough.script");
        std::string line, script;
        while (std::getline(in, line) && line != "expect screen scorepage") script += line + "\n";
        g.play(script + "expect screen scorepage\n");
        g.settle(2);
        report("the totals screen, left alone", w, h, g.frames(300));
        g.play("press nextbtnn1\nexpect screen compage\n");
        g.settle(2);
        report("the completion screen, left alone", w, h, g.frames(300));
    }
    return 0;
}
