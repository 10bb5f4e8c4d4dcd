// Entering each level from the level select, as the window does it: the press
// (which loads the level's content the first time and builds the level), then
// the canvas update that draws the level's first view, at the given size. Each
// level is entered in a fresh game, so nothing of it is kept from before.
// Usage: enter_bench [WIDTH HEIGHT [RUNS]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/render/Canvas.h"
#include "levels/Levels.h"
#include "runtime/Clip.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "tools/script/Driver.h"
#include "tools/script/Game.h"

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct Entry {
    double press = 0, draw = 0;
};

bool play(tool::Driver& d, const std::string& script) {
    std::istringstream in(script);
    return d.run(in, "enter_bench") == 0;
}

Entry enter(int level, int w, int h) {
    rt::Runtime runtime;
    rt::FakeServices fakes;
    tool::startGame(runtime, fakes, levels::kLevels);  // every level open
    std::ostringstream out, err;
    tool::Driver driver(runtime, fakes, out, err);
    tool::attachGameCommands(driver, runtime);
    app::Canvas canvas(w, h);
    const rt::DisplayObject* layers[] = {runtime.stage.get()};
    auto ok = [&](const std::string& s) {
        if (!play(driver, s)) {
            std::fprintf(stderr, "enter_bench: level %d: %s%s", level, out.str().c_str(), err.str().c_str());
            std::exit(1);
        }
        canvas.update(layers);
    };
    ok("frames 100\nwait 1020\nframes 1\n");
    ok("press play_btn\nrelease\nwait 1020\n");
    for (int i = 0; i < 3; ++i) ok("frames 1\n");
    // The press shows the play screen; the level is built a moment later (its
    // content loaded the first time), on the frame whose update is timed.
    const rt::DisplayObject* empty = driver.resolve("bgClip").get();
    // The strip opens on the page of the last level open; earlier ones are
    // pages back. The driver refuses a press on a tile off the stage.
    const std::string press = "press coml.comlevel.levl" + std::to_string(level) + "\n";
    for (int page = 0; !play(driver, press); ++page) {
        if (page == 5) ok(press);  // reports why and stops
        ok("press nextlevel\nrelease\nwait 1020\nframes 1\n");
        for (int i = 0; i < 3; ++i) ok("frames 1\n");
    }
    Entry e;
    for (int i = 0; i < 60; ++i) {
        auto t0 = Clock::now();
        if (!play(driver, "frames 1\n")) break;
        double step = msSince(t0);
        auto t1 = Clock::now();
        canvas.update(layers);
        double draw = msSince(t1);
        if (driver.resolve("bgClip").get() != empty) {
            e.press = step;
            e.draw = draw;
            return e;
        }
    }
    std::fprintf(stderr, "enter_bench: level %d was not built after its press\n", level);
    std::exit(1);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int w = argc > 2 ? std::atoi(argv[1]) : 1920, h = argc > 2 ? std::atoi(argv[2]) : 1080;
    int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    for (const levels::Built& l : levels::built()) {
        std::vector<double> press, draw, total;
        for (int r = 0; r < runs; ++r) {
            Entry e = enter(l.number, w, h);
            press.push_back(e.press);
            draw.push_back(e.draw);
            total.push_back(e.press + e.draw);
        }
        std::printf("level %d at %d x %d: its frame's step (content loaded, level built) %.2f ms, first frame drawn %.2f ms, "
                    "in all %.2f ms (median of %d; worst %.2f)\n",
                    l.number, w, h, median(press), median(draw), median(total), runs,
                    *std::max_element(total.begin(), total.end()));
    }
    return 0;
}
