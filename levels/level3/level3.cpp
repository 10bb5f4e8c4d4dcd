#include "levels/level3/level3.h"

#include "engine/ShellPort.h"

namespace l3 {
level3* lv() { return engine::runningLevelAs<level3>(); }
}  // namespace l3

level3::level3() {
    cfg.level = 3;
    cfg.icons = 11;
    cfg.glowSlots = 11;
    cfg.slotGlow = true;
    bg1array = {"",       "zoom1",  "zoom2",  "zoom4",  "zoom5",  "zoom7", "zoom8",
                "zoom12", "zoom14", "zoom16", "zoom17", "zoom21", "zoom55"};
    subviews = {{"zss1", "zoom3"}, {"zss2", "zoom53"}, {"zss3", "zoom13"}, {"zss4", "zoom15"}, {"zss5", "zoom50"}};
    stateFamily("use", use);
    stateFamily("open", open);
    // Closing a panel never spends its item: the glass and the spots keep their state.
    panelTable = {{.items = {1}, .panel = 1}, {.items = {2}, .panel = 2}};

    view("bg1", [this] { bg1(); });
    closeViewAt("zoom1", "bg1", [this] { open[12] = true; });
    closeViewAt("zoom2", "bg1", [this] {
        if (open[1]) show("zss1", false);
    });
    closeViewAt("zoom3", "zoom2");
    closeViewAt("zoom4", "bg1", [this] { show("zss2", use[1] && !open[4]); });
    closeViewAt("zoom5", "bg1");
    closeViewAt("zoom7", "bg1", [this] { wirePickup(kid("thing1")); });
    closeViewAt("zoom8", "bg1", [this] {
        wirePickup(kid("thing2"));
        wirePickup(kid("thing3"));
    });
    closeViewAt("zoom12", "bg1", [this] {
        if (open[2]) show("zss3", false);
    });
    closeViewAt("zoom13", "zoom12");
    closeViewAt("zoom14", "bg1");
    closeViewAt("zoom15", "zoom16", [this] {
        wireTarget(kid("hitstobj4"));
        if (use[4] && use[5]) show("hitstobj4", false);
    });
    closeViewAt("zoom16", "bg1", [this] {
        if (open[3]) show("zss4", false);
    });
    // The cupboard's keyhole takes item 4 here only, and goes once it has.
    closeViewAt("zoom17", "bg1", [this] {
        auto* cup = clipAt("cup");
        auto* keyhole = cup ? cup->getChildByName("hitstobj6").get() : nullptr;
        wireTarget(keyhole);
        if (keyhole && use[6]) keyhole->visible = false;
    });
    closeViewAt("zoom21", "bg1", [this] {
        if (use[8]) show("zss5", false);
    });
    closeViewAt("zoom50", "zoom21");
    closeViewAt("zoom52", "bg1", [this] {
        if (open[9]) show("back_btn", false);
    });
    closeViewAt("zoom53", "zoom4");
    closeViewAt("zoom54", "bg1");
    closeViewAt("zoom55", "bg1");
}

void level3::bg1() {
    mainView("bg1");
    if (th[1]) {
        show("hit5", false);
        show("thing1", false);
    }
    if (th[11]) show("hit11", false);
    if (th[9] && th[10]) show("hit8", false);
    if (th[2]) show("thing2", false);
    if (th[3]) show("thing3", false);
}

void level3::freefun1() {
    freeOnce(3, open[2], {2});
}

void level3::registerClasses(rt::ClassRegistry& classes) {
    classes.add<level3>("level3");
    l3::registerClips(classes);
}
