// Content folders as namespaces: the same names in two levels, the fallbacks to
// the shared pieces, loading a level's folder when its class is first built,
// pictures by element id, props and includes, and classes registered twice.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "Fixture.h"
#include "runtime/Clip.h"
#include "runtime/ContentParse.h"
#include "runtime/Shape.h"

namespace fs = std::filesystem;

namespace {

// Reads its props in the constructor's initialisers, so they must already be there when the
// library builds the object. The second argument, where given, is the value used when the content
// sets none.
struct Door : rt::Clip {
    Door() : answer(propInts("answer")), colour(propText("colour", "none")), wide(prop("wide", 1)) {}
    std::vector<int> answer;
    std::string colour;
    double wide;
};
struct LevelA : rt::Clip {};
struct LevelB : rt::Clip {};

// Three folders: shared room pieces and two levels that both define "Door" and
// "Bar", each its own.
struct Folders : RuntimeFixture {
    // The process id keeps test programs that run at the same time out of each other's tree.
    fs::path dir = fs::temp_directory_path() / ("tarrowen-ns-" + std::to_string(::getpid()));

    // The tree is written before it is mounted. Both levels get symbols of the same names and
    // differ in the letter, lookA and onlyA against lookB and onlyB, so a child's name tells which
    // folder it came from.
    Folders() {
        rt.classes.add<Door>("Door", {{"answer", rt::PropType::Integers}, {"colour", rt::PropType::Text},
                                      {"wide", rt::PropType::Number}});
        rt.classes.add<LevelA>("levelA");
        rt.classes.add<LevelB>("levelB");
        write("room/room.clips.json", R"({"symbols": {
            "Hot": {"children": [{"shape": {"rect": [0, 0, 100, 100]}}]},
            "Slots": {"children": [{"symbol": "Hot", "name": "pos1"}, {"symbol": "Hot", "name": "pos2", "x": 100}]}}})");
        for (const char* l : {"A", "B"}) {
            std::string name = std::string("level") + l;
            // One id stands in single quotes and one in double: both spellings have to be found,
            // as a picture id that the file lacks makes the load fail.
            write(name + "/art/door.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                  "<g id='f1'><rect width='10' height='10'/></g>\n<g id=\"f2\"/></svg>");
            // The picture path counts from the level's folder, not from the content folder that
            // this file lies in. Door shows one picture on frame 1 and another on frame 2.
            write(name + "/content/level.clips.json", std::string(R"({"symbols": {
                "Door": {"class": "Door", "frames": 2, "children": [
                    {"shape": {"svg": "art/door.svg#f1", "width": 10, "height": 10}, "frames": 1, "name": "look)") + l + R"("},
                    {"shape": {"svg": "art/door.svg#f2", "width": 10, "height": 10}, "frames": 2}]},
                "Bar": {"children": [{"include": "Slots"}, {"symbol": "Hot", "name": "only)" + l + R"("}]},
                "Level": {"class": ")" + name + R"(", "children": [
                    {"symbol": "Door", "name": "door", "props": {"answer": [3, 2, 1], "colour": ")" + l + R"("}},
                    {"symbol": "Bar", "name": "bar"}]}}})");
        }
        // Mounting a level does not load it yet: its folder is read when the class named last is
        // first built. The list before that names the namespaces searched after the level's own;
        // each level falls back on room, neither on the other.
        rt.library.mount("room", {dir / "room"});
        rt.library.mount("levelA", {dir / "levelA"}, {"room"}, "levelA");
        rt.library.mount("levelB", {dir / "levelB"}, {"room"}, "levelB");
    }
    ~Folders() override { fs::remove_all(dir); }

    void write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << text;
    }
};

}  // namespace

TEST_F(Folders, TwoLevelsDefineTheSameNamesSideBySide) {
    auto a = rt.library.createClass("levelA", rt.stage.get());
    auto b = rt.library.createClass("levelB", rt.stage.get());
    ASSERT_TRUE(a && b);
    auto doorA = a->child<Door>("door");
    auto doorB = b->child<Door>("door");
    ASSERT_TRUE(doorA && doorB);
    // Each level built its own Door from its own folder.
    EXPECT_TRUE(doorA->getChildByName("lookA"));
    EXPECT_TRUE(doorB->getChildByName("lookB"));
    // find takes the namespace to start from, and space tells where the symbol was found: Door in
    // the level's own, Hot in room.
    EXPECT_EQ(rt.library.find("Door", "levelA")->space, "levelA");
    EXPECT_EQ(rt.library.find("Door", "levelB")->space, "levelB");
    // Both fell back on the shared pieces for Hot.
    EXPECT_EQ(rt.library.find("Hot", "levelB")->space, "room");
}

TEST_F(Folders, ALevelsFolderLoadsWhenItsClassIsFirstBuilt) {
    EXPECT_FALSE(rt.library.loaded("levelA"));
    // Looking a symbol up does not load the folder; building the class on the next line does.
    EXPECT_EQ(rt.library.find("Door", "levelA"), nullptr);
    rt.library.createClass("levelA", rt.stage.get());
    EXPECT_TRUE(rt.library.loaded("levelA"));
    EXPECT_FALSE(rt.library.loaded("levelB"));
    rt.library.loadAll();
    EXPECT_TRUE(rt.library.loaded("levelB"));
}

TEST_F(Folders, PropsReachTheInstanceAndDefaultsFillTheRest) {
    auto a = rt.library.createClass("levelA", rt.stage.get());
    auto door = a->child<Door>("door");
    EXPECT_EQ(door->answer, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(door->colour, "A");
    EXPECT_EQ(door->wide, 1);  // not given
}

TEST_F(Folders, PicturesNameOneElementByIdAndFramesSwitchThem) {
    auto a = rt.library.createClass("levelA", rt.stage.get());
    auto door = a->child<Door>("door");
    // Fetches child 0 anew at every call, because the two drawings belong to different frames and
    // gotoAndStop puts the other one in its place. The primitive is returned by value.
    auto look = [&] { return door->getChildAt(0)->asShape()->def().primitives.at(0); };
    EXPECT_EQ(look().svgId, "f1");
    EXPECT_TRUE(look().svgFile.ends_with("levelA/art/door.svg"));
    door->gotoAndStop(2);
    EXPECT_EQ(look().svgId, "f2");
}

TEST_F(Folders, AnIncludeStandsForTheSharedChildren) {
    auto a = rt.library.createClass("levelA", rt.stage.get());
    auto bar = a->child<rt::Clip>("bar");
    ASSERT_TRUE(bar);
    // The include is replaced in place by the two children of Slots, which keep their names and
    // positions; the bar's own child follows as the third.
    ASSERT_EQ(bar->numChildren(), 3);
    EXPECT_EQ(bar->getChildAt(0)->name, "pos1");
    EXPECT_EQ(bar->getChildByName("pos2")->x, 100);
    EXPECT_EQ(bar->getChildAt(2)->name, "onlyA");
}

TEST_F(Folders, AnIdTheFileLacksOrAMissingSymbolStopsTheWholeFolder) {
    // Written after the mount yet still picked up, since levelB is first read in the build below.
    // door.svg holds f1 and f2 but no f9.
    write("levelB/content/more.clips.json",
          R"({"symbols": {"Ghost": {"shape": {"svg": "art/door.svg#f9", "width": 1, "height": 1}}}})");
    try {
        rt.library.createClass("levelB", rt.stage.get());
        ADD_FAILURE() << "no error";
    } catch (const rt::ContentError& e) {
        EXPECT_EQ(e.symbol, "Ghost");
        EXPECT_EQ(e.field, "shape.svg");
        EXPECT_NE(std::string(e.what()).find("no element with id \"f9\""), std::string::npos) << e.what();
    }
    EXPECT_FALSE(rt.library.loaded("levelB"));
    // level.clips.json is unchanged, but one bad file keeps the whole folder out, Door included.
    EXPECT_EQ(rt.library.find("Door", "levelB"), nullptr);

    // A name that no namespace on the way defines: levelA's own symbols are not
    // seen from levelB.
    write("levelB/content/more.clips.json", R"({"symbols": {"Ghost": {"children": [{"symbol": "Nowhere"}]}}})");
    // The failed build does not block a new attempt: the folder is read again and now fails on the
    // new text.
    EXPECT_THROW(rt.library.createClass("levelB", rt.stage.get()), rt::ContentError);
    EXPECT_FALSE(rt.library.loaded("levelB"));
}

TEST(Classes, ANameRegisteredTwiceNamesBothPlaces) {
    rt::ClassRegistry classes;
    classes.add<LevelA>("level9");
    try {
        classes.add<LevelB>("level9");
        ADD_FAILURE() << "no error";
    } catch (const rt::RegistryError& e) {
        std::string msg = e.what();
        // Both places are lines of this file.
        auto first = msg.find("namespace_test.cpp:");
        // Has to stop here when nothing is found: npos + 1 wraps to 0, and the search below would
        // start from the beginning.
        ASSERT_NE(first, std::string::npos) << msg;
        EXPECT_NE(msg.find("namespace_test.cpp:", first + 1), std::string::npos) << msg;
        EXPECT_NE(msg.find("\"level9\""), std::string::npos) << msg;
    }
    // The first stays.
    EXPECT_TRUE(std::dynamic_pointer_cast<LevelA>((*classes.find("level9"))()));
}

TEST(Classes, AListRegistersEachUnderItsNameAndANameLeftOutIsAnError) {
    rt::ClassRegistry classes;
    classes.addEach<LevelA, LevelB>({"level8", "level9"});
    // find leads to a factory; casting what it builds shows which type went under the name.
    EXPECT_TRUE(std::dynamic_pointer_cast<LevelA>((*classes.find("level8"))()));
    EXPECT_TRUE(std::dynamic_pointer_cast<LevelB>((*classes.find("level9"))()));
    EXPECT_THROW(classes.addEach<LevelA>({"level8"}), rt::RegistryError);  // twice
    // Two types and one name: level7 goes to LevelA before the error, and the line below shows
    // that it stays. The extra parentheses keep the macro from splitting at the comma.
    EXPECT_THROW((classes.addEach<LevelA, LevelB>({"level7"})), rt::RegistryError);
    EXPECT_TRUE(std::dynamic_pointer_cast<LevelA>((*classes.find("level7"))()));
}

// What a damaged level folder gives when its class is first built: a content
// error naming the file (or the folder) and what is wrong, the folder left
// unloaded, and the next build trying again.
TEST_F(Folders, ADamagedFolderNamesTheFileAndLoadsOnceRepaired) {
    const fs::path level = dir / "levelA" / "content" / "level.clips.json";
    const fs::path door = dir / "levelA" / "art" / "door.svg";
    std::string good, goodDoor;
    {
        std::ifstream a(level), b(door);
        good.assign(std::istreambuf_iterator<char>(a), {});
        goodDoor.assign(std::istreambuf_iterator<char>(b), {});
    }
    // Removes the path first because a case may have left a link or a FIFO there: writing would go
    // through the link to the outside file, and opening a FIFO for writing waits for a reader.
    auto put = [&](const fs::path& p, const std::string& text) {
        fs::remove_all(p);
        std::ofstream(p) << text;
    };
    // A damaged picture is blamed on the level's JSON file, which refers to it. When that JSON
    // file is gone, the error names the folder, unless levelA.files beside the folder lists it;
    // then the file itself is named. The copies placed outside hold good content, so their place
    // alone is what gets refused.
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string file;  // the error names this
        const char* said;
    } cases[] = {
        {"the file of the level's class deleted", [&] { fs::remove(level); }, (dir / "levelA").string(),
         "no symbol of class \"levelA\""},
        {"listed as installed, then deleted",
         [&] {
             fs::remove(level);
             std::ofstream(dir / "levelA.files") << "content/level.clips.json\n";
         },
         level.string(), "missing from the content folder"},
        {"a link to a file outside",
         [&] {
             put(dir / "outside.clips.json", good);
             fs::remove(level);
             fs::create_symlink(dir / "outside.clips.json", level);
         },
         level.string(), "outside its content folder"},
        {"a link to /etc/passwd",
         [&] {
             fs::remove(level);
             fs::create_symlink("/etc/passwd", level);
         },
         level.string(), "outside its content folder"},
        {"a picture over the cap", [&] { put(door, goodDoor + std::string(rt::kMaxPictureBytes, ' ')); },
         level.string(), "is larger than"},
        {"a picture that is a FIFO",
         [&] {
             // Opening a FIFO for reading waits for a writer, so a loader that opened it before
             // looking at its type would hang here.
             fs::remove(door);
             ::mkfifo(door.c_str(), 0600);
         },
         level.string(), "is not a regular file"},
        {"a picture linked from outside",
         [&] {
             put(dir / "door.svg", goodDoor);
             fs::remove(door);
             fs::create_symlink(dir / "door.svg", door);
         },
         level.string(), "lies outside the content folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Runtime fresh;
        fresh.classes.add<Door>("Door", {{"answer", rt::PropType::Integers}, {"colour", rt::PropType::Text},
                                         {"wide", rt::PropType::Number}});
        fresh.classes.add<LevelA>("levelA");
        fs::remove(dir / "levelA.files");
        put(level, good);
        put(door, goodDoor);
        c.damage();
        fresh.library.mount("room", {dir / "room"});
        fresh.library.mount("levelA", {dir / "levelA"}, {"room"}, "levelA");
        try {
            fresh.library.createClass("levelA", fresh.stage.get());
            ADD_FAILURE() << "no error";
        } catch (const rt::ContentError& e) {
            EXPECT_EQ(e.file, c.file) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        }
        EXPECT_FALSE(fresh.library.loaded("levelA"));
        fs::remove(dir / "levelA.files");
        put(level, good);
        put(door, goodDoor);
        // The same runtime, not mounted again: the earlier failure must not be remembered.
        EXPECT_TRUE(fresh.library.createClass("levelA", fresh.stage.get()));
        EXPECT_TRUE(fresh.library.loaded("levelA"));
    }
}
