// A zoom of a full-stage room picture from x1 to x11 over 30 frames and back,
// as the zoom-view rooms do, frame by frame on a canvas of the given size.
// Prints the worst and mean frame and the process's peak memory.
// Usage: zoom_bench [WIDTH HEIGHT]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/render/Canvas.h"
#include "runtime/Clip.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "runtime/Tween.h"

namespace {

const char* kScene = R"({
  "symbols": {
    "Room": {"children": [{"shape": {"svg": "room.svg", "width": 1147, "height": 659}}]},
    "Scene": {"children": [{"symbol": "Room", "name": "baseImage"}]}
  }
})";

struct Frames {
    double worst = 0, total = 0;
    int count = 0;
    void add(double ms) {
        worst = std::max(worst, ms);
        total += ms;
        ++count;
    }
};

}  // namespace

int main(int argc, char** argv) {
    int w = argc > 2 ? std::atoi(argv[1]) : 1147, h = argc > 2 ? std::atoi(argv[2]) : 659;
    rt::Runtime rt;
    rt::FakeServices fakes;
    rt.services = fakes.bundle();
    rt.library.loadText(kScene, "zoom.clips.json", TARROWEN_APP_FIXTURES);
    auto scene = rt.start("Scene");
    auto room = scene->getChildByName("baseImage");
    app::Canvas canvas(w, h);
    const rt::DisplayObject* layers[] = {rt.stage.get()};
    auto frame = [&](Frames& f) {
        auto t0 = std::chrono::steady_clock::now();
        canvas.update(layers);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        f.add(ms);
        if (std::getenv("ZOOM_FRAMES")) std::printf("frame %d: x%.2f %.2f ms\n", f.count, room->scaleX, ms);
    };
    Frames first, in, out;
    frame(first);  // the room view shows: its picture rasterised at x1
    for (int i = 0; i < 10; ++i) {
        rt.scheduler.frames(1);
        canvas.update(layers);
    }
    // Onto the cabinet's knob, then back out, 30 frames each way plus the frames
    // that draw it sharp once it lands.
    const double factor = 11, px = 740, py = 315;
    // Frames run at the display's pace until nothing more is drawn or being
    // made: the tween's, then those until the sharp picture shows where it landed.
    auto run = [&](Frames& f, int& sharpAfter) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 200; ++i) {
            rt.scheduler.frames(1);
            frame(f);
            if (i >= 30 && canvas.lastDrawn().empty() && !canvas.busy()) {
                sharpAfter = i - 30;
                return;
            }
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667 * (i + 1)));
        }
    };
    int sharpIn = -1, sharpOut = -1;
    rt.tweens.to(room, 0.5,
                 {{rt::Prop::ScaleX, factor}, {rt::Prop::ScaleY, factor}, {rt::Prop::X, 573.5 - px * factor},
                  {rt::Prop::Y, 329.5 - py * factor}});
    run(in, sharpIn);
    rt.tweens.to(room, 0.5, {{rt::Prop::ScaleX, 1}, {rt::Prop::ScaleY, 1}, {rt::Prop::X, 0}, {rt::Prop::Y, 0}});
    run(out, sharpOut);
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("zoom x1 to x11 at %d x %d: first frame %.2f ms; zooming in worst %.2f ms, mean %.2f ms; "
                "zooming out worst %.2f ms, mean %.2f ms; sharp %d / %d frames after landing; pictures kept %.1f MB; "
                "peak memory %ld MB\n",
                w, h, first.worst, in.worst, in.total / in.count, out.worst, out.total / out.count, sharpIn, sharpOut,
                static_cast<double>(canvas.pictureBytes()) / (1 << 20), u.ru_maxrss / 1024);
    return 0;
}
