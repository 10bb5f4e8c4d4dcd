#include "levels/level1/level1.h"

#include "engine/ShellPort.h"
#include "levels/level1/Clips.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"

namespace l1 {
level1* lv() { return engine::runningLevelAs<level1>(); }
}  // namespace l1

level1::level1()
    : rLock(l1::rLockSetup()), gLock(l1::gLockSetup()), qLock(l1::qLockSetup()), fLock(l1::fLockSetup()) {
    keepSelection = true;

    stateFamily("t", t);
    stateFamily("h", h);
    stateFamily("c", g);  // the clips' pieces c1, c2
    addHooks();
    addPanelHooks();

    // Frame 1 has no view: the level plays on from it to "bg".
    play();
}

void level1::addHooks() {
    hook("armR", [this](const Use&) { rLock.arm(*this, *this); });
    hook("armG", [this](const Use&) { gLock.arm(*this, *this); });
    hook("armQ", [this](const Use&) { qLock.arm(*this, *this); });
    hook("armF", [this](const Use&) { fLock.arm(*this, *this); });
    // The fourth pencil: the roll is spent and the drawer opens 700 ms later.
    hook("pencilPlaced", [this](const Use&) {
        for (const char* f : {"redPencilIn", "yellowPencilIn", "bluePencilIn", "greenPencilIn"})
            if (!flag(f)) return;
        later(700, [](Room& r) { static_cast<level1&>(r).pencilfun(); });
        useUp(17);
    });
    // Four dabs of the brush; it comes back to the bar between them.
    hook("dab", [this](const Use&) {
        if (engine::Icon* brush = stobj(18)) brush->visible = false;
        if (++bcout == 4) {
            flag("paletteDone") = true;
            useUp(18);
        }
        if (rt::Clip* p = clipAt("panel4_mc.palet")) p->gotoAndStop(p->currentFrame() + 1);
    });
    // The fourth weight: the door opens, shown 300 ms later.
    hook("weightPlaced", [this](const Use&) {
        for (const char* f : {"cubeWeighed", "ballWeighed", "coneWeighed", "bellWeighed"})
            if (!flag(f)) return;
        later(300, [](Room& r) { static_cast<level1&>(r).godoor(); });
    });
}

// A panel's close: its icon takes the frame its content rests on; an emptied
// bottle, pouch, tin or pen case is spent.
void level1::addPanelHooks() {
    struct Row {
        const char* hook;
        int item, panel;
        const char* content;
        std::vector<std::pair<int, int>> frames;  // content frame -> icon frame
        std::vector<int> emptiedBy;               // spent once these are taken
    };
    const Row rows[] = {
        {"glassClosed", 1, 1, "glass", {{3, 3}}, {7}},
        {"paperClosed", 8, 2, "paper", {{2, 2}, {5, 5}}, {}},
        {"pouchClosed", 3, 3, "puch", {{2, 2}}, {9, 10, 11, 12}},
        {"paletteClosed", 2, 4, "palet", {{13, 2}}, {}},
        {"tinClosed", 5, 5, "paint", {{3, 3}}, {13}},
        {"penCaseClosed", 16, 6, "pen", {{2, 2}}, {17}},
        {"rollClosed", 17, 7, "roll", {{2, 2}}, {}},
    };
    for (const Row& row : rows) {
        auto spent = [taken = row.emptiedBy](Room& r) {
            if (taken.empty()) return false;
            for (int n : taken)
                if (!r.th[static_cast<std::size_t>(n)]) return false;
            return true;
        };
        const std::string path = "panel" + std::to_string(row.panel) + "_mc." + row.content;
        hook(row.hook, [this, path, frames = row.frames, spent, item = row.item](const Use&) {
            engine::Icon* icon = stobj(item);
            if (rt::Clip* c = clipAt(path); c && icon)
                for (auto [from, to] : frames)
                    if (c->currentFrame() == from) icon->gotoAndStop(to);
            if (spent(*this) && holdsSlot(item)) spendOnClose(item);
        });
        // A spent item's icon does not come back.
        for (PanelRow& r : panelTable)
            if (r.panel == row.panel) r.keep = [spent](Room& room) { return !spent(room); };
    }
}

void level1::firstStart() {
    for (const char* n : {"hom_panel_mc", "name_mc"}) show(n, false);
    for (int n = 1; n <= cfg.icons; ++n)
        if (engine::Icon* icon = stobj(n)) icon->on(rt::EventType::Over, this, &level1::zoomin);
    // Each panel's own button closes it at the press.
    for (const PanelRow& r : panelTable)
        if (rt::Clip* p = panel(r.panel))
            if (auto c = p->getChildByName("close" + std::to_string(r.panel) + "_mc")) {
                c->buttonMode = true;
                c->on(rt::EventType::Press, this, &Room::closePanel);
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
    flag("pencilDrawerOpen") = true;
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
