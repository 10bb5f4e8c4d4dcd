// The game with one file of its data damaged after start: a level whose
// content or picture cannot be used is told to the player over the level
// select, never half built, and the rest of the game plays on.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "levels/Levels.h"
#include "runtime/DataDir.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "shell/Mainclass.h"
#include "tools/script/Driver.h"
#include "tools/script/Game.h"

namespace fs = std::filesystem;

namespace {

// A copy of the game's content folders (and their lists of files), to damage.
struct DamagedGame : ::testing::Test {
    // dir is the test's own scratch folder and content the copy within it. Files placed in dir
    // beside the copy serve as link targets outside the content.
    fs::path dir, content;
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() /
              ("tarrowen-damage-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a stopped run may have left under the same name.
        fs::remove_all(dir);
        content = dir / "share" / "content";
        fs::create_directories(content);
        const fs::path shipped = rt::dataDir() / "content";
        for (const auto& e : fs::directory_iterator(shipped)) {
            // The build tree links the folders in; the copy holds plain files.
            const fs::path to = content / e.path().filename();
            // canonical() follows a link to the real folder or file first. Were the links copied
            // as they are, damage done through them would land in the shipped content.
            if (e.is_directory()) fs::copy(fs::canonical(e.path()), to, fs::copy_options::recursive);
            else fs::copy_file(fs::canonical(e.path()), to);
        }
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path level6() const { return content / "level6" / "content" / "level6.clips.json"; }
    fs::path room6() const { return content / "level6" / "art" / "room.svg"; }
    static std::string read(const fs::path& p) {
        // Binary, so that the text written back later is the same byte for byte.
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void write(const fs::path& p, const std::string& text) {
        // Removing the old entry first makes a new plain file. Opening it in place would write
        // through a link, or wait for a reader on a FIFO. A folder with files in it makes this
        // call throw, so callers clear that with remove_all.
        fs::remove(p);
        std::ofstream(p, std::ios::binary) << text;
    }
};

// The game on the damaged copy, its content errors heard rather than thrown.
struct Game {
    rt::Runtime rt;
    rt::FakeServices fakes;
    std::ostringstream out, err;
    // Declared after the runtime, the fakes and the streams it is given, and so destroyed before
    // them.
    std::unique_ptr<tool::Driver> driver;
    // The text of each content error, in the order they came; the tests use its size to count
    // failed openings.
    std::vector<std::string> errors;

    explicit Game(const fs::path& content) {
        rt.services = fakes.bundle();
        // Set before anything is mounted or started, so that no error can come ahead of it. It
        // captures this, so a Game has to stay where it was built.
        rt.onContentError = [this](const rt::ContentError& e) { errors.push_back(e.what()); };
        tool::registerGame(rt);
        levels::mountContent(rt.library, content);
        rt.start(tool::gameRoot());
        rt.scheduler.runDue();
        driver = std::make_unique<tool::Driver>(rt, fakes, out, err);
    }
    // Runs the lines on the same driver each time, so a later script goes on from where the last
    // one stopped. The result is 0 when the lines all passed; otherwise the tests print err.
    int script(const std::string& lines) {
        std::istringstream in(lines);
        return driver->run(in, "test");
    }
    // Takes the log, which empties it: each call gives only the notices since the one before, and
    // the other lines are dropped.
    std::vector<std::string> notices() {
        std::vector<std::string> n;
        for (auto& l : fakes.log.take())
            if (l.starts_with("notice ")) n.push_back(l);
        return n;
    }
};

// Waits out the opening, presses play and checks that the level select is reached, so a result of
// 0 already proves the starting point.
const char* kToLevelSelect = "frames 100\nwait 1020\nframes 1\npress play_btn\nwait 1\nexpect screen levelpage\n";
// A full tap followed by 100 ms, in which the level is built or refused.
const char* kTapLevel6 = "press coml.comlevel.levl6\nrelease\nwait 100\n";

}  // namespace

TEST_F(DamagedGame, ALevelThatCannotBeOpenedIsToldAndTheRestPlaysOn) {
    // Read before any damage is done, as each case below starts from these whole files and the
    // repair writes them back.
    const std::string good = read(level6()), goodRoom = read(room6());
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* said;  // in the content error
    } cases[] = {
        // The level's content file.
        {"truncated", [&] { write(level6(), good.substr(0, 20000)); }, "level6.clips.json: symbol"},
        {"empty", [&] { write(level6(), ""); }, "level6.clips.json"},
        {"random bytes", [&] { write(level6(), std::string("\x89PNG\r\n\x1a\n\xff\x00\x13", 11)); }, "not valid JSON"},
        {"deleted", [&] { fs::remove(level6()); }, "level6.clips.json: missing from the content folder"},
        {"a folder", [&] { fs::remove(level6()); fs::create_directories(level6() / "x"); }, "not a regular file"},
        {"a FIFO", [&] { fs::remove(level6()); ::mkfifo(level6().c_str(), 0600); }, "not a regular file"},
        {"over 16 MB", [&] { fs::resize_file(level6(), 17u << 20); }, "larger than"},
        {"nested too deep", [&] { write(level6(), std::string(200, '[') + std::string(200, ']')); }, "deep"},
        {"a link outside its folder",
         [&] {
             // The target is a whole, valid file, so the level can be refused only for where the
             // link leads.
             write(dir / "elsewhere.clips.json", good);
             fs::remove(level6());
             fs::create_symlink(dir / "elsewhere.clips.json", level6());
         },
         "outside its content folder"},
        // The level's room picture.
        {"picture deleted", [&] { fs::remove(room6()); }, "missing file"},
        {"picture over the cap", [&] { write(room6(), goodRoom + std::string(3u << 20, ' ')); }, "larger than"},
        {"picture a FIFO", [&] { fs::remove(room6()); ::mkfifo(room6().c_str(), 0600); }, "not a regular file"},
        {"picture a link outside",
         [&] {
             // Again a whole picture behind the link, so that its place and not its content is at
             // fault.
             write(dir / "room.svg", goodRoom);
             fs::remove(room6());
             fs::create_symlink(dir / "room.svg", room6());
         },
         "outside the content folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left a folder, a FIFO or a link here. remove_all copes with the
        // filled folder, which the remove in write() would not.
        fs::remove_all(level6());
        write(level6(), good);
        fs::remove_all(room6());
        write(room6(), goodRoom);
        // Done before the game starts. The level's folder is read only when the level is first
        // built, so the level select must still be reached without an error.
        c.damage();
        Game g(content);
        ASSERT_EQ(g.script(kToLevelSelect), 0) << g.err.str();
        ASSERT_EQ(g.script(kTapLevel6), 0) << g.err.str();
        // Back at the level select, told why, nothing of the level left.
        ASSERT_EQ(g.errors.size(), 1u);
        // The error must give the reason that belongs to this damage, not just report some
        // failure.
        EXPECT_NE(g.errors[0].find(c.said), std::string::npos) << g.errors[0];
        EXPECT_EQ(g.script("expect screen levelpage\n"), 0) << g.err.str();
        auto notices = g.notices();
        ASSERT_EQ(notices.size(), 1u);
        // Compared whole, with the space after the number in the title and the single back button.
        EXPECT_EQ(notices[0], "notice \"level 6 \" \"This level cannot be opened: its files are damaged. Reinstall "
                              "the game to repair them.\" [back]");
        auto* main = shell::Mainclass::instance();
        ASSERT_TRUE(main);
        // The shell may still hold a clip, as long as it hangs on no parent and so is not on
        // display.
        EXPECT_FALSE(main->bgClip && main->bgClip->parent()) << "a half-built level stayed";
        // Each tap tries again; repaired, the level opens.
        ASSERT_EQ(g.script(kTapLevel6), 0) << g.err.str();
        // The second tap read the files afresh and failed afresh. The notice count below is 1 and
        // not 2 because the earlier notice was already taken from the log.
        EXPECT_EQ(g.errors.size(), 2u);
        EXPECT_EQ(g.notices().size(), 1u);
        // Repaired under the running game: the same Game object goes on, so two failed tries must
        // not keep the level shut.
        fs::remove_all(level6());
        write(level6(), good);
        fs::remove_all(room6());
        write(room6(), goodRoom);
        ASSERT_EQ(g.script(std::string(kTapLevel6) + "expect screen addlevel\n"), 0) << g.err.str();
        EXPECT_EQ(main->bgClip->symbolName(), "level6");
        // Still the two errors from the damaged tries; the opening after the repair added none.
        EXPECT_EQ(g.errors.size(), 2u);
    }
}

TEST_F(DamagedGame, TheOtherLevelsPlayBesideADamagedOne) {
    // Only level 6 is cut short; the other folders stay as shipped.
    write(level6(), read(level6()).substr(0, 20000));
    Game g(content);
    ASSERT_EQ(g.script(std::string(kToLevelSelect) + kTapLevel6 + "expect screen levelpage\n"), 0) << g.err.str();
    ASSERT_EQ(g.errors.size(), 1u);
    // The options panel tapped while the level was being built closes with it.
    ASSERT_EQ(g.script("press coml.comlevel.levl6\nrelease\nwait 1\ntap options\nwait 100\n"
                       "expect screen levelpage\n"),
              0)
        << g.err.str();
    // One error for each of the two taps on level 6.
    ASSERT_EQ(g.errors.size(), 2u);
    auto* shell = shell::Mainclass::instance();
    ASSERT_TRUE(shell);
    EXPECT_FALSE(shell->optionsOpen());
    // Level 6's clock must not be left running for a level that never opened.
    EXPECT_FALSE(g.rt.scheduler.active(shell->tId[6]));
    // Three seconds of play in level 5, after two failed openings in the same run.
    EXPECT_EQ(g.script("press coml.comlevel.levl5\nrelease\nwait 100\nexpect screen addlevel\nwait 3000\n"), 0)
        << g.err.str();
    auto* main = shell::Mainclass::instance();
    ASSERT_TRUE(main && main->bgClip);
    EXPECT_EQ(main->bgClip->symbolName(), "level5");
    // A parent shows that the level is on display and not merely held by the shell.
    EXPECT_TRUE(main->bgClip->parent());
}

// Every built level, its content files cut to half: each is told and none built.
TEST_F(DamagedGame, EveryLevelDamagedIsToldNotBuilt) {
    for (const levels::Built& b : levels::built()) {
        const std::string name = "level" + std::to_string(b.number);
        for (const auto& e : fs::recursive_directory_iterator(content / name))
            if (e.path().string().ends_with(".clips.json")) {
                // The text is read in full before write() removes the file. Half of it leaves the
                // outer brackets open, so it cannot parse.
                const std::string text = read(e.path());
                write(e.path(), text.substr(0, text.size() / 2));
            }
    }
    Game g(content);
    ASSERT_EQ(g.script(kToLevelSelect), 0) << g.err.str();
    auto* main = shell::Mainclass::instance();
    ASSERT_TRUE(main);
    // How many errors are due so far: exactly one more for each level tried.
    std::size_t told = 0;
    for (const levels::Built& b : levels::built()) {
        SCOPED_TRACE(b.number);
        // Empties the log, so that the notices counted below belong to this level alone.
        g.fakes.log.take();
        // As a tap on its tile does.
        main->lev = b.number;
        main->gotoAndStop("addlevel");
        ASSERT_EQ(g.script("wait 100\nexpect screen levelpage\n"), 0) << g.err.str();
        ASSERT_EQ(g.errors.size(), ++told);
        // The slashes on both sides tie the error to this level's own folder; without the closing
        // one, level1 would also match a name such as level10.
        EXPECT_NE(g.errors.back().find("/level" + std::to_string(b.number) + "/"), std::string::npos)
            << g.errors.back();
        auto notices = g.notices();
        ASSERT_EQ(notices.size(), 1u);
        // Only the title is compared here, as the first test checks the full wording.
        EXPECT_TRUE(notices[0].starts_with("notice \"level " + std::to_string(b.number) + " \"")) << notices[0];
        EXPECT_FALSE(main->bgClip && main->bgClip->parent());
    }
}
