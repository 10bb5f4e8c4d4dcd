// A busy scene: one full-stage picture, 150 shapes, 40 text fields, 5 glows.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "app/Window.h"
#include "app/render/Canvas.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"

namespace {

std::string busyScene() {
    std::string kids = R"({"shape": {"svg": "window.svg", "width": 1147, "height": 659}})";
    const char* kinds[] = {R"("rect": [0, 0, 40, 30])", R"("ellipse": [20, 15, 20, 15])",
                           R"("roundRect": [0, 0, 40, 30, 8])", R"("polygon": [[0, 30], [20, 0], [40, 30]])"};
    for (int i = 0; i < 150; ++i) {
        kids += ", {\"shape\": {" + std::string(kinds[i % 4]) + ", \"fill\": \"#" +
                (i % 3 ? std::string("d9822b") : std::string("336699")) + "\", \"stroke\": \"#202020\"}, \"x\": " +
                std::to_string(20 + (i % 15) * 74) + ", \"y\": " + std::to_string(20 + (i / 15) * 40) + "}";
    }
    const char* words[] = {"english", "русский", "日本語", "العربية", "हिंदी", "한국어", "Tiếng Việt", "ไทย"};
    for (int i = 0; i < 40; ++i)
        kids += ", {\"text\": {\"text\": \"" + std::string(words[i % 8]) +
                " " + std::to_string(i) + "\", \"size\": 22, \"align\": \"center\", \"width\": 220, \"height\": 36}, \"x\": " +
                std::to_string(10 + (i % 5) * 225) + ", \"y\": " + std::to_string(420 + (i / 5) * 29) + "}";
    for (int i = 0; i < 5; ++i)
        kids += ", {\"symbol\": \"Gem\", \"x\": " + std::to_string(100 + i * 200) +
                ", \"y\": 380, \"glow\": {\"color\": \"#ffffff\", \"blurX\": 10, \"blurY\": 10, \"strength\": 2, \"quality\": 2}}";
    return R"({"symbols": {"Gem": {"children": [{"shape": {"ellipse": [20, 20, 20, 20], "fill": "#ff66aa"}}]},
               "Busy": {"children": [)" + kids + "]}}}";
}

struct Scene {
    rt::Runtime rt;
    rt::FakeServices fakes;
    Scene() {
        rt.services = fakes.bundle();
        rt.library.loadText(busyScene(), "busy.clips.json", TARROWEN_APP_FIXTURES);
        rt.start("Busy");
    }
};

void FullRedraw(benchmark::State& state) {
    Scene scene;
    app::Canvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const rt::DisplayObject* layers[] = {scene.rt.stage.get()};
    canvas.redraw(layers);  // pictures rasterised, text shaped, halos made
    for (auto _ : state) canvas.redraw(layers);
}
BENCHMARK(FullRedraw)->Args({1147, 659})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The first frame: nothing cached yet.
void ColdRedraw(benchmark::State& state) {
    Scene scene;
    const rt::DisplayObject* layers[] = {scene.rt.stage.get()};
    for (auto _ : state) {
        app::Canvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        canvas.redraw(layers);
    }
}
BENCHMARK(ColdRedraw)->Args({1147, 659})->Unit(benchmark::kMillisecond);

// What an unchanged stage costs each display frame.
void UnchangedFrame(benchmark::State& state) {
    Scene scene;
    app::Canvas canvas(1147, 659);
    const rt::DisplayObject* layers[] = {scene.rt.stage.get()};
    canvas.update(layers);
    for (auto _ : state) benchmark::DoNotOptimize(canvas.update(layers));
}
BENCHMARK(UnchangedFrame)->Unit(benchmark::kMicrosecond);

// Copying the canvas into the window's texture (needs a display, e.g. xvfb-run).
void TextureUpload(benchmark::State& state) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    std::string error;
    {
        auto window = app::Window::open(true, error);
        if (!window) {
            state.SkipWithError(error.c_str());
            SDL_Quit();
            return;
        }
        app::Canvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        for (auto _ : state) window->upload(canvas);
    }
    SDL_Quit();
}
BENCHMARK(TextureUpload)->Args({1147, 659})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
