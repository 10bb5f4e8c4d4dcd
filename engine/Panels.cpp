// Close-up panels: one open at a time, opened from the bar by the items of
// their row, closed by their own button; unfolding, instant or sliding.
#include "engine/Room.h"
#include "runtime/Runtime.h"

namespace engine {

using Form = Room::Config::PanelForm;

namespace {

// Levels 2-5: from scale 0 to the open scale (ms1) at the open place; folded
// back, then parked.
struct Unfold : Room::PanelMotion {
    void open(Room& r, rt::Clip& p) const override {
        p.scaleX = 0;
        p.x = r.cfg.panelOpenX;
        p.y = r.cfg.panelOpenY;
        rt::tweens().to(p.shared_from_this(), r.cfg.panelOpenTime, {{rt::Prop::ScaleX, r.ms1}});
    }
    void close(Room& r, rt::Clip& p, std::function<void()> parked) const override {
        rt::tweens().to(p.shared_from_this(), r.cfg.panelCloseTime, {{rt::Prop::ScaleX, 0.0}}, std::move(parked));
    }
};

// Level 1: put in place at once, taken away at once.
struct Instant : Room::PanelMotion {
    void open(Room& r, rt::Clip& p) const override {
        p.x = r.cfg.panelOpenX;
        p.y = r.cfg.panelOpenY;
    }
    void close(Room&, rt::Clip&, std::function<void()> parked) const override { parked(); }
};

// The zoom form: slides between the park and the open place; the close steps
// come at the click.
struct Slide : Room::PanelMotion {
    void open(Room& r, rt::Clip& p) const override {
        rt::tweens().to(p.shared_from_this(), r.cfg.panelOpenTime,
                        {{rt::Prop::X, r.cfg.panelOpenX}, {rt::Prop::Y, r.cfg.panelOpenY}});
    }
    void close(Room& r, rt::Clip& p, std::function<void()>) const override {
        rt::tweens().to(p.shared_from_this(), r.cfg.panelCloseTime,
                        {{rt::Prop::X, r.cfg.panelParkX}, {rt::Prop::Y, r.cfg.panelParkY}});
    }
    bool stepsAtClick() const override { return true; }
};

}  // namespace

const Room::PanelMotion& Room::PanelMotion::of(Form form) {
    static const Unfold unfold;
    static const Instant instant;
    static const Slide slide;
    switch (form) {
        case Form::Instant: return instant;
        case Form::Slide: return slide;
        case Form::Unfold: break;
    }
    return unfold;
}

Room::PanelState Room::panelState(int k) const {
    auto it = panels_.find(k);
    return it == panels_.end() ? PanelState::Closed : it->second;
}

void Room::openPanel(int item, int k) {
    rt::Clip* p = panel(k);
    if (!p) return;
    showOphide();
    block(Block::Panel, true);
    if (Icon* icon = stobj(item)) icon->visible = false;
    if (cfg.compactOnOpen) move_inv();
    p->visible = true;
    (panelMotion ? *panelMotion : PanelMotion::of(cfg.panelForm)).open(*this, *p);
    const PanelRow* opened = panelRowOf(item);
    if (!keepSelection && !(opened && opened->keepOnOpen)) dummy = nullptr;
    panelvar1 = true;
    panels_[k] = PanelState::Open;
    openedBy_[k] = item;
    if (auto* c = p->getChildByName(numbered(cfg.closeName, k)).get())
        c->on(rt::EventType::Tap, this, &Room::closePanel);
    if (opened && opened->onOpen) opened->onOpen(*this);
}

void Room::closePanel(rt::Event& e) {
    int k = numberAfter(e.currentTarget->name, 5);
    // Only its own open panel: a second tap while it goes closes nothing twice.
    if (panelState(k) != PanelState::Open) return;
    rt::Clip* p = panel(k);
    if (!p) return;
    int item = openedBy_[k];
    const PanelMotion& motion = panelMotion ? *panelMotion : PanelMotion::of(cfg.panelForm);
    if (motion.stepsAtClick()) {
        // The steps come at the click; the panel goes away meanwhile.
        motion.close(*this, *p, {});
        panels_[k] = PanelState::Closed;
        closeSteps(k, item);
        return;
    }
    panels_[k] = PanelState::Closing;
    motion.close(*this, *p, [this, k, item, alive = aliveToken()] {
        if (!alive.expired()) finishClose(k, item);
    });
}

void Room::finishClose(int k, int item) {
    panels_[k] = PanelState::Closed;
    if (rt::Clip* p = panel(k)) {
        p->x = cfg.panelParkX;
        p->y = cfg.panelParkY;
    }
    closeSteps(k, item);
}

void Room::closeSteps(int, int item) {
    hideOphide();
    panelvar1 = false;
    const PanelRow* row = panelRowOf(item);
    // A kept selection stays, unglowed, until the next press on an icon or a target.
    if (!row || !row->keepOnClose) dummy = nullptr;
    block(Block::Panel, false);
    Icon* icon = stobj(item);
    if (!icon) return;
    if (row && row->onClose) row->onClose(*this, *icon);
    if (!row || !row->keep || row->keep(*this)) {
        showIconAgain(*icon);
    } else if (row->dropped && !*row->dropped) {
        // Nothing left to take in it: the item leaves the bar, once.
        *row->dropped = true;
        removeItem(item);
    }
    icon->filters.clear();
    clearGlows();
    flagsChanged();
}

void Room::showIconAgain(Icon& icon) {
    // An item removed while its panel was open stays gone.
    if (!holdsSlot(icon.id)) return;
    icon.alpha = 1;
    icon.visible = true;
}

}  // namespace engine
