// Views as labelled frames, hotspots, sub-view buttons, the back stack and the
// start of play.
#include <algorithm>

#include "engine/Room.h"
#include "engine/ShellPort.h"
#include "runtime/Library.h"
#include "runtime/Runtime.h"

namespace engine {

// Binds a script to the frame carrying the label. A label without a frame throws here, at
// registration, instead of failing when a player first opens the view.
void Room::view(const std::string& label, std::function<void()> script) {
    int f = frameOf(label);
    if (f == 0) {
        const rt::SymbolDef* def = symbol();
        throw rt::ContentError(def ? def->file : "(no content)", def ? def->name : "",
                               "labels", "the level's code has a view \"" + label + "\" that the content lacks");
    }
    addFrameScript(f, std::move(script));
}

void Room::verifyContent() const {
    const rt::SymbolDef* def = symbol();
    // A room without a symbol has no content to check and passes.
    if (!def) return;
    auto fail = [def](const std::string& field, const std::string& what) {
        throw rt::ContentError(def->file, def->name, field, what);
    };
    auto onEveryFrame = [&](const std::string& name) -> const rt::Placement* {
        for (const rt::Placement& p : def->placements)
            if (p.name == name) {
                // Judges the first placement with that name alone: with 12 frames, 1..12 passes,
                // while 1..11 throws even if a second placement covers frame 12.
                if (p.from != 1 || p.to != def->totalFrames)
                    fail(name, "must stand on every frame (1.." + std::to_string(def->totalFrames) + ")");
                return &p;
            }
        fail(name, "missing");
        return nullptr;
    };
    const rt::Placement* bar = onEveryFrame("storagedevice");
    const rt::SymbolDef* barDef = bar ? bar->resolved : nullptr;
    // Must come before the inBar calls, which read barDef without a check.
    if (!barDef) fail("storagedevice", "is not a clip of its own");
    auto inBar = [&](const std::string& name) {
        for (const rt::Placement& p : barDef->placements)
            if (p.name == name && p.spans(1)) return;
        fail("storagedevice." + name, "missing from the bar");
    };
    for (int k = 1; k <= 30; ++k) inBar("pos" + std::to_string(k));
    for (int n = 1; n <= cfg.icons; ++n) inBar("stobj" + std::to_string(n));
    for (const PanelRow& r : panelTable) onEveryFrame(numbered(cfg.panelName, r.panel));
    checkTable();
}

void Room::verifyOnce() {
    if (verified_) return;
    verifyContent();
    // Set after the check, so content that throws is checked again at the next call.
    verified_ = true;
}

void Room::mainView(const std::string& label) {
    verifyOnce();
    stop();
    currentbg(label);
    // Without a delay, startGame runs at once, before the arrow listeners below are attached; with
    // one, it waits for the timer.
    if (cfg.start.delayMs <= 0) startGame();
    else rt::setTimeout(cfg.start.delayMs, this, &Room::delayedStart);
    if (auto* n = kid("next_inv")) n->on(rt::EventType::Press, this, &Room::movenext_inv);
    if (auto* p = kid("prev_inv")) p->on(rt::EventType::Press, this, &Room::moveprev_inv);
}

void Room::closeView(const std::string& label, const std::string& backTarget) {
    stop();
    currentbg(label);
    // The label pushed here is the one backfun pops to find its way back.
    backarray.push_back(backTarget);
}

// Opens the clip and its children to the mouse but attaches no listener: the caller does that on
// the returned object, after testing for null.
rt::DisplayObject* Room::armHotspot(const std::string& name) {
    auto* hit = kid(name);
    if (!hit) return nullptr;
    hit->mouseEnabled = true;
    if (auto* c = hit->asContainer()) c->mouseChildren = true;
    hit->buttonMode = true;
    return hit;
}

// Hides the back button on the configured main views and shows it on every other label.
void Room::currentbg(const std::string& label) {
    bool main = std::find(cfg.mainViews.begin(), cfg.mainViews.end(), label) != cfg.mainViews.end();
    show("back_btn", !main);
}

void Room::backfun() {
    // Runs even when the back stack is empty and no view change follows.
    backAward();
    if (auto* b = kid("back_btn")) b->alpha = 1;
    if (backarray.empty()) return;
    // Copied before the pop, which destroys the stored string, and popped before the jump, since
    // the target view's script may push an entry of its own.
    std::string label = backarray.back();
    backarray.pop_back();
    gotoAndStop(label);
}

// The timer may fire after the level was left.
void Room::delayedStart() {
    if (running()) startGame();
}

void Room::startGame() {
    if (cfg.start.hidesStop) show("stop_mc", false);
    // The covers are lifted on the first start, and on later showings only if eachShowing is set;
    // the nested gamestart test still keeps the one-time work to a single run.
    if (cfg.start.eachShowing || !gamestart) {
        // A panel still open keeps its blocker, and the options button its
        // cover: one may open in the 10 ms before this.
        block(Block::Animation, false);
        block(Block::Lock, false);
        if (!blocked(Block::Panel)) hideOphide();
        if (!gamestart) {
            startOnce();
            // Comes after startOnce, so firstStart finds gamestart true and the slots already
            // reset.
            firstStart();
        }
    }
    if (auto* b = kid("back_btn")) b->on(rt::EventType::Press, this, &Room::backfun);
}

void Room::startOnce() {
    show("stop_mc", false);
    for (int k = 1; k <= cfg.startGlowSlots; ++k)
        if (Slot* s = pos(k)) s->filters.clear();
    beginPlay();
}

// Has no guard of its own: callers test gamestart first, because a second run would restart the
// clock and zero the objectId of every slot.
void Room::beginPlay() {
    shell().startClock(cfg.level);
    if (!cfg.start.arrowsAsDrawn) {
        show("nhit", true);
        show("phit", true);
        if (auto* p = kid("prev_inv")) p->alpha = 0.58;
        if (auto* n = kid("next_inv")) n->alpha = 0.58;
    }
    gamestart = true;
    dummy = nullptr;
    for (int k = 1; k <= 30; ++k) {
        Slot* s = pos(k);
        if (!s) continue;
        // Records where each slot stands at the start of play. Slots count from 1, so index 0 is
        // not written and the arrays must reach index 30.
        xpos[static_cast<std::size_t>(k)] = s->x;
        ypos[static_cast<std::size_t>(k)] = s->y;
        s->free = 0;
        s->objectId = 0;
    }
    for (int n = 1; n <= cfg.icons; ++n) {
        Icon* icon = stobj(n);
        if (!icon) continue;
        icon->buttonMode = true;
        icon->on(rt::EventType::Press, this, &Room::selectfun);
    }
}

}  // namespace engine
