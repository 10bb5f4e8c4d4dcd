// The real program in a window under Xvfb, and the driver's screenshot command,
// both drawn by the same renderer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "PixelProbe.h"

namespace fs = std::filesystem;

namespace {

struct Shots : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tarrowen-shot-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    int run(const std::string& command) { return std::system(command.c_str()); }
    static std::string fixture() { return std::string(" --content '") + TARROWEN_APP_FIXTURES + "' --root Showcase"; }

    // The showcase as drawn: many colours, the picture's red sun, a language button.
    void expectShowcase(const fs::path& png, int w, int h) {
        ASSERT_TRUE(fs::exists(png));
        PngImage img(png.string());
        ASSERT_TRUE(img.ok());
        expectShowcase(img.probe(), w, h);
    }
    void expectShowcase(const PixelProbe& p, int w, int h) {
        ASSERT_EQ(p.width, w);
        ASSERT_EQ(p.height, h);
        EXPECT_GT(p.colours(400), 200);
        EXPECT_LT(PixelProbe::distance(p.at(120 * w / 1147, 460 * h / 659), 0xe0302a), 40);
        EXPECT_GT(p.ink(rt::Rect::of(380.0 * w / 1147, 30.0 * h / 659, 176.0 * w / 1147, 44.0 * h / 659), 0xffffff), 60);
    }
};

TEST_F(Shots, WindowStartsShowsTheStageAndQuits) {
    fs::path png = dir / "out.png";
    int rc = run("xvfb-run -a -s '-screen 0 1280x800x24' '" TARROWEN_PROGRAM "' --windowed --save-dir '" +
                 dir.string() + "'" + fixture() + " --screenshot '" + png.string() + "' --after 500");
    ASSERT_EQ(rc, 0);
    expectShowcase(png, 1147, 659);
}

TEST_F(Shots, DriverScreenshotCommand) {
    fs::path png = dir / "driver.png";
    int rc = run("echo 'screenshot " + png.string() + "' | '" TARROWEN_SCRIPT_DRIVER "'" + fixture() + " -");
    ASSERT_EQ(rc, 0);
    expectShowcase(png, 1147, 659);
}

// What the X server shows: Xvfb keeps its screen in a file (-fbdir) in the
// window-dump format, 32-bit pixels in the server's byte order, which here is
// the test's own.
struct ScreenDump {
    std::vector<std::uint8_t> bytes;
    PixelProbe probe;
    explicit ScreenDump(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (bytes.size() < 100) return;
        auto field = [&](int i) {
            const std::uint8_t* b = bytes.data() + i * 4;
            return static_cast<std::uint32_t>(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
        };
        if (field(11) != 32) return;  // bits per pixel
        std::size_t offset = field(0) + std::size_t{field(19)} * 12;  // header, then the colour map
        int w = static_cast<int>(field(4)), h = static_cast<int>(field(5)), stride = static_cast<int>(field(12));
        if (bytes.size() < offset + static_cast<std::size_t>(stride) * static_cast<std::size_t>(h)) return;
        probe = PixelProbe{bytes.data() + offset, w, h, stride};
    }
};

// Full screen where no window manager answers (Xvfb alone): the window covers
// the whole screen and the stage is stretched over all of it.
TEST_F(Shots, FullScreenFillsTheScreenWithoutAWindowManager) {
    const int sizes[][2] = {{1280, 800}, {1920, 1080}};
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        fs::path fb = dir / "fb", log = dir / "log.txt", dump = dir / "screen.xwd";
        fs::remove_all(fb);
        fs::create_directories(fb);
        // The screen is copied a while after the first frame is on it (the X server may
        // lag under load), while the program still runs.
        fs::path script = dir / "shoot.sh";
        std::ofstream(script) << "'" TARROWEN_PROGRAM "' --save-dir '" << dir.string() << "'" << fixture() << " 2>'"
                              << log.string() << "' &\np=$!\nfor i in $(seq 100); do grep -q 'first frame' '"
                              << log.string() << "' && break; sleep 0.1; done\nsleep 1\ncp '"
                              << (fb / "Xvfb_screen0").string() << "' '" << dump.string() << "'\nkill $p\n";
        std::string size_ = std::to_string(w) + "x" + std::to_string(h);
        int rc = run("xvfb-run -a -s '-screen 0 " + size_ + "x24 -fbdir " + fb.string() + "' sh '" + script.string() + "'");
        ASSERT_EQ(rc, 0) << size_;
        ScreenDump screen(dump);
        ASSERT_EQ(screen.probe.width, w) << size_;
        ASSERT_EQ(screen.probe.height, h) << size_;
        expectShowcase(screen.probe, w, h);
        // The showcase's paper colour reaches every corner of the screen.
        for (int x : {1, w - 2})
            for (int y : {1, h - 2})
                EXPECT_LT(PixelProbe::distance(screen.probe.at(x, y), 0xf4f1ea), 12) << size_ << " at " << x << "," << y;
    }
}

}  // namespace
