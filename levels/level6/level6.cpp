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
    level6& l = as6(r);
    for (int k = 1; k <= 4; ++k) {
        if (!l.gap[static_cast<std::size_t>(20 + k)]) continue;
        const std::string p = "p" + std::to_string(k);
        to(l.clipAt("panel4.obj4." + p), 4);
        to(dynamic_cast<rt::Clip*>(icon.getChildByName(p).get()), 4);
    }
    for (int k = 1; k <= 4; ++k) {
        if (!l.gap[static_cast<std::size_t>(24 + k)]) continue;
        const std::string p = "p" + std::to_string(k);
        to(l.clipAt("panel4.obj4." + p), 7);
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
    hotspots[1] = {.factor = 7, .sets = &gap[1]};
    hotspots[2] = {.factor = 6.3};
    hotspots[3] = {.factor = 7.5};
    hotspots[4] = {.factor = 5, .sets = &gap[77], .when = {&use[28], &use[26], &use[19], &use[17]}, .factor2 = 6};
    hotspots[5] = {.factor = 9, .when = {&open[4]}, .factor2 = 8.5};
    hotspots[6] = {.factor = 8.5};
    hotspots[7] = {.factor = 4};
    hotspots[8] = {.factor = 5};
    hotspots[9] = {.factor = 5.5};
    hotspots[10] = {.factor = 4.5, .sets = &gap[4]};
    hotspots[11] = {.factor = 6};
    for (int k = 12; k <= 16; ++k) hotspots[k] = {.factor = 5};

    // The eleven close-up panels: what their close brings back, and when the
    // item leaves the bar because nothing is left to take in it.
    using engine::Icon;
    using engine::Room;
    panelTable.push_back({.items = {1},
                          .panel = 1,
                          .onClose =
                              [](Room& r, Icon& icon) {
                                  if (!as6(r).gap[2]) return;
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
                                  level6& l = as6(r);
                                  if (l.gap[10]) {
                                      to(r.clipAt("panel10.obj10"), 1);
                                      icon.gotoAndStop(1);
                                  }
                                  if (l.open[5]) {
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
        panelTable.push_back({.items = {k},
                              .panel = k,
                              .onClose =
                                  [kk](Room& r, Icon& icon) {
                                      if (as6(r).gap[kk - 1]) icon.gotoAndStop(2);
                                  },
                              .keep = [kk](Room& r) { return !r.th[kk + 7]; },
                              .dropped = &a[kk]});
    }

    // Frame 1 plays on into the room.
    view("bg1", [this] { roomView(); });
    view("s2", [this] { subView("vback_btn1"); });
    view("s3", [this] { subView("vback_btn2"); });
    play();
}

void level6::restore() {
    for (int n : {2, 3, 4, 5, 6, 20}) wirePickup(clipAt("baseImage.thing" + std::to_string(n)));
    if (open[1]) to(clipAt("baseImage.tab1"), 2);
    if (open[2]) to(clipAt("baseImage.tab2"), 2);
    rt::Clip* lamp = clipAt("baseImage.hitstobj1");
    wireTarget(lamp);
    if (use[1]) {
        if (lamp) lamp->visible = false;
        to(clipAt("baseImage.light"), 5);
        to(clipAt("baseImage.table1"), 10);
    }
    if (open[3]) to(clipAt("baseImage.gbox"), 2);
    if (open[4]) to(clipAt("baseImage.cupp"), 2);
    for (int k = 8; k <= 10; ++k) {
        rt::Clip* t = clipAt("baseImage.hitstobj" + std::to_string(k));
        wireTarget(t);
        if (t && use[static_cast<std::size_t>(k)]) t->visible = false;
    }
    for (std::size_t k = 1; k <= 3; ++k) to(clipAt("baseImage.boxx.s" + std::to_string(k)), pyvar[k]);
    if (mcc == 3 && open[6]) to(clipAt("baseImage.boxx"), 2);
    for (int k = 15; k <= 18; ++k) {
        rt::Clip* t = clipAt("baseImage.hitstobj" + std::to_string(k));
        wireTarget(t);
        if (t && paintingSolved()) t->visible = false;
    }
    if (paintingSolved()) to(clipAt("baseImage.photo1"), 2);
    // The locker art7 opened stays open: item 21 can never be lost.
    if (open[7]) to(clipAt("baseImage.photo1.locker"), 2);
    rt::Clip* door = clipAt("baseImage.hitstobj3");
    wireTarget(door);
    if (use[3]) {
        if (door) door->visible = false;
        to(clipAt("baseImage.door"), 6);
    }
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
