#pragma once
// A level's room as data: its named flags, its views (main or close, back
// target, hotspots, sub-view buttons, pick-ups, targets), its close-up panels,
// its removal table and its use rules. Read from room.json beside the level's
// content; every name is checked against the content when the level loads.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Config.h"

namespace engine {

struct RoomTable {
    std::string file;  // where it was read, for content errors

    // "config": the level's plain values (Room::Config's fields by name), set
    // before the rest of the table is put in place.
    std::vector<std::function<void(RoomConfig&)>> config;

    // Flag name -> the numbered flag it names ("bagOpen" -> "a1").
    std::map<std::string, std::string> flags;

    // A named child of a view, shown or hidden by a flag ("!flag" negates).
    struct Named {
        std::string name;
        std::string hideWhen;
    };
    struct Button {
        std::string name, to, hideWhen;
        bool onPress = false;  // a press, not a tap, takes it
    };
    struct View {
        std::string label;
        bool main = false;
        std::string back;  // close views
        std::vector<std::pair<std::string, std::string>> hotspots;  // hotspot -> view
        std::vector<Button> buttons;
        std::vector<Named> pickups, targets;
        std::string enter;  // a hook run after the engine's steps
    };
    std::vector<View> views;

    struct Action {
        enum Kind { Set, Clear, Frame, Show, Hide, Removals, UseUp, Hook, Later } kind = Hook;
        std::string what;  // flag, path or hook
        double value = 0;  // frame or delay
        std::string when;  // the step runs only while this holds ("" always)
    };
    struct Panel {
        std::vector<int> items;
        int panel = 0;
        bool keepOnOpen = false;   // opening leaves the item selected
        bool keepOnClose = false;  // the item stays selected, unglowed, after the close
        std::string onOpen, onClose;  // hooks
        bool removals = false;        // the removal table runs after the close
        std::string opensWhen;        // it opens only while this holds
        // Once `dropWhen` holds at a close, the item leaves the bar, once,
        // marked by `dropGuard`; until then its icon comes back.
        std::string dropWhen, dropGuard;
        std::vector<Action> atOpen, atClose;  // steps, before the hooks
    };
    std::vector<Panel> panels;

    // Once `when` holds, `guard` is set and the items are used up, in order.
    struct Removal {
        std::string guard, when;
        std::vector<int> items;
    };
    std::vector<Removal> removals;

    struct Rule {
        int item = 0;
        std::vector<int> targets;
        std::string view;              // "" = any
        std::vector<std::string> when;  // flags, "!flag" for not
        std::vector<int> iconFrames;    // the selected icon's frame; empty = any
        std::vector<Action> then;
    };
    std::vector<Rule> rules;

    // The zoom-view form's room: the hotspots over the picture and their zoom
    // factors, the picture's pick-ups, targets and counted pieces wired each
    // time the room view shows, and the sub-views with their back buttons.
    struct ZoomHotspot {
        std::string name;     // hit<K>
        bool hasFactor = false;  // none: the previous zoom's factor
        double factor = 0;
        std::string sets;     // a flag a press sets
        std::string when;     // while it holds, `whenFactor` replaces the factor
        double whenFactor = 0;
    };
    struct Zoom {
        std::string room = "bg1";
        std::vector<ZoomHotspot> hotspots;
        std::vector<std::string> pickups, targets, pieces;  // dotted paths from the level
        std::vector<std::pair<std::string, std::string>> subViews;  // label -> back button
    };
    bool hasZoom = false;
    Zoom zoom;

    // Parses room.json text; throws rt::ContentError naming `file`, `symbol`
    // (the level's) and the field.
    static RoomTable parse(const std::string& text, const std::string& file, const std::string& symbol);

    const View* viewOf(const std::string& label) const;
    const Panel* panelOf(int item) const;
};

}  // namespace engine
