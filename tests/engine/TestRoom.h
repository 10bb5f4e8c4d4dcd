#pragma once
// A small room on the engine: a bar of 30 slots and 30 icons, two views, and
// two panels (items 1 and 2), given by a room table as a level's are; enough
// to drive the engine's operations.
#include <string>

#include "LevelFixture.h"
#include "engine/Room.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"

// Its room table: the main view's hotspot and target, the close view, the two
// panels, and one use rule (item 3 on target 1 is used up).
inline const char* const kTestRoomTable = R"({
  "views": {
    "bg1": {"main": true, "hotspots": {"hit1": "near"}, "targets": ["hitstobj1"]},
    "near": {"back": "bg1"}
  },
  "panels": [{"items": [1], "panel": 1}, {"items": [2], "panel": 2}],
  "rules": [{"item": 3, "target": 1, "then": [{"useUp": true}, {"hook": "used"}]}]
})";

struct TestRoom : engine::Room {
    TestRoom() {
        cfg.level = 2;
        cfg.icons = 30;
        useRoomTable(engine::RoomTable::parse(kTestRoomTable, "room.json", "Room"));
        hook("used", [this](const Use&) { ++ruleCalls; });
    }
    int ruleCalls = 0;  // the use rule ran
    using Room::passRules;
};

inline std::string testRoomContent() {
    const std::string bar = testBarChildren(30);
    std::string panels;
    for (int k = 1; k <= 2; ++k)
        panels += R"({"symbol": "Panel", "name": "panel)" + std::to_string(k) + R"(_mc", "x": -600, "y": 325, "frames": [1, 2]},)";
    return R"({"symbols": {
      "Box": {"children": [{"shape": {"rect": [0, 0, 60, 60]}}]},
      "Slot": {"class": "Slot", "children": [{"shape": {"rect": [0, 0, 80, 76]}}]},
      "Icon": {"class": "Icon", "children": [{"shape": {"rect": [0, 0, 70, 70]}}]},
      "Close": {"children": [{"shape": {"rect": [0, 0, 40, 40]}}]},
      "Panel": {"children": [{"shape": {"rect": [-200, 0, 200, 300]}}, {"symbol": "Close", "name": "close1_mc", "x": -40}]},
      "Panel2": {"children": [{"shape": {"rect": [-200, 0, 200, 300]}}]},
      "Bar": {"children": [)" + bar + R"(]},
      "Room": {"class": "TestRoom", "frames": 2, "labels": {"bg1": 1, "near": 2}, "children": [
        {"symbol": "Box", "name": "hit1", "frames": 1, "x": 100, "y": 100},
        {"symbol": "Box", "name": "hitstobj1", "frames": [1, 2], "x": 400, "y": 100},
        {"symbol": "Box", "name": "back_btn", "frames": [1, 2], "x": 20, "y": 500},
        {"symbol": "Box", "name": "stop_mc", "frames": [1, 2], "x": 1100, "y": 0},
        {"symbol": "Box", "name": "panel_stop_mc", "frames": [1, 2], "x": 1100, "y": 100},
        )" + panels + R"(
        )" + testBarPieces(2) + R"(
      ]}
    }})";
}

// A runtime with the test room running as the level, its start of play done.
struct RoomFixture : LevelFixture<TestRoom> {
    RoomFixture() : LevelFixture("TestRoom", testRoomContent(), "Room") {
        // The second panel names its close button after itself.
        room->panel(2)->getChildByName("close1_mc")->name = "close2_mc";
        rt.scheduler.advance(20);  // start of play
    }

    // Puts items 1..n in the bar as pick-ups would.
    void take(int first, int last) {
        for (int n = first; n <= last; ++n) {
            room->addstorage(room->stobj(n), n);
            room->move_inv();
        }
    }
    void pressIcon(int n) { press(room->stobj(n)); }
    double nextAlpha() const { return room->kid("next_inv")->alpha; }
    bool nextBlocked() const { return room->kid("nhit")->visible; }
};
