// Selecting an icon, using it on a target, clearing the selection.
#include "engine/Room.h"

namespace engine {

// Slots and icons are numbered from 1, and gaps in either run are skipped.
void Room::clearGlows() {
    for (int n = 1; n <= cfg.icons; ++n)
        if (Icon* i = stobj(n)) i->filters.clear();
    for (int k = 1; k <= cfg.glowSlots; ++k)
        if (Slot* s = pos(k)) s->filters.clear();
}

void Room::selectfun(rt::Event& e) {
    auto icon = std::dynamic_pointer_cast<Icon>(e.currentTarget);
    if (!icon) return;
    clearGlows();
    icon->filters = {glow};
    if (cfg.slotGlow)
        if (Slot* s = pos(icon->refid)) s->filters = {glow1};
    num = numberAfter(icon->name, 5);
    dummy = icon;
    dummy->id = num;
    const PanelRow* row = panelRowOf(num);
    // num and dummy are set by now, so canOpen and the panel's opening see the new selection.
    // Nothing opens while panelvar1 is set.
    if (row && !panelvar1 && (!row->canOpen || row->canOpen(*this))) openPanel(num, row->panel);
}

void Room::hitobject(rt::Event& e) {
    if (!dummy) return;
    fix = false;
    int m = numberAfter(e.currentTarget->name, cfg.targetPrefix);
    useRules(dummy->id, m);
    // This follows the rules because it nulls dummy, whose id they need. The selection goes even
    // when no rule matched.
    stobjfixed(fix);
    flagsChanged();
}

void Room::stobjfixed(bool fixed) {
    clearGlows();
    dummy = nullptr;
    // Only raises fix; false leaves it as it was.
    if (fixed) fix = true;
}

}  // namespace engine
