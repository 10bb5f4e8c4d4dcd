// The canvas draws when, and only when, something on the stage looks different.
#include <gtest/gtest.h>

#include "app/render/Canvas.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace {

// Checks that the canvas redraws exactly when the visible picture changes. The scene is loaded and
// drawn once in SetUp, then a table of small changes is applied to it, and after each one update
// must say whether it drew. The scene's children are laid out for those cases: "box" and "under"
// overlap, "group" stands apart from both, "far" starts off the stage and "hidden" is invisible.
const char* kScene = R"({
  "symbols": {
    "Scene": {"frames": 2, "children": [
      {"shape": {"rect": [0, 0, 100, 100], "fill": "#336699"}, "name": "box"},
      {"shape": {"rect": [50, 50, 100, 100], "fill": "#aa3333"}, "name": "under"},
      {"shape": {"rect": [0, 0, 10, 10], "fill": "#aa3333"}, "name": "far", "x": 2000},
      {"text": {"text": "hello", "size": 20}, "name": "label", "y": 200},
      {"symbol": "Group", "name": "hidden", "visible": false},
      {"symbol": "Group", "name": "group", "x": 300},
      {"shape": {"ellipse": [50, 50, 40, 40]}, "name": "second", "frames": 2}
    ]},
    "Group": {"children": [{"shape": {"rect": [0, 0, 50, 50], "fill": "#d9822b"}, "name": "inner"}]}
  }
})";

struct Redraws : ::testing::Test {
    rt::Runtime rt;
    rt::FakeServices fakes;
    std::shared_ptr<rt::Clip> scene;
    app::Canvas canvas{320, 200};

    void SetUp() override {
        // The runtime gets its fake services before the scene starts, so that anything the scene
        // asks for is already there.
        rt.services = fakes.bundle();
        rt.library.loadText(kScene, "scene.clips.json");
        scene = rt.start("Scene");
        // This first draw is also the baseline: without it the "nothing" case would report a
        // redraw.
        ASSERT_TRUE(update()) << "the first frame always draws";
    }
    // Returns whether the canvas drew. The stage is its only layer.
    bool update() {
        const rt::DisplayObject* layers[] = {rt.stage.get()};
        return canvas.update(layers);
    }
    // Dereferences the result unchecked, so the name must be a direct child of the scene at that
    // moment; "group", for one, is gone after the case that removes it.
    rt::DisplayObject& get(const std::string& name) { return *scene->getChildByName(name); }
    rt::Container& group(const std::string& name) { return *get(name).asContainer(); }
};

TEST_F(Redraws, OnlyWhatShowsCausesARedraw) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and are handed the fixture
        // instead.
        void (*change)(Redraws&);
        bool redraw;
    };
    // The changes pile up on one scene, so their order matters. Index 1 lifts "box" over "under",
    // which it overlaps, and that shows; sending "group" to the back does not, since it touches
    // neither. "far" moves unseen at x 2000, then shows once x is 200.
    const Case cases[] = {
        {"nothing", [](Redraws&) {}, false},
        {"time passing on a still stage", [](Redraws& t) { t.rt.scheduler.advance(500); }, false},
        {"a move", [](Redraws& t) { t.get("box").x += 1; }, true},
        {"a rotation", [](Redraws& t) { t.get("box").rotation = 10; }, true},
        {"a scale", [](Redraws& t) { t.get("box").scaleY = 2; }, true},
        {"alpha", [](Redraws& t) { t.get("box").alpha = 0.5; }, true},
        {"new text", [](Redraws& t) { dynamic_cast<rt::TextField&>(t.get("label")).text = "hullo"; }, true},
        {"text colour", [](Redraws& t) { dynamic_cast<rt::TextField&>(t.get("label")).format.color = 0xff0000; }, true},
        {"a shape drawn by code",
         [](Redraws& t) {
             rt::ShapePrimitive p;
             p.w = p.h = 5;
             p.fill = rt::Paint{};
             dynamic_cast<rt::Shape&>(t.get("box")).addPrimitive(p);
         },
         true},
        {"a glow", [](Redraws& t) { t.get("box").filters.push_back(rt::GlowFilter{}); }, true},
        {"stacking order", [](Redraws& t) { t.scene->setChildIndex(&t.get("box"), 1); }, true},
        {"stacking order of things apart", [](Redraws& t) { t.scene->setChildIndex(&t.get("group"), 0); }, false},
        {"hiding", [](Redraws& t) { t.get("box").visible = false; }, true},
        {"a child deep down", [](Redraws& t) { t.group("group").getChildByName("inner")->y = 3; }, true},
        {"a child inside a hidden clip", [](Redraws& t) { t.group("hidden").getChildByName("inner")->y = 3; }, false},
        {"a child removed", [](Redraws& t) { t.scene->removeChild(&t.get("group")); }, true},
        {"a change off the stage", [](Redraws& t) { t.get("far").y = 50; }, false},
        {"a move onto the stage", [](Redraws& t) { t.get("far").x = 200; }, true},
        {"another frame", [](Redraws& t) { t.scene->gotoAndStop(2); }, true},
    };
    for (const Case& c : cases) {
        c.change(*this);
        EXPECT_EQ(update(), c.redraw) << c.what;
        // Also asked after changes that drew nothing, so an unseen change must not be put off and
        // cause a redraw later.
        EXPECT_FALSE(update()) << c.what << ": a second look at the same stage";
    }
}

TEST_F(Redraws, ANewSizeRedraws) {
    // The stage has not changed, but the resized canvas has nothing drawn at its new size, so it
    // must draw once and then rest.
    canvas.resize(640, 400);
    EXPECT_TRUE(update());
    EXPECT_FALSE(update());
}

}  // namespace
