// The renderer on a scene of everything it draws: shapes, a picture, a glow and
// the 33 language names of the chooser.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include <string>
#include <vector>

#include <librsvg/rsvg.h>

#include "PixelProbe.h"
#include "app/render/Canvas.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"

namespace {

constexpr std::uint32_t kBackground = 0xf4f1ea, kButton = 0xffffff;

const char* const kLanguages[33] = {
    "english", "português", "русский", "Română", "Deutsche", "italiano", "日本語", "français", "中文",
    "العربية", "Indonesian", "Español", "हिंदी", "Nederlands", "한국어", "čeština", "Polskie", "svenska",
    "dansk", "עִברִית", "Türk", "Tiếng Việt", "eesti", "Pilipino", "Ελληνικά", "Kurdî", "Latvijas", "Malay",
    "فارسی", "Српски", "slovenský", "ไทย", "український"};

struct Showcase : ::testing::Test {
    rt::Runtime rt;
    rt::FakeServices fakes;
    std::vector<std::string> debug;
    std::shared_ptr<rt::Clip> scene;

    void SetUp() override {
        rt.services = fakes.bundle();
        rt::setDebugSink([this](const std::string& l) { debug.push_back(l); });
        rt.library.load({TARROWEN_APP_FIXTURES});
        scene = rt.start("Showcase");
        ASSERT_TRUE(scene);
    }
    void TearDown() override { rt::setDebugSink({}); }

    PixelProbe draw(app::Canvas& canvas) {
        const rt::DisplayObject* layers[] = {rt.stage.get()};
        canvas.redraw(layers);
        return PixelProbe{canvas.pixels(), canvas.width(), canvas.height(), canvas.stride()};
    }
    rt::Rect box(const std::string& name) { return scene->getChildByName(name)->stageBounds(); }
    std::vector<std::string> missingGlyphs() const {
        std::vector<std::string> out;
        for (const auto& l : debug)
            if (l.find("no installed font covers") != std::string::npos) out.push_back(l);
        return out;
    }
};

TEST_F(Showcase, PictureIsNotBlank) {
    app::Canvas canvas(1147, 659);
    PixelProbe p = draw(canvas);
    EXPECT_GT(p.colours(400), 200);
    EXPECT_EQ(p.at(5, 650), kBackground);
}

TEST_F(Showcase, EveryLanguageNameIsShapedWithRealGlyphs) {
    app::Canvas canvas(1147, 659);
    PixelProbe p = draw(canvas);
    EXPECT_EQ(missingGlyphs(), std::vector<std::string>{});
    for (int i = 0; i < 33; ++i) {
        auto field = scene->child<rt::TextField>("lang" + std::to_string(i));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text, kLanguages[i]);
        EXPECT_GT(p.ink(field->stageBounds(), kButton), 60) << "no glyphs for " << kLanguages[i];
    }
}

// Right-to-left and CJK names take more than a sliver of their box: real words,
// not one stray mark.
TEST_F(Showcase, RightToLeftAndCjkNamesCoverTheirBoxes) {
    app::Canvas canvas(1147, 659);
    PixelProbe p = draw(canvas);
    for (const char* name : {"العربية", "עִברִית", "فارسی", "日本語", "中文", "한국어"}) {
        int index = 0;
        while (std::string(kLanguages[index]) != name) ++index;
        rt::Rect r = box("lang" + std::to_string(index));
        int ink = p.ink(r, kButton);
        EXPECT_GT(ink, 150) << name;
        // Centred: ink on both halves of the box.
        rt::Rect left = rt::Rect::of(r.x, r.y, r.width / 2, r.height);
        rt::Rect right = rt::Rect::of(r.x + r.width / 2, r.y, r.width / 2, r.height);
        EXPECT_GT(p.ink(left, kButton), ink / 5) << name;
        EXPECT_GT(p.ink(right, kButton), ink / 5) << name;
    }
}

// The check above relies on the renderer reporting boxes drawn for want of a font.
TEST_F(Showcase, TextNoFontCoversIsReported) {
    auto field = scene->child<rt::TextField>("lang0");
    field->text = "\xf4\x8f\xbf\xbd";  // U+10FFFD, a private-use character
    app::Canvas canvas(1147, 659);
    draw(canvas);
    EXPECT_EQ(missingGlyphs().size(), 1u);
}

TEST_F(Showcase, PictureIsRasterisedIntoItsBox) {
    app::Canvas canvas(1147, 659);
    PixelProbe p = draw(canvas);
    rt::Rect r = box("picture");
    EXPECT_LT(PixelProbe::distance(p.at(static_cast<int>(r.x + 100), static_cast<int>(r.y + 60)), 0xe0302a), 30);
    EXPECT_LT(PixelProbe::distance(p.at(static_cast<int>(r.x + 5), static_cast<int>(r.y + 3)), 0x2a4d7a), 40);
    EXPECT_LT(PixelProbe::distance(p.at(static_cast<int>(r.x + 5), static_cast<int>(r.bottom() - 3)), 0x3c7a45), 30);
}

TEST_F(Showcase, GlowHaloSurroundsOnlyTheGlowingObject) {
    app::Canvas canvas(1147, 659);
    PixelProbe p = draw(canvas);
    auto magenta = [](std::uint32_t c) {
        int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        return r - g > 60 && b - g > 60;
    };
    for (const char* name : {"gem", "plain"}) {
        rt::Rect r = box(name);
        int cx = static_cast<int>(r.x + r.width / 2), cy = static_cast<int>(r.y + r.height / 2);
        std::vector<std::uint32_t> around = {p.at(static_cast<int>(r.x) - 4, cy), p.at(static_cast<int>(r.right()) + 3, cy),
                                             p.at(cx, static_cast<int>(r.y) - 4), p.at(cx, static_cast<int>(r.bottom()) + 3)};
        for (std::uint32_t c : around) {
            if (std::string(name) == "gem") EXPECT_TRUE(magenta(c)) << std::hex << c;
            else EXPECT_EQ(c, kBackground) << std::hex << c;
        }
        EXPECT_EQ(p.at(cx, cy), 0x2b2f36u) << name << ": the object itself is drawn over its halo";
    }
}

// Properties of the blue box, the colour its centre then shows, and that the
// rest of the scene still draws after it.
TEST_F(Showcase, VisibilityAlphaAndDegenerateScales) {
    struct Case {
        const char* what;
        void (*change)(rt::DisplayObject&);
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"as authored", [](rt::DisplayObject&) {}, 0x336699},
        {"hidden", [](rt::DisplayObject& o) { o.visible = false; }, kBackground},
        {"transparent", [](rt::DisplayObject& o) { o.alpha = 0; }, kBackground},
        {"half transparent", [](rt::DisplayObject& o) { o.alpha = 0.5; }, 0x94abc1},
        {"scaled to nothing", [](rt::DisplayObject& o) { o.scaleX = 0; }, kBackground},
        {"moved away", [](rt::DisplayObject& o) { o.x = 2000; }, kBackground},
    };
    for (const Case& c : cases) {
        auto boxes = scene->getChildByName("boxes");
        boxes->visible = true, boxes->alpha = 1, boxes->scaleX = 1, boxes->x = 0;
        c.change(*boxes);
        app::Canvas canvas(1147, 659);
        PixelProbe p = draw(canvas);
        EXPECT_LT(PixelProbe::distance(p.at(95, 65), c.expected), 8) << c.what << ": " << std::hex << p.at(95, 65);
        EXPECT_EQ(p.at(95, 185), 0x4f9d69u) << c.what << ": the next shape";
        EXPECT_GT(p.ink(box("lang0"), kButton), 60) << c.what << ": text after it";
    }
}

// The stage fills the whole buffer, each axis stretched on its own.
TEST_F(Showcase, StretchesEachAxisToFill) {
    app::Canvas canvas(2294, 659);
    PixelProbe p = draw(canvas);
    rt::Rect r = box("picture");
    EXPECT_LT(PixelProbe::distance(p.at(static_cast<int>(2 * (r.x + 100)), static_cast<int>(r.y + 60)), 0xe0302a), 30);
    EXPECT_EQ(p.at(2 * 95, 65), 0x336699u);
    EXPECT_EQ(p.at(2293, 658), kBackground);
    EXPECT_NE(p.at(2 * 376, 60), p.at(2 * 386, 60)) << "the first language button starts at stage x 380";
}

// Under a banner the stage is fitted into the height left above it.
TEST_F(Showcase, FitsIntoTheHeightTheBannerLeaves) {
    app::Canvas canvas(1147, 659);
    canvas.setStageHeight(329.5);
    PixelProbe p = draw(canvas);
    rt::Rect r = box("picture");
    EXPECT_LT(PixelProbe::distance(p.at(static_cast<int>(r.x + 100), static_cast<int>((r.y + 60) / 2)), 0xe0302a), 30);
    EXPECT_EQ(p.at(95, 65 / 2), 0x336699u);
    EXPECT_EQ(p.at(95, 65), kBackground) << "below the fitted stage nothing of it is drawn";
}

namespace fs = std::filesystem;

// A folder of the test's own for its pictures, gone after it.
struct Folder {
    fs::path dir;
    explicit Folder(const std::string& name)
        : dir(fs::temp_directory_path() / ("tarrowen-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Folder() { fs::remove_all(dir); }
};

// The symbol of `content` (its pictures in `dir`) drawn whole on the canvas;
// false when it cannot be started.
bool drawScene(const fs::path& dir, const std::string& content, const std::string& symbol, app::Canvas& canvas) {
    rt::Runtime rt;
    rt::FakeServices fakes;
    rt.services = fakes.bundle();
    rt.library.loadText(content, "scene.clips.json", dir);
    if (!rt.start(symbol)) return false;
    const rt::DisplayObject* layers[] = {rt.stage.get()};
    canvas.redraw(layers);
    return true;
}

}  // namespace

// One element of a picture by its id is drawn where it stands in the whole
// picture, the rest of the file left out: the frames of an animated clip.
TEST(Pictures, AnElementByIdIsDrawnInItsPlaceAlone) {
    rt::Runtime rt;
    rt::FakeServices fakes;
    rt.services = fakes.bundle();
    rt.library.loadText(R"({"symbols": {"Two": {"frames": 2, "children": [
        {"shape": {"svg": "frames/two.svg#left", "width": 400, "height": 200}, "frames": 1},
        {"shape": {"svg": "frames/two.svg#right", "width": 400, "height": 200}, "frames": 2}]}}})",
                        "frames.clips.json", TARROWEN_APP_FIXTURES);
    auto clip = rt.start("Two");
    ASSERT_TRUE(clip);
    app::Canvas canvas(1147, 659);
    const rt::DisplayObject* layers[] = {rt.stage.get()};
    canvas.redraw(layers);
    PixelProbe one{canvas.pixels(), canvas.width(), canvas.height(), canvas.stride()};
    EXPECT_EQ(one.at(100, 100), 0xff0000u);  // left square, scaled x2
    EXPECT_NE(one.at(300, 100), 0x0000ffu);  // right one not drawn
    EXPECT_NE(one.at(100, 190), 0x00ff00u);  // nor the green back
    clip->gotoAndStop(2);
    canvas.redraw(layers);
    PixelProbe two{canvas.pixels(), canvas.width(), canvas.height(), canvas.stride()};
    EXPECT_EQ(two.at(300, 100), 0x0000ffu);
    EXPECT_NE(two.at(100, 100), 0xff0000u);
}

// A picture the loader let through (a plain file under the cap) but the drawing
// library cannot use, or one damaged after the level loaded: drawn as missing,
// said once on the debug console naming it, in bounded time; the rest draws.
TEST(Pictures, APictureThatFailsIsDrawnAsMissingAndSaidOnce) {
    const Folder folder("pictures");
    const fs::path& dir = folder.dir;
    const std::string good = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                             "<rect width='10' height='10' fill='#ff0000'/></svg>";
    std::string bomb = "<?xml version='1.0'?>\n<!DOCTYPE svg [\n<!ENTITY e0 'laugh'>\n";
    for (int i = 1; i <= 12; ++i)
        bomb += "<!ENTITY e" + std::to_string(i) + " '" + [&] {
            std::string r;
            for (int k = 0; k < 10; ++k) r += "&e" + std::to_string(i - 1) + ";";
            return r;
        }() + "'>\n";
    bomb += "]>\n<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><text>&e12;</text></svg>";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;  // after the content loaded
    } cases[] = {
        {"empty", [](const fs::path& f) { std::ofstream(f, std::ios::trunc); }},
        {"random bytes", [](const fs::path& f) { std::ofstream(f) << std::string("\x89PNG\r\n\x1a\n\xff\x00\x13", 11); }},
        {"not SVG", [](const fs::path& f) { std::ofstream(f) << "<html><body>hello</body></html>"; }},
        {"cut short", [&](const fs::path& f) { std::ofstream(f) << good.substr(0, 40); }},
        {"an entity bomb", [&](const fs::path& f) { std::ofstream(f) << bomb; }},
        {"grown over the cap", [&](const fs::path& f) { std::ofstream(f) << good << std::string(3u << 20, ' '); }},
        {"now a FIFO",
         [](const fs::path& f) {
             fs::remove(f);
             ::mkfifo(f.c_str(), 0600);
         }},
        {"now deleted", [](const fs::path& f) { fs::remove(f); }},
    };
    std::vector<std::string> debug;
    rt::setDebugSink([&](const std::string& l) { debug.push_back(l); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(dir / "good.svg") << good;
        fs::remove(dir / "bad.svg");
        std::ofstream(dir / "bad.svg") << good;
        rt::Runtime rt;
        rt::FakeServices fakes;
        rt.services = fakes.bundle();
        rt.library.loadText(R"({"symbols": {"Two": {"children": [
            {"shape": {"svg": "bad.svg", "width": 100, "height": 100}},
            {"shape": {"svg": "good.svg", "width": 100, "height": 100}, "x": 200}]}}})",
                            "two.clips.json", dir);
        c.damage(dir / "bad.svg");
        ASSERT_TRUE(rt.start("Two"));
        debug.clear();
        app::Canvas canvas(1147, 659);
        const rt::DisplayObject* layers[] = {rt.stage.get()};
        const auto t0 = std::chrono::steady_clock::now();
        canvas.redraw(layers);
        canvas.redraw(layers);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 2.0);
        PixelProbe p{canvas.pixels(), canvas.width(), canvas.height(), canvas.stride()};
        EXPECT_NE(p.at(50, 50), 0xff0000u);
        EXPECT_EQ(p.at(250, 50), 0xff0000u);
        ASSERT_EQ(debug.size(), 1u);
        EXPECT_NE(debug[0].find((dir / "bad.svg").string()), std::string::npos) << debug[0];
        EXPECT_NE(debug[0].find("drawn as missing"), std::string::npos) << debug[0];
    }
    rt::setDebugSink({});
}

// The new pictures of one frame are made side by side on the machine's cores
// (one file's elements, and pictures with text, one at a time): each comes out
// as it does drawn alone.
TEST(Pictures, ThePicturesOfAFrameMadeSideBySideAreEachAsDrawnAlone) {
    const Folder folder("side");
    const fs::path& dir = folder.dir;
    auto svg = [](const std::string& body) {
        return "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='80'><defs>"
               "<linearGradient id='g' x1='0' y1='0' x2='0.4' y2='1'><stop offset='0' stop-color='#fc3'/>"
               "<stop offset='1' stop-color='#36c' stop-opacity='0.5'/></linearGradient></defs>" +
               body + "</svg>";
    };
    std::vector<std::string> shapes;
    for (int i = 0; i < 9; ++i) {
        const std::string r = std::to_string(10 + 4 * i);
        std::ofstream(dir / ("p" + std::to_string(i) + ".svg"))
            << svg("<rect width='100' height='80' fill='url(#g)'/><circle cx='50' cy='40' r='" + r +
                   "' fill='#8" + std::to_string(i) + "3' opacity='0.7'/>");
        shapes.push_back("p" + std::to_string(i) + ".svg");
    }
    std::ofstream(dir / "words.svg") << svg("<rect width='100' height='80' fill='#eee'/>"
                                            "<text x='10' y='50' font-size='30' fill='#222'>3845</text>");
    shapes.push_back("words.svg");
    std::ofstream(dir / "two.svg") << svg("<rect id='a' width='50' height='80' fill='url(#g)'/>"
                                          "<rect id='b' x='50' width='50' height='80' fill='#c33'/>");
    shapes.push_back("two.svg#a");
    shapes.push_back("two.svg#b");

    auto place = [&](std::size_t i, bool only) {
        std::string kids;
        for (std::size_t k = 0; k < shapes.size(); ++k) {
            if (only && k != i) continue;
            if (!kids.empty()) kids += ",";
            kids += R"({"shape": {"svg": ")" + shapes[k] + R"(", "width": 250, "height": 200}, "x": )" +
                    std::to_string(10 + 270 * (k % 4)) + R"(, "y": )" + std::to_string(10 + 215 * (k / 4)) + "}";
        }
        return R"({"symbols": {"All": {"children": [)" + kids + "]}}}";
    };
    auto drawn = [&](const std::string& scene, app::Canvas& canvas) { EXPECT_TRUE(drawScene(dir, scene, "All", canvas)); };
    for (auto [w, h] : {std::pair{1147, 659}, std::pair{1920, 1080}}) {
        app::Canvas together(w, h);
        drawn(place(0, false), together);
        PixelProbe all{together.pixels(), w, h, together.stride()};
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            SCOPED_TRACE(shapes[i]);
            app::Canvas alone(w, h);
            drawn(place(i, true), alone);
            PixelProbe one{alone.pixels(), w, h, alone.stride()};
            const double k = w / 1147.0;
            const int x0 = static_cast<int>((10 + 270 * (i % 4)) * k), y0 = static_cast<int>((10 + 215 * (i / 4)) * k);
            int worst = 0, inked = 0;
            for (int y = y0 + 2; y < y0 + static_cast<int>(196 * k); ++y)
                for (int x = x0 + 2; x < x0 + static_cast<int>(246 * k); ++x) {
                    worst = std::max(worst, PixelProbe::distance(all.at(x, y), one.at(x, y)));
                    inked += one.at(x, y) != 0xffffffu;
                }
            EXPECT_EQ(worst, 0);
            EXPECT_GT(inked, 5000);
        }
    }
}

// An element drawn where it stands in a much larger picture (one thing of a
// whole room) keeps only the part of its raster with ink in it, and draws as
// the library draws it, at the stage's size and at full HD alike; so does one
// whose blur reaches past the box the library gives for its ink.
TEST(Pictures, AnElementSmallInItsPictureKeepsOnlyItsInkedPart) {
    const Folder folder("ink");
    const fs::path& dir = folder.dir;
    std::ofstream(dir / "room.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='1000' height='600'>"
                                       "<rect id='wall' width='1000' height='600' fill='#dcb'/>"
                                       "<g id='dot'><circle cx='850' cy='480' r='40' fill='#36c'/>"
                                       "<circle cx='838' cy='468' r='12.5' fill='#fc3' opacity='0.6'/></g>"
                                       "<defs><filter id='b'><feGaussianBlur stdDeviation='8'/></filter></defs>"
                                       "<circle id='glow' cx='150' cy='120' r='30' fill='#c33' filter='url(#b)'/>"
                                       "</svg>";
    for (auto [w, h] : {std::pair{1147, 659}, std::pair{1920, 1103}}) {
        SCOPED_TRACE(w);
        app::Canvas canvas(w, h);
        ASSERT_TRUE(drawScene(dir, R"({"symbols": {"Room": {"children": [
            {"shape": {"svg": "room.svg#dot", "width": 1000, "height": 600}, "x": 40, "y": 20},
            {"shape": {"svg": "room.svg#glow", "width": 1000, "height": 600}, "x": 40, "y": 20}]}}})",
                              "Room", canvas));
        const double k = w / 1147.0;
        // The dot cut to its ink; the glow drawn again whole.
        EXPECT_LT(canvas.pictureBytes(), static_cast<std::size_t>(1000 * 600 * k * k * 4 * 1.05));

        // The library's own drawing of the element, on white, where the stage puts it.
        cairo_surface_t* ref = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(ref);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_translate(cr, std::lround(40 * k), std::lround(20 * k));
        cairo_scale(cr, std::lround(1040 * k) - std::lround(40 * k), std::lround(620 * k) - std::lround(20 * k));
        cairo_scale(cr, 1 / 1000.0, 1 / 600.0);
        RsvgHandle* svg = rsvg_handle_new_from_file((dir / "room.svg").c_str(), nullptr);
        ASSERT_TRUE(svg);
        RsvgRectangle whole{0, 0, 1000, 600};
        ASSERT_TRUE(rsvg_handle_render_layer(svg, cr, "#dot", &whole, nullptr));
        ASSERT_TRUE(rsvg_handle_render_layer(svg, cr, "#glow", &whole, nullptr));
        g_object_unref(svg);
        cairo_destroy(cr);
        cairo_surface_flush(ref);
        PixelProbe want{cairo_image_surface_get_data(ref), w, h, cairo_image_surface_get_stride(ref)};
        PixelProbe got{canvas.pixels(), w, h, canvas.stride()};
        int worst = 0, inked = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                worst = std::max(worst, PixelProbe::distance(got.at(x, y), want.at(x, y)));
                inked += want.at(x, y) != 0xffffffu;
            }
        cairo_surface_destroy(ref);
        EXPECT_LE(worst, 1);
        EXPECT_GT(inked, static_cast<int>(4000 * k * k));
    }
}

// A large picture new to a frame is made in bands side by side, each band from
// its own reading of the file: it comes out as it does made in one go (within
// 2 of 255: a gradient cut to a band is worked out a shade apart).
TEST(Pictures, ALargePictureMadeInBandsIsAsMadeWhole) {
    const Folder folder("bands");
    const fs::path& dir = folder.dir;
    // Everything crosses the bands' seams: a slanted gradient, a faded circle, a stroke.
    std::ofstream(dir / "big.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='1000' height='600'><defs>"
                                      "<linearGradient id='g' x1='0' y1='0' x2='0.3' y2='1'>"
                                      "<stop offset='0' stop-color='#fc3'/><stop offset='1' stop-color='#36c'/>"
                                      "</linearGradient></defs><rect width='1000' height='600' fill='url(#g)'/>"
                                      "<circle cx='500' cy='300' r='260' fill='#c33' opacity='0.6'/>"
                                      "<path d='M20 20 L980 580' stroke='#222' stroke-width='9'/></svg>";
    std::ofstream(dir / "small.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                        "<rect width='10' height='10' fill='#0a0'/></svg>";
    auto drawn = [&](bool withSmall, int w, int h) {
        std::string kids = R"({"shape": {"svg": "big.svg", "width": 1147, "height": 600}})";
        if (withSmall) kids += R"(, {"shape": {"svg": "small.svg", "width": 40, "height": 40}, "y": 610})";
        auto canvas = std::make_unique<app::Canvas>(w, h);
        EXPECT_TRUE(drawScene(dir, R"({"symbols": {"All": {"children": [)" + kids + "]}}}", "All", *canvas));
        return canvas;
    };
    for (auto [w, h] : {std::pair{1147, 659}, std::pair{1920, 1103}}) {
        SCOPED_TRACE(w);
        auto banded = drawn(true, w, h), whole = drawn(false, w, h);
        PixelProbe a{banded->pixels(), w, h, banded->stride()}, b{whole->pixels(), w, h, whole->stride()};
        const int bottom = static_cast<int>(600 * w / 1147.0) - 1;
        int worst = 0;
        for (int y = 0; y < bottom; ++y)
            for (int x = 0; x < w; ++x) worst = std::max(worst, PixelProbe::distance(a.at(x, y), b.at(x, y)));
        EXPECT_LE(worst, 2);
        EXPECT_LT(PixelProbe::distance(a.at(5, bottom + 20 * w / 1147), 0x00aa00), 8);
    }
}
