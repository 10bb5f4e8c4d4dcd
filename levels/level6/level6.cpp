#include "levels/level6/level6.h"

#include "engine/ShellPort.h"
#include "levels/level6/Clips.h"

namespace l6 {
level6* lv() { return engine::runningLevelAs<level6>(); }
}  // namespace l6

namespace {
level6& as6(engine::Room& r) { return static_cast<level6&>(r); }

void to(rt::Clip* c, int frame) {
    if (c) c->gotoAndStop(frame);
}

// Panel 4's closer: pots that had their first item back on frame 4, then pots
// with their paint ready on frame 7 (the icon's copies pass through frame 8).
void closePanel4(engine::Room& r, engine::Icon& icon) {
    for (int k = 1; k <= 4; ++k) {
        if (!r.flag("pot" + std::to_string(k) + "Filled")) continue;
        const std::string p = "p" + std::to_string(k);
        to(r.clipAt("panel4.obj4." + p), 4);
        to(dynamic_cast<rt::Clip*>(icon.getChildByName(p).get()), 4);
    }
    for (int k = 1; k <= 4; ++k) {
        if (!r.flag("pot" + std::to_string(k) + "Ready")) continue;
        const std::string p = "p" + std::to_string(k);
        to(r.clipAt("panel4.obj4." + p), 7);
        to(dynamic_cast<rt::Clip*>(icon.getChildByName(p).get()), 8);
    }
}
}  // namespace

level6::level6() {
    cfg.level = 6;
    cfg.icons = 29;
    cfg.takenMax = 29;
    cfg.panelOpenX = 554.75, cfg.panelOpenY = 425.05;
    cfg.panelParkX = 522.65, cfg.panelParkY = 1600.25;
    stateFamily("gap", gap);
    stateFamily("open", open);
    stateFamily("use", use);
    stateFamily("a", a);

    hotspotCount = 16;
    hotspots[1] = {.factor = 7, .sets = &flag("cardSeen")};
    hotspots[2] = {.factor = 6.3};
    hotspots[3] = {.factor = 7.5};
    hotspots[4] = {.factor = 5,
                   .sets = &flag("paintingSeen"),
                   .when = {&flag("region4Right"), &flag("region25Right"), &flag("region3Right"), &flag("region1Right")},
                   .factor2 = 6};
    hotspots[5] = {.factor = 9, .when = {&flag("matchWon")}, .factor2 = 8.5};
    hotspots[6] = {.factor = 8.5};
    hotspots[7] = {.factor = 4};
    hotspots[8] = {.factor = 5};
    hotspots[9] = {.factor = 5.5};
    hotspots[10] = {.factor = 4.5, .sets = &flag("chalkboardSeen")};
    hotspots[11] = {.factor = 6};
    for (int k = 12; k <= 16; ++k) hotspots[k] = {.factor = 5};

    hook("advert", [this](const Use&) { interAdFun(); });
    hook("potsCheck", [this](const Use&) { potsCheck(); });
    hook("gemInSlot", [this](const Use& u) { gemInSlot(u.item, u.target); });
    hook("paint", [this](const Use& u) { paint(u.item, u.target); });
    panels();

    // Frame 1 plays on into the room.
    view("bg1", [this] { roomView(); });
    view("s2", [this] { subView("vback_btn1"); });
    view("s3", [this] { subView("vback_btn2"); });
    play();
}

// The eleven close-up panels: what their close brings back, and when the item
// leaves the bar because nothing is left to take in it.
void level6::panels() {
    using engine::Icon;
    using engine::Room;
    panelTable.push_back({.items = {1},
                          .panel = 1,
                          .onClose =
                              [](Room& r, Icon& icon) {
                                  if (!r.flag("lidOpened")) return;
                                  to(r.clipAt("panel1.obj1"), 5);
                                  icon.gotoAndStop(5);
                              },
                          .keep = [](Room& r) { return !r.th[8]; },
                          .dropped = &a[1]});
    for (int k : {2, 8, 9, 19}) panelTable.push_back({.items = {k}, .panel = k});
    panelTable.push_back({.items = {4},
                          .panel = 4,
                          .onClose = closePanel4,
                          .keep = [](Room& r) { return !(r.th[26] && r.th[27] && r.th[28] && r.th[29]); },
                          .dropped = &a[4]});
    panelTable.push_back({.items = {10},
                          .panel = 10,
                          .onClose =
                              [](Room& r, Icon& icon) {
                                  if (r.flag("tinOpened")) {
                                      to(r.clipAt("panel10.obj10"), 1);
                                      icon.gotoAndStop(1);
                                  }
                                  if (r.flag("countsRight")) {
                                      to(r.clipAt("panel10.obj10"), 2);
                                      icon.gotoAndStop(3);
                                  }
                              },
                          .keep =
                              [](Room& r) {
                                  for (std::size_t n = 11; n <= 18; ++n)
                                      if (!r.th[n]) return true;
                                  return false;
                              },
                          .dropped = &a[10]});
    for (int k = 15; k <= 18; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        const std::string opened = "box" + std::to_string(k) + "Opened";
        panelTable.push_back({.items = {k},
                              .panel = k,
                              .onClose =
                                  [opened](Room& r, Icon& icon) {
                                      if (r.flag(opened)) icon.gotoAndStop(2);
                                  },
                              .keep = [kk](Room& r) { return !r.th[kk + 7]; },
                              .dropped = &a[kk]});
    }
}

// ---- The hooks of the use rules ----

void level6::potsCheck() {
    if (!(flag("pot1Watered") && flag("pot2Watered") && flag("pot3Watered") && flag("pot4Watered"))) return;
    if (rt::Clip* t = clipAt("panel4.hitstobj4")) t->visible = false;
    interAdFun();
}

void level6::gemInSlot(int item, int target) {
    // The box takes its gems only where the player sees it.
    if (currentLabel() != "bg1") return;
    const int slot = target - 7;
    flag("slot" + std::to_string(slot) + "Filled") = true;
    pyvar[static_cast<std::size_t>(slot)] = item - 10;
    ++mcc;
    removeItem(item);
    succf();
}

void level6::succf(bool advert) {
    if (mcc != 3 || !flag("gemLockOpen")) return;
    // The box follows its flag and offers item 19.
    if (!freeOnce(6, true, {2})) return;
    if (advert) interAdFun();
}

namespace {
// Per target 15..18: its regions, its right paint and the flag of each paint
// (26, 27, 29, 28 in that order).
struct PaintTarget {
    std::vector<const char*> regions;
    int right;
    int flags[4];
};
const PaintTarget kTargets[] = {
    {{"s1"}, 29, {15, 16, 17, 18}},
    {{"s3"}, 26, {19, 20, 21, 22}},
    {{"s2", "s5"}, 28, {23, 24, 25, 26}},
    {{"s4"}, 27, {27, 28, 29, 30}},
};
int paintColumn(int paintItem) { return paintItem == 26 ? 0 : paintItem == 27 ? 1 : paintItem == 29 ? 2 : 3; }
int paintFrame(int paintItem) { return 2 + 2 * paintColumn(paintItem); }
}  // namespace

void level6::paint(int paintItem, int target) {
    const PaintTarget& t = kTargets[target - 15];
    // The paint goes on; the other paints still in the bar show again.
    if (engine::Icon* i = stobj(paintItem)) i->visible = false;
    for (int p = 26; p <= 29; ++p)
        if (p != paintItem && holdsSlot(p))
            if (engine::Icon* i = stobj(p)) i->visible = true;
    // Each (region, paint) has its flag; a wrong paint clears the region's right one.
    const int right = t.flags[paintColumn(t.right)];
    use[static_cast<std::size_t>(t.flags[paintColumn(paintItem)])] = true;
    if (paintItem != t.right) use[static_cast<std::size_t>(right)] = false;
    for (const char* region : t.regions)
        to(clipAt(std::string("baseImage.photo1.") + region), paintFrame(paintItem));
    // Set after the regions' own 300 ms steps, so it sees the paint shown again.
    if (paintItem == t.right) later(300, [](engine::Room& r) { as6(r).paintingCheck(); });
}

void level6::paintingCheck() {
    // The painting and its targets follow the guard once set.
    if (!freeOnce(10, paintingSolved(), {19, 26, 27, 28, 29})) return;
    interAdFun();
}

bool level6::readState(const std::string& name, std::string& value) const {
    if (name == "mcc") return value = std::to_string(mcc), true;
    for (int k = 1; k <= 4; ++k)
        if (name == "ppcout" + std::to_string(k)) return value = std::to_string(ppcout[static_cast<std::size_t>(k)]), true;
    for (int k = 1; k <= 3; ++k)
        if (name == "pyvar" + std::to_string(k)) return value = std::to_string(pyvar[static_cast<std::size_t>(k)]), true;
    return ZoomRoom::readState(name, value);
}

void level6::registerClasses(rt::ClassRegistry& classes) {
    classes.add<level6>("level6");
    l6::registerClips(classes);
}
