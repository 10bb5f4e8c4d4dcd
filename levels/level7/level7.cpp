#include "levels/level7/level7.h"

#include "engine/ShellPort.h"

namespace l7 {
level7* lv() { return engine::runningLevelAs<level7>(); }

void setFrame(rt::Clip* c, int f) {
    if (c) c->gotoAndStop(f);
}

void hideTaken(rt::Clip* c, const level7& l) {
    if (!c) return;
    for (const auto& kid : c->children()) {
        if (kid->name.rfind("thing", 0) != 0) continue;
        int n = engine::numberAfter(kid->name, 5);
        if (n > 0 && n < static_cast<int>(l.th.size()) && l.th[static_cast<std::size_t>(n)]) kid->visible = false;
    }
}
}  // namespace l7

namespace {
level7& L(engine::Room& r) { return static_cast<level7&>(r); }

// A panel whose content and icon go to `f1` once `flag1`, then to `f2` once `flag2`.
void syncBoth(level7& l, int panel, int icon, bool flag1, int f1, bool flag2, int f2) {
    rt::Clip* obj = l.clipAt("panel" + std::to_string(panel) + ".obj" + std::to_string(panel));
    rt::Clip* ic = l.stobj(icon);
    if (flag1) l7::setFrame(obj, f1), l7::setFrame(ic, f1);
    if (flag2) l7::setFrame(obj, f2), l7::setFrame(ic, f2);
    l7::hideTaken(ic, l);
}

bool allTaken(const engine::Room& r, int from, int to) {
    for (int n = from; n <= to; ++n)
        if (!r.th[static_cast<std::size_t>(n)]) return false;
    return true;
}
}  // namespace

level7::level7() {
    cfg.level = 7;
    cfg.icons = 37;
    cfg.takenMax = 40;
    cfg.countedItem = 2;
    cfg.countedPieces = 3;
    cfg.piecePrefix = 7;
    cfg.pieceFamily = "k";
    cfg.countText = "battery_txt";
    cfg.panelOpenX = 544.05, cfg.panelOpenY = 428.2;
    cfg.panelParkX = 531.6, cfg.panelParkY = 1724.05;
    cfg.endScreen = "scorepage";
    // The first score and time are kept as every level's are.
    cfg.exitTellsStore = true;
    stateFamily("gap", gap);
    stateFamily("open", open);
    stateFamily("use", use);
    stateFamily("a", a);
    stateFamily("k", k);

    hotspotCount = 22;
    // Hotspot 6, the portrait, has no factor of its own; at 6 its whole frame shows.
    const double factors[23] = {0, 5, 8.5, 7, 7, 8, 6, 7, 6, 6, 8, 10, 5, 10, 8, 5, 6.5, 7, 7, 9, 9, 11, 9};
    for (int h = 1; h <= 22; ++h) hotspots[h] = {.factor = factors[h]};
    hotspots[1] = {.factor = 5, .sets = &gap[1], .when = {&gap[8]}, .factor2 = 10};
    hotspots[8] = {.factor = 6, .sets = &gap[16]};
    hotspots[11] = {.factor = 10, .when = {&open[8]}, .factor2 = 9};
    hotspots[16] = {.factor = 6.5, .when = {&open[6]}, .factor2 = 5.5};

    // The board's three panels, each giving the next board item.
    struct Slot3 {
        int item, useFlag, tap, slotUse, next;
    };
    for (Slot3 s : {Slot3{1, 12, 5, 13, 27}, Slot3{27, 16, 6, 14, 28}, Slot3{28, 17, 7, 15, 29}}) {
        panelTable.push_back({.items = {s.item},
                              .panel = s.item,
                              .canOpen = [s](Room& r) { return L(r).use[static_cast<std::size_t>(s.useFlag)]; },
                              .onClose = [s](Room& r, engine::Icon&) {
                                  auto& l = L(r);
                                  syncBoth(l, s.item, s.item, l.gap[static_cast<std::size_t>(s.tap)], 3,
                                           l.use[static_cast<std::size_t>(s.slotUse)], 5);
                              },
                              .keep = [s](Room& r) { return !r.th[static_cast<std::size_t>(s.next)]; },
                              .dropped = &a[static_cast<std::size_t>(s.item)]});
    }
    panelTable.push_back({.items = {16},
                          .panel = 16,
                          .onClose = [](Room& r, engine::Icon& icon) {
                              auto& l = L(r);
                              if (l.gap[10]) l7::setFrame(l.clipAt("panel16.obj16"), 2), icon.gotoAndStop(3);
                              l7::hideTaken(&icon, l);
                          },
                          .keep = [](Room& r) { return !allTaken(r, 30, 33); },
                          .dropped = &a[16]});
    panelTable.push_back({.items = {12}, .panel = 12, .onOpen = [](Room& r) { L(r).gap[15] = true; }});
    panelTable.push_back({.items = {7, 8, 9, 10},
                          .panel = 7,
                          .canOpen = [](Room& r) { return allTaken(r, 7, 10); },
                          .onOpen =
                              [](Room& r) {
                                  L(r).gap[39] = true;
                                  for (int n = 7; n <= 10; ++n)
                                      if (auto* i = r.stobj(n)) i->visible = false;
                              },
                          .onClose = [](Room& r, engine::Icon&) {
                              // Only icons still in the bar come back.
                              for (int n = 7; n <= 10; ++n)
                                  if (auto* i = r.stobj(n); i && r.holdsSlot(n)) i->visible = true;
                          }});
    // Panels 30-33 each give one of the pieces 37, 36, 35, 34.
    for (int p = 30; p <= 33; ++p) {
        const int tap = p - 19, piece = 67 - p;
        panelTable.push_back({.items = {p},
                              .panel = p,
                              .onClose = [p, tap](Room& r, engine::Icon&) {
                                  auto& l = L(r);
                                  syncBoth(l, p, p, l.gap[static_cast<std::size_t>(tap)], 3, false, 0);
                              },
                              .keep = [piece](Room& r) { return !r.th[static_cast<std::size_t>(piece)]; },
                              .dropped = &a[static_cast<std::size_t>(p)]});
    }
    panelTable.push_back({.items = {15}, .panel = 15});
    panelTable.push_back({.items = {26}, .panel = 26, .onClose = [](Room& r, engine::Icon&) {
                              auto& l = L(r);
                              for (int p = 1; p <= 4; ++p) {
                                  if (!l.use[static_cast<std::size_t>(18 + p)]) continue;
                                  const std::string place = "p" + std::to_string(p);
                                  l7::setFrame(l.clipAt("panel26.obj26." + place), 5);
                                  l7::setFrame(l.clipAt("storagedevice.stobj26." + place), 5);
                              }
                          }});
    panelTable.push_back({.items = {17},
                          .panel = 17,
                          .onClose = [](Room& r, engine::Icon&) {
                              auto& l = L(r);
                              syncBoth(l, 17, 17, l.gap[4], 1, l.open[7], 3);
                          },
                          .keep = [](Room& r) { return !allTaken(r, 20, 24); },
                          .dropped = &a[17]});
    panelTable.push_back({.items = {25},
                          .panel = 25,
                          .onClose = [](Room& r, engine::Icon& icon) {
                              auto& l = L(r);
                              syncBoth(l, 25, 25, l.gap[9], 1, false, 0);
                              if (l.open[2]) l7::setFrame(l.clipAt("panel25.obj25"), 3), icon.gotoAndStop(2);
                              l7::hideTaken(&icon, l);
                          },
                          .keep = [](Room& r) { return !r.th[11]; },
                          .dropped = &a[25]});

    view("bg1", [this] { room(); });
}

void level7::room() {
    roomView();
    for (int n : {8, 9, 25, 10, 26}) wirePickup(clipAt("baseImage.thing" + std::to_string(n)));
    // The door's and the board's targets lie on the picture; the others in their clips.
    for (int n : {7, 8}) wireTarget(clipAt("baseImage.hitstobj" + std::to_string(n)));
    for (int n = 2; n <= 4; ++n) wirePiece(clipAt("baseImage.thingss" + std::to_string(n)));
    if (auto* t = clipAt("panel26.hitstobj15")) {
        wireTarget(t);
        if (use[19] && use[20] && use[21] && use[22]) t->visible = false;
    }
    // The picture follows the flags; a later line wins.
    auto set = [this](const char* path, bool when, int f) {
        if (when) l7::setFrame(pic(path), f);
    };
    set("klip", gap[0], 4);
    set("gbox", open[1], 2);
    set("blue", use[1], 7);
    set("file1", use[2], 5);
    set("redbox", open[3], 2);
    set("puzz", use[3], 2);
    set("puzz", open[4], 3);
    set("stick", use[4], 8);
    set("clrbox", open[5], 2);
    set("mans", gap[2], 2);
    set("flowr", use[5], 14);
    set("lady", use[6], 4);
    set("door.door1", use[7], 7);
    set("door.door1", use[8], 13);
    set("door.door1", use[9], 25);
    set("door.door1", use[11], 19);
    set("door", use[10], 2);
    set("board", use[12], 4);
    set("board", use[16], 6);
    set("board", use[17], 9);
    set("board", use[18], 12);
}

bool level7::readState(const std::string& name, std::string& value) const {
    if (name == "gap") return value = gap[0] ? "true" : "false", true;
    return ZoomRoom::readState(name, value);
}

void level7::registerClasses(rt::ClassRegistry& classes) {
    classes.add<level7>("level7");
    l7::registerClips(classes);
    l7::registerPuzzles(classes);
}
