#pragma once
// A small room on the zoom-view form: a room picture with a pick-up and a target,
// three hotspots (a plain row, a row with a flag and a second factor, none), a
// sub-view with its own back button, the bar and one sliding panel (item 1,
// kept while item 5 lies in it, then dropped once).
#include <array>
#include <string>

#include "LevelFixture.h"
#include "engine/ZoomRoom.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"

struct TestZoom : engine::ZoomRoom {
    std::array<bool, 10> gap{};
    std::array<bool, 3> a{};

    TestZoom() {
        cfg.level = 6;
        cfg.icons = 10;
        cfg.panelOpenX = 554.75, cfg.panelOpenY = 425.05;
        cfg.panelParkX = 522.65, cfg.panelParkY = 1600.25;
        hotspotCount = 3;
        hotspots[1] = {.factor = 4};
        hotspots[2] = {.factor = 5, .sets = &gap[2], .when = {&gap[3]}, .factor2 = 8};
        panelTable.push_back({.items = {1},
                              .panel = 1,
                              .keep = [](engine::Room& r) { return !r.th[5]; },
                              .dropped = &a[1]});
        stateFamily("gap", gap);
        addFrameScript(1, [this] { roomView(); });
        addFrameScript(2, [this] { subView("vback_btn1"); });
    }
};

inline std::string zoomRoomContent() {
    const std::string bar = testBarChildren(10);
    return R"({"symbols": {
      "Box": {"children": [{"shape": {"rect": [0, 0, 60, 60]}}]},
      "Slot": {"class": "Slot", "children": [{"shape": {"rect": [0, 0, 80, 76]}}]},
      "Icon": {"class": "Icon", "children": [{"shape": {"rect": [0, 0, 70, 70]}}]},
      "Picture": {"children": [
        {"shape": {"rect": [0, 0, 1147, 569]}},
        {"symbol": "Box", "name": "thing5", "x": 600, "y": 300}]},
      "Panel": {"children": [{"shape": {"rect": [-200, -200, 400, 300]}}, {"symbol": "Box", "name": "close1", "x": 100, "y": -190}]},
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
