// The two close-up panels' contents: the glass where the dropper is loaded, and
// the five spots it fills.
#include "engine/Room.h"
#include "levels/level3/Clips.h"
#include "levels/level3/level3.h"

namespace l3 {

namespace {
rt::Clip* inner(engine::Icon* icon, const std::string& name) {
    return icon ? dynamic_cast<rt::Clip*>(icon->getChildByName(name).get()) : nullptr;
}
}  // namespace

TargetPanel::TargetPanel() {
    addFrameScript(1, [this] {
        stop();
        // Built with the level, before the shell names it: reached as the parent.
        auto* l = dynamic_cast<level3*>(parent());
        if (!l) return;
        for (const auto& k : children())
            if (k->name.rfind("hitstobj", 0) == 0) l->wireTarget(k.get());
    });
}

Glass::Glass() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { stepAfter(300); });
    addFrameScript(3, [this] { stepAfter(300); });
    addFrameScript(4, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        if (auto* o = inner(l->stobj(1), "obj1")) o->gotoAndStop(4);
        l->show("stop_mc", false);
        if (auto* z = getChildByName("zt1").get()) {
            z->buttonMode = true;
            z->on(rt::EventType::Tap, this, &Glass::zsssfut1);
        }
    });
}

void Glass::zsssfut1() {
    level3* l = lv();
    if (!l) return;
    if (auto* icon = l->stobj(3)) icon->visible = true;
    if (auto* o = inner(l->stobj(3), "obj3")) o->gotoAndStop(2);
    if (auto* o = inner(l->stobj(1), "obj1")) o->gotoAndStop(1);
    gotoAndStop(1);
}

Spot::Spot() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
        if (level3* l = lv())
            if (auto* icon = l->stobj(3)) icon->visible = false;
        stepAfter(300);
    });
    addFrameScript(3, [this] { stepAfter(300); });
    addFrameScript(4, [this] { stepAfter(300); });
    addFrameScript(5, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        // The fifth fill has used the dropper up by now: it stays out of the bar.
        if (l->holdsSlot(3))
            if (auto* icon = l->stobj(3)) icon->visible = true;
        l->show("stop_mc", false);
        bool all = true;
        for (int m = 11; m <= 15; ++m) all = all && l->use[static_cast<std::size_t>(m)];
        if (auto* clue = parent() ? parent()->getChildByName("clue").get() : nullptr) clue->visible = all;
    });
}

}  // namespace l3
