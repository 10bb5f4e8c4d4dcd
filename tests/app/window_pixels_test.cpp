// The window's own pixels, drawn into by the canvas and sent to the screen box
// by box (SDL's dummy video driver keeps them in memory): what the window shows
// is what a canvas of its own draws, after a change, and after the window is
// resized and has new pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "PixelProbe.h"
#include "app/Window.h"
#include "app/render/Canvas.h"
#include "runtime/Clip.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"

namespace fs = std::filesystem;

namespace {

const char* kScene = R"({
  "symbols": {
    "Scene": {"children": [
      {"shape": {"svg": "window.svg", "width": 1147, "height": 659}},
      {"shape": {"rect": [0, 0, 120, 90], "fill": "#336699", "stroke": "#102030", "lineWidth": 4}, "name": "box", "x": 100, "y": 100},
      {"text": {"text": "Tarrowen", "size": 30, "width": 200, "height": 44, "color": "#202020"}, "x": 300, "y": 110}
    ]}
  }
})";

struct WindowPixels : ::testing::Test {
    rt::Runtime rt;
    rt::FakeServices fakes;
    std::shared_ptr<rt::Clip> scene;
    fs::path shot = fs::temp_directory_path() / ("tarrowen-window-" + std::to_string(::getpid()) + ".png");
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        rt.services = fakes.bundle();
        rt.library.loadText(kScene, "scene.clips.json", TARROWEN_APP_FIXTURES);
        scene = rt.start("Scene");
        ASSERT_TRUE(scene);
    }
    void TearDown() override {
        fs::remove(shot);
        SDL_Quit();
    }
    std::string where;
    // The largest difference of one pixel between the window and a fresh
    // canvas (`where` it is).
    int differenceFromAFreshCanvas(app::Window& window, int w, int h) {
        std::string error;
        EXPECT_TRUE(window.saveScreenshot(shot.string(), error)) << error;
        PngImage png(shot.string());
        EXPECT_TRUE(png.ok());
        PixelProbe a = png.probe();
        EXPECT_EQ(a.width, w);
        EXPECT_EQ(a.height, h);
        app::Canvas fresh(w, h);
        const rt::DisplayObject* layers[] = {rt.stage.get()};
        fresh.redraw(layers);
        PixelProbe b{fresh.pixels(), w, h, fresh.stride()};
        int worst = 0;
        for (int y = 0; y < std::min(h, a.height); ++y)
            for (int x = 0; x < std::min(w, a.width); ++x)
                if (int d = PixelProbe::distance(a.at(x, y), b.at(x, y)); d > worst) {
                    worst = d;
                    where = std::to_string(x) + "," + std::to_string(y);
                }
        return worst;
    }
};

TEST_F(WindowPixels, WhatTheWindowShowsIsWhatACanvasDrawsAfterChangesAndResizes) {
    std::string error;
    auto window = app::Window::open(true, error);
    ASSERT_TRUE(window) << error;
    SDL_Window* sdl = SDL_GetWindowFromID(1);
    ASSERT_TRUE(sdl);
    const rt::DisplayObject* layers[] = {rt.stage.get()};
    int w = 0, h = 0;
    window->pixelSize(w, h);
    app::Canvas canvas(w, h);
    // Frames as the window loop draws them, until nothing more is drawn or
    // being made (a picture of a new size is made sharp aside).
    auto frame = [&] {
        for (int i = 0; i < 2000; ++i) {
            window->pixelSize(w, h);
            if (w != canvas.width() || h != canvas.height()) canvas.resize(w, h);
            window->bind(canvas);
            bool drew = canvas.update(layers);
            if (drew) window->upload(canvas);
            window->present();
            if (!drew && !canvas.busy()) return;
            if (!drew) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    frame();
    EXPECT_LE(differenceFromAFreshCanvas(*window, w, h), 3) << "first frame";
    auto box = scene->getChildByName("box");
    ASSERT_TRUE(box);
    box->x += 300;
    frame();
    EXPECT_LE(differenceFromAFreshCanvas(*window, w, h), 3) << "after a move";
    for (auto [nw, nh] : {std::pair{800, 460}, std::pair{1300, 700}}) {
        SDL_SetWindowSize(sdl, nw, nh);
        SDL_PumpEvents();
        frame();
        EXPECT_EQ(w, nw);
        EXPECT_LE(differenceFromAFreshCanvas(*window, nw, nh), 3) << "resized to " << nw << " x " << nh << " at " << where;
        box->y += 20;
        frame();
        EXPECT_LE(differenceFromAFreshCanvas(*window, nw, nh), 3) << "a move at " << nw << " x " << nh;
    }
}

}  // namespace
