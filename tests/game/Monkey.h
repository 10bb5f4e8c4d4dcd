// The whole game under a stream of random input: presses and taps on whatever
// listens (and anywhere at all), in the middle of tweens and timers, the back key,
// switching away and back, adverts closed at random. Its progress is kept in a
// real store on disk, as the game keeps it.
#pragma once
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Bar.h"
#include "engine/Room.h"
#include "levels/Levels.h"
#include "runtime/FakeServices.h"
#include "runtime/FileStore.h"
#include "runtime/Runtime.h"
#include "runtime/SafeFile.h"
#include "shell/FindPath.h"
#include "shell/Mainclass.h"
#include "tools/script/Driver.h"
#include "tools/script/Game.h"

namespace monkey {

inline void collectListening(const rt::DisplayObject& o, std::vector<const rt::DisplayObject*>& out) {
    if (!o.visible) return;
    if (o.hasListener(rt::EventType::Press) || o.hasListener(rt::EventType::Tap)) out.push_back(&o);
    if (const rt::Container* c = o.asContainer())
        for (const auto& k : c->children()) collectListening(*k, out);
}

// What one run of random play went through.
struct Tally {
    long long events = 0, runs = 0, levelVisits = 0, roomEvents = 0, pickups = 0, panelsOpened = 0, optionsOpened = 0,
              storeWrites = 0;
    std::map<int, long long> eventsInLevel;  // built levels only
    std::set<std::string> screens;
    std::set<int> levels;
};

struct Monkey {
    rt::Runtime rt;
    rt::FakeServices fakes;
    rt::FileStores stores;
    std::mt19937 rng;
    // The long run steers play deeper into the built levels: back keys let
    // through one in this many, and a weight for each target (all alike when
    // unset).
    int backKeyOneIn = 1;
    std::function<double(const Monkey&, const rt::DisplayObject&)> weight;
    std::string lastStep;  // what the last step did, for a failure's message
    int preferLevel = 0;   // the built level the steering heads for (0: any)

    Monkey(unsigned seed, const std::filesystem::path& saveDir) : stores(saveDir, &fakes.log), rng(seed) {
        rt.services = fakes.bundle();
        rt.services.stores = &stores;
        tool::registerGame(rt);
        tool::mountGame(rt.library);
        rt.start(tool::gameRoot());
        rt.scheduler.runDue();
    }
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

    void tapSomethingListening(bool releaseToo) {
        std::vector<const rt::DisplayObject*> listening;
        collectListening(*rt.stage, listening);
        // A player's finger never leaves the stage: aim at what shows on it.
        const rt::Rect stage = rt::Rect::of(0, 0, rt.stage->stageWidth, rt.stage->stageHeight);
        std::vector<std::pair<const rt::DisplayObject*, rt::Rect>> targets;
        for (const auto* o : listening) {
            rt::Rect b = tool::visibleStageBounds(*o);
            if (b.empty() || !b.intersects(stage)) continue;
            double l = std::max(b.x, 0.0), t = std::max(b.y, 0.0);
            targets.emplace_back(o, rt::Rect::of(l, t, std::min(b.right(), stage.right()) - l,
                                                 std::min(b.bottom(), stage.bottom()) - t));
        }
        if (targets.empty()) return;
        std::size_t pick = static_cast<std::size_t>(roll(static_cast<int>(targets.size())));
        if (weight) {
            std::vector<double> w;
            for (const auto& t : targets) w.push_back(weight(*this, *t.first));
            pick = std::discrete_distribution<std::size_t>(w.begin(), w.end())(rng);
        }
        const rt::Rect& b = targets[pick].second;
        double x = b.x + b.width / 2, y = b.y + b.height / 2;
        lastStep = std::string(releaseToo ? "tap " : "press ") + targets[pick].first->name + " at " +
                   std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
        rt.stage->pointerMove(x, y);
        rt.stage->pointerDown(x, y);
        rt.scheduler.runDue();
        if (releaseToo) {
            rt.stage->pointerUp(x, y);
            rt.scheduler.runDue();
        }
    }

    void step() {
        int r = roll(100);
        lastStep = "wait";
        if (r < 55) {
            tapSomethingListening(roll(4) != 0);
        } else if (r < 70) {
            double x = real(0, 1147), y = real(0, 659);
            lastStep = "tap anywhere at " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
            rt.stage->pointerDown(x, y);
            rt.scheduler.runDue();
            rt.stage->pointerUp(x + real(-3, 3), y + real(-3, 3));
        } else if (r < 73) {
            if (roll(backKeyOneIn) == 0) {
                lastStep = "back key";
                rt.stage->backKey();
            }
        } else if (r < 75) {
            lastStep = "away and back";
            fakes.screen.setAway(true);
            rt.scheduler.advance(real(0, 3000));
            fakes.screen.setAway(false);
        } else if (r < 78) {
            lastStep = "adverts closed";
            fakes.advertB.hide();
            fakes.advertA.hide();
        } else {
            // Mostly short waits, so that input lands while tweens and timers run.
            rt.scheduler.advance(roll(5) == 0 ? real(500, 12000) : real(0, 400));
        }
        rt.scheduler.runDue();
    }

    shell::Mainclass* shell() const { return shell::Mainclass::instance(); }
    // The running level when it is a room on the play screen.
    engine::Room* room() const {
        auto* m = shell();
        if (!m || m->currentLabel() != "addlevel") return nullptr;
        auto* r = dynamic_cast<engine::Room*>(m->bgClip.get());
        return r && r->onStage() ? r : nullptr;
    }
};

// A save on which all seven levels are open, as after level 6 is completed:
// without it random play never reaches level 7.
inline void openEveryLevel(const std::filesystem::path& saveDir) {
    rt::FileStore s(saveDir, "Tarrowen");
    s.setNumber("selectCnt", 7);
    s.flush();
}

// Steers random play toward a built level (Monkey::preferLevel, else any built
// one) and away from leaving it: a weight for Monkey::weight.
inline double towardBuiltLevels(const Monkey& m, const rt::DisplayObject& o) {
    if (o.name == "yes_btn") return 0.02;
    if (o.name == "options" && m.room()) return 0.1;
    if (o.name == "nextlevel" || o.name == "prevlevel") {
        if (!m.preferLevel) return o.name == "nextlevel" ? 3.0 : 1.0;
        // Page the strip toward the preferred level's tile: levels 1 and 2 stand
        // at x 60, every next pair 1000 further left.
        auto* sh = m.shell();
        auto strip = sh ? findPath<rt::DisplayObject>(*sh, "coml.comlevel") : nullptr;
        if (!strip) return 1.0;
        const int page = static_cast<int>(std::lround((60 - strip->x) / 1000)), want = (m.preferLevel - 1) / 2;
        return (o.name == "nextlevel" ? want < page : want > page) ? 30.0 : 0.5;
    }
    if (o.name.rfind("levl", 0) == 0)
        for (const levels::Built& b : levels::built())
            if (o.name == "levl" + std::to_string(b.number))
                return !m.preferLevel ? 20.0 : b.number == m.preferLevel ? 40.0 : 0.5;
    return 1.0;
}

// The store file as the game left it: absent, or a whole store file whose every
// value has a known shape, with no temporary or damaged file beside it.
inline std::string storeOnDiskProblem(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        std::string name = e.path().filename().string();
        if (name != "Tarrowen.json") return "a stray file in the save folder: " + name;
    }
    std::string data, why;
    switch (rt::readRegularFile(dir / "Tarrowen.json", data, why)) {
        case rt::ReadResult::Missing: return "";
        case rt::ReadResult::Refused: return "the store " + why;
        case rt::ReadResult::Read: break;
    }
    auto doc = nlohmann::json::parse(data, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("values") || !doc["values"].is_object())
        return "the store is no store file: " + data.substr(0, 200);
    for (auto it = doc["values"].begin(); it != doc["values"].end(); ++it) {
        const auto& v = it.value();
        bool ok = v.is_object() && v.size() == 1 &&
                  ((v.contains("int") && v["int"].is_number_integer()) ||
                   (v.contains("number") && v["number"].is_number()) ||
                   (v.contains("text") && v["text"].is_string()));
        if (!ok) return "the stored " + it.key() + " has no known shape: " + v.dump();
    }
    return "";
}

// Items a level's own rules lend to the room while they stay in their slot,
// their icon hidden until the player takes them back: level 5's brush while it
// stands in a paint well or paints a paper, level 3's dropper while the glass
// holds it or it fills a spot.
inline bool lentToTheRoom(int level, int item) { return (level == 5 && item == 1) || (level == 3 && item == 3); }

// What the checks remember from step to step: since when each held item's icon
// has been hidden in the running room.
struct Seen {
    const engine::Room* room = nullptr;
    std::map<int, double> hiddenSince;  // item -> game time
};
// A level may hide a held item's icon for a moment (level 1 uses an item up
// 100 ms after its panel closes); longer, the item is lost to the player.
constexpr double kHiddenGraceMs = 1000;

// The game's invariants after one step, read from the display tree and the
// public state of the shell and the running room; empty when all hold.
inline std::string invariantProblem(const Monkey& m, const std::filesystem::path& saveDir, Seen& seen) {
    std::ostringstream why;
    auto* sh = m.shell();
    if (!sh) return "the main timeline is not the shell";
    // A launch started while the last one still held the folder would save nothing.
    if (m.stores.shared()) return "the save folder is held by another launch";
    const std::string screen = sh->currentLabel();
    static const std::set<std::string> screens = {"",          "playPage",   "levelpage", "addlevel",
                                                  "escapepage", "scorepage", "compage"};
    if (!screens.count(screen)) return "off every screen: " + screen;

    // Clocks: none off the play screen or under the options panel; only the
    // running level's ever runs.
    for (int n = 1; n <= 7; ++n) {
        if (!m.rt.scheduler.active(sh->tId[n])) continue;
        if (screen != "addlevel") why << "level " << n << "'s clock runs on " << screen << "; ";
        if (sh->optionsOpen()) why << "level " << n << "'s clock runs under the options panel; ";
        if (n != sh->lev) why << "level " << n << "'s clock runs while level " << sh->lev << " is played; ";
    }
    if (sh->optionsOpen() && screen == "addlevel") {
        auto blocker = sh->getChildByName("stopPanel");
        if (!blocker || !blocker->visible) why << "the options panel is open without its blocker; ";
    }

    engine::Room* running = m.room();
    if (running != seen.room) seen = Seen{running, {}};
    if (engine::Room* r = running) {
        const std::size_t before = why.str().size();
        std::map<int, double> hidden;
        auto* bar = r->getChildByName("storagedevice").get();
        auto* barBox = bar ? bar->asContainer() : nullptr;
        if (!barBox) return "the room has no bar";
        auto slot = [&](int k) { return dynamic_cast<engine::Slot*>(barBox->getChildByName("pos" + std::to_string(k)).get()); };
        auto icon = [&](int n) { return dynamic_cast<engine::Icon*>(barBox->getChildByName("stobj" + std::to_string(n)).get()); };
        auto panelShut = [&](int item) {
            const auto* row = r->panelRowOf(item);
            return !row || r->panelState(row->panel) == engine::Room::PanelState::Closed;
        };
        // At most one close-up panel open (or folding away), and none with the options panel.
        std::set<int> panels;
        for (const auto& row : r->panelTable) panels.insert(row.panel);
        int open = 0;
        for (int k : panels)
            if (r->panelState(k) != engine::Room::PanelState::Closed) ++open;
        if (open > 1) why << open << " close-up panels open; ";
        if (open > 0 && sh->optionsOpen()) why << "a close-up panel open with the options panel; ";

        std::map<int, int> slotsOf;  // item -> held slots holding it
        for (int k = 1; k <= 30; ++k) {
            engine::Slot* s = slot(k);
            if (!s) continue;
            if (s->free != 1) {
                if (s->objectId != 0) why << "empty slot " << k << " names item " << s->objectId << "; ";
                continue;
            }
            ++slotsOf[s->objectId];
            engine::Icon* ic = icon(s->objectId);
            if (s->objectId == 0 || !ic) {
                why << "slot " << k << " is held with no item (" << s->objectId << "); ";
                continue;
            }
            if (ic->refid != k || ic->id != s->objectId)
                why << "slot " << k << " holds item " << s->objectId << " whose icon names slot " << ic->refid << "; ";
            if (!ic->visible && panelShut(s->objectId) && !lentToTheRoom(sh->lev, s->objectId)) {
                auto at = seen.hiddenSince.find(s->objectId);
                const double since = at == seen.hiddenSince.end() ? m.rt.scheduler.now() : at->second;
                hidden[s->objectId] = since;
                if (m.rt.scheduler.now() - since > kHiddenGraceMs)
                    why << "slot " << k << " holds item " << s->objectId << " with its icon hidden since "
                        << static_cast<long long>(m.rt.scheduler.now() - since) << " ms; ";
            }
            if (ic->x != s->x || ic->y != s->y)
                why << "item " << s->objectId << "'s icon stands away from its slot " << k << "; ";
        }
        for (const auto& [item, count] : slotsOf)
            if (item != 0 && count > 1) why << "item " << item << " is held in " << count << " slots; ";
        // An item taken and not used up (its icon still shows, or its panel is
        // open) is held in exactly one slot.
        for (int n = 1; n <= r->cfg.icons && n < static_cast<int>(r->th.size()); ++n) {
            if (!r->th[static_cast<std::size_t>(n)]) continue;
            engine::Icon* ic = icon(n);
            if (!ic) {
                why << "item " << n << " was taken and has no icon; ";
                continue;
            }
            if ((ic->visible || !panelShut(n)) && slotsOf[n] != 1)
                why << "item " << n << " is taken and held in " << slotsOf[n] << " slots; ";
        }
        seen.hiddenSince = std::move(hidden);
        if (why.str().size() > before) why << "(level " << sh->lev << ", view " << r->currentLabel() << "); ";
    }

    std::string disk = storeOnDiskProblem(saveDir);
    if (!disk.empty()) why << disk << "; ";
    return why.str();
}

// Counts what the step just made happen, for the soak's figures.
inline void tallyAfterStep(Monkey& m, Tally& t, bool& wasInLevel, bool& optionsWasOpen,
                           std::map<int, bool>& panelWasOpen, std::set<int>& heldBefore) {
    ++t.events;
    for (const auto& line : m.fakes.log.take())
        if (line.rfind("store flush", 0) == 0) ++t.storeWrites;
    auto* sh = m.shell();
    if (!sh) return;
    t.screens.insert(sh->currentLabel());
    bool inLevel = sh->currentLabel() == "addlevel";
    if (inLevel && !wasInLevel) {
        ++t.levelVisits;
        t.levels.insert(sh->lev);
    }
    wasInLevel = inLevel;
    if (sh->optionsOpen() && !optionsWasOpen) ++t.optionsOpened;
    optionsWasOpen = sh->optionsOpen();
    std::set<int> held;
    if (engine::Room* r = m.room()) {
        ++t.roomEvents;
        ++t.eventsInLevel[sh->lev];
        for (const auto& row : r->panelTable) {
            bool open = r->panelState(row.panel) == engine::Room::PanelState::Open;
            if (open && !panelWasOpen[row.panel]) ++t.panelsOpened;
            panelWasOpen[row.panel] = open;
        }
        for (int n = 1; n < static_cast<int>(r->th.size()); ++n)
            if (r->th[static_cast<std::size_t>(n)]) held.insert(n);
        for (int n : held)
            if (!heldBefore.count(n)) ++t.pickups;
    } else {
        panelWasOpen.clear();
    }
    heldBefore = held;
}

}  // namespace monkey
