// Every level as a player sees it: each view (and, in the zoom levels, the room
// and each hotspot's zoom) of a fresh level, opened from the level select, and
// each state its walkthrough presses in (opened boxes, open panels, puzzles
// brought out).
// (a) Each lock's parts, each clue text, each pick-up (thing<N>) and each use
//     target (hitstobj<N>) that a view shows lies inside the stage and above the
//     bar strip, by its bounds on the stage after every transform. At a zoom the
//     things whose centre it shows are its own; every one is some zoom's.
// (b) Every two faces of each tile of a tile or dial lock, drawn by the
//     renderer as the driver's screenshot draws them, differ to the eye.
// Faults the levels' own work still has to mend are listed in the tables of
// known exceptions below, with what was measured.
#include <gtest/gtest.h>
#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "app/render/Canvas.h"
#include "engine/DialLock.h"
#include "engine/DragRotate.h"
#include "engine/OrderLock.h"
#include "engine/PairBoard.h"
#include "engine/Room.h"
#include "engine/ZoomRoom.h"
#include "levels/level1/level1.h"
#include "levels/level4/Clips.h"
#include "runtime/TextField.h"
#include "shell/Mainclass.h"
#include "tests/LevelSelect.h"

namespace {

// Where a player can see and press: the stage above the bar strip.
const rt::Rect kPlay = rt::Rect::of(0, 0, 1147, 578);

bool inside(const rt::Rect& b) {
    return b.x >= kPlay.x - 0.5 && b.y >= kPlay.y - 0.5 && b.right() <= kPlay.right() + 0.5 &&
           b.bottom() <= kPlay.bottom() + 0.5;
}
bool centreShown(const rt::Rect& b) { return kPlay.contains(rt::Point{b.x + b.width / 2, b.y + b.height / 2}); }

std::string text(const rt::Rect& b) {
    std::ostringstream o;
    o << "x " << std::lround(b.x) << ".." << std::lround(b.right()) << ", y " << std::lround(b.y) << ".."
      << std::lround(b.bottom());
    return o.str();
}

// The game's own name of an object's class, without its namespace.
std::string className(const rt::DisplayObject& o) {
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && d ? d : typeid(o).name();
    std::free(d);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

// The levels name their locks and puzzles as the game does: so1, sol4,
// puzzled3, puzzlea2, art5, moon8, the clock puzzle and the drawing board.
// The engine's lock families count whatever the level calls them.
bool isLock(const rt::DisplayObject& o) {
    static const std::regex names("(so|sol|puzzled|puzzlea|art|moon)[0-9]+|clockpuzzle|draws",
                                  std::regex::icase);
    return dynamic_cast<const engine::DialLock*>(&o) || dynamic_cast<const engine::OrderLock*>(&o) ||
           dynamic_cast<const engine::PairBoard*>(&o) || dynamic_cast<const engine::DragRotate*>(&o) ||
           dynamic_cast<const l4::l4TileWidget*>(&o) || std::regex_match(className(o), names);
}

struct Thing {
    std::string path, kind;
    rt::Rect bounds;
    rt::DisplayObject* object;
};

// The bar, its hover label and the close-up panels (parked off the stage when
// closed) are the room's furniture, not a view's.
bool furniture(const std::string& name) {
    static const std::regex names("storagedevice|name_mc|panel[0-9]+(_mc)?");
    return std::regex_match(name, names);
}

// Pick-ups and use targets by their names, or as the room wired them.
void collect(engine::Room& room, rt::DisplayObject& o, const std::string& path, const std::set<std::string>& tiles,
             std::vector<Thing>& out) {
    if (!o.visible) return;
    static const std::regex pickup("thing[0-9]+"), target("hitstobj[0-9]+");
    rt::Rect b = tool::visibleStageBounds(o);
    if (isLock(o) || tiles.count(o.name)) {
        if (!b.empty()) out.push_back({path, "lock", b, &o});
        return;
    }
    const bool picks = std::regex_match(o.name, pickup) ||
                       o.hasListener(rt::EventType::Press, &room, &engine::Room::addstoragefunction) ||
                       o.hasListener(rt::EventType::Press, &room, &engine::Room::addstoragefunction1);
    const bool takes = std::regex_match(o.name, target) ||
                       o.hasListener(rt::EventType::Press, &room, &engine::Room::hitobject);
    if (picks && !b.empty()) out.push_back({path, "pick-up", b, &o});
    if (takes && !b.empty()) out.push_back({path, "target", b, &o});
    if (auto* t = o.asTextField()) {
        if (t->text.find_first_not_of(" \n\t") != std::string::npos && !b.empty())
            out.push_back({path, "clue text", b, &o});
        return;
    }
    if (auto* c = o.asContainer()) {
        int i = 0;
        for (const auto& k : c->children()) {
            ++i;
            if (furniture(k->name)) continue;
            std::string name = k->name.empty() ? "#" + std::to_string(i) : k->name;
            collect(room, *k, path.empty() ? name : path + "." + name, tiles, out);
        }
    }
}

// The level's own tiles that are not in a widget: level 1's tile locks on its views.
std::set<std::string> levelTiles(engine::Room& room) {
    std::set<std::string> tiles;
    if (auto* l = dynamic_cast<level1*>(&room))
        for (const engine::TileLock* lock : {&l->rLock, &l->gLock, &l->qLock, &l->fLock})
            for (int k = 1; k <= lock->setup().tiles; ++k) tiles.insert(lock->setup().letter + std::to_string(k));
    return tiles;
}

// One level opened from the level select, shown view by view.
struct Tour : GameDriver {
    int level;
    shell::Mainclass* main = shell::Mainclass::instance();
    engine::Room* room = nullptr;

    explicit Tour(int n) : level(n) {
        main->selectCnt = 7;
        if (script("frames 100\nwait 1000\nframes 1\npress play_btn\n") != 0) return;
        if (script(levelselect::pageTo(rt, n) + "press coml.comlevel.levl" + std::to_string(n) + "\nwait 50\n") != 0)
            return;
        room = dynamic_cast<engine::Room*>(main->bgClip.get());
    }
    std::vector<Thing> things() {
        std::vector<Thing> out;
        collect(*room, *room, "", levelTiles(*room), out);
        return out;
    }
    // Calls `look(state, zoom)` in every state a player can look at, fresh.
    void visit(const std::function<void(const std::string&, bool)>& look) {
        auto* zoom = dynamic_cast<engine::ZoomRoom*>(room);
        if (!zoom) {
            const rt::SymbolDef* def = rt.library.findByClass("level" + std::to_string(level));
            if (!def) return;
            for (const auto& [view, frame] : def->labels) {
                room->goView(view);
                script("wait 50");
                // A label that ends the level is no view.
                if (main->currentLabel() != "addlevel") return;
                look(view, false);
            }
            return;
        }
        look("room", false);
        for (int k = 1; k <= zoom->hotspotCount; ++k) {
            const std::string hit = "bgClip.hit" + std::to_string(k);
            if (script("press " + hit + "\nwait 1100") != 0) continue;
            if (room->currentLabel() == "bg1") look("hit" + std::to_string(k) + "'s zoom", true);
            script("press bgClip.vback_btn\nwait 700");
            if (room->currentLabel() != "bg1") {
                room->goView("bg1");
                script("wait 700");
            }
        }
    }
};

struct Known {
    int level;
    const char* state;
    const char* path;
    const char* measured;  // what was measured when it was listed
};

// ---- (a) Known exceptions: each lies outside the stage or under the bar today
// (level, view or zoom, path from the level, what was measured), and the
// levels' own work mends it. A row that passes fails the test: remove it. ----
const std::vector<Known> kOutOfView = {
};

struct Fault {
    int level;
    std::string state, path, measured;
};

bool same(const Fault& f, const Known& k) { return k.level == f.level && f.state == k.state && f.path == k.path; }

// Compares what was found with a table of known exceptions: a new fault fails,
// and so does a row that no longer fails (the table is to be emptied).
void expectOnly(const std::vector<Fault>& found, const std::vector<Known>& table, const char* tableName) {
    for (const Fault& f : found)
        EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](const Known& k) { return same(f, k); })) << "level " << f.level << ", " << f.state << ": " << f.path << " " << f.measured
                                         << "\n  row: {" << f.level << ", \"" << f.state << "\", \"" << f.path
                                         << "\", \"" << f.measured << "\"},";
    for (const Known& k : table)
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const Fault& f) { return same(f, k); }))
            << "mended: remove from " << tableName << " {" << k.level << ", \"" << k.state << "\", \"" << k.path
            << "\"}";
}

}  // namespace

// The level's walkthrough from its start, up to its first line that does not
// run; before each press in the level, `look(room, state, zoom, stage)` with
// the view's label, or in a zoom level the zoom of the hotspot last pressed
// ("room" when none is).
void playWalkthrough(int level,
                     const std::function<void(engine::Room&, const std::string&, bool, const rt::Stage&)>& look) {
    GameDriver w;
    auto* main = shell::Mainclass::instance();
    if (level == 7) main->selectCnt = 7;
    std::ifstream in(TARROWEN_SOURCE_DIR "/tests/scripts/level" + std::to_string(level) + "_walkthrough.script");
    std::string line, zoomState;
    static const std::regex hit("press bgClip\\.(hit[0-9]+)"), press("(press|tap|drag) bgClip\\..*");
    std::smatch m;
    while (std::getline(in, line)) {
        auto* room = dynamic_cast<engine::Room*>(main->bgClip.get());
        if (main->currentLabel() == "addlevel" && room && std::regex_match(line, press)) {
            const bool zoomLevel = dynamic_cast<engine::ZoomRoom*>(room) != nullptr;
            look(*room, zoomLevel ? (zoomState.empty() ? "room" : zoomState) : room->currentLabel(),
                 zoomLevel && !zoomState.empty(), *w.rt.stage);
        }
        if (w.script(line) != 0) break;
        if (std::regex_match(line, m, hit)) zoomState = m[1].str() + "'s zoom";
        if (line == "press bgClip.vback_btn") zoomState.clear();
    }
}

// The faults a state shows: in a frame view, whatever lies outside the play
// area; at a zoom, what it centres on the screen but cuts.
void check(int level, const std::string& state, bool zoom, const std::vector<Thing>& things,
           std::vector<Fault>& found) {
    for (const Thing& th : things) {
        if (inside(th.bounds) || (zoom && !centreShown(th.bounds))) continue;
        Fault f{level, state, th.path, th.kind + ", " + text(th.bounds)};
        if (std::none_of(found.begin(), found.end(), [&](const Fault& g) {
                return g.level == f.level && g.state == f.state && g.path == f.path;
            }))
            found.push_back(f);
    }
}

TEST(Layout, WhatAViewShowsLiesInsideTheStageAboveTheBar) {
    std::vector<Fault> found;
    for (int n = 1; n <= 7; ++n) {
        // Each view and zoom of the fresh level.
        Tour t(n);
        ASSERT_TRUE(t.room) << "level " << n << ": " << t.err.str();
        // In the zoom levels: per thing, whether some zoom shows it whole.
        std::map<std::string, std::pair<bool, std::string>> zoomed;
        t.visit([&](const std::string& state, bool zoom) {
            const std::vector<Thing> things = t.things();
            check(n, state, zoom, things, found);
            for (const Thing& th : things) {
                // The room view of a zoom level lists every thing.
                if (!zoom && state == "room") zoomed[th.kind + " " + th.path];
                if (!zoom || !centreShown(th.bounds)) continue;
                auto& z = zoomed[th.kind + " " + th.path];
                z.first = z.first || inside(th.bounds);
                if (z.second.empty()) z.second = state + ": " + text(th.bounds);
            }
        });
        for (const auto& [what, z] : zoomed)
            if (!z.first)
                found.push_back({n, "every zoom", what.substr(what.find(' ') + 1),
                                 what.substr(0, what.find(' ')) + ", shown whole by no zoom" +
                                     (z.second.empty() ? std::string() : "; " + z.second)});

        // The states the walkthrough plays through, each once it has settled
        // (after a wait of half a second or more), up to its first line that
        // does not run.
        playWalkthrough(n, [&](engine::Room& room, const std::string& state, bool zoom, const rt::Stage&) {
            std::vector<Thing> things;
            collect(room, room, "", levelTiles(room), things);
            if (zoom || !dynamic_cast<engine::ZoomRoom*>(&room)) check(n, state, zoom, things, found);
        });
    }
    expectOnly(found, kOutOfView, "kOutOfView");
}

namespace {

// A tile of a lock: a clip whose frames 1..faces are what the player steps through.
struct Tile {
    std::string path;
    rt::Clip* clip;
    int faces;
};

void addTiles(rt::Container& holder, const std::string& path, const std::string& letter, int tiles,
              const std::function<int(int)>& faces, std::vector<Tile>& out) {
    for (int k = 1; k <= tiles; ++k) {
        const std::string name = letter + std::to_string(k);
        auto* clip = dynamic_cast<rt::Clip*>(holder.getChildByName(name).get());
        if (clip && faces(k) >= 2) out.push_back({path.empty() ? name : path + "." + name, clip, faces(k)});
    }
}

// The tiles of every tile lock, dial lock and tile puzzle a state holds.
void findTiles(engine::Room& room, rt::DisplayObject& o, const std::string& path, std::vector<Tile>& out) {
    if (!o.visible) return;
    auto* c = o.asContainer();
    if (!c) return;
    if (auto* d = dynamic_cast<engine::DialLock*>(&o)) {
        const auto& at = d->setup().positions;
        addTiles(*c, path, d->setup().letter, static_cast<int>(at.size()),
                 [&](int k) { return at[static_cast<std::size_t>(k - 1)]; }, out);
        return;
    }
    if (auto* w = dynamic_cast<l4::l4TileWidget*>(&o)) {
        const auto& s = w->lock.setup();
        addTiles(*c, path, s.letter, s.tiles, [&](int) { return s.faces; }, out);
        return;
    }
    if (&o == &room)
        if (auto* l = dynamic_cast<level1*>(&room))
            for (const engine::TileLock* lock : {&l->rLock, &l->gLock, &l->qLock, &l->fLock})
                addTiles(*c, path, lock->setup().letter, lock->setup().tiles,
                         [&](int) { return lock->setup().faces; }, out);
    // The click-count puzzle's buttons only play a press (its counts are never
    // shown): no faces to tell apart.
    if (o.name == "art5") return;
    if (&o != &room && isLock(o)) {
        // A puzzle of its own: its tiles s1, s2... show a face a frame.
        static const std::regex tile("s[0-9]+");
        for (const auto& k : c->children())
            if (auto* clip = k->asClip(); clip && std::regex_match(k->name, tile) && clip->totalFrames() >= 2)
                out.push_back({path + "." + k->name, clip, clip->totalFrames()});
        return;
    }
    int i = 0;
    for (const auto& k : c->children()) {
        ++i;
        // Panels hold locks too; a closed one lies off the stage.
        if (k->name == "storagedevice") continue;
        std::string name = k->name.empty() ? "#" + std::to_string(i) : k->name;
        findTiles(room, *k, path.empty() ? name : path + "." + name, out);
    }
}

// Pixels of the stage's box `b`, as the renderer draws the stage.
std::vector<std::uint32_t> pixels(app::Canvas& canvas, const rt::Stage& stage, const rt::Rect& b) {
    const rt::DisplayObject* layers[] = {&stage};
    canvas.update(layers);
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x))), y0 = std::max(0, static_cast<int>(std::floor(b.y)));
    const int x1 = std::min(canvas.width(), static_cast<int>(std::ceil(b.right())));
    const int y1 = std::min(canvas.height(), static_cast<int>(std::ceil(b.bottom())));
    std::vector<std::uint32_t> out;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = canvas.pixels() + y * canvas.stride() + x * 4;
            out.push_back(static_cast<std::uint32_t>(p[0]) | p[1] << 8 | p[2] << 16);
        }
    return out;
}

// Pixels whose colour differs by more than a glance passes over.
int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        int most = 0;
        for (int s : {0, 8, 16})
            most = std::max(most, std::abs(static_cast<int>((a[i] >> s) & 0xFF) - static_cast<int>((b[i] >> s) & 0xFF)));
        n += most > 40;
    }
    return n;
}

// ---- (b) Known exceptions: tiles with faces that look alike today (pairs of
// faces with the pixels that differ by more than 40 of 255). A row that passes
// fails the test: remove it. ----
const std::vector<Known> kFacesAlike = {
};

// The faces of each tile a state shows where a player works it (whole in a
// view or an open panel, or centred at a zoom), each tile once.
struct FaceCheck {
    app::Canvas canvas{static_cast<int>(rt::Stage::kWidth), static_cast<int>(rt::Stage::kHeight)};
    std::set<std::string> seen;
    std::vector<Fault> found;

    void look(int level, const std::string& state, bool zoom, engine::Room& room, const rt::Stage& stage,
              bool panelsOnly = false) {
        std::vector<Tile> tiles;
        findTiles(room, room, "", tiles);
        for (const Tile& tile : tiles) {
            if (panelsOnly && tile.path.rfind("panel", 0) != 0) continue;
            const rt::Rect b = tool::visibleStageBounds(*tile.clip);
            if (b.empty() || !(inside(b) || (zoom && centreShown(b)))) continue;
            if (!seen.insert(std::to_string(level) + " " + tile.path).second) continue;
            const int shown = tile.clip->currentFrame();
            std::vector<std::vector<std::uint32_t>> faces;
            for (int f = 1; f <= tile.faces; ++f) {
                tile.clip->gotoAndStop(f);
                faces.push_back(pixels(canvas, stage, b));
            }
            tile.clip->gotoAndStop(shown);
            // A mark of a hundred pixels is seen at a glance; a small tile needs less.
            const int enough = std::clamp(static_cast<int>(b.width * b.height / 200), 8, 100);
            std::string alike;
            for (int f = 0; f < tile.faces; ++f)
                for (int g = f + 1; g < tile.faces; ++g)
                    if (int d = differing(faces[static_cast<std::size_t>(f)], faces[static_cast<std::size_t>(g)]);
                        d < enough)
                        alike += " " + std::to_string(f + 1) + "~" + std::to_string(g + 1) + " (" + std::to_string(d) + ")";
            if (!alike.empty())
                found.push_back({level, state, tile.path,
                                 "faces alike, differing pixels of " + std::to_string(enough) + " wanted:" + alike});
        }
    }
};

}  // namespace

TEST(Layout, EveryTwoFacesOfATileDifferWhenDrawn) {
    FaceCheck faces;
    for (int n = 1; n <= 7; ++n) {
        // The fresh level's views and zooms, then the states its walkthrough
        // settles in (its panels opened, its puzzles brought out).
        Tour t(n);
        ASSERT_TRUE(t.room) << "level " << n << ": " << t.err.str();
        t.visit([&](const std::string& state, bool zoom) {
            if (zoom || state != "room") faces.look(n, state, zoom, *t.room, *t.rt.stage);
        });
        playWalkthrough(n, [&](engine::Room& room, const std::string& state, bool zoom, const rt::Stage& stage) {
            // In a zoom level's room view only an open panel is looked at closely.
            faces.look(n, state, zoom, room, stage, !zoom && dynamic_cast<engine::ZoomRoom*>(&room));
        });
    }
    EXPECT_FALSE(faces.seen.empty());
    expectOnly(faces.found, kFacesAlike, "kFacesAlike");
}
