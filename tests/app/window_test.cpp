// The real program in a window under Xvfb, and the driver's screenshot command,
// both drawn by the same renderer.
#include <gtest/gtest.h>

#include <sys/wait.h>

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

    // The showcase as drawn on an image of w x h, the stage over its top `stage`
    // rows (all of them unless given): many colours, the picture's red sun, a
    // language button.
    void expectShowcase(const fs::path& png, int w, int h, int stage = 0) {
        ASSERT_TRUE(fs::exists(png));
        PngImage img(png.string());
        ASSERT_TRUE(img.ok());
        expectShowcase(img.probe(), w, h, stage);
    }
    void expectShowcase(const PixelProbe& p, int w, int h, int stage = 0) {
        ASSERT_EQ(p.width, w);
        ASSERT_EQ(p.height, h);
        if (stage) h = stage;
        EXPECT_GT(p.colours(400), 200);
        EXPECT_LT(PixelProbe::distance(p.at(120 * w / 1147, 460 * h / 659), 0xe0302a), 40);
        EXPECT_GT(p.ink(rt::Rect::of(380.0 * w / 1147, 30.0 * h / 659, 176.0 * w / 1147, 44.0 * h / 659), 0xffffff), 60);
    }
};

// Windowed, the stage shows at its own size, pixel for pixel as the driver's
// screenshot draws it, with the banner's strip below it, dark until a banner comes.
TEST_F(Shots, WindowShowsTheStageOneToOneAboveTheStrip) {
    fs::path png = dir / "out.png", stage = dir / "driver.png";
    int rc = run("'" TARROWEN_ON_X "' 1280x800x24 '" TARROWEN_PROGRAM "' --windowed --save-dir '" +
                 dir.string() + "'" + fixture() + " --screenshot '" + png.string() + "' --after 500");
    ASSERT_EQ(rc, 0);
    expectShowcase(png, 1147, 709, 659);
    ASSERT_EQ(run("echo 'screenshot " + stage.string() + "' | '" TARROWEN_SCRIPT_DRIVER "'" + fixture() + " -"), 0);
    PngImage window(png.string()), driver(stage.string());
    ASSERT_TRUE(window.ok() && driver.ok());
    const PixelProbe w = window.probe(), d = driver.probe();
    int differ = 0;
    for (int y = 0; y < 659; ++y)
        for (int x = 0; x < 1147; ++x) differ += PixelProbe::distance(w.at(x, y), d.at(x, y)) > 2;
    EXPECT_EQ(differ, 0);
    for (int y = 660; y < 709; y += 8)
        for (int x = 0; x < 1147; x += 50) EXPECT_LT(PixelProbe::distance(w.at(x, y), 0x1d2128), 4) << x << "," << y;
}

// Each of these once ran for ever or was taken as 0: now the program stops at
// once with a usage error, before any window.
TEST_F(Shots, AfterTakesOnlyAFiniteCountOfMilliseconds) {
    for (const char* bad : {"nan", "inf", "-inf", "1e400", "", " ", "-1", "5x", "abc"}) {
        fs::path err = dir / "err.txt";
        // Bounded: a value taken for a count would show a window and wait.
        int rc = run("timeout 10 '" TARROWEN_PROGRAM "' --windowed --save-dir '" + dir.string() + "' --screenshot '" +
                     (dir / "x.png").string() + "' --after '" + bad + "' 2>'" + err.string() + "'");
        ASSERT_TRUE(WIFEXITED(rc)) << bad;
        EXPECT_EQ(WEXITSTATUS(rc), 2) << bad;
        std::ifstream in(err);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("--after \"" + std::string(bad) + "\": milliseconds"), std::string::npos) << text;
        EXPECT_FALSE(fs::exists(dir / "x.png")) << bad;
    }
}

// With no data folder (no HOME, no XDG_DATA_HOME) the game says where its
// progress goes rather than leaving it silently in the working folder.
TEST_F(Shots, WithoutADataFolderTheProgramSaysWhereItSaves) {
    fs::path png = dir / "out.png", err = dir / "err.txt";
    int rc = run("cd '" + dir.string() + "' && '" TARROWEN_ON_X "' 1280x800x24 env -u HOME -u XDG_DATA_HOME '" +
                 TARROWEN_PROGRAM "' --windowed" + fixture() + " --screenshot '" + png.string() +
                 "' --after 300 2>'" + err.string() + "'");
    ASSERT_EQ(rc, 0);
    std::ifstream in(err);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("progress is saved in " + fs::canonical(dir).string() + " (choose another with --save-dir DIR)"),
              std::string::npos)
        << text;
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
        int rc = run("'" TARROWEN_ON_X "' " + size_ + "x24 -fbdir '" + fb.string() + "' sh '" + script.string() + "'");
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
