/*
 * Connects the level's state and special actions to the names the room table uses, and carries out
 * the two drops that need counting. Charging and placing follow one path: a flag refuses repeats,
 * the clip changes at once, and a callback 300 ms later checks whether the whole set is complete.
 * That callback must tolerate running more than once, since several drops can be pending together.
 */
#include "levels/level7/level7.h"

#include "engine/ShellPort.h"
#include "levels/level7/Clips.h"
#include "runtime/TextField.h"

namespace l7 {
level7* lv() { return engine::runningLevelAs<level7>(); }

// A null clip is ignored, so lookups can be passed in untested.
void setFrame(rt::Clip* c, int f) {
    if (c) c->gotoAndStop(f);
}
}  // namespace l7

namespace {
level7& L(engine::Room& r) { return static_cast<level7&>(r); }
}  // namespace

// The hooks capture this, so they must not be called after the level is destroyed.
level7::level7() {
    stateFamily("gap", gap);
    stateFamily("open", open);
    stateFamily("use", use);
    stateFamily("a", a);
    stateFamily("k", k);

    hook("advert", [this](const Use&) { interAdFun(); });
    hook("wayOut", [this](const Use&) {
        // The options button stays covered from here on.
        exiting = true;
        showOphide();
    });
    hook("charge", [this](const Use& u) {
        static constexpr int panelOf[] = {1, 27, 28};
        // The table must send only targets 9 to 11 here, as the index is target - 9.
        charge(u.target, panelOf[u.target - 9]);
    });
    hook("place", [this](const Use& u) { place(u.item); });
    hook("cardsBack", [this](const Use&) {
        // Only icons still in the bar come back.
        for (int n = 7; n <= 10; ++n)
            if (auto* i = stobj(n); i && holdsSlot(n)) i->visible = true;
    });
}

void level7::charge(int slot, int panel) {
    // Slot 9 gives charger1Filled and slot 11 charger3Filled.
    const std::string filled = "charger" + std::to_string(slot - 8) + "Filled";
    // All three pieces held, a unit left, and this charger still empty.
    if (!gvarr || gcout <= 0 || flag(filled)) return;
    flag(filled) = true;
    const std::string obj = "panel" + std::to_string(panel) + ".obj" + std::to_string(panel);
    if (auto* t = clipAt(obj + ".hitstobj" + std::to_string(slot))) t->visible = false;
    l7::setFrame(clipAt(obj), 4);
    --gcout;
    if (auto* icon = stobj(2))
        if (auto* t = dynamic_cast<rt::TextField*>(icon->getChildByName(cfg.countText).get()))
            t->text = std::to_string(gcout);
    later(300, [](engine::Room& r) {
        auto& l = L(r);
        if (l.batteryGone_ || !(l.flag("charger1Filled") && l.flag("charger2Filled") && l.flag("charger3Filled")) ||
            l.gcout != 0)
            return;
        // Set before the removal, so another pending callback returns early.
        l.batteryGone_ = true;
        l.removeItem(2);
        l.interAdFun();
    });
}

void level7::place(int item) {
    // Item 35 gives place 2, so place2Filled and clip p2.
    const int p = item - 33;
    const std::string filled = "place" + std::to_string(p) + "Filled";
    if (flag(filled)) return;
    flag(filled) = true;
    l7::setFrame(clipAt("panel26.obj26.p" + std::to_string(p)), 2);
    later(300, [](engine::Room& r) {
        if (!(r.flag("place1Filled") && r.flag("place2Filled") && r.flag("place3Filled") && r.flag("place4Filled")))
            return;
        auto* t = r.clipAt("panel26.hitstobj15");
        if (!t || !t->visible) return;
        t->visible = false;
        r.interAdFun();
    });
    removeItem(item);
}

bool level7::readState(const std::string& name, std::string& value) const {
    // The bare name has no index, so it is answered here from gap[0]; other names go to the base
    // class.
    if (name == "gap") return value = gap[0] ? "true" : "false", true;
    return ZoomRoom::readState(name, value);
}

void level7::registerClasses(rt::ClassRegistry& classes) {
    classes.add<level7>("level7");
    l7::registerClips(classes);
    l7::registerLocks(classes);
}
