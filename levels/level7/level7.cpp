#include "levels/level7/level7.h"

#include "engine/ShellPort.h"
#include "levels/level7/Clips.h"
#include "runtime/TextField.h"

namespace l7 {
level7* lv() { return engine::runningLevelAs<level7>(); }

void setFrame(rt::Clip* c, int f) {
    if (c) c->gotoAndStop(f);
}
}  // namespace l7

namespace {
level7& L(engine::Room& r) { return static_cast<level7&>(r); }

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

    // The hotspots' zoom factors; hotspot 6, the portrait, has no factor of
    // its own in the game: at 6 its whole frame shows.
    hotspotCount = 22;
    const double factors[23] = {0, 5, 8.5, 7, 7, 8, 6, 7, 6, 6, 8, 10, 5, 10, 8, 5, 6.5, 7, 7, 9, 9, 11, 9};
    for (int h = 1; h <= 22; ++h) hotspots[h] = {.factor = factors[h]};
    hotspots[1] = {.factor = 5, .sets = &flag("boardSeen"), .when = {&flag("boardFinished")}, .factor2 = 10};
    hotspots[8] = {.factor = 6, .sets = &flag("nodesSeen")};
    hotspots[11] = {.factor = 10, .when = {&flag("shapeLockOpen")}, .factor2 = 9};
    hotspots[16] = {.factor = 6.5, .when = {&flag("digitLockOpen")}, .factor2 = 5.5};

    hook("advert", [this](const Use&) { interAdFun(); });
    hook("wayOut", [this](const Use&) {
        // The options button stays covered from here on.
        exiting = true;
        showOphide();
    });
    hook("charge", [this](const Use& u) {
        static constexpr int panelOf[] = {1, 27, 28};
        charge(u.target, panelOf[u.target - 9]);
    });
    hook("place", [this](const Use& u) { place(u.item); });
    panels();

    view("bg1", [this] { room(); });
}

// What each close-up panel brings into line when it closes, and when its item
// leaves the bar because nothing is left to take in it.
void level7::panels() {
    // A panel's content and its icon on `f1` once `flag1` holds, then on `f2` once `flag2`.
    auto sync = [](level7& l, int panel, const char* flag1, int f1, const char* flag2, int f2) {
        rt::Clip* obj = l.clipAt("panel" + std::to_string(panel) + ".obj" + std::to_string(panel));
        rt::Clip* ic = l.stobj(panel);
        if (flag1 && l.flag(flag1)) l7::setFrame(obj, f1), l7::setFrame(ic, f1);
        if (flag2 && l.flag(flag2)) l7::setFrame(obj, f2), l7::setFrame(ic, f2);
    };
    // The board's three panels, each giving the next marble.
    struct Charger {
        int item;
        const char *placed, *opened, *filled;
        int next;
    };
    for (Charger c : {Charger{1, "redMarblePlaced", "charger1Opened", "charger1Filled", 27},
                      Charger{27, "yellowMarblePlaced", "charger2Opened", "charger2Filled", 28},
                      Charger{28, "greenMarblePlaced", "charger3Opened", "charger3Filled", 29}}) {
        panelTable.push_back({.items = {c.item},
                              .panel = c.item,
                              .canOpen = [c](Room& r) { return r.flag(c.placed); },
                              .onClose = [c, sync](Room& r, engine::Icon&) { sync(L(r), c.item, c.opened, 3, c.filled, 5); },
                              .keep = [c](Room& r) { return !r.th[static_cast<std::size_t>(c.next)]; },
                              .dropped = &a[static_cast<std::size_t>(c.item)]});
    }
    panelTable.push_back({.items = {16},
                          .panel = 16,
                          .onClose = [](Room& r, engine::Icon& icon) {
                              if (r.flag("boxCaseOpened")) l7::setFrame(r.clipAt("panel16.obj16"), 2), icon.gotoAndStop(3);
                          },
                          .keep = [](Room& r) { return !allTaken(r, 30, 33); },
                          .dropped = &a[16]});
    panelTable.push_back({.items = {12}, .panel = 12, .onOpen = [](Room& r) { r.flag("noteRead") = true; }});
    panelTable.push_back({.items = {7, 8, 9, 10},
                          .panel = 7,
                          .canOpen = [](Room& r) { return allTaken(r, 7, 10); },
                          .onOpen =
                              [](Room& r) {
                                  r.flag("cardsTogether") = true;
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
        const int piece = 67 - p;
        const std::string opened = "box" + std::to_string(p) + "Opened";
        panelTable.push_back({.items = {p},
                              .panel = p,
                              .onClose = [p, opened, sync](Room& r, engine::Icon&) {
                                  sync(L(r), p, opened.c_str(), 3, nullptr, 0);
                              },
                              .keep = [piece](Room& r) { return !r.th[static_cast<std::size_t>(piece)]; },
                              .dropped = &a[static_cast<std::size_t>(p)]});
    }
    panelTable.push_back({.items = {15}, .panel = 15});
    panelTable.push_back({.items = {26}, .panel = 26, .onClose = [](Room& r, engine::Icon&) {
                              for (int p = 1; p <= 4; ++p) {
                                  const std::string place = "p" + std::to_string(p);
                                  if (!r.flag("place" + std::to_string(p) + "Filled")) continue;
                                  l7::setFrame(r.clipAt("panel26.obj26." + place), 5);
                                  l7::setFrame(r.clipAt("storagedevice.stobj26." + place), 5);
                              }
                          }});
    panelTable.push_back({.items = {17},
                          .panel = 17,
                          .onClose = [sync](Room& r, engine::Icon&) { sync(L(r), 17, "chestOpened", 1, "chestLockOpen", 3); },
                          .keep = [](Room& r) { return !allTaken(r, 20, 24); },
                          .dropped = &a[17]});
    panelTable.push_back({.items = {25},
                          .panel = 25,
                          .onClose = [sync](Room& r, engine::Icon& icon) {
                              sync(L(r), 25, "cardCaseOpened", 1, nullptr, 0);
                              if (r.flag("pipLockOpen")) l7::setFrame(r.clipAt("panel25.obj25"), 3), icon.gotoAndStop(2);
                          },
                          .keep = [](Room& r) { return !r.th[11]; },
                          .dropped = &a[25]});
}

// The room picture is built once for the level object, with every flag clear:
// its objects start on their first frames and keep their own state from there.
void level7::room() {
    roomView();
    for (int n : {8, 9, 25, 10, 26}) wirePickup(clipAt("baseImage.thing" + std::to_string(n)));
    // The door's and the board's targets lie on the picture; the others in their clips.
    for (int n : {7, 8}) wireTarget(clipAt("baseImage.hitstobj" + std::to_string(n)));
    for (int n = 2; n <= 4; ++n) wirePiece(clipAt("baseImage.thingss" + std::to_string(n)));
    if (auto* t = clipAt("panel26.hitstobj15")) {
        wireTarget(t);
        if (flag("place1Filled") && flag("place2Filled") && flag("place3Filled") && flag("place4Filled"))
            t->visible = false;
    }
}

void level7::charge(int slot, int panel) {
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
        l.batteryGone_ = true;
        l.removeItem(2);
        l.interAdFun();
    });
}

void level7::place(int item) {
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
    if (name == "gap") return value = gap[0] ? "true" : "false", true;
    return ZoomRoom::readState(name, value);
}

void level7::registerClasses(rt::ClassRegistry& classes) {
    classes.add<level7>("level7");
    l7::registerClips(classes);
    l7::registerLocks(classes);
}
