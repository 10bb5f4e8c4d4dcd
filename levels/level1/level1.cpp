#include "levels/level1/level1.h"

#include "engine/ShellPort.h"
#include "levels/level1/Clips.h"
#include "levels/level1/TileLocks.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"

namespace l1 {
level1* lv() { return engine::runningLevelAs<level1>(); }
}  // namespace l1

level1::level1()
    : rLock(l1::rLockSetup()), gLock(l1::gLockSetup()), qLock(l1::qLockSetup()), fLock(l1::fLockSetup()) {
    cfg.level = 1;
    cfg.icons = 22;
    cfg.glowSlots = 30;
    cfg.startGlowSlots = 0;
    cfg.slotGlow = true;
    cfg.pageCap = 4;
    cfg.checkoutAfterRaise = true;
    cfg.targetPrefix = 5;
    cfg.piecePrefix = 4;  // "clip1"
    cfg.countedItem = 4;
    cfg.countedPieces = 2;
    cfg.countText = "";  // the count shows in the hover label only
    cfg.mainViews = {"bg"};
    cfg.panelForm = Config::PanelForm::Instant;
    cfg.panelOpenX = 989, cfg.panelOpenY = 41.05;
    cfg.panelParkX = 1008.6, cfg.panelParkY = 982.3;
    cfg.compactOnOpen = false;
    cfg.exitDelays = {500, 500};
    keepSelection = true;

    bg1array = {"", "zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8"};
    hotspotTables["zoom7"] = {"", "door1", "zoom5", "door2"};  // array2
    stateFamily("t", t);
    stateFamily("h", h);
    stateFamily("c", g);  // the clips' pieces c1, c2
    addPanels();

    // Frame 1 has no view: the level plays on from it to "bg".
    play();
    view("bg", [this] { bg(); });
    closeViewAt("zoom2", "bg", [this] {
        for (int n : {1, 2, 8}) wirePickup(kid("thing" + std::to_string(n)));
    });
    closeViewAt("zoom1", "bg");
    closeViewAt("zoom4", "bg");
    closeViewAt("zoom3", "bg");
    closeViewAt("zoom6", "bg", [this] { wirePickup(kid("thing5")); });
    closeViewAt("zoom5", "bg");
    closeViewAt("door1", "zoom7");
    closeViewAt("door2", "zoom7");
    closeViewAt("zoom7", "bg");
    closeViewAt("dzoom2", "zoom3", [this] { armLock(rLock); });
    closeViewAt("dzoom1", "zoom3", [this] { armLock(gLock); });
    closeViewAt("dzoom4", "zoom2", [this] { armLock(qLock); });
    closeViewAt("dzoom3", "zoom3");
    closeViewAt("dzoom5", "zoom1", [this] { armLock(fLock); });
    closeViewAt("zoom8", "bg");
}

void level1::bg() {
    stop();
    currentbg("bg");
    if (auto* b = kid("back_btn")) b->on(rt::EventType::Press, this, &Room::backfun);
    if (auto* p = kid("prev_inv")) p->on(rt::EventType::Press, this, &Room::moveprev_inv);
    if (auto* n = kid("next_inv")) n->on(rt::EventType::Press, this, &Room::movenext_inv);
    startGame();
    wireHotspots(bg1array);
    // The overview's drawings of the table's and the shelf's things.
    for (int n : {1, 2, 5, 8})
        if (th[static_cast<std::size_t>(n)]) show("thing" + std::to_string(n), false);
}

void level1::armLock(engine::TileLock& lock) { lock.arm(*this, *this); }

void level1::startGame() {
    // Once per level object; later showings of "bg" leave the blocker and the
    // shell's cover as they are.
    if (gamestart) return;
    if (auto* o = engine::shell().ophide()) o->visible = false;
    dummy = nullptr;
    gamestart = true;
    for (const char* n : {"hom_panel_mc", "panel_stop_mc", "stop_mc", "name_mc"}) show(n, false);
    engine::shell().startClock(cfg.level);
    for (int k = 1; k <= 30; ++k) {
        engine::Slot* s = pos(k);
        if (!s) continue;
        xpos[static_cast<std::size_t>(k)] = s->x;
        ypos[static_cast<std::size_t>(k)] = s->y;
        s->free = 0;
        s->objectId = 0;
    }
    for (int n = 1; n <= cfg.icons; ++n) {
        engine::Icon* icon = stobj(n);
        if (!icon) continue;
        icon->buttonMode = true;
        icon->on(rt::EventType::Press, this, &Room::selectfun);
        icon->on(rt::EventType::Over, this, &level1::zoomin);
    }
}

// The clips' count shows over their icon, in digits and a word that reads the
// same in every language.
void level1::zoomin(rt::Event& e) {
    auto* icon = e.currentTarget.get();
    if (icon->name == "stobj4") {
        show("name_mc", true);
        if (auto* c = kid("name_mc"); c && c->asContainer())
            if (auto* t = dynamic_cast<rt::TextField*>(c->asContainer()->getChildByName("name_txt").get()))
                t->text = std::to_string(gcout) + (gcout == 1 ? " clip" : " clips");
    }
    icon->on(rt::EventType::Out, this, &level1::zoomout);
}

void level1::zoomout(rt::Event& e) {
    show("name_mc", false);
    e.currentTarget->off(rt::EventType::Out, this, &level1::zoomout);
}

bool level1::panelOpen() const {
    auto* p = kid("panel_stop_mc");
    return p && p->visible;
}

void level1::useUp(int item) {
    if (dummy && dummy->id == item) {
        clearGlows();
        dummy = nullptr;
    }
    removeItem(item);
}

void level1::spendOnClose(int item) {
    if (engine::Icon* icon = stobj(item)) icon->visible = false;
    later(100, [item](Room& r) {
        auto& l = static_cast<level1&>(r);
        l.useUp(item);
        l.compactAll();
    });
}

void level1::compactAll() {
    // One move_inv closes one gap; removals that came in between may have left more.
    for (int pass = 0; pass < 30; ++pass) {
        bool gap = false;
        for (int k = 1; k < 30 && !gap; ++k) gap = !held(k) && held(k + 1);
        if (!gap) return;
        move_inv();
    }
}

void level1::pencilfun() {
    t[5] = true;
    goView("zoom3");
    interAdFun();
}

void level1::godoor() {
    goView("door2");
    interAdFun();
}

bool level1::readState(const std::string& name, std::string& value) const {
    const std::pair<const char*, int> numbers[] = {{"bcout", bcout},       {"cout", rLock.count},
                                                   {"cout1", qLock.count}, {"cout2", gLock.count},
                                                   {"cout3", fLock.count}};
    for (const auto& [n, v] : numbers)
        if (name == n) return value = std::to_string(v), true;
    return Room::readState(name, value);
}

void level1::registerClasses(rt::ClassRegistry& classes) {
    classes.add<level1>("level1");
    l1::registerClips(classes);
}
