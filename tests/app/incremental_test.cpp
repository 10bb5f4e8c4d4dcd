// Drawing only what changed must give the picture a full redraw gives: a run of
// changes, each frame drawn on one canvas by its damage and compared with a
// fresh canvas drawing the whole tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "PixelProbe.h"
#include "Settle.h"
#include "app/render/Canvas.h"
#include "runtime/Clip.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace {

const char* kScene = R"({
  "symbols": {
    "Gem": {"children": [{"shape": {"ellipse": [0, 0, 30, 30], "fill": "#ff66aa", "stroke": "#602040", "lineWidth": 3}}]},
    "Pane": {"clip": [0, 0, 200, 100], "children": [
      {"shape": {"rect": [-20, -20, 240, 140], "fill": "#203040"}},
      {"shape": {"roundRect": [20, 60, 220, 80, 12], "fill": "#d9822b"}, "name": "slab"},
      {"text": {"text": "inside the window", "size": 22, "width": 260, "height": 34, "color": "#ffffff"}, "name": "words", "x": 10, "y": 10}
    ]},
    "Anim": {"frames": 3, "children": [
      {"shape": {"rect": [0, 0, 60, 60], "fill": "#4f9d69"}, "frames": 1},
      {"shape": {"polygon": [[0, 60], [30, 0], [60, 60]], "fill": "#336699"}, "frames": 2},
      {"shape": {"ellipse": [30, 30, 30, 30], "fill": "#aa3333"}, "frames": 3}
    ]},
    "Group": {"children": [
      {"shape": {"rect": [0, 0, 80, 40], "fill": "#8fa3bf"}, "name": "c1"},
      {"shape": {"rect": [40, 20, 80, 40], "fill": "#f7c58c"}, "name": "c2"}
    ]},
    "Panel": {"children": [
      {"shape": {"roundRect": [0, 0, 300, 180, 16], "fill": "#f0e6d2", "stroke": "#3a4354", "lineWidth": 4}},
      {"shape": {"svg": "window.svg", "x": 20, "y": 20, "width": 160, "height": 120}},
      {"text": {"text": "a sliding panel", "size": 20, "width": 260, "height": 30}, "x": 20, "y": 142},
      {"symbol": "Gem", "x": 240, "y": 60, "alpha": 0.6},
      {"symbol": "Gem", "x": 255, "y": 80, "alpha": 0.6}
    ]},
    "Scene": {"children": [
      {"shape": {"svg": "window.svg", "width": 1147, "height": 659}, "name": "bg"},
      {"shape": {"rect": [0, 0, 100, 80], "fill": "#336699", "stroke": "#102030", "lineWidth": 4}, "name": "box", "x": 100, "y": 100},
      {"text": {"text": "Tarrowen", "size": 30, "width": 200, "height": 44, "color": "#202020"}, "name": "label", "x": 300, "y": 110},
      {"symbol": "Gem", "name": "gem", "x": 560, "y": 150},
      {"symbol": "Pane", "name": "pane", "x": 700, "y": 80},
      {"symbol": "Anim", "name": "anim", "x": 100, "y": 400},
      {"symbol": "Group", "name": "group", "x": 300, "y": 420},
      {"symbol": "Panel", "name": "panel", "x": 600.25, "y": 380.5},
      {"shape": {"rect": [0, 0, 50, 50], "fill": "#000000"}, "name": "far", "x": 2000, "y": 100}
    ]}
  }
})";

struct Incremental : ::testing::Test {
    rt::Runtime rt;
    rt::FakeServices fakes;
    std::shared_ptr<rt::Clip> scene;
    app::Canvas canvas{1147, 659};

    void SetUp() override {
        rt.services = fakes.bundle();
        rt.library.loadText(kScene, "scene.clips.json", TARROWEN_APP_FIXTURES);
        scene = rt.start("Scene");
        ASSERT_TRUE(scene);
        ASSERT_TRUE(update());
    }
    std::span<const rt::DisplayObject* const> layers() {
        static const rt::DisplayObject* l[1];
        l[0] = rt.stage.get();
        return l;
    }
    bool update() { return canvas.update(layers()); }
    rt::DisplayObject& get(const std::string& path) {
        rt::DisplayObject* o = scene.get();
        std::string rest = path;
        while (!rest.empty()) {
            auto dot = rest.find('.');
            o = o->asContainer()->getChildByName(rest.substr(0, dot)).get();
            rest = dot == std::string::npos ? "" : rest.substr(dot + 1);
        }
        return *o;
    }
    // The largest difference of one channel between the canvas and a fresh
    // full redraw of the same tree, and where.
    int differenceFromFullRedraw(std::string& where) {
        app::Canvas full(canvas.width(), canvas.height());
        full.redraw(layers());
        PixelProbe a{canvas.pixels(), canvas.width(), canvas.height(), canvas.stride()};
        PixelProbe b{full.pixels(), full.width(), full.height(), full.stride()};
        int worst = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                std::uint32_t p = a.at(x, y), q = b.at(x, y);
                for (int s = 0; s < 24; s += 8) {
                    int d = std::abs(static_cast<int>((p >> s) & 0xFF) - static_cast<int>((q >> s) & 0xFF));
                    if (d > worst) {
                        worst = d;
                        where = std::to_string(x) + "," + std::to_string(y);
                    }
                }
            }
        return worst;
    }
    std::int64_t drawnArea() const { return canvas.lastDrawn().area(); }
};

TEST_F(Incremental, EveryFrameEqualsAFullRedraw) {
    const std::int64_t all = 1147 * 659;
    struct Case {
        const char* what;
        std::function<void(Incremental&)> change;
        bool draws;
    };
    const Case cases[] = {
        {"a move by a fraction", [](Incremental& t) { t.get("box").x += 37.4; }, true},
        {"a rotation", [](Incremental& t) { t.get("box").rotation = 20; }, true},
        {"hiding", [](Incremental& t) { t.get("label").visible = false; }, true},
        {"showing again", [](Incremental& t) { t.get("label").visible = true; }, true},
        {"alpha", [](Incremental& t) { t.get("gem").alpha = 0.4; }, true},
        {"a glow added", [](Incremental& t) { t.get("gem").filters.push_back(rt::GlowFilter(0xffff00, 1, 12, 12, 2, 2)); }, true},
        {"the glowing object moved", [](Incremental& t) { t.get("gem").y -= 9; }, true},
        {"a child removed",
         [](Incremental& t) {
             auto& g = *t.get("group").asContainer();
             g.removeChild(g.getChildByName("c1").get());
         },
         true},
        {"another frame", [](Incremental& t) { dynamic_cast<rt::Clip&>(t.get("anim")).gotoAndStop(2); }, true},
        {"new text", [](Incremental& t) { dynamic_cast<rt::TextField&>(t.get("label")).text = "Tarrowen, again"; }, true},
        {"text inside a clipping container", [](Incremental& t) { dynamic_cast<rt::TextField&>(t.get("pane.words")).text = "changed"; }, true},
        {"a child moved partly out of its clip", [](Incremental& t) { t.get("pane.slab").y += 30; }, true},
        {"the clipping rectangle", [](Incremental& t) { t.get("pane").asContainer()->clipRect = rt::Rect::of(10, 10, 120, 140); }, true},
        {"stacking order", [](Incremental& t) { t.scene->setChildIndex(&t.get("group"), 1); }, true},
        {"a child added by code",
         [](Incremental& t) {
             auto s = std::make_shared<rt::Shape>();
             rt::ShapePrimitive p;
             p.kind = rt::ShapePrimitive::Kind::Ellipse;
             p.x = 20, p.y = 20, p.w = 40, p.h = 25;
             p.fill = rt::Paint{0x3c7a45, 0.7};
             s->addPrimitive(p);
             s->x = 340, s->y = 410;
             t.scene->addChild(s);
         },
         true},
        {"a change off the stage", [](Incremental& t) { t.get("far").y = 300; }, false},
        {"a change inside something hidden",
         [](Incremental& t) {
             t.get("gem").visible = false;
             t.update();
             t.get("gem").scaleX = 3;
         },
         false},
        {"nothing at all", [](Incremental&) {}, false},
    };
    for (const Case& c : cases) {
        c.change(*this);
        EXPECT_EQ(update(), c.draws) << c.what;
        if (c.draws) {
            EXPECT_LT(drawnArea(), all / 3) << c.what << ": only around the change";
        }
        std::string where;
        EXPECT_LE(differenceFromFullRedraw(where), 1) << c.what << " at " << where;
    }
}

// A container that only moves is composited from one raster while it moves;
// moved by whole pixels that is exactly the picture drawn afresh, and once it
// stops it is drawn afresh.
TEST_F(Incremental, MovingLayerEqualsFullRedrawAndIsDrawnAfreshWhenItStops) {
    auto& panel = get("panel");
    std::string where;
    for (int i = 0; i < 8; ++i) {
        panel.x -= 40;
        panel.y -= 10;
        update();
        EXPECT_LE(differenceFromFullRedraw(where), 1) << "whole-pixel step " << i << " at " << where;
        if (i >= 2) {
            EXPECT_GT(canvas.layerBytes(), 0u) << "the panel comes from its raster";
        }
    }
    for (int i = 0; i < 6; ++i) {
        panel.x += 23.37;
        panel.alpha = 1 - 0.1 * i;
        update();
    }
    update();  // it stands still: drawn afresh
    EXPECT_EQ(canvas.layerBytes(), 0u);
    EXPECT_LE(differenceFromFullRedraw(where), 1) << "after stopping, at " << where;
    EXPECT_FALSE(update());
}

// A strip of tiles with wide gaps paging across a full screen, as the level
// select's does: composited from the raster's inked parts only. Moved by whole
// device pixels (the stage stretched by a fraction), every frame is what a full
// redraw draws.
TEST_F(Incremental, PagingStripWithGapsEqualsFullRedraw) {
    app::Canvas big(1920, 1080);
    auto strip = std::make_shared<rt::Container>();
    for (int i = 0; i < 8; ++i) {
        auto tile = std::make_shared<rt::Shape>();
        rt::ShapePrimitive p;
        p.kind = rt::ShapePrimitive::Kind::RoundRect;
        p.x = 410.0 * i + 13, p.y = 7, p.w = 300, p.h = 280, p.radius = 20;
        p.fill = rt::Paint{0xd9822b, i % 2 ? 0.6 : 1.0};
        p.stroke = rt::Paint{0xf7c58c, 1};
        p.lineWidth = 4;
        tile->addPrimitive(p);
        strip->addChild(tile);
    }
    strip->y = 170;
    scene->addChild(strip);
    const rt::DisplayObject* l[] = {rt.stage.get()};
    big.update(l);
    for (int i = 0; i < 20; ++i) {
        strip->x -= 28.0 * 1147 / 1920 * (i < 10 ? 1 : -2);
        big.update(l);
        app::Canvas full(1920, 1080);
        full.redraw(l);
        PixelProbe a{big.pixels(), 1920, 1080, big.stride()}, b{full.pixels(), 1920, 1080, full.stride()};
        int worst = 0;
        for (int y = 0; y < 1080; ++y)
            for (int x = 0; x < 1920; ++x) worst = std::max(worst, PixelProbe::distance(a.at(x, y), b.at(x, y)));
        EXPECT_LE(worst, 3) << "frame " << i;
        if (i >= 3) {
            EXPECT_GT(big.layerBytes(), 0u) << "frame " << i << ": the strip comes from its raster";
        }
    }
}

// A backdrop (an opaque rectangle over the whole stage) hides what lies under
// it: that is left unpainted, and what stands over it is still drawn; a backdrop
// that is not opaque hides nothing.
TEST_F(Incremental, WhatABackdropHidesIsNotPaintedAndTheRestIs) {
    for (double alpha : {1.0, 0.5}) {
        auto backdrop = std::make_shared<rt::Shape>();
        rt::ShapePrimitive p;
        p.x = 0, p.y = 0, p.w = 1147, p.h = 659;
        p.fill = rt::Paint{0x1d2433, alpha};
        backdrop->addPrimitive(p);
        rt::ShapePrimitive strip;
        strip.x = 0, strip.y = 640, strip.w = 1147, strip.h = 19;
        strip.fill = rt::Paint{0xd9822b, 1};
        backdrop->addPrimitive(strip);
        scene->addChildAt(backdrop, 2);  // over the picture and the box
        std::string where;
        for (const char* what : {"under", "over"}) {
            if (std::string(what) == "under") get("box").x += 50;
            else get("label").x += 50;
            EXPECT_TRUE(update()) << what;
            EXPECT_LE(differenceFromFullRedraw(where), 1) << what << " a backdrop of alpha " << alpha << " at " << where;
        }
        scene->removeChild(backdrop.get());
        update();
    }
}

// What changes under an unchanged opaque thing above it (the item bar over a
// zooming room, here a bar and then an opaque picture) is not painted again
// there, and every frame is still what a full redraw draws; what is not
// opaque, or moves itself, hides nothing.
TEST_F(Incremental, WhatAnOpaqueThingAboveHidesIsNotPaintedAgain) {
    struct Case {
        const char* what;
        bool picture;
        double alpha;
        bool hides;
    } cases[] = {{"an opaque bar", false, 1, true}, {"a half-transparent bar", false, 0.5, false},
                 {"an opaque picture", true, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bar = std::make_shared<rt::Shape>();
        rt::ShapePrimitive p;
        if (c.picture) {
            p.kind = rt::ShapePrimitive::Kind::Svg;
            p.svgFile = std::string(TARROWEN_APP_FIXTURES) + "/room.svg";
            p.x = 0, p.y = 0, p.w = 1147, p.h = 659;
            bar->y = 500;
        } else {
            p.x = 0, p.y = 500, p.w = 1147, p.h = 159;
            p.fill = rt::Paint{0x1d2433, c.alpha};
        }
        bar->addPrimitive(p);
        scene->addChild(bar);
        update();
        update();
        std::string where;
        auto& box = get("box");
        box.x = 100, box.y = 200;
        update();
        for (int i = 0; i < 2; ++i) {
            box.y += 150;  // down, then under the bar
            EXPECT_TRUE(update());
            EXPECT_LE(differenceFromFullRedraw(where), 1) << "step " << i << " at " << where;
            const app::IRect drawn = canvas.lastDrawn().bounds();
            if (i == 1) {
                EXPECT_EQ(drawn.y1 <= 502, c.hides) << drawn.y0 << ".." << drawn.y1;
            }
        }
        bar->y -= 20;  // the bar itself moves: drawn again
        EXPECT_TRUE(update());
        EXPECT_LE(differenceFromFullRedraw(where), 1) << "the bar moved, at " << where;
        scene->removeChild(bar.get());
        update();
        box.x = 100, box.y = 100;
        update();
    }
}

// A picture that is scaled is drawn from a kept raster while its size changes,
// and sharp, as a full redraw draws it, once it settles.
TEST_F(Incremental, ScaledPictureSettlesToAFullRedraw) {
    auto& bg = get("bg");
    std::string where;
    for (int i = 1; i <= 5; ++i) {
        bg.scaleX = bg.scaleY = 1 + 0.5 * i;
        bg.x = -100.0 * i;
        update();
    }
    // Settled: made sharp within a few frames, then nothing more to draw.
    const int frames = settle(canvas, layers());
    EXPECT_GE(frames, 0);
    EXPECT_LT(frames, 60);
    EXPECT_LE(differenceFromFullRedraw(where), 1) << where;
}

}  // namespace
