// Level 3's clips in the order a player meets them: the glass and the pane's
// spots in the two panels, the animated targets, then the door, its latch and
// the exit.
#include "levels/level3/Clips.h"

#include "engine/Room.h"
#include "levels/level3/level3.h"

namespace l3 {

using Block = engine::Room::Block;

namespace {
rt::Clip* inner(engine::Icon* icon, const std::string& name) {
    return icon ? dynamic_cast<rt::Clip*>(icon->getChildByName(name).get()) : nullptr;
}
}  // namespace

// ---- The panels ----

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
        for (int k = 1; k <= 5; ++k) all = all && l->flag("spot" + std::to_string(k) + "Filled");
        if (auto* clue = parent() ? parent()->getChildByName("clue").get() : nullptr) clue->visible = all;
    });
}

// ---- The animated targets ----

// The engine's last frame stops and unblocks; these do that and one step more.
Paint1::Paint1() {
    addFrameScript(propInt("rest", totalFrames()), [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        l->releasePanelStop();
        // The way to the board opens at the end of the animation, without leaving the view.
        l->boardWay();
    });
}

Place1::Place1() {
    addFrameScript(propInt("rest", totalFrames()), [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        l->releasePanelStop();
        // On to what lies behind it, from its own view only.
        l->later(0, [home = l->currentLabel()](engine::Room& r) { r.jumpFrom(home, "zoom54"); });
    });
}

Place3::Place3() {
    addFrameScript(1, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        home_ = l->currentLabel();
        l->wireTarget(getChildByName("hitstobj7").get());
        if (l->flag("winchTurned")) gotoAndStop(5);
    });
    addFrameScript(2, [this] {
        if (level3* l = lv()) l->block(Block::Animation, true);
        stepAfter(200);
    });
    for (int f : {3, 4, 7, 8}) addFrameScript(f, [this] { stepAfter(200); });
    addFrameScript(5, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        l->releasePanelStop();
        // The first use only hid the icon; a spent item stays out of the bar.
        if (l->holdsSlot(5))
            if (auto* icon = l->stobj(5)) icon->visible = true;
        l->wireTarget(getChildByName("hitstobj8").get());
    });
    addFrameScript(6, [this] {
        if (level3* l = lv()) l->block(Block::Animation, true);
        stepAfter(200);
    });
    addFrameScript(9, [this] {
        stop();
        if (level3* l = lv())
            l->later(200, [home = home_](engine::Room& r) {
                r.releasePanelStop();
                r.jumpFrom(home, "zoom21");
            });
    });
}

// ---- The door, its latch and the exit ----

Door::Door() {
    addFrameScript(1, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        home_ = l->currentLabel();
        l->wireTarget(getChildByName("hitstobj9").get());
        if (l->flag("knobOn")) gotoAndStop(7);
    });
    addFrameScript(2, [this] {
        stop();
        if (auto* z = getChildByName("zs777").get()) {
            z->buttonMode = true;
            z->on(rt::EventType::Tap, this, &Door::knock);
        }
    });
    addFrameScript(7, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        l->show("back_btn", true);
        if (!l->flag("latchOpen")) return;
        l->show("back_btn", false);
        l->later(0, [home = home_](engine::Room& r) { r.jumpFrom(home, "zoom52"); });
    });
}

void Door::knock() {
    if (currentFrame() >= 2 && currentFrame() < 7) gotoAndStop(currentFrame() + 1);
}

// It moves only on a showing that begins with the knob on the door.
Latch::Latch() {
    addFrameScript(1, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        if (l->flag("knobOn"))
            if (auto* z = getChildByName("zs8").get()) {
                z->buttonMode = true;
                z->on(rt::EventType::Tap, this, &Latch::first);
            }
        if (l->flag("latchLifted")) gotoAndStop(2);
    });
    addFrameScript(2, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        if (auto* z = getChildByName("zs9").get()) {
            z->buttonMode = true;
            z->on(rt::EventType::Tap, this, &Latch::second);
        }
        if (l->flag("latchOpen")) gotoAndStop(3);
    });
    addFrameScript(3, [this] { stop(); });
}

void Latch::first() {
    level3* l = lv();
    if (!l) return;
    l->flag("latchLifted") = true;
    gotoAndStop(2);
    l->flagsChanged();  // the tag beside it goes
}

void Latch::second() {
    level3* l = lv();
    if (!l) return;
    l->flag("latchOpen") = true;
    gotoAndStop(3);
    l->flagsChanged();
}

// Frame 1 (its target, and open once the knob is on) is the engine's: its props.
ExitClip::ExitClip() {
    addFrameScript(7, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        l->show("back_btn", !l->flag("latchOpen"));
        l->exitShown();
    });
}

void registerClips(rt::ClassRegistry& classes) {
    // The engine's animated target with a last step of their own: its props.
    const rt::PropSchema* animated = classes.props("AnimatedTarget");
    classes.add<Paint1>("l3Paint1", animated ? *animated : rt::PropSchema{});
    classes.add<Place1>("l3Place1", animated ? *animated : rt::PropSchema{});
    classes.add<ExitClip>("l3Exit", engine::RestingTarget::schema());
    classes.addEach<TargetPanel, Glass, Spot, Place3, Door, Latch, sol1, sol2, sol3, sol4>(
        {"l3TargetPanel", "l3Glass", "l3Spot", "l3Place3", "l3Door", "l3Latch", "sol1", "sol2", "sol3", "sol4"});
}

}  // namespace l3
