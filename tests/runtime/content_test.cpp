// The content loader: what a good file builds, and that a broken one stops with
// one message naming the file, the symbol and the field, leaving nothing loaded.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Fixture.h"
#include "runtime/Clip.h"
#include "runtime/ContentParse.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace fs = std::filesystem;

namespace {
// Adds nothing to Clip but a type of its own, so a cast can tell whether the loader built the
// class named in the content.
struct Marked : rt::Clip {};

// The class is registered before a test loads anything, because a class name the runtime does not
// know makes the load fail.
struct Content : RuntimeFixture {
    Content() { rt.classes.add<Marked>("Marked"); }
};
}  // namespace

// Loads one symbol of each kind and checks what is built from it: the class, the frame count,
// placement, and children that exist only on some frames.
TEST_F(Content, BuildsClipsShapesTextAndClassesWithComments) {
    load(R"({
      // comments are allowed
      "symbols": {
        "Label": {"text": {"text": "hello", "size": 18, "color": "#f00", "align": "center", "width": 80}},
        "Dot": {"shape": [{"ellipse": [0, 0, 5, 5], "fill": {"color": "#00ff00", "alpha": 0.5}},
                          {"path": "M0 0 L10 0 Q 15 5 10 10 Z", "stroke": "#000", "lineWidth": 2}]},
        "Thing": {"class": "Marked", "frames": 3, "labels": {"open": 2},
          "children": [
            {"symbol": "Label", "name": "txt", "frames": ["open", 3], "x": 4, "glow": {"color": "#fff", "alpha": 3}},
            {"symbol": "Dot", "name": "dot", "scaleX": 2, "rotation": 45, "alpha": 0.5, "visible": false}
          ]}
      }
    })");
    // The cast succeeds only if "class": "Marked" chose the registered type and not a plain clip.
    auto thing = std::dynamic_pointer_cast<Marked>(rt.library.create("Thing"));
    ASSERT_TRUE(thing);
    EXPECT_EQ(thing->totalFrames(), 3);
    EXPECT_EQ(thing->frameOf("open"), 2);
    // dot has no frame span, so it is there on the first frame. It is found by name although it is
    // not visible.
    auto dot = thing->getChildByName("dot");
    ASSERT_TRUE(dot && dot->asShape());
    EXPECT_EQ(dot->scaleX, 2);
    EXPECT_EQ(dot->rotation, 45);
    EXPECT_FALSE(dot->visible);
    EXPECT_EQ(dot->asShape()->def().primitives.size(), 2u);
    // txt spans from the label "open", frame 2, to frame 3, so it does not exist on frame 1. Going
    // to "open" creates it.
    EXPECT_EQ(thing->getChildByName("txt"), nullptr);
    thing->gotoAndStop("open");
    auto txt = thing->child<rt::TextField>("txt");
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->text, "hello");
    // The short form #f00 doubles each digit to ff0000.
    EXPECT_EQ(txt->format.color, 0xFF0000u);
    EXPECT_EQ(txt->format.align, rt::TextDef::Center);
    ASSERT_EQ(txt->filters.size(), 1u);
    EXPECT_EQ(txt->filters[0].alpha, 1);  // more than 1 is taken as 1
}

// Neither symbol gives "frames". A gets 5 from its label on frame 5, B gets 7 from the end of its
// child's span 2 to 7.
TEST_F(Content, LengthDefaultsToTheLatestSpanOrLabel) {
    load(R"({"symbols": {"A": {"labels": {"x": 5}}, "B": {"children": [{"shape": {"rect": [0,0,1,1]}, "frames": [2, 7]}]}}})");
    EXPECT_EQ(rt.library.find("A")->totalFrames, 5);
    EXPECT_EQ(rt.library.find("B")->totalFrames, 7);
}

// Each case is one small document with a single mistake. It lists the symbol and field the error
// must name and a piece of text its message must contain. An empty field means the fault belongs
// to the symbol as a whole.
TEST_F(Content, BrokenContentNamesFileSymbolAndFieldAndLoadsNothing) {
    struct Case {
        const char* doc;
        const char* symbol;
        const char* field;
        const char* what;
    } cases[] = {
        {R"({"symbols": {"A": {"children": [{"symbol": "Nope"}]}}})", "A", "children[0].symbol", "unknown symbol"},
        {R"({"symbols": {"A": {"class": "Ghost"}}})", "A", "class", "unknown class"},
        {R"({"symbols": {"A": {"frames": 3, "children": [{"shape": {"rect": [0,0,1,1]}, "frames": [2, 5]}]}}})", "A",
         "children[0].frames", "outside frames 1..3"},
        {R"({"symbols": {"A": {"frames": 3, "children": [{"shape": {"rect": [0,0,1,1]}, "frames": [3, 2]}]}}})", "A",
         "children[0].frames", "span 3..2"},
        {R"({"symbols": {"A": {"labels": {"x": 1, "x": 2}}}})", "A", "labels.x", "given twice"},
        {R"({"symbols": {"A": {"labels": {"x": 1, "y": 1}}}})", "A", "labels.y", "already has a label"},
        {R"({"symbols": {"A": {"shape": {"svg": "missing.svg", "width": 5, "height": 5}}}})", "A", "shape.svg", "missing file"},
        {R"({"symbols": {"A": {"shape": {"rect": [0, 0, 1]}}}})", "A", "shape.rect", "list of 4 numbers"},
        {R"({"symbols": {"A": {"shape": {"rect": [0, 0, 1, 1], "fill": "red"}}}})", "A", "shape.fill", "colour"},
        {R"({"symbols": {"A": {"shape": {"path": "M 0 0 L 5"}}}})", "A", "shape.path", "number expected"},
        {R"({"symbols": {"A": {"children": [{"shape": {"rect": [0,0,1,1]}, "alpah": 1}]}}})", "A", "children[0].alpah",
         "unknown field"},
        {R"({"symbols": {"A": {"children": [{"symbol": "A"}]}}})", "A", "children[0].symbol", "contains"},
        {R"({"symbols": {"A": {"text": {"size": "big"}}}})", "A", "text.size", "must be a number"},
        {R"({"symbols": {"A": {"children": [{"shape": {"rect": [0,0,1,1]}, "text": "x"}]}}})", "A", "children[0]",
         "exactly one of"},
        {R"({"symbols": {"A": {"clip": [0, 0, 10], "children": []}}})", "A", "clip", "list of 4 numbers"},
        {R"({"symbols": {"A": {"clip": [0, 0, -10, 10]}}})", "A", "clip", "negative size"},
        {R"({"symbols": {"A": {"clip": [0, 0, 10, 10], "shape": {"rect": [0, 0, 1, 1]}}}})", "A", "", "a shape or a text"},
        {R"({"symbols": {"A": {"shape": {"svg": "../up.svg", "width": 5, "height": 5}}}})", "A", "shape.svg",
         "outside the content folder"},
        {R"({"symbols": {"A": {"shape": {"svg": "/etc/x.svg", "width": 5, "height": 5}}}})", "A", "shape.svg",
         "relative to the content folder"},
        {R"({"symbols": {"A": {"shape": {"svg": "x.svg#", "width": 5, "height": 5}}}})", "A", "shape.svg", "empty id"},
        // Props are checked against what the class takes.
        {R"({"symbols": {"D": {"class": "Dial"}, "A": {"children": [{"symbol": "D", "props": {"answer": [1, 2.5]}}]}}})",
         "A", "children[0].props.answer", "list of whole numbers"},
        {R"({"symbols": {"D": {"class": "Dial"}, "A": {"children": [{"symbol": "D", "props": {"anwser": [1]}}]}}})", "A",
         "children[0].props.anwser", "no such prop"},
        {R"({"symbols": {"D": {"class": "Marked"}, "A": {"children": [{"symbol": "D", "props": {"answer": [1]}}]}}})",
         "A", "children[0].props", "takes no props"},
        {R"({"symbols": {"A": {"children": [{"shape": {"rect": [0,0,1,1]}, "props": {"x": 1}}]}}})", "A",
         "children[0].props", "only a symbol's instance"},
        {R"({"symbols": {"D": {"class": "Dial"}, "A": {"children": [{"symbol": "D", "props": {"label": {"a": 1}}}]}}})",
         "A", "children[0].props.label", "must be a number"},
        // An include stands for a plain clip's children.
        {R"({"symbols": {"A": {"children": [{"include": "Gone"}]}}})", "A", "children[0].include", "unknown symbol"},
        {R"({"symbols": {"B": {"frames": 2}, "A": {"children": [{"include": "B"}]}}})", "A", "children[0].include",
         "not a plain clip of one frame"},
        {R"({"symbols": {"B": {"children": []}, "A": {"children": [{"include": "B", "x": 3}]}}})", "A",
         "children[0].x", "takes only"},
    };
    for (const auto& c : cases) {
        // A new runtime for each case, so nothing loaded or registered earlier can affect the
        // result.
        rt::Runtime fresh;
        fresh.classes.add<Marked>("Marked");
        // Dial takes two props, a list of whole numbers and a text. Without this list the cases on
        // wrong types and misspelt props would have nothing to be checked against; Marked is
        // registered without one to show that props are then refused.
        fresh.classes.add<Marked>("Dial", {{"answer", rt::PropType::Integers}, {"label", rt::PropType::Text}});
        try {
            fresh.library.loadText(c.doc, "broken.clips.json");
            // Reached only when the load did not throw. The failure is noted and the loop goes on,
            // so one run shows every case that breaks.
            ADD_FAILURE() << "no error for " << c.doc;
        } catch (const rt::ContentError& e) {
            std::string msg = e.what();
            EXPECT_EQ(e.file, "broken.clips.json") << msg;
            // The error carries file, symbol and field separately, and its message must name the
            // file too, so both are checked.
            EXPECT_EQ(e.symbol, c.symbol) << msg;
            EXPECT_EQ(e.field, c.field) << msg;
            EXPECT_NE(msg.find(c.what), std::string::npos) << msg;
            EXPECT_NE(msg.find("broken.clips.json"), std::string::npos) << msg;
        }
        // Holds for mistakes found late as well: symbols that were read before the error must not
        // stay behind.
        EXPECT_EQ(fresh.library.size(), 0u) << c.doc;
    }
}

// The first text breaks off in the middle, the second is valid JSON with a list where an object
// belongs. Callers get the same error type for both.
TEST_F(Content, MalformedJsonIsAContentErrorToo) {
    EXPECT_THROW(load(R"({"symbols": {"A": {)"), rt::ContentError);
    EXPECT_THROW(load(R"([1, 2])"), rt::ContentError);
}

// A in one file uses B from another, so names are resolved over the whole folder and not file by
// file. If one file fails, the symbols of the other must not stay either.
TEST_F(Content, FolderLoadIsAllOrNothingAcrossFiles) {
    // The process id in the name keeps test runs that happen at the same time out of each other's
    // folder.
    fs::path dir = fs::temp_directory_path() / ("tarrowen-content-" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub");
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before the load reads it.
    std::ofstream(dir / "a.clips.json") << R"({"symbols": {"A": {"children": [{"symbol": "B"}]}}})";
    // Pictures are named from the folder loaded, wherever the file lies in it.
    std::ofstream(dir / "sub" / "b.clips.json") << R"({"symbols": {"B": {"shape": {"svg": "sub/pic.svg", "width": 4, "height": 4}}}})";
    // This is not even JSON. The later load succeeds with it in place, so files without the
    // .clips.json ending are passed over.
    std::ofstream(dir / "notes.json") << "not content";
    // B's picture is missing: nothing at all may load.
    EXPECT_THROW(rt.library.load({dir}), rt::ContentError);
    // A on its own has no mistake, yet it is not kept, because B failed.
    EXPECT_EQ(rt.library.size(), 0u);
    std::ofstream(dir / "sub" / "pic.svg") << "<svg xmlns='http://www.w3.org/2000/svg'/>";
    rt.library.load({dir});
    // One symbol from each file, which also shows that the subfolder is searched.
    EXPECT_EQ(rt.library.size(), 2u);
    EXPECT_THROW(rt.library.load({dir}), rt::ContentError);  // A and B twice
    // The failed second load leaves the first one's symbols as they were.
    EXPECT_EQ(rt.library.size(), 2u);
    // A folder that does not exist is an error, not an empty load.
    EXPECT_THROW(rt.library.load({dir / "nothing-here"}), rt::ContentError);
    fs::remove_all(dir);
}

// Commands are stored with absolute points. From 10,10 the relative l5 0 leads to 15,10, h5 to
// 20,10 and v5 to 20,15.
TEST(PathData, ParsesAbsoluteRelativeAndCurves) {
    auto p = rt::parsePathData("M10 10 l5 0 h5 v5 Q 25 25 20 30 c 1 1 2 2 3 3 Z");
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[1].p[0].x, 15);
    EXPECT_EQ(p[2].p[0].x, 20);
    EXPECT_EQ(p[3].p[0].y, 15);
    // The quadratic Q is stored as a cubic, whose third point is the end: 20,30.
    EXPECT_EQ(p[4].op, rt::PathCmd::Cubic);
    EXPECT_EQ(p[4].p[2].y, 30);
    // The relative c starts from that end, so its last point 3,3 becomes 23,33.
    EXPECT_EQ(p[5].p[2].x, 23);
    EXPECT_EQ(p[6].op, rt::PathCmd::Close);
    // A path has to begin with a move, may hold only known command letters and must not be empty.
    EXPECT_THROW(rt::parsePathData("L 1 1"), std::invalid_argument);
    EXPECT_THROW(rt::parsePathData("M 1 1 X 2"), std::invalid_argument);
    EXPECT_THROW(rt::parsePathData(""), std::invalid_argument);
}
