// The bottle rack: coloured drops from item 10 fill three bottles.
#include "engine/Room.h"
#include "levels/level2/Clips.h"
#include "levels/level2/level2.h"
#include "runtime/Runtime.h"

namespace l2 {

namespace {
// pv flag of bottle b (1..3) resting on frame 5, 9 or 13.
std::size_t restFlag(int bottle, int frame) {
    return static_cast<std::size_t>((bottle - 1) * 6 + (frame == 5 ? 2 : frame == 9 ? 4 : 6));
}
}  // namespace

Bott::Bott() {
    addFrameScript(1, [this] {
        stop();
        level2* l = lv();
        if (!l) return;
        for (int m = 13; m <= 15; ++m) l->wireTarget(getChildByName("hitstobj" + std::to_string(m)).get());
        for (int b = 1; b <= 3; ++b) {
            if (currentFrame() != 1) break;  // the check opened the rack meanwhile
            auto* bot = dynamic_cast<rt::Clip*>(getChildByName("bot" + std::to_string(b)).get());
            if (!bot) continue;
            for (int f : {5, 9, 13})
                if (l->pv[restFlag(b, f)]) bot->gotoAndStop(f);
        }
        if (l->open[11]) gotoAndStop(2);
    });
    addFrameScript(2, [this] {
        stop();
        if (level2* l = lv()) l->wirePickup(getChildByName("thing8").get());
    });
}

Bottle::Bottle() {
    addFrameScript(1, [this] { stop(); });
    for (int f : {4, 8, 12}) addFrameScript(f, [this] { rt::setTimeout(300, this, &Bottle::settle); });
    for (int f : {5, 9, 13}) addFrameScript(f, [this, f] { rest(f); });
}

void Bottle::settle() { gotoAndStop(currentFrame() + 1); }

// The end of a fill reaches the level through the shell, so a fill whose view
// was left still hands item 10 back.
void Bottle::rest(int frame) {
    stop();
    level2* l = lv();
    if (!l) return;
    int b = engine::numberAfter(name, 3);
    if (b < 1 || b > 3) return;
    l->pv[restFlag(b, frame)] = true;
    if (auto* icon = l->stobj(10)) icon->visible = true;
    l->botfun();
}

}  // namespace l2

void level2::botfun() {
    bool right;
    if (auto* rack = clipAt("bott")) {
        auto at = [rack](int b, int f) {
            auto* bot = dynamic_cast<rt::Clip*>(rack->getChildByName("bot" + std::to_string(b)).get());
            return bot && bot->currentFrame() == f;
        };
        right = at(1, 13) && at(2, 5) && at(3, 5);
    } else {
        // The rack's view was left during the fill: its flags tell the same.
        right = pv[6] && pv[8] && pv[14];
    }
    if (!right || fr[7] || !open[13]) return;
    if (auto* rack = clipAt("bott")) rack->gotoAndStop(2);
    if (auto* icon = stobj(10)) {
        icon->x = 286;
        icon->y = 170;
    }
    fr[7] = true;
    open[11] = true;
    freefun5();
    interAdFun();
}
