// Level 4's clips: targets that animate, tap clips, the holes, the panels.
#include "levels/level4/Clips.h"

#include "engine/Clips.h"
#include "engine/Room.h"
#include "levels/level4/level4.h"
#include "runtime/Runtime.h"

namespace l4 {

namespace {

// The level a clip stands in: its ancestor, or the running level 4.
level4* levelOf(const rt::DisplayObject* c) {
    // The walk starts at the clip itself and takes the nearest level4. A clip outside the level's
    // tree, such as one with no parent yet, falls through to lv(); callers here test the result
    // for null.
    for (const rt::DisplayObject* p = c; p; p = p->parent())
        if (auto* l = dynamic_cast<const level4*>(p)) return const_cast<level4*>(l);
    return lv();
}

void tappable(rt::DisplayObject* o) {
    if (o) o->buttonMode = true;
}

}  // namespace

// ---- animating targets ----
l4Anim::l4Anim() {
    // rest() is read while constructing, so the rest prop must be readable by then; without it the
    // last frame counts. With rest 6, frames 2 to 5 wait 300 ms each, about 1.2 seconds in all.
    const int last = rest();
    onFrame(1, [this] {
        if (level4* l = levelOf(this)) l->wireTarget(getChildByName(propText("target")).get());
    });
    for (int f = 2; f < last; ++f) onFrame(f, [this] { rt::setTimeout(300, this, &l4Anim::step); });
    onFrame(last, [this] {
        level4* l = levelOf(this);
        if (!l) return;
        l->show("stop_mc", false);
        atRest();
    });
}

// A timer is still pending on frames 2 to rest - 1. Moving the clip to a flag frame then would let
// the late step() add one to the wrong frame.
void l4Anim::followFlags() {
    // Its own steps lead it to its rest; the flags take over from there.
    if (currentFrame() > 1 && currentFrame() < rest()) return;
    FlagFrames::followFlags();
}

l4Flowerpot::l4Flowerpot() {
    // Emptied once item 15 is taken: the first time marks it.
    onFrame(5, [this] {
        if (level4* l = levelOf(this)) l->empt = true;
    });
}

void l4Gramophone::atRest() {
    auto* button = getChildByName("colorbutt").get();
    if (!button) return;
    tappable(button);
    button->on(rt::EventType::Press, this, &l4Gramophone::buttonPressed);
}

// The button does nothing until th[17] is set. The flag goes up before the view changes, so s21
// opens with it in place.
void l4Gramophone::buttonPressed() {
    level4* l = levelOf(this);
    if (!l || !l->th[17]) return;
    l->flag("diceButtonPressed") = true;
    l->goView("s21");
}

// Frame 7 is reached by pressing the handle, not by the timed steps. It raises stop_mc again,
// which the rest frame had dropped, and calls exitShown().
l4Door::l4Door() {
    onFrame(7, [this] {
        level4* l = levelOf(this);
        if (!l) return;
        l->show("stop_mc", true);
        l->exitShown();
    });
}

void l4Door::atRest() {
    if (auto* h = getChildByName("Escape1").get()) {
        tappable(h);
        h->on(rt::EventType::Press, this, &l4Door::handle);
    }
}

void l4Door::handle() {
    level4* l = levelOf(this);
    if (!l) return;
    l->flag("handlePressed") = true;
    gotoAndStop(7);
}

// Two uses with a press between them. Use 3 puts the clip on frame 2, pressing halfbrush1 moves it
// to 3, where hitstobj4 is wired, and use 4 starts frames 4 to 8. Five steps of 300 ms later,
// frame 9 drops the stop_mc that use 4 raised and offers thing13.
l4Brush::l4Brush() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
        stop();
        if (auto* p = parent())
            if (auto* t = p->getChildByName("hitstobj3").get()) t->visible = false;
        if (auto* h = getChildByName("halfbrush1").get()) {
            tappable(h);
            h->on(rt::EventType::Press, this, &l4Brush::halfBrush);
        }
    });
    addFrameScript(3, [this] {
        stop();
        if (level4* l = levelOf(this)) l->wireTarget(getChildByName("hitstobj4").get());
    });
    for (int f = 4; f < 9; ++f) addFrameScript(f, [this] { stepAfter(300); });
    addFrameScript(9, [this] {
        stop();
        level4* l = levelOf(this);
        if (!l) return;
        l->show("stop_mc", false);
        l->wirePickup(getChildByName("thing13").get());
    });
}

void l4Brush::halfBrush() {
    if (level4* l = levelOf(this)) l->flag("halfBrushTapped") = true;
    gotoAndStop(3);
}

// ---- tap clips ----
l4Tap::l4Tap() {
    // Frames count from 1 and the lists from 0: frame 2 takes presses[1]. A frame beyond the list
    // gets no zone, so the clip ends there.
    for (int f = 1; f <= totalFrames(); ++f)
        onFrame(f, [this, f] {
            const auto zones = propTexts("presses");
            if (f <= static_cast<int>(zones.size()))
                if (auto* z = getChildByName(zones[static_cast<std::size_t>(f - 1)]).get()) {
                    tappable(z);
                    z->on(rt::EventType::Press, this, &l4Tap::pressed);
                }
        });
}

void l4Tap::pressed(rt::Event& e) {
    const auto zones = propTexts("presses");
    const auto sets = propTexts("pressSets");
    const int f = currentFrame();
    // The size test comes first, as it guards the index. The name test drops a press from another
    // frame's zone whose listener is still attached.
    if (f > static_cast<int>(zones.size()) || zones[static_cast<std::size_t>(f - 1)] != e.currentTarget->name) return;
    level4* l = levelOf(this);
    // pressSets may be shorter than presses; such a press moves the clip without setting a flag.
    if (l && f <= static_cast<int>(sets.size())) l->flag(sets[static_cast<std::size_t>(f - 1)]) = true;
    gotoAndStop(f + 1);
    // Called last, with both flag and frame already changed.
    if (l) l->flagsChanged();
}

// One press, no way back: frames 2 to 6 run for 300 ms each, 1.5 seconds, between raising stop_mc
// and dropping it on 7.
l4Hourglass::l4Hourglass() {
    addFrameScript(1, [this] {
        stop();
        if (auto* s = getChildByName("sandclock1").get()) {
            tappable(s);
            s->on(rt::EventType::Press, this, &l4Hourglass::turn);
        }
    });
    addFrameScript(2, [this] {
        if (level4* l = levelOf(this)) l->show("stop_mc", true);
        stepAfter(300);
    });
    for (int f = 3; f < 7; ++f) addFrameScript(f, [this] { stepAfter(300); });
    addFrameScript(7, [this] {
        stop();
        if (level4* l = levelOf(this)) l->show("stop_mc", false);
    });
}

void l4Hourglass::turn() {
    if (level4* l = levelOf(this)) l->flag("hourglassTurned") = true;
    gotoAndStop(2);
}

l4TargetPanel::l4TargetPanel() {
    addFrameScript(1, [this] {
        stop();
        level4* l = levelOf(this);
        if (!l) return;
        // rfind from position 0 is a prefix test, so a name with hitstobj further in is left
        // alone.
        for (const auto& k : children())
            if (k->name.rfind("hitstobj", 0) == 0) l->wireTarget(k.get());
    });
}

l4Hole::l4Hole() {
    // useRules sends a hole to frame 2 when its item is used. The check waits 300 ms and does
    // nothing unless sandOpen holds by then.
    onFrame(2, [this] {
        level4* l = levelOf(this);
        if (!l) return;
        // Only from the holes' own view: arriving on "s22" filled changes nothing.
        l->later(300, [](engine::Room& r) {
            if (r.holds("sandOpen")) r.jumpFrom("s23", "s22");
        });
    });
}

void registerClips(rt::ClassRegistry& classes) {
    using T = rt::PropType;
    auto flagFrames = [](rt::PropSchema more) {
        rt::PropSchema s = engine::FlagFrames::schema();
        s.insert(more.begin(), more.end());
        return s;
    };
    const rt::PropSchema anim = flagFrames({{"target", T::Text}, {"rest", T::Integer}});
    classes.add<l4Anim>("l4Anim", anim);
    classes.add<l4Flowerpot>("l4Flowerpot", anim);
    classes.add<l4Gramophone>("l4Gramophone", anim);
    classes.add<l4Door>("l4Door", anim);
    classes.add<l4Tap>("l4Tap", flagFrames({{"presses", T::Texts}, {"pressSets", T::Texts}}));
    classes.add<l4Hole>("l4Hole", engine::FlagFrames::schema());
    // Types and names pair up by position; a change in one list needs the same change in the
    // other.
    classes.addEach<l4Brush, l4Hourglass, l4TargetPanel, puzzled1, puzzled4, puzzled2, puzzled3, clockpuzzle, draws>(
        {"l4Brush", "l4Hourglass", "l4TargetPanel", "puzzled1", "puzzled4", "puzzled2", "puzzled3", "clockpuzzle",
         "draws"});
}

}  // namespace l4
