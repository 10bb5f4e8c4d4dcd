// The real program in a window under Xvfb, and the driver's screenshot command,
// both drawn by the same renderer.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "PixelProbe.h"

namespace fs = std::filesystem;

namespace {

struct Shots : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tarrowen-shot-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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
        PixelProbe p = img.probe();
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
    int rc = run("cd '" + dir.string() + "' && xvfb-run -a -s '-screen 0 1280x800x24' env -u HOME -u XDG_DATA_HOME '" +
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

}  // namespace
