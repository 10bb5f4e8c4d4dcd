// Close-up panels: one open at a time, unfolding from nothing, closed by their
// own button.
#include "engine/Room.h"
#include "runtime/Runtime.h"

namespace engine {

namespace {
constexpr double kOpenX = 940, kOpenY = 26;
constexpr double kParkX = -580, kParkY = 325;
}  // namespace

Room::PanelState Room::panelState(int k) const {
    auto it = panels_.find(k);
    return it == panels_.end() ? PanelState::Closed : it->second;
}

int Room::itemOfPanel(int k) const {
    for (const auto& [item, p] : panelOf)
        if (p == k) return item;
    return 0;
}

void Room::openPanel(int item, int k) {
    rt::Clip* p = panel(k);
    if (!p) return;
    showOphide();
    show("panel_stop_mc", true);
    if (Icon* icon = stobj(item)) icon->visible = false;
    move_inv();
    p->visible = true;
    p->scaleX = 0;
    p->x = kOpenX;
    p->y = kOpenY;
    rt::tweens().to(p->shared_from_this(), 0.5, {{rt::Prop::ScaleX, ms1}});
    dummy = nullptr;
    panelvar1 = true;
    panels_[k] = PanelState::Open;
    if (auto* c = p->getChildByName("close" + std::to_string(k) + "_mc").get())
        c->on(rt::EventType::Tap, this, &Room::closePanel);
}

void Room::closePanel(rt::Event& e) {
    int k = numberAfter(e.currentTarget->name, 5);
    // A second tap while it folds away closes nothing twice.
    if (panelState(k) != PanelState::Open) return;
    rt::Clip* p = panel(k);
    if (!p) return;
    panels_[k] = PanelState::Closing;
    rt::tweens().to(p->shared_from_this(), 0.4, {{rt::Prop::ScaleX, 0.0}},
                    [this, k, alive = aliveToken()] {
                        if (!alive.expired()) finishClose(k);
                    });
}

void Room::finishClose(int k) {
    rt::Clip* p = panel(k);
    panels_[k] = PanelState::Closed;
    if (p) {
        p->x = kParkX;
        p->y = kParkY;
    }
    hideOphide();
    panelvar1 = false;
    dummy = nullptr;
    show("panel_stop_mc", false);
    int item = itemOfPanel(k);
    Icon* icon = stobj(item);
    if (!icon) return;
    closeStep(k, *icon);
    icon->filters.clear();
    clearGlows();
}

void Room::closeStep(int, Icon& icon) { showIconAgain(icon); }

void Room::showIconAgain(Icon& icon) {
    // An item removed while its panel was open stays gone.
    if (!holdsSlot(icon.id)) return;
    icon.alpha = 1;
    icon.visible = true;
}

}  // namespace engine
