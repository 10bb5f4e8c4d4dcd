// A room picture zoomed onto a spot, as the zoom-view rooms do: drawn through the
// transform and cut to the stage, so any factor is drawn, sharp, in bounded
// memory, and shows what the unzoomed picture shows there, larger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "PixelProbe.h"
#include "Settle.h"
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

struct Zoom : ::testing::Test {
    rt::Runtime rt;
    rt::FakeServices fakes;
    std::shared_ptr<rt::Clip> scene;
    std::shared_ptr<rt::DisplayObject> room;

    void SetUp() override {
        rt.services = fakes.bundle();
        rt.library.loadText(kScene, "zoom.clips.json", TARROWEN_APP_FIXTURES);
        scene = rt.start("Scene");
        ASSERT_TRUE(scene);
        room = scene->getChildByName("baseImage");
    }
    std::span<const rt::DisplayObject* const> layers() {
        static const rt::DisplayObject* l[1];
        l[0] = rt.stage.get();
        return l;
    }
    // Zoomed by `factor` with the stage point (px, py) of the picture at the
    // stage's centre.
    void zoomOnto(double factor, double px, double py) {
        room->scaleX = room->scaleY = factor;
        room->x = 573.5 - px * factor;
        room->y = 329.5 - py * factor;
    }
    static PixelProbe probe(const app::Canvas& c) { return PixelProbe{c.pixels(), c.width(), c.height(), c.stride()}; }
    // The unzoomed picture at a stage point, read between its pixels.
    static std::uint32_t sample(const PixelProbe& p, double x, double y) {
        x = std::clamp(x - 0.5, 0.0, p.width - 1.001);
        y = std::clamp(y - 0.5, 0.0, p.height - 1.001);
        int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
        double fx = x - x0, fy = y - y0;
        std::uint32_t out = 0;
        for (int s = 0; s < 24; s += 8) {
            auto ch = [&](int xx, int yy) { return static_cast<double>((p.at(xx, yy) >> s) & 0xFF); };
            double v = (ch(x0, y0) * (1 - fx) + ch(x0 + 1, y0) * fx) * (1 - fy) +
                       (ch(x0, y0 + 1) * (1 - fx) + ch(x0 + 1, y0 + 1) * fx) * fy;
            out |= static_cast<std::uint32_t>(std::lround(v)) << s;
        }
        return out;
    }
};

// The zoomed screenshot against the unzoomed one cropped to the same part of the
// room and scaled up: the same picture, give or take the edges the zoom draws
// sharper.
TEST_F(Zoom, ZoomedPictureIsTheUnzoomedOneCroppedAndScaled) {
    app::Canvas flat(1147, 659);
    flat.redraw(layers());
    PixelProbe before = probe(flat);
    struct Case {
        double factor, px, py;
    } cases[] = {{2, 300, 200}, {4, 820, 360}, {11, 470, 330}};
    for (const Case& c : cases) {
        zoomOnto(c.factor, c.px, c.py);
        app::Canvas zoomed(1147, 659);
        zoomed.redraw(layers());
        PixelProbe after = probe(zoomed);
        std::vector<int> diffs;
        for (int y = 0; y < 659; y += 3)
            for (int x = 0; x < 1147; x += 3) {
                double sx = c.px + (x + 0.5 - 573.5) / c.factor, sy = c.py + (y + 0.5 - 329.5) / c.factor;
                diffs.push_back(PixelProbe::distance(after.at(x, y), sample(before, sx, sy)));
            }
        std::sort(diffs.begin(), diffs.end());
        double mean = 0;
        for (int d : diffs) mean += d;
        mean /= static_cast<double>(diffs.size());
        EXPECT_LT(mean, 12) << "x" << c.factor;
        EXPECT_LT(diffs[diffs.size() * 9 / 10], 30) << "x" << c.factor << ": nine pixels in ten match";
        EXPECT_GT(after.colours(400), 20) << "x" << c.factor << ": drawn, not blank";
    }
}

// Far past any raster's size limit: still drawn, and kept within the budget.
TEST_F(Zoom, AnyFactorIsDrawnWithinTheMemoryBudget) {
    app::Canvas flat(1147, 659);
    flat.redraw(layers());
    std::uint32_t knob = probe(flat).at(740, 315);  // a drawer's knob
    for (double factor : {11.0, 40.0}) {
        zoomOnto(factor, 740, 315);
        app::Canvas zoomed(1920, 1080);
        zoomed.redraw(layers());
        EXPECT_LT(PixelProbe::distance(probe(zoomed).at(960, 540), knob), 30) << "x" << factor;
        EXPECT_LT(zoomed.pictureBytes(), 3u * 1920 * 1080 * 4) << "x" << factor << ": what shows, not the whole";
    }
}

// A zoom tween of 30 frames, drawn frame by frame as the window does: it lands
// on exactly the picture a full redraw of the landed zoom gives.
TEST_F(Zoom, TweenedZoomLandsSharp) {
    app::Canvas canvas(1147, 659);
    canvas.update(layers());
    double factor = 11, px = 740, py = 315;
    rt.tweens.to(room, 0.5,
                   {{rt::Prop::ScaleX, factor}, {rt::Prop::ScaleY, factor}, {rt::Prop::X, 573.5 - px * factor},
                    {rt::Prop::Y, 329.5 - py * factor}});
    std::size_t peak = 0;
    for (int i = 0; i < 32; ++i) {
        rt.scheduler.frames(1);
        canvas.update(layers());
        peak = std::max(peak, canvas.pictureBytes());
    }
    EXPECT_EQ(room->scaleX, factor);
    // Landed: the sharp picture is made aside, then drawn once.
    const int frames = settle(canvas, layers());
    EXPECT_GE(frames, 0);
    EXPECT_LE(frames, 2);
    app::Canvas full(1147, 659);
    full.redraw(layers());
    PixelProbe a = probe(canvas), b = probe(full);
    int worst = 0;
    for (int y = 0; y < 659; ++y)
        for (int x = 0; x < 1147; ++x) worst = std::max(worst, PixelProbe::distance(a.at(x, y), b.at(x, y)));
    EXPECT_LE(worst, 3);
    EXPECT_LT(peak, 64u << 20);
}

// Zoomed in, then back out (no new raster is made of a view that shrinks):
// each way it lands on the picture a full redraw gives, at the window's full
// screen size too.
TEST_F(Zoom, ZoomInAndOutLandSharpAtBothSizes) {
    for (auto [w, h] : {std::pair{1147, 659}, std::pair{1920, 1080}}) {
        zoomOnto(1, 0, 0);
        room->x = room->y = 0;
        app::Canvas canvas(w, h);
        canvas.update(layers());
        const double factor = 11, px = 740, py = 315;
        for (bool in : {true, false}) {
            if (in)
                rt.tweens.to(room, 0.5, {{rt::Prop::ScaleX, factor}, {rt::Prop::ScaleY, factor},
                                         {rt::Prop::X, 573.5 - px * factor}, {rt::Prop::Y, 329.5 - py * factor}});
            else
                rt.tweens.to(room, 0.5, {{rt::Prop::ScaleX, 1}, {rt::Prop::ScaleY, 1}, {rt::Prop::X, 0}, {rt::Prop::Y, 0}});
            for (int i = 0; i < 32; ++i) {
                rt.scheduler.frames(1);
                canvas.update(layers());
            }
            // Landed, the sharp picture is made aside while the stand-in
            // shows: the frames meanwhile draw nothing, then one draws it
            // (how long it takes depends on the machine: zoom_bench measures it).
            const int drawing = settle(canvas, layers());
            EXPECT_GE(drawing, 0) << w << "x" << h << (in ? " in" : " out");
            EXPECT_LE(drawing, 2) << w << "x" << h << (in ? " in" : " out");
            app::Canvas full(w, h);
            full.redraw(layers());
            PixelProbe a = probe(canvas), b = probe(full);
            int worst = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) worst = std::max(worst, PixelProbe::distance(a.at(x, y), b.at(x, y)));
            EXPECT_LE(worst, 3) << w << "x" << h << (in ? " in" : " out");
        }
    }
}

}  // namespace
