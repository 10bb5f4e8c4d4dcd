// A busy scene: one full-stage picture, 150 shapes, 40 text fields, 5 glows.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "app/Window.h"
#include "app/render/Canvas.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"

namespace {

// Builds the scene as content JSON. The picture opens the child list without a comma and each
// later child brings its own leading one, so the picture has to stay first, while the loops may
// change their counts.
std::string busyScene() {
    std::string kids = R"({"shape": {"svg": "window.svg", "width": 1147, "height": 659}})";
    // Each entry is the inside of a "shape" object without its braces, because the loop below adds
    // the fill and stroke to the same object.
    const char* kinds[] = {R"("rect": [0, 0, 40, 30])", R"("ellipse": [20, 15, 20, 15])",
                           R"("roundRect": [0, 0, 40, 30, 8])", R"("polygon": [[0, 30], [20, 0], [40, 30]])"};
    for (int i = 0; i < 150; ++i) {
        // A grid of 15 columns and 10 rows. For i = 17: kind 1, the ellipse; 17 % 3 is 2, so fill
        // d9822b; x = 20 + 2 * 74 = 168, y = 20 + 1 * 40 = 60.
        kids += ", {\"shape\": {" + std::string(kinds[i % 4]) + ", \"fill\": \"#" +
                (i % 3 ? std::string("d9822b") : std::string("336699")) + "\", \"stroke\": \"#202020\"}, \"x\": " +
                std::to_string(20 + (i % 15) * 74) + ", \"y\": " + std::to_string(20 + (i / 15) * 40) + "}";
    }
    const char* words[] = {"english", "русский", "日本語", "العربية", "हिंदी", "한국어", "Tiếng Việt", "ไทย"};
    // Eight rows of five, from y = 420 to 623. The number after the word makes all 40 strings
    // different, so no two labels are the same text to shape.
    for (int i = 0; i < 40; ++i)
        kids += ", {\"text\": {\"text\": \"" + std::string(words[i % 8]) +
                " " + std::to_string(i) + "\", \"size\": 22, \"align\": \"center\", \"width\": 220, \"height\": 36}, \"x\": " +
                std::to_string(10 + (i % 5) * 225) + ", \"y\": " + std::to_string(420 + (i / 5) * 29) + "}";
    for (int i = 0; i < 5; ++i)
        kids += ", {\"symbol\": \"Gem\", \"x\": " + std::to_string(100 + i * 200) +
                ", \"y\": 380, \"glow\": {\"color\": \"#ffffff\", \"blurX\": 10, \"blurY\": 10, \"strength\": 2, \"quality\": 2}}";
    // The closing brackets end, in order, the children of Busy, Busy itself, the symbols and the
    // document. Gem is defined here because the five glowing children place it by name.
    return R"({"symbols": {"Gem": {"children": [{"shape": {"ellipse": [20, 20, 20, 20], "fill": "#ff66aa"}}]},
               "Busy": {"children": [)" + kids + "]}}}";
}

struct Scene {
    rt::Runtime rt;
    rt::FakeServices fakes;
    Scene() {
        rt.services = fakes.bundle();
        // Loading comes before start, which looks for the symbol "Busy" that this text defines.
        rt.library.loadText(busyScene(), "busy.clips.json", TARROWEN_APP_FIXTURES);
        rt.start("Busy");
    }
};

void FullRedraw(benchmark::State& state) {
    Scene scene;
    app::Canvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The array holds plain pointers and owns nothing; the stage belongs to the scene, which must
    // outlive the loop.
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
        // A new canvas for each pass, so nothing an earlier canvas held can be reused. Its
        // construction and destruction count in the time; building the scene, done once above,
        // does not.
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
    // The first update draws the scene outside the timing, so the timed calls find nothing changed
    // since.
    canvas.update(layers);
    for (auto _ : state) benchmark::DoNotOptimize(canvas.update(layers));
}
BENCHMARK(UnchangedFrame)->Unit(benchmark::kMicrosecond);

// One frame of a 60 x 60 button pulsing on the busy stage: what changed is drawn.
void PulsingButton(benchmark::State& state) {
    Scene scene;
    auto button = std::make_shared<rt::Shape>();
    rt::ShapePrimitive p;
    p.kind = rt::ShapePrimitive::Kind::RoundRect;
    // The rectangle is centred on the shape's own origin, so scaling keeps its centre in place: at
    // x = 900 it spans 870 to 930, and 864 to 936 at scale 1.2, stroke aside.
    p.x = p.y = -30, p.w = p.h = 60, p.radius = 10;
    p.fill = rt::Paint{0xd9822b, 1};
    p.stroke = rt::Paint{0xffffff, 1};
    p.lineWidth = 3;
    button->addPrimitive(p);
    button->x = 900, button->y = 300;
    scene.rt.stage->addChild(button);
    scene.rt.tweens.pulse(button, 0.5, {{rt::Prop::ScaleX, 1.2}, {rt::Prop::ScaleY, 1.2}}, 0.2);
    app::Canvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const rt::DisplayObject* layers[] = {scene.rt.stage.get()};
    canvas.update(layers);
    for (auto _ : state) {
        // The pulse moves on only when the scheduler runs. Without this step the loop would
        // measure an unchanged stage; with it, the scheduler's own work is part of the time.
        scene.rt.scheduler.frames(1);
        canvas.update(layers);
    }
}
BENCHMARK(PulsingButton)->Args({1147, 659})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// One frame of a strip of ten tiles paging across the busy stage (a container
// that only moves: composited from its raster).
void PagingStrip(benchmark::State& state) {
    Scene scene;
    auto strip = std::make_shared<rt::Container>();
    for (int i = 0; i < 10; ++i) {
        auto tile = std::make_shared<rt::Shape>();
        rt::ShapePrimitive p;
        p.kind = rt::ShapePrimitive::Kind::RoundRect;
        // The offset is in the primitive, not in the tile's x. Tiles are 300 wide every 410,
        // leaving gaps of 110: the second spans 410 to 710, the tenth 3690 to 3990.
        p.x = 410.0 * i, p.y = 170, p.w = 300, p.h = 300, p.radius = 20;
        p.fill = rt::Paint{0xd9822b, 1};
        p.stroke = rt::Paint{0xf7c58c, 1};
        p.lineWidth = 4;
        tile->addPrimitive(p);
        strip->addChild(tile);
        auto label = std::make_shared<rt::TextField>();
        label->text = "level " + std::to_string(i + 1);
        label->format.size = 34;
        label->format.width = 300;
        label->format.height = 50;
        label->format.align = rt::TextDef::Center;
        // The label has the tile's left edge and its width of 300, so centred text sits in the
        // middle of the tile; y = 370 to 420 falls within the tile's 170 to 470.
        label->x = 410.0 * i, label->y = 370;
        strip->addChild(label);
    }
    scene.rt.stage->addChild(strip);
    app::Canvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const rt::DisplayObject* layers[] = {scene.rt.stage.get()};
    canvas.update(layers);
    // 1000 units in 60 frames, about 16.7 a frame, leftwards at first. The step is never zero, so
    // each pass has a moved strip to draw.
    double dx = -1000.0 / 60;
    for (auto _ : state) {
        strip->x += dx;
        if (strip->x < -3000 || strip->x > 0) dx = -dx;
        canvas.update(layers);
    }
}
BENCHMARK(PagingStrip)->Args({1147, 659})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// Copying the whole canvas into the window and showing it (needs a display of
// 1920 x 1080, e.g. xvfb-run): the stage-sized window, and full screen.
void CopyToWindow(benchmark::State& state) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // SkipWithError only marks the run as failed and does not leave the function, so a return
        // has to follow it.
        state.SkipWithError("no display");
        return;
    }
    std::string error;
    {
        // The first argument is true for the 1147 run and false for the 1920 one. The block around
        // this closes before the last SDL_Quit, so the window, canvas and scene are gone by then.
        auto window = app::Window::open(state.range(0) == 1147, error);
        if (!window) {
            state.SkipWithError(error.c_str());
            SDL_Quit();
            return;
        }
        int w = 0, h = 0;
        window->pixelSize(w, h);
        // The window may not get the size asked for. Comparing real pixels with the arguments
        // keeps a result from being reported under a size it was not measured at.
        if (w != state.range(0) || h != state.range(1)) {
            state.SkipWithError("the screen is not 1920 x 1080");
            SDL_Quit();
            return;
        }
        app::Canvas canvas(w, h);
        Scene scene;
        const rt::DisplayObject* layers[] = {scene.rt.stage.get()};
        for (auto _ : state) {
            // The redraw is needed on each pass but is not what is measured, so the clock stops
            // for it and covers only the upload and the present.
            state.PauseTiming();
            canvas.redraw(layers);  // all of it to copy
            state.ResumeTiming();
            window->upload(canvas);
            window->present();
        }
    }
    SDL_Quit();
}
BENCHMARK(CopyToWindow)->Args({1147, 659})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
