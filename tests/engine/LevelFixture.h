#pragma once
// A runtime with a test level built from inline content and running as the
// shell's level, with a press that goes through hit-testing.
#include <memory>
#include <string>

#include "FakeShell.h"
#include "engine/Bar.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"

// The children of a test bar: 30 slots, five in sight, and `icons` icons below
// the stage.
inline std::string testBarChildren(int icons) {
    std::string bar;
    for (int k = 1; k <= 30; ++k) {
        int x = k <= 5 ? (k - 1) * 100 : 1300 + (k - 6) * 100;
        bar += R"({"symbol": "Slot", "name": "pos)" + std::to_string(k) + R"(", "x": )" + std::to_string(x) + R"(, "y": 580},)";
    }
    for (int n = 1; n <= icons; ++n)
        bar += R"({"symbol": "Icon", "name": "stobj)" + std::to_string(n) + R"(", "x": 0, "y": 900},)";
    bar.pop_back();
    return bar;
}

// The bar and its arrows with their blockers, standing on frames 1..last of a
// test room (placements joined by commas).
inline std::string testBarPieces(int last) {
    const std::string f = R"("frames": [1, )" + std::to_string(last) + "]";
    return R"({"symbol": "Bar", "name": "storagedevice", )" + f + R"(, "x": 200},
        {"symbol": "Box", "name": "prev_inv", )" + f + R"(, "x": 100, "y": 580},
        {"symbol": "Box", "name": "next_inv", )" + f + R"(, "x": 750, "y": 580},
        {"symbol": "Box", "name": "phit", )" + f + R"(, "x": 100, "y": 580},
        {"symbol": "Box", "name": "nhit", )" + f + R"(, "x": 750, "y": 580})";
}

template <class Level>
struct LevelFixture {
    rt::Runtime rt;
    rt::FakeServices fakes;
    FakeShell shell;
    std::shared_ptr<Level> room;

    LevelFixture(const std::string& className, const std::string& content, const std::string& root) {
        rt.services = fakes.bundle();
        engine::registerClasses(rt.classes);
        rt.classes.add<Level>(className);
        rt.library.loadText(content, root + ".clips.json");
        room = std::dynamic_pointer_cast<Level>(rt.start(root));
        shell.level = room.get();
    }
    void press(rt::DisplayObject* o) {
        auto c = o->stageBounds();
        rt.stage->pointerDown(c.x + c.width / 2, c.y + c.height / 2);
        rt.stage->pointerUp(c.x + c.width / 2, c.y + c.height / 2);
        rt.scheduler.runDue();
    }
};
