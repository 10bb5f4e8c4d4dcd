// What a selected item does on each target of level 3, and the one-time removals.
#include "levels/level3/level3.h"

namespace {
rt::Clip* inner(engine::Icon* icon, const std::string& name) {
    return icon ? dynamic_cast<rt::Clip*>(icon->getChildByName(name).get()) : nullptr;
}
}  // namespace

// atDoor_ is true just while hitobject runs, so useRules can tell this door from another caller
// that brings item 11 to target 9.
void level3::hitDoor(rt::Event& e) {
    // Item 11 fits only the door that steps: a press here, not on the exit clip.
    atDoor_ = true;
    hitobject(e);
    atDoor_ = false;
}

// At most one branch matches, and a pair with no rule goes straight to completion(). Branches that
// jump set use first, so frame scripts that test it find the new value.
void level3::useRules(int item, int m) {
    auto jump = [this](const std::string& path, int frame) {
        if (auto* c = clipAt(path)) c->gotoAndStop(frame);
    };
    auto hideIcon = [this](int n) {
        if (auto* icon = stobj(n)) icon->visible = false;
    };
    // Frame 2 of obj3 is the loaded dropper; a fill below puts it back on 1, so the next spot
    // needs a new load.
    auto loaded = [this] {
        rt::Clip* o = inner(stobj(3), "obj3");
        return o && o->currentFrame() == 2;
    };
    if (item == 8 && m == 1) {
        removeItem(8);
        use[1] = true;
        jump("paint1", 2);
    } else if (item == 7 && m == 2) {
        removeItem(7);
        use[2] = true;
        jump("place1", 2);
    } else if (item == 6 && m == 3) {
        removeItem(6);
        use[3] = true;
        jump("place2", 2);
    } else if ((item == 9 || item == 10) && m == 4) {
        // Both hands share target 4: item 9 sets use[4], item 10 sets use[5], and the target goes
        // when both are on.
        removeItem(item);
        use[item == 9 ? 4 : 5] = true;
        if (auto* hand = clipAt(item == 9 ? "clock.small" : "clock.big")) hand->visible = true;
        if (use[4] && use[5]) show("hitstobj4", false);
    } else if (item == 4 && m == 6) {
        if (auto* t = clipAt("cup.hitstobj6")) t->visible = false;
        removeItem(4);
        use[6] = true;
        jump("cup.cu2", 2);
    } else if (item == 5 && m == 7) {
        // Hidden, not removed: the same item is needed again for target 8.
        hideIcon(5);
        use[7] = true;
        jump("place3", 2);
    } else if (item == 5 && m == 8) {
        removeItem(5);
        use[8] = true;
        jump("place3", 6);
    } else if (item == 11 && m == 9 && atDoor_) {
        show("back_btn", false);
        removeItem(11);
        use[9] = true;
        jump("place4", 2);
    } else if (item == 3 && m == 10) {
        hideIcon(3);
        use[10] = true;
        show("stop_mc", true);
        jump("panel1_mc.glass", 2);
    } else if (item == 3 && m >= 11 && m <= 15 && loaded()) {
        // Target 13 gives k = "3": hitstobj13 is hidden and p3 is moved, on the icon and in the
        // panel.
        const std::string k = std::to_string(m - 10);
        show("stop_mc", true);
        if (auto* t = clipAt("panel2_mc.hitstobj" + std::to_string(m))) t->visible = false;
        hideIcon(3);
        use[static_cast<std::size_t>(m)] = true;
        if (auto* o = inner(stobj(3), "obj3")) o->gotoAndStop(1);
        if (auto* obj2 = inner(stobj(2), "obj2")) {
            if (auto* p = dynamic_cast<rt::Clip*>(obj2->getChildByName("p" + k).get())) p->gotoAndStop(5);
            // Counted after use[m] is set, so the fifth fill already shows the clue.
            bool all = true;
            for (int s = 11; s <= 15; ++s) all = all && use[static_cast<std::size_t>(s)];
            if (auto* clue = obj2->getChildByName("clue").get()) clue->visible = all;
        }
        jump("panel2_mc.glass.p" + k, 2);
    }
    completion();
}

void level3::completion() {
    // Needs item 3 used on target 10 as well as the five spots, use[11] to use[15].
    for (int m = 10; m <= 15; ++m)
        if (!use[static_cast<std::size_t>(m)]) return;
    // useRules calls this after every use, so fr[1] keeps the removals and the interstitial to one
    // time.
    if (fr[1]) return;
    fr[1] = true;
    removeItem(1);
    interAdFun();
    removeItem(3);
    if (auto* icon = stobj(3)) {
        icon->x = -5.25;
        icon->y = -473.8;
    }
}
