/*
 * Ties level 3's named flags to what the player sees. The constructor gives the engine a set of
 * hooks, which set a flag, recompute what is shown or hidden, or pass a dropper use on to
 * fillSpot. A fill marks its spot, mirrors it on the pane's icon and starts the spot's own clip;
 * once the dropper has been dipped and the five spots are filled, inkSpent takes both items away.
 */
#include "levels/level3/level3.h"

#include "engine/ShellPort.h"

namespace l3 {
level3* lv() { return engine::runningLevelAs<level3>(); }
}  // namespace l3

namespace {
rt::Clip* inner(engine::Icon* icon, const std::string& name) {
    return icon ? dynamic_cast<rt::Clip*>(icon->getChildByName(name).get()) : nullptr;
}
}  // namespace

level3::level3() {
    stateFamily("use", use);
    stateFamily("open", open);

    hook("seeWallBox", [this](const Use&) { flag("wallBoxSeen") = true; });
    hook("boardWay", [this](const Use&) { boardWay(); });
    hook("handsTarget", [this](const Use&) {
        if (flag("smallHandOn") && flag("bigHandOn")) show("hitstobj4", false);
    });
    hook("musicBoxEmpty", [this](const Use&) {
        if (th[9] && th[10]) show("hit8", false);
    });
    // Targets 11 to 15 become spots 1 to 5: target 13 gives k = 3.
    hook("fillSpot", [this](const Use& u) { fillSpot(u.target - 10); });
}

void level3::boardWay() { show("zss2", flag("blindCut") && !flag("boardLit")); }

bool level3::spotsFilled() {
    for (int k = 1; k <= 5; ++k)
        if (!flag("spot" + std::to_string(k) + "Filled")) return false;
    return true;
}

void level3::fillSpot(int k) {
    rt::Clip* dropper = inner(stobj(3), "obj3");
    if (!dropper || dropper->currentFrame() != 2) return;  // not loaded: nothing but the deselection
    const std::string n = std::to_string(k);
    show("stop_mc", true);
    if (auto* t = clipAt("panel2_mc.hitstobj" + std::to_string(10 + k))) t->visible = false;
    if (auto* icon = stobj(3)) icon->visible = false;
    // Set before spotsFilled() is asked below, so the fifth fill counts itself.
    flag("spot" + n + "Filled") = true;
    dropper->gotoAndStop(1);
    if (auto* pane = inner(stobj(2), "obj2")) {
        if (auto* p = dynamic_cast<rt::Clip*>(pane->getChildByName("p" + n).get())) p->gotoAndStop(5);
        if (auto* clue = pane->getChildByName("clue").get()) clue->visible = spotsFilled();
    }
    if (auto* spot = clipAt("panel2_mc.glass.p" + n)) spot->gotoAndStop(2);
    if (flag("dropperDipped") && spotsFilled()) inkSpent();
}

void level3::inkSpent() {
    // One time only: a second run would call the interstitial and the removals again.
    if (flag("inkSpent")) return;
    flag("inkSpent") = true;
    removeItem(1);
    interAdFun();
    removeItem(3);
    // Out of sight: the spot's last frame shows the icon again there.
    if (auto* icon = stobj(3)) {
        icon->x = -5.25;
        icon->y = -473.8;
    }
}

void level3::registerClasses(rt::ClassRegistry& classes) {
    classes.add<level3>("level3");
    l3::registerClips(classes);
}
