// The save store on disk: round trips, typed reads, atomic replace, damaged files.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <memory>
#include <functional>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/FileStore.h"
#include "runtime/Runtime.h"
#include "runtime/SafeFile.h"

namespace fs = std::filesystem;

namespace {
struct StoreTest : ::testing::Test {
    fs::path dir;
    std::vector<std::string> debug;
    StoreTest() {
        dir = fs::temp_directory_path() /
              ("tarrowen-store-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        rt::setDebugSink([this](const std::string& l) { debug.push_back(l); });
    }
    ~StoreTest() override {
        rt::setDebugSink({});
        fs::remove_all(dir);
    }
    std::string read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};
}  // namespace

TEST_F(StoreTest, MissingFileIsAnEmptyStoreAndValuesRoundTripWithTheirTypes) {
    {
        rt::FileStore s(dir, "Tarrowen");
        EXPECT_FALSE(s.has("strloc"));
        s.setInt("strloc", 7);
        s.setNumber("selectCnt", 6);
        s.setText("loc1", "日本語");
        s.setInt("big", 1LL << 40);
        ASSERT_TRUE(s.flush());
    }
    rt::FileStore s(dir, "Tarrowen");
    EXPECT_EQ(s.getInt("strloc"), 7);
    EXPECT_EQ(s.getNumber("selectCnt"), 6.0);
    EXPECT_EQ(s.getText("loc1"), "日本語");
    EXPECT_EQ(s.getInt("big"), 1LL << 40);
    // A number is a number: an int reads as one, a whole number as an int.
    EXPECT_EQ(s.getNumber("strloc"), 7.0);
    EXPECT_EQ(s.getInt("selectCnt"), 6);
    s.setNumber("half", 6.5);
    EXPECT_EQ(s.getInt("half"), std::nullopt);
    // A text is no number.
    EXPECT_EQ(s.getInt("loc1"), std::nullopt);
    EXPECT_EQ(s.getNumber("loc1"), std::nullopt);
    EXPECT_TRUE(s.has("strloc"));
    EXPECT_TRUE(debug.empty());
}

TEST_F(StoreTest, UnflushedWritesDoNotReachTheFile) {
    {
        rt::FileStore s(dir, "Tarrowen");
        s.setInt("a", 1);
        s.flush();
        s.setInt("a", 2);
    }
    EXPECT_EQ(rt::FileStore(dir, "Tarrowen").getInt("a"), 1);
}

TEST_F(StoreTest, DamagedFileIsKeptAsideReportedOnceAndTheStoreStartsEmpty) {
    const char* damaged[] = {"{not json", "[1,2,3]", "{\"values\": 5}", ""};
    for (const char* text : damaged) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "Tarrowen.json") << text;
        debug.clear();
        rt::FileStore s(dir, "Tarrowen");
        EXPECT_FALSE(s.has("strloc")) << text;
        ASSERT_FALSE(s.quarantined().empty()) << text;
        EXPECT_EQ(read(s.quarantined()), text);
        EXPECT_FALSE(fs::exists(dir / "Tarrowen.json"));
        EXPECT_EQ(debug.size(), 1u) << text;
        s.setInt("strloc", 2);
        EXPECT_TRUE(s.flush());
        rt::FileStore again(dir, "Tarrowen");
        EXPECT_EQ(again.getInt("strloc"), 2);
        EXPECT_EQ(debug.size(), 1u);  // the good file raises nothing
    }
}

// Every entry the store can read is read, whatever form its number takes; a
// file holding one it cannot read is kept whole beside it before anything
// overwrites it, and the readable entries are saved back at once.
TEST_F(StoreTest, EntriesAreReadWhateverTheirNumberFormAndWhatCannotBeReadIsKept) {
    using V = rt::MemoryStore::Value;
    struct Case {
        const char* entry;
        std::optional<V> read;  // nullopt: cannot be read
    } cases[] = {
        {R"({"int": 7})", V{std::int64_t{7}}},
        {R"({"int": 7.0})", V{std::int64_t{7}}},
        {R"({"int": 7e0})", V{std::int64_t{7}}},
        {R"({"int": -3E2})", V{std::int64_t{-300}}},
        {R"({"int": 9223372036854775807})", V{std::int64_t{9223372036854775807}}},
        {R"({"number": 30000})", V{30000.0}},
        {R"({"number": 1.5})", V{1.5}},
        {R"({"text": "7"})", V{std::string("7")}},
        {R"({"int": "7"})", std::nullopt},
        {R"({"int": 1.5})", std::nullopt},
        {R"({"int": 1e30})", std::nullopt},
        {R"({"int": 9223372036854775808})", std::nullopt},
        {R"({"int": true})", std::nullopt},
        {R"({"text": 7})", std::nullopt},
        {R"({"number": "1"})", std::nullopt},
        {R"({"int": 7, "text": "7"})", std::nullopt},
        {R"({"float": 7})", std::nullopt},
        {R"({})", std::nullopt},
        {R"(7)", std::nullopt},
        {R"([7])", std::nullopt},
        {R"(null)", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string text = std::string(R"({"format": "tarrowen-store", "version": 1, "values": {"keep": {"int": 1}, "e": )") +
                                 c.entry + "}}";
        std::ofstream(dir / "Tarrowen.json") << text;
        debug.clear();
        {
            rt::FileStore s(dir, "Tarrowen");
            EXPECT_EQ(s.getInt("keep"), 1);
            if (c.read) {
                ASSERT_TRUE(s.has("e"));
                EXPECT_EQ(s.values().at("e"), *c.read);
                EXPECT_TRUE(s.quarantined().empty());
                EXPECT_TRUE(debug.empty());
                continue;
            }
            EXPECT_FALSE(s.has("e"));
            ASSERT_FALSE(s.quarantined().empty());
            EXPECT_EQ(read(s.quarantined()), text);
            ASSERT_EQ(debug.size(), 1u);
            EXPECT_NE(debug[0].find("\"e\""), std::string::npos) << debug[0];
            EXPECT_NE(debug[0].find(s.quarantined().string()), std::string::npos) << debug[0];
        }
        // The file now holds what was read, so the next launch keeps no copy again.
        rt::FileStore again(dir, "Tarrowen");
        EXPECT_EQ(again.getInt("keep"), 1);
        EXPECT_TRUE(again.quarantined().empty());
        EXPECT_EQ(debug.size(), 1u);
    }
}

// A file of another format or a newer version is not read as this one's, and is
// kept as it is; one without the two fields is read.
TEST_F(StoreTest, AnotherFormatOrANewerVersionIsKeptAsideUnread) {
    struct Case {
        const char* head;
        bool read;
        const char* reason;
    } cases[] = {
        {R"("format": "tarrowen-store", "version": 1,)", true, ""},
        {R"()", true, ""},
        {R"("format": "other-store", "version": 1,)", false, "format"},
        {R"("format": 1,)", false, "format"},
        {R"("format": "tarrowen-store", "version": 2,)", false, "newer version"},
        {R"("format": "tarrowen-store", "version": 0,)", false, "version"},
        {R"("format": "tarrowen-store", "version": "1",)", false, "version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string text = std::string("{") + c.head + R"( "values": {"strloc": {"int": 4}}})";
        std::ofstream(dir / "Tarrowen.json") << text;
        debug.clear();
        rt::FileStore s(dir, "Tarrowen");
        if (c.read) {
            EXPECT_EQ(s.getInt("strloc"), 4);
            EXPECT_TRUE(debug.empty());
            continue;
        }
        EXPECT_FALSE(s.has("strloc"));
        ASSERT_FALSE(s.quarantined().empty());
        EXPECT_EQ(read(s.quarantined()), text);
        ASSERT_EQ(debug.size(), 1u);
        EXPECT_NE(debug[0].find(c.reason), std::string::npos) << debug[0];
        s.setInt("strloc", 2);
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(read(s.quarantined()), text);
    }
}

TEST_F(StoreTest, KillBetweenWriteAndRenameLeavesTheOldFile) {
    {
        rt::FileStore s(dir, "Tarrowen");
        s.setInt("gameScore2", 100);
        ASSERT_TRUE(s.flush());
    }
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        rt::FileStore s(dir, "Tarrowen");
        s.setInt("gameScore2", 200);
        s.beforeRename = [] { ::_exit(9); };  // killed with the new file written beside the old
        s.flush();
        ::_exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 9);
    const fs::path left = dir / ("Tarrowen.json.tmp-" + std::to_string(pid));
    EXPECT_TRUE(fs::exists(left));
    rt::FileStore s(dir, "Tarrowen");
    EXPECT_EQ(s.getInt("gameScore2"), 100);
    EXPECT_FALSE(fs::exists(left));  // the leftover is cleared
    EXPECT_TRUE(debug.empty());
}

TEST_F(StoreTest, KillsAtRandomMomentsLeaveOldOrNewNeverDamaged) {
    {
        rt::FileStore s(dir, "Tarrowen");
        s.setInt("n", 0);
        ASSERT_TRUE(s.flush());
    }
    for (int round = 0; round < 20; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            rt::FileStore s(dir, "Tarrowen");
            for (int i = 1;; ++i) {
                s.setInt("n", i);
                s.setText("pad", std::string(static_cast<std::size_t>(i % 5000), 'x'));
                s.flush();
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + round * 700));
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        rt::FileStore s(dir, "Tarrowen");
        EXPECT_TRUE(s.getInt("n").has_value()) << "round " << round;
        ASSERT_TRUE(s.quarantined().empty()) << "round " << round;
    }
    EXPECT_TRUE(debug.empty());
}

TEST_F(StoreTest, UnwritableFolderFailsTheFlushWithoutCrashing) {
    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    rt::FileStore s(dir / "blocker", "Tarrowen");
    s.setInt("a", 1);
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(debug.empty());
    EXPECT_EQ(s.getInt("a"), 1);  // still held in memory
}

TEST_F(StoreTest, StoreNamesCannotLeaveTheirFolder) {
    EXPECT_EQ(rt::storeFileName("Tarrowen"), "Tarrowen.json");
    EXPECT_EQ(rt::storeFileName("../../etc/x"), "______etc_x.json");
    EXPECT_EQ(rt::storeFileName(""), "_.json");
    rt::FileStores stores(dir);
    rt::Store& a = stores.open("Tarrowen");
    EXPECT_EQ(&a, &stores.open("Tarrowen"));
}

namespace {
// What lies at a path, links not followed.
std::string kindAt(const fs::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return "nothing";
    if (S_ISLNK(st.st_mode)) return "link";
    if (S_ISFIFO(st.st_mode)) return "fifo";
    if (S_ISDIR(st.st_mode)) return "folder";
    if (S_ISREG(st.st_mode)) return "file";
    return "other";
}
}  // namespace

// Whatever stands where the temporary file goes, planted before the run or
// during it, the flush writes a new plain file of its own and nothing else.
TEST_F(StoreTest, APlantedTemporaryNeverRedirectsTheFlush) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& tmp, const fs::path& victim)> plant;
    } cases[] = {
        {"a link to a file outside", [](const fs::path& t, const fs::path& v) { fs::create_symlink(v, t); }},
        {"a dangling link", [](const fs::path& t, const fs::path& v) { fs::create_symlink(v.string() + ".new", t); }},
        {"a hard link to a file outside", [](const fs::path& t, const fs::path& v) { fs::create_hard_link(v, t); }},
        {"a link to a folder", [](const fs::path& t, const fs::path& v) { fs::create_directory_symlink(v.parent_path(), t); }},
        {"a FIFO", [](const fs::path& t, const fs::path&) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir / "outside");
        const fs::path victim = dir / "outside" / "victim";
        std::ofstream(victim) << "not yours";
        // This process's own temporary, and the name older versions used.
        const fs::path tmp = rt::temporaryFor(dir / "Tarrowen.json");
        for (bool midRun : {false, true}) {
            fs::remove(dir / "Tarrowen.json");
            if (!midRun) c.plant(dir / "Tarrowen.json.tmp", victim);
            if (!midRun) c.plant(tmp, victim);
            rt::FileStore s(dir, "Tarrowen");
            if (midRun) c.plant(tmp, victim);
            s.setInt("strloc", 4);
            ASSERT_TRUE(s.flush()) << c.what << (midRun ? ", mid-run" : "");
            EXPECT_EQ(read(victim), "not yours") << c.what;
            EXPECT_FALSE(fs::exists(victim.string() + ".new")) << c.what;
            EXPECT_EQ(kindAt(dir / "Tarrowen.json"), "file") << c.what;
            EXPECT_EQ(kindAt(dir / "Tarrowen.json.tmp"), "nothing") << c.what;
            EXPECT_EQ(kindAt(tmp), "nothing") << c.what;
            EXPECT_EQ(rt::FileStore(dir, "Tarrowen").getInt("strloc"), 4) << c.what;
        }
    }
}

TEST_F(StoreTest, AFolderWhereTheTemporaryGoesFailsTheFlushAndKeepsTheFile) {
    {
        rt::FileStore s(dir, "Tarrowen");
        s.setInt("strloc", 3);
        ASSERT_TRUE(s.flush());
    }
    rt::FileStore s(dir, "Tarrowen");
    fs::create_directories(rt::temporaryFor(dir / "Tarrowen.json") / "inside");
    s.setInt("strloc", 5);
    EXPECT_FALSE(s.flush());
    ASSERT_EQ(debug.size(), 1u);
    EXPECT_NE(debug[0].find("Tarrowen.json.tmp"), std::string::npos) << debug[0];
    EXPECT_EQ(rt::FileStore(dir, "Tarrowen").getInt("strloc"), 3);
}

// A store that is no plain file of a sane size is not read at all: no hang on a
// FIFO, no endless read of a device, no link followed. It is moved aside as it
// is, the game starts empty, and the next flush writes a plain file.
TEST_F(StoreTest, WhatIsNoPlainStoreFileIsMovedAsideUnread) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> plant;
        const char* kind;    // what is found moved aside
        const char* reason;  // in the message
    } cases[] = {
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "fifo", "not a regular file"},
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "link", "symbolic link"},
        {"a link to a good store elsewhere",
         [](const fs::path& f) {
             std::ofstream(f.parent_path() / "elsewhere.json") << R"({"values": {"strloc": {"int": 9}}})";
             fs::create_symlink(f.parent_path() / "elsewhere.json", f);
         },
         "link", "symbolic link"},
        {"a link to itself", [](const fs::path& f) { fs::create_symlink(f, f); }, "link", "symbolic link"},
        {"a dangling link", [](const fs::path& f) { fs::create_symlink(f.string() + ".gone", f); }, "link", "symbolic link"},
        {"a folder", [](const fs::path& f) { fs::create_directories(f / "x"); }, "folder", "not a regular file"},
        {"a store of 2 MB",
         [](const fs::path& f) {
             std::ofstream(f) << R"({"values": {"loc1": {"text": ")" << std::string(2 << 20, 'x') << R"("}}})";
         },
         "file", "larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.plant(dir / "Tarrowen.json");
        debug.clear();
        ::alarm(20);  // a read that hangs ends the test run
        rt::FileStore s(dir, "Tarrowen");
        ::alarm(0);
        EXPECT_FALSE(s.has("strloc")) << c.what;
        EXPECT_FALSE(s.has("loc1")) << c.what;
        ASSERT_FALSE(s.quarantined().empty()) << c.what;
        EXPECT_EQ(kindAt(s.quarantined()), c.kind) << c.what;
        EXPECT_EQ(kindAt(dir / "Tarrowen.json"), "nothing") << c.what;
        ASSERT_EQ(debug.size(), 1u) << c.what;
        EXPECT_NE(debug[0].find(c.reason), std::string::npos) << debug[0];
        s.setInt("strloc", 2);
        ASSERT_TRUE(s.flush()) << c.what;
        EXPECT_EQ(kindAt(dir / "Tarrowen.json"), "file") << c.what;
        EXPECT_EQ(rt::FileStore(dir, "Tarrowen").getInt("strloc"), 2) << c.what;
    }
    // Up to the cap a store reads as usual.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string big = R"({"values": {"strloc": {"int": 6}, "pad": {"text": ")";
    big += std::string(rt::kMaxReadBytes - big.size() - 4, 'x') + R"("}}})";
    ASSERT_EQ(big.size(), rt::kMaxReadBytes);
    std::ofstream(dir / "Tarrowen.json") << big;
    rt::FileStore s(dir, "Tarrowen");
    EXPECT_EQ(s.getInt("strloc"), 6);
    EXPECT_TRUE(s.quarantined().empty());
}

// Files moved aside within one second, and names already taken by anything
// (a dangling link among them), are never replaced.
TEST_F(StoreTest, FilesMovedAsideNeverReplaceOneAnother) {
    fs::create_directories(dir);
    // Every name the next few seconds could give, taken by links to nowhere.
    std::vector<fs::path> taken;
    for (int k = 0; k < 4; ++k) {
        std::time_t t = std::time(nullptr) + k;
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&t));
        fs::path p = dir / (std::string("Tarrowen.json.damaged-") + stamp);
        fs::create_symlink(dir / "nowhere", p);
        taken.push_back(p);
    }
    std::vector<fs::path> asides;
    for (const char* text : {"{first", "{second", "{third"}) {
        std::ofstream(dir / "Tarrowen.json") << text;
        rt::FileStore s(dir, "Tarrowen");
        ASSERT_FALSE(s.quarantined().empty()) << text;
        EXPECT_EQ(read(s.quarantined()), text);
        asides.push_back(s.quarantined());
    }
    for (const auto& p : taken) EXPECT_EQ(kindAt(p), "link") << p;
    for (std::size_t i = 0; i < asides.size(); ++i) EXPECT_EQ(kindAt(asides[i]), "file") << asides[i];
    EXPECT_NE(asides[0], asides[1]);
    EXPECT_NE(asides[1], asides[2]);
    EXPECT_EQ(read(asides[0]), "{first");
}

// Two copies of the game on one save folder: the first holds the folder for its
// life; the second reads the saved values, writes nothing (its flushes fail and
// say why) and removes nothing of the first's. Once the first is gone the folder
// is free again.
TEST_F(StoreTest, ASecondCopyOnTheFolderReadsButNeverWrites) {
    {
        rt::FileStore s(dir, "Tarrowen");
        s.setInt("gameScore2", 100);
        ASSERT_TRUE(s.flush());
    }
    auto first = std::make_unique<rt::FileStores>(dir);
    EXPECT_FALSE(first->shared());
    auto& mine = static_cast<rt::FileStore&>(first->open("Tarrowen"));
    // The first copy's temporary, as if mid-write.
    const fs::path firstTmp = rt::temporaryFor(dir / "Tarrowen.json");
    std::ofstream(firstTmp) << "mid-write";
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        rt::setDebugSink({});
        rt::FileStores second(dir);
        auto& s = static_cast<rt::FileStore&>(second.open("Tarrowen"));
        if (!second.shared()) ::_exit(10);
        if (s.getInt("gameScore2") != 100) ::_exit(11);
        s.setInt("gameScore2", 999);
        if (s.flush()) ::_exit(12);
        if (s.lastError().find("another copy") == std::string::npos) ::_exit(13);
        if (!fs::exists(firstTmp)) ::_exit(14);
        ::_exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read(dir / "Tarrowen.json").find("999"), std::string::npos);
    fs::remove(firstTmp);
    mine.setInt("gameScore2", 200);
    EXPECT_TRUE(mine.flush());
    // A second holder in this very process is refused as well (the lock is the
    // open folder's, not the process's).
    EXPECT_TRUE(rt::FileStores(dir).shared());
    first.reset();
    rt::FileStores after(dir);
    EXPECT_FALSE(after.shared());
    EXPECT_EQ(after.open("Tarrowen").getInt("gameScore2"), 200);
}

// Many processes writing one folder's store at once (the lock aside): each
// writes through its own temporary, so none removes another's and every flush
// lands whole.
TEST_F(StoreTest, WritersInManyProcessesNeverRemoveOneAnothersTemporary) {
    fs::create_directories(dir);
    int start[2], ready[2];
    ASSERT_EQ(::pipe(start), 0);
    ASSERT_EQ(::pipe(ready), 0);
    std::vector<pid_t> pids;
    for (int w = 0; w < 6; ++w) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            rt::setDebugSink({});
            rt::FileStore s(dir, "Tarrowen");  // no lock taken: all write
            // All opened (a store's opening clears what killed writers left), then all write.
            ::close(start[1]);
            char c = 'r';
            if (::write(ready[1], &c, 1) != 1) ::_exit(2);
            while (::read(start[0], &c, 1) < 0 && errno == EINTR) {
            }
            int failed = 0;
            for (int i = 0; i < 150; ++i) {
                s.setInt("writer" + std::to_string(w), i);
                failed += !s.flush();
            }
            ::_exit(failed ? 1 : 0);
        }
        pids.push_back(pid);
    }
    ::close(ready[1]);
    for (int n = 0; n < 6;) {
        char c;
        ssize_t got = ::read(ready[0], &c, 1);
        if (got == 1) ++n;
        else if (got == 0 || errno != EINTR) break;
    }
    ::close(ready[0]);
    ::close(start[0]);
    ::close(start[1]);
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "a flush failed";
    }
    rt::FileStore s(dir, "Tarrowen");
    EXPECT_TRUE(s.quarantined().empty());
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "Tarrowen.json");
}

// A save that cannot be written says what failed, never a file it did not touch.
TEST_F(StoreTest, AFailedSaveNamesWhatFailed) {
    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    rt::FileStore s(dir / "blocker", "Tarrowen");
    s.setInt("a", 1);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.lastError().find("cannot remove"), std::string::npos) << s.lastError();
    EXPECT_NE(s.lastError().find("cannot create " + rt::temporaryFor(dir / "blocker" / "Tarrowen.json").string()),
              std::string::npos)
        << s.lastError();
    EXPECT_NE(s.lastError().find("Not a directory"), std::string::npos) << s.lastError();
    ASSERT_EQ(debug.size(), 1u);
    EXPECT_NE(debug[0].find(s.lastError()), std::string::npos);
}
