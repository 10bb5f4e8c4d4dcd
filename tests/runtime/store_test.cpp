// The save store on disk: round trips, typed reads, atomic replace, damaged files.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/FileStore.h"
#include "runtime/Runtime.h"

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
    // A value of another type reads as absent.
    EXPECT_EQ(s.getNumber("strloc"), std::nullopt);
    EXPECT_EQ(s.getInt("selectCnt"), std::nullopt);
    EXPECT_EQ(s.getInt("loc1"), std::nullopt);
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

TEST_F(StoreTest, EntriesOfUnknownShapeReadAsAbsentAndTheRestLoads) {
    fs::create_directories(dir);
    std::ofstream(dir / "Tarrowen.json")
        << R"({"values": {"a": {"int": 3}, "b": {"int": "x"}, "c": 4, "d": {"text": "ok"}}})";
    rt::FileStore s(dir, "Tarrowen");
    EXPECT_EQ(s.getInt("a"), 3);
    EXPECT_FALSE(s.has("b"));
    EXPECT_FALSE(s.has("c"));
    EXPECT_EQ(s.getText("d"), "ok");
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
    EXPECT_TRUE(fs::exists(dir / "Tarrowen.json.tmp"));
    rt::FileStore s(dir, "Tarrowen");
    EXPECT_EQ(s.getInt("gameScore2"), 100);
    EXPECT_FALSE(fs::exists(dir / "Tarrowen.json.tmp"));  // the leftover is cleared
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
