// The zoom-view form: the room picture zoomed onto a hotspot and back.
#include "engine/ZoomRoom.h"

#include <algorithm>

#include "engine/ShellPort.h"
#include "runtime/Library.h"
#include "runtime/Runtime.h"

namespace engine {

ZoomRoom::ZoomRoom() {
    cfg.arrows = Config::Arrows::PerPage;
    cfg.slotGlow = true;
    cfg.glowSlots = 30;
    cfg.startGlowSlots = 0;
    cfg.panelForm = Config::PanelForm::Slide;
    cfg.panelCloseTime = 0.5;
    cfg.compactOnOpen = false;
    cfg.panelName = "panel%";
    cfg.closeName = "close%";
    // The table's config was set before these defaults: it wins over them.
    if (const RoomTable* t = roomTable())
        for (const auto& set : t->config) set(cfg);
    // Comes last because it registers view scripts, which needs the content's labels, and fills
    // the hotspot rows used by roomView and phitfunk.
    applyZoomTable();
}

void ZoomRoom::applyZoomTable() {
    const RoomTable* t = roomTable();
    if (!t || !t->hasZoom) return;
    const RoomTable::Zoom& z = t->zoom;
    roomLabel = z.room;
    for (const RoomTable::ZoomHotspot& h : z.hotspots) {
        // Skips the three letters of "hit", so "hit12" gives 12.
        const int k = numberAfter(h.name, 3);
        // Keeps the highest number, not the number of rows: hit2 and hit7 give 7, and the loops
        // over 1..7 pass over numbers with no clip.
        hotspotCount = std::max(hotspotCount, k);
        // A hotspot without a factor still counts above but gets no row, so a press on it leaves
        // pknumm as it stands.
        if (h.hasFactor) hotspots[k] = {.factor = h.factor, .sets = h.sets, .when = h.when, .factor2 = h.whenFactor};
    }
    // A label the content lacks is the table's fault, named as such.
    auto labelled = [&](const std::string& label, const std::string& field) {
        if (frameOf(label) == 0)
            throw rt::ContentError(t->file, symbol() ? symbol()->name : "", field,
                                   "the content has no view \"" + label + "\"");
    };
    // Checked before view(), whose own error would name the content's file instead of the table's.
    labelled(z.room, "zoom.room");
    view(z.room, [this] { roomView(); });
    for (const auto& [label, back] : z.subViews) {
        labelled(label, "zoom.subViews." + label);
        // The script keeps its own copy of the back button's name, since it runs long after this
        // loop.
        view(label, [this, back = back] { subView(back); });
    }
}

rt::DisplayObject* ZoomRoom::at(const std::string& path) const {
    // Splits at the last dot: "a.b.c" looks up clip "a.b", then its child "c".
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) return kid(path);
    rt::Clip* c = clipAt(path.substr(0, dot));
    return c ? c->getChildByName(path.substr(dot + 1)).get() : nullptr;
}

// Computes the position and size that bring a point of the clip to the middle of a w by h area at
// the given factor. Without a point it returns the origin and the unscaled size.
ZoomRoom::Frame ZoomRoom::pcenterOnk2(rt::DisplayObject& clip, const rt::Point* point, double factor, double w,
                                      double h) {
    // Measured at the identity transform, then put back: the clip shows no change.
    const double kx = clip.x, ky = clip.y, ksx = clip.scaleX, ksy = clip.scaleY, kr = clip.rotation;
    clip.x = clip.y = clip.rotation = 0;
    clip.scaleX = clip.scaleY = 1;
    Frame f{0, 0, clip.width(), clip.height()};
    if (point) {
        clip.scaleX = clip.scaleY = factor;
        // With w 800, x 300 and factor 3, the clip goes to 400 - 900 = -500; the point then lies
        // at 900 - 500 = 400, the middle.
        f = Frame{w / 2 - point->x * factor, h / 2 - point->y * factor, clip.width(), clip.height()};
    }
    clip.x = kx, clip.y = ky, clip.scaleX = ksx, clip.scaleY = ksy, clip.rotation = kr;
    return f;
}

void ZoomRoom::roomView() {
    verifyOnce();
    // A zoom's settling step never reaches a rebuilt room.
    rt::clearTimer(pctok);
    pctok = 0;
    // The factor in force until a pressed hotspot's row replaces it.
    pknumm = 3;
    stop();
    // Goes through the scheduler, so the listeners below are attached before startGame lifts the
    // covers.
    rt::setTimeout(0, this, &ZoomRoom::startGame);
    // Remembers the resting scale that zoomOut returns to, so the picture must not be zoomed when
    // this runs.
    if (auto* p = picture()) sx = p->scaleX, sy = p->scaleY;
    show("vback_btn", false);
    if (auto* b = kid("vback_btn")) b->on(rt::EventType::Press, this, &ZoomRoom::pbackfunk);
    if (auto* n = kid("next_inv")) n->on(rt::EventType::Press, this, &Room::movenext_inv);
    if (auto* p = kid("prev_inv")) p->on(rt::EventType::Press, this, &Room::moveprev_inv);
    for (int k = 1; k <= hotspotCount; ++k) {
        if (auto* hit = armHotspot("hit" + std::to_string(k))) hit->on(rt::EventType::Press, this, &ZoomRoom::phitfunk);
    }
    if (const RoomTable* t = roomTable(); t && t->hasZoom) {
        for (const std::string& p : t->zoom.pickups) wirePickup(at(p));
        for (const std::string& p : t->zoom.targets) wireTarget(at(p));
        for (const std::string& p : t->zoom.pieces) wirePiece(at(p));
    }
}

void ZoomRoom::subView(const std::string& backButton) {
    // A settle left pending by a zoom would otherwise show vback_btn over this view.
    rt::clearTimer(pctok);
    pctok = 0;
    stop();
    rt::setTimeout(0, this, &ZoomRoom::startGame);
    if (auto* b = kid(backButton)) b->on(rt::EventType::Press, this, &ZoomRoom::backToRoom);
}

void ZoomRoom::showHotspots(bool on) {
    for (int k = 1; k <= hotspotCount; ++k) show("hit" + std::to_string(k), on);
}

void ZoomRoom::phitfunk(rt::Event& e) {
    show("vback_btn", false);
    rt::DisplayObject* hit = e.currentTarget.get();
    int k = numberAfter(hit->name, 3);
    if (auto it = hotspots.find(k); it != hotspots.end()) {
        const Hotspot& row = it->second;
        pknumm = row.factor;
        // Set before the condition is read, so a `when` that depends on this flag already sees it
        // true.
        if (!row.sets.empty()) flag(row.sets) = true;
        if (!row.when.empty() && holds(row.when)) pknumm = row.factor2;
    }
    // Stays up while the picture moves, until settle takes it down.
    show("stop_mc", true);
    if (rt::DisplayObject* p = picture()) {
        rt::Point at{hit->x, hit->y};
        Frame f = pcenterOnk2(*p, &at, pknumm);
        rt::tweens().to(p->shared_from_this(), 1,
                        {{rt::Prop::X, f.x}, {rt::Prop::Y, f.y}, {rt::Prop::Width, f.width}, {rt::Prop::Height, f.height}});
    }
    showHotspots(false);
    // pctok holds one timer, so the previous one is cleared before its handle is overwritten;
    // otherwise it could no longer be cancelled.
    rt::clearTimer(pctok);
    pctok = rt::setTimeout(1000, this, &ZoomRoom::settle);
}

void ZoomRoom::settle() {
    show("stop_mc", false);
    show("vback_btn", true);
}

void ZoomRoom::pbackfunk() {
    // Leaving before settle has run must cancel it, or the back button would reappear during the
    // way out.
    rt::clearTimer(pctok);
    pctok = 0;
    show("vback_btn", false);
    zoomOut();
}

void ZoomRoom::zoomOut() {
    // The hotspots return only when the tween ends, through pfunkk1. The alive token stops that
    // call if the room is discarded in the meantime.
    if (rt::DisplayObject* p = picture())
        rt::tweens().to(p->shared_from_this(), 0.5,
                        {{rt::Prop::X, 0.0}, {rt::Prop::Y, 0.0}, {rt::Prop::ScaleX, sx}, {rt::Prop::ScaleY, sy}},
                        [this, alive = aliveToken()] {
                            if (!alive.expired()) pfunkk1();
                        });
}

void ZoomRoom::pfunkk1() {
    show("vback_btn", false);
    showHotspots(true);
}

void ZoomRoom::backar() {
    // A pending settle would drop stop_mc and show the back button mid-exit.
    rt::clearTimer(pctok);
    pctok = 0;
    show("stop_mc", true);
    zoomOut();
}

void ZoomRoom::startGame() {
    // An open panel keeps its cover over the options button.
    if (!panelvar1) hideOphide();
    show("stop_mc", false);
    block(Block::Animation, false);
    block(Block::Lock, false);
    // Later showings only lift the covers; beginPlay would reset the slots. It is called directly,
    // so startOnce's filter clearing and firstStart are not part of this path.
    if (!gamestart) beginPlay();
}

}  // namespace engine
