/*
 * Binds hook names to checks that read the level's flags and then move icons, panels or the view
 * to match. The closing hooks copy the state of a close-up onto its icon in the bar. doorfun sets
 * doorOpen and either starts the exit itself or sends the level to bg1, where the exitIfDoorOpen
 * hook can pick the flag up. Progress is kept in the flags, so a check that runs again does not
 * repeat a finished step.
 */
#include "levels/level5/level5.h"

#include "engine/ShellPort.h"
#include "levels/level5/Clips.h"

namespace l5 {

// The search starts at the parent, so o itself is not tested; a null o, or one with no level5
// above it, falls back to the running level.
level5* owner(const rt::DisplayObject* o) {
    for (auto* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (auto* l = dynamic_cast<level5*>(p)) return l;
    return engine::runningLevelAs<level5>();
}

}  // namespace l5

level5::level5() {
    stateFamily("a", a);
    stateFamily("b", b);
    stateFamily("f", f);
    stateFamily("d", fr);

    hook("exitIfDoorOpen", [this](const Use&) {
        if (flag("doorOpen")) exitFromMain();
    });
    hook("paint", [this](const Use& u) { paint(u.target); });
    hook("doorCheck", [this](const Use&) { doorfun(); });
    hook("paletteClosed", [this](const Use&) { paletteClosed(); });
    hook("screwBoxClosed", [this](const Use&) { screwBoxClosed(); });
    hook("eggClosed", [this](const Use&) {
        if (flag("eggOpen") && !th[7]) stobj(6)->gotoAndStop(2);
    });
    // The two tests cannot both hold: half open gives frame 2, fully open gives frame 3 while
    // th[8] is unset.
    hook("tinClosed", [this](const Use&) {
        if (flag("tinHalfOpen") && !flag("tinOpen")) stobj(7)->gotoAndStop(2);
        if (flag("tinOpen") && !th[8]) stobj(7)->gotoAndStop(3);
    });
    // The clue shows again at each opening once seen.
    hook("noteOpened", [this](const Use&) {
        if (flag("noteClueShown"))
            if (auto* o = clipAt("panel8_mc.obj8")) o->gotoAndStop(2);
    });
    hook("noteClosed", [this](const Use&) {
        if (flag("noteClueShown")) stobj(8)->gotoAndStop(2);
    });
}

// The door open, the view blocked for good, the hand-off begun (once).
void level5::exitFromMain() {
    show("back_btn", false);
    block(Block::Lock, true);
    exitShown();
}

void level5::openfun1() {
    if (flag("screwsOut")) return;
    for (int j = 1; j <= 4; ++j)
        if (!flag("screw" + std::to_string(j) + "Turned")) return;
    // Set first, so that a later call returns at the top and the steps below run once.
    flag("screwsOut") = true;
    moveinventory();
    if (auto* o = clipAt("panel3_mc.obj5")) o->gotoAndStop(3);
    interAdFun();
}

void level5::doorfun() {
    if (flag("doorOpen") || !(flag("emblem13Placed") && flag("emblem12Placed") && flag("emblem14Placed"))) return;
    // Must be set before goView, since the exitIfDoorOpen hook tests it.
    flag("doorOpen") = true;
    // Already on the main view (back pressed meanwhile): its script will not
    // run again, so the exit starts here.
    if (currentLabel() == "bg1") exitFromMain();
    else goView("bg1");
    interAdFun();
}

void level5::paletteClosed() {
    // The palette's icon mirrors its wells: a brush left in one, or a well used.
    static constexpr const char* wells[] = {"red", "green", "blue"};
    engine::Icon* icon = stobj(2);
    for (int w = 0; w < 3; ++w) {
        // These are references into the level's flags, so setting mark below is remembered at the
        // next closing.
        bool& used = flag(wells[w] + std::string("WellUsed"));
        bool& mark = flag(wells[w] + std::string("WellMarked"));
        bool& taken = flag(wells[w] + std::string("BrushTaken"));
        auto* colour = icon ? dynamic_cast<rt::Clip*>(icon->getChildByName(wells[w]).get()) : nullptr;
        if (!colour) continue;
        auto brushMark = [colour, w](bool on) {
            colour->gotoAndStop(2);
            if (auto* br = colour->getChildByName("br" + std::to_string(w + 1)).get()) br->visible = on;
        };
        // For green, w is 1 and the child is br2: the first closing with the well used and the
        // brush not taken shows it, and mark stops a repeat. Once taken, every closing hides it.
        if (used && !mark && !taken) {
            mark = true;
            brushMark(true);
        }
        if (taken) brushMark(false);
    }
}

void level5::screwBoxClosed() {
    engine::Icon* icon = stobj(5);
    if (!icon) return;
    if (flag("screwCoverOpen") && !flag("screwBoxOpen")) icon->gotoAndStop(2);
    for (int j = 1; j <= 4; ++j) {
        const std::string n = std::to_string(j);
        bool& mark = flag("screw" + n + "Marked");
        // Each screw is copied to its coin once, and no longer after the box is open.
        if (!flag("screw" + n + "Out") || mark || flag("screwBoxOpen")) continue;
        mark = true;
        if (auto* c = dynamic_cast<rt::Clip*>(icon->getChildByName("coin" + n).get())) c->gotoAndStop(2);
    }
    if (flag("screwBoxOpen") && !th[11]) icon->gotoAndStop(3);
}

void level5::registerClasses(rt::ClassRegistry& classes) {
    classes.add<level5>("level5");
    l5::registerClips(classes);
}
