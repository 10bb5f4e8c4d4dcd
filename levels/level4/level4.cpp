/*
 * Binds level 4's flag arrays to their family names, registers the hooks its content calls, and
 * stores two follow-up items. The hooks read conditions through holds and write results through
 * flag, while backAward and readState work on the members directly. A hook runs after the
 * constructor has returned, so each closure may keep only this and values it owns.
 */
#include "levels/level4/level4.h"

#include "engine/ShellPort.h"
#include "levels/level4/Clips.h"

namespace l4 {
level4* lv() { return engine::runningLevelAs<level4>(); }
}  // namespace l4

level4::level4() {
    // One glow on the icon and its slot (alpha above 1 draws as 1).
    glow = glow1 = rt::GlowFilter{0xFFFFFF, 1, 7, 7, 7, 7};
    stateFamily("use", use);
    stateFamily("ph", ph);
    stateFamily("a", a);
    stateFamily("open", open);

    hook("sawTheButtons", [this](const Use&) { flag("buttonsSeen") = true; });
    hook("advert", [this](const Use&) { interAdFun(); });
    hook("holesFilled", [this](const Use&) {
        // Assigned rather than just raised, so the flag also drops if one of the four conditions
        // no longer holds.
        flag("sandOpen") = holds("hole1Filled") && holds("hole2Filled") && holds("hole3Filled") && holds("hole4Filled");
    });
    // An icon shows its panel's furthest state: the last row that holds decides.
    auto iconFrames = [this](int item, std::vector<std::pair<const char*, int>> rows) {
        // The closure owns its rows, as the constructor's locals are gone when it runs.
        return [this, item, rows = std::move(rows)](const Use&) {
            for (const auto& [when, frame] : rows)
                if (holds(when))
                    if (engine::Icon* icon = stobj(item)) icon->gotoAndStop(frame);
        };
    };
    hook("scrollClosed", iconFrames(4, {{"scrollOpened", 2}}));
    // With sheetPencilled, drawn1 and drawn2 holding, the icon goes to 2, 4, then 5 and stays
    // there, so rows must run from earliest to latest state.
    hook("sheetClosed", iconFrames(11, {{"sheetPencilled", 2}, {"drawn1", 4}, {"drawn2", 5}, {"drawn3", 6},
                                        {"drawn4", 7}, {"drawn5", 8}, {"drawn6", 9}}));
    hook("jarClosed", iconFrames(2, {{"jarOpened", 2}, {"halfBrushTapped", 3}, {"brushTaped", 9}}));
    hook("hourglassClosed", iconFrames(9, {{"hourglassTurned", 9}}));
}

// Both back and th[6] must be clear, and both are set before storing, so repeated calls store item
// 6 once; item 17 follows the same pattern.
void level4::backAward() {
    if (use[2] && !back && !th[6]) {
        back = th[6] = true;
        addstorage(stobj(6), 6);
        move_inv();
    }
    if (use[6] && !back1 && !th[17]) {
        back1 = th[17] = true;
        addstorage(stobj(17), 17);
        move_inv();
    }
}

bool level4::readState(const std::string& name, std::string& value) const {
    const std::pair<const char*, bool> flags[] = {{"back", back}, {"back1", back1}, {"empt", empt}, {"fix", fix}};
    for (const auto& [n, v] : flags)
        if (name == n) return value = v ? "true" : "false", true;
    return Room::readState(name, value);
}

void level4::registerClasses(rt::ClassRegistry& classes) {
    classes.add<level4>("level4");
    l4::registerClips(classes);
}
