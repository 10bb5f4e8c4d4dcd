#pragma once
// A small room on the zoom-view form, given by its table: a room picture with a
// pick-up and a target, three hotspots (a plain row, a row with a flag and a
// second factor, none), a sub-view with its own back button, the bar and one
// sliding panels (item 1's, kept while item 5 lies in it, then dropped once, its
// icon on frame 2 after a close once the box is open; item 2's, opening only
// once the box is open).
#include <array>
#include <string>

#include "LevelFixture.h"
#include "engine/ZoomRoom.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"

// The table the next TestZoom is built with.
inline const char* kZoomTable = R"({
  "flags": {"seen2": "gap2", "solved3": "gap3", "boxOpen": "gap4"},
  "zoom": {
    "hotspots": {"hit1": 4, "hit2": {"factor": 5, "sets": "seen2", "when": "solved3", "whenFactor": 8}, "hit3": {}},
    "pickups": ["baseImage.thing5"],
    "targets": ["baseImage.hitstobj2"],
    "subViews": {"s2": "vback_btn1"}
  },
  "panels": [{"items": [1], "panel": 1, "drop": {"when": "th5", "guard": "a1"},
              "atClose": [{"when": "boxOpen", "frame": "storagedevice.stobj1", "to": 2}]},
             {"items": [2], "panel": 2, "opensWhen": "boxOpen", "atOpen": [{"set": "seen2"}]}],
  "rules": [{"item": 5, "target": 2, "then": [{"hook": "used"}]}]
})";
inline std::string gZoomTable = kZoomTable;

struct TestZoom : engine::ZoomRoom {
    std::array<bool, 10> gap{};
    std::array<bool, 3> a{};
    int uses = 0;

    TestZoom() {
        cfg.level = 6;
        cfg.icons = 10;
        cfg.panelOpenX = 554.75, cfg.panelOpenY = 425.05;
        cfg.panelParkX = 522.65, cfg.panelParkY = 1600.25;
        useRoomTable(engine::RoomTable::parse(gZoomTable, "room.json", "Zoom"));
        applyZoomTable();
        stateFamily("gap", gap);
        stateFamily("a", a);
        hook("used", [this](const Use&) { ++uses; });
    }
};

inline std::string zoomRoomContent() {
    const std::string bar = testBarChildren(10);
    return R"({"symbols": {
      "Box": {"children": [{"shape": {"rect": [0, 0, 60, 60]}}]},
      "Slot": {"class": "Slot", "children": [{"shape": {"rect": [0, 0, 80, 76]}}]},
      "Icon": {"class": "Icon", "frames": 2, "children": [{"shape": {"rect": [0, 0, 70, 70]}}]},
      "Picture": {"children": [
        {"shape": {"rect": [0, 0, 1147, 569]}},
        {"symbol": "Box", "name": "thing5", "x": 600, "y": 300},
        {"symbol": "Box", "name": "hitstobj2", "x": 900, "y": 100}]},
      "Panel": {"children": [{"shape": {"rect": [-200, -200, 400, 300]}}, {"symbol": "Box", "name": "close1", "x": 100, "y": -190}]},
      "Panel2": {"children": [{"shape": {"rect": [-200, -200, 400, 300]}}, {"symbol": "Box", "name": "close2", "x": 100, "y": -190}]},
      "Bar": {"children": [)" + bar + R"(]},
      "Zoom": {"class": "TestZoom", "frames": 2, "labels": {"bg1": 1, "s2": 2}, "children": [
        {"symbol": "Picture", "name": "baseImage", "frames": 1},
        {"symbol": "Box", "name": "hit1", "frames": 1, "x": 200, "y": 100},
        {"symbol": "Box", "name": "hit2", "frames": 1, "x": 800, "y": 300},
        {"symbol": "Box", "name": "hit3", "frames": 1, "x": 400, "y": 400},
        {"symbol": "Box", "name": "vback_btn", "frames": 1, "x": 20, "y": 20},
        {"symbol": "Box", "name": "vback_btn1", "frames": 2, "x": 20, "y": 20},
        {"symbol": "Box", "name": "panel_stop_mc", "frames": [1, 2], "x": 1100, "y": 100},
        {"symbol": "Panel", "name": "panel1", "frames": [1, 2], "x": 522.65, "y": 1600.25},
        {"symbol": "Panel2", "name": "panel2", "frames": [1, 2], "x": 522.65, "y": 1600.25},
        )" + testBarPieces(2) + R"(,
        {"symbol": "Box", "name": "stop_mc", "frames": [1, 2], "x": 1100, "y": 0}
      ]}
    }})";
}

struct ZoomFixture : LevelFixture<TestZoom> {
    ZoomFixture() : LevelFixture("TestZoom", zoomRoomContent(), "Zoom") { rt.scheduler.advance(20); }
    rt::DisplayObject* kid(const std::string& n) { return room->kid(n); }
    rt::DisplayObject* picture() { return kid("baseImage"); }
};
