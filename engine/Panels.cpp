// Close-up panels: one open at a time, opened from the bar by the items of
// their row, closed by their own button; unfolding, instant or sliding.
#include "engine/Room.h"
#include "runtime/Runtime.h"

namespace engine {

using Form = Room::Config::PanelForm;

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
    switch (cfg.panelForm) {
        case Form::Unfold:
            p->scaleX = 0;
            p->x = cfg.panelOpenX;
            p->y = cfg.panelOpenY;
            rt::tweens().to(p->shared_from_this(), cfg.panelOpenTime, {{rt::Prop::ScaleX, ms1}});
            break;
        case Form::Instant:
            p->x = cfg.panelOpenX;
            p->y = cfg.panelOpenY;
            break;
        case Form::Slide:
            rt::tweens().to(p->shared_from_this(), cfg.panelOpenTime,
                            {{rt::Prop::X, cfg.panelOpenX}, {rt::Prop::Y, cfg.panelOpenY}});
            break;
    }
    const PanelRow* opened = panelRowOf(item);
    if (!keepSelection && !(opened && opened->keepOnOpen)) dummy = nullptr;
    panelvar1 = true;
    panels_[k] = PanelState::Open;
    openedBy_[k] = item;
    if (auto* c = p->getChildByName(numbered(cfg.closeName, k)).get())
        c->on(rt::EventType::Tap, this, &Room::closePanel);
    if (const PanelRow* row = panelRowOf(item); row && row->onOpen) row->onOpen(*this);
}

void Room::closePanel(rt::Event& e) {
    int k = numberAfter(e.currentTarget->name, 5);
    // Only its own open panel: a second tap while it goes closes nothing twice.
    if (panelState(k) != PanelState::Open) return;
    rt::Clip* p = panel(k);
    if (!p) return;
    int item = openedBy_[k];
    switch (cfg.panelForm) {
        case Form::Unfold:
            panels_[k] = PanelState::Closing;
            rt::tweens().to(p->shared_from_this(), cfg.panelCloseTime, {{rt::Prop::ScaleX, 0.0}},
                            [this, k, item, alive = aliveToken()] {
                                if (!alive.expired()) finishClose(k, item);
                            });
            break;
        case Form::Instant:
            finishClose(k, item);
            break;
        case Form::Slide:
            // The steps come at the click; the panel slides away meanwhile.
            rt::tweens().to(p->shared_from_this(), cfg.panelCloseTime,
                            {{rt::Prop::X, cfg.panelParkX}, {rt::Prop::Y, cfg.panelParkY}});
            panels_[k] = PanelState::Closed;
            closeSteps(k, item);
            break;
    }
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
