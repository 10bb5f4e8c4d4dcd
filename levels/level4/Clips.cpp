// Level 4's clips: targets that animate, tap clips, offers, holes, panels.
#include "levels/level4/Clips.h"

#include "engine/Clips.h"
#include "engine/Room.h"
#include "levels/level4/level4.h"
#include "runtime/Runtime.h"

namespace l4 {

namespace {

void wirePickups(rt::Clip& c, engine::Room& room) {
    for (const auto& k : c.children())
        if (k->name.rfind("thing", 0) == 0) room.wirePickup(k.get());
}

// The level a clip stands in: its ancestor, or the running level 4.
level4* levelOf(const rt::DisplayObject* c) {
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
    const int last = rest();
    addFrameScript(1, [this] {
        stop();
        if (level4* l = levelOf(this)) l->wireTarget(getChildByName(propText("target")).get());
    });
    for (int f = 2; f < last; ++f) addFrameScript(f, [this] { stepAfter(300); });
    addFrameScript(last, [this] {
        stop();
        level4* l = levelOf(this);
        if (!l) return;
        l->show("stop_mc", false);
        wirePickups(*this, *l);
        atRest();
    });
}

l4Flowerpot::l4Flowerpot() {
    addFrameScript(5, [this] { stop(); });
}

void l4Flowerpot::atRest() {
    level4* l = levelOf(this);
    auto* pot = getChildByName("thing15").get();
    if (!l || !pot) return;
    if (l->th[15]) {
        pot->visible = false;
        gotoAndStop(5);
        return;
    }
    // After the room's pick-up has set th15: the pot shows emptied.
    pot->addListener(rt::EventType::Press, rt::ListenerKey::named(this, "emptied"),
                     [](rt::Event&) {
                         if (level4* lv4 = lv()) lv4->pickedUp(15);
                     },
                     this);
}

void l4Gramophone::atRest() {
    level4* l = levelOf(this);
    if (!l) return;
    auto* button = getChildByName("colorbutt").get();
    if (button) {
        tappable(button);
        button->on(rt::EventType::Press, this, &l4Gramophone::buttonPressed);
    }
    if (l->opengrame) {
        if (button) button->visible = false;
        if (auto* box = getChildByName("grambox").get())
            if (auto* c = box->asClip()) c->gotoAndStop(2);
    }
}

void l4Gramophone::buttonPressed() {
    level4* l = levelOf(this);
    if (!l || !l->th[17]) return;
    l->ph[11] = true;
    l->goView("s21");
}

l4Door::l4Door() {
    addFrameScript(7, [this] {
        stop();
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
    l->ph[12] = true;
    gotoAndStop(7);
}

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
        wirePickups(*this, *l);
    });
}

void l4Brush::halfBrush() {
    if (level4* l = levelOf(this)) l->ph[8] = true;
    gotoAndStop(3);
}

// ---- tap clips and offers ----
l4Offers::l4Offers() {
    for (int f = 1; f <= totalFrames(); ++f)
        addFrameScript(f, [this] {
            stop();
            if (level4* l = levelOf(this)) wirePickups(*this, *l);
        });
}

l4Tap::l4Tap() {
    for (int f = 1; f <= totalFrames(); ++f)
        addFrameScript(f, [this, f] {
            stop();
            level4* l = levelOf(this);
            if (!l) return;
            wirePickups(*this, *l);
            const auto zones = propTexts("zones");
            if (f <= static_cast<int>(zones.size()))
                if (auto* z = getChildByName(zones[static_cast<std::size_t>(f - 1)]).get()) {
                    tappable(z);
                    z->on(rt::EventType::Press, this, &l4Tap::tapped);
                }
        });
}

void l4Tap::tapped(rt::Event& e) {
    const auto zones = propTexts("zones");
    const auto sets = propTexts("sets");
    const int f = currentFrame();
    if (f > static_cast<int>(zones.size()) || zones[static_cast<std::size_t>(f - 1)] != e.currentTarget->name) return;
    if (level4* l = levelOf(this); l && f <= static_cast<int>(sets.size()))
        if (bool* flag = l->flagNamed(sets[static_cast<std::size_t>(f - 1)])) *flag = true;
    gotoAndStop(f + 1);
}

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
    if (level4* l = levelOf(this)) l->ph[10] = true;
    gotoAndStop(2);
}

l4TargetPanel::l4TargetPanel() {
    addFrameScript(1, [this] {
        stop();
        level4* l = levelOf(this);
        if (!l) return;
        for (const auto& k : children())
            if (k->name.rfind("hitstobj", 0) == 0) l->wireTarget(k.get());
    });
}

l4Cupboard2::l4Cupboard2() {
    addFrameScript(1, [this] {
        stop();
        level4* l = levelOf(this);
        if (!l || !l->opencolor) return;
        for (int k = 1; k <= 6; ++k)
            if (auto* lamp = getChildByName("l" + std::to_string(k)).get())
                if (auto* c = lamp->asClip()) c->gotoAndStop(2);
    });
}

l4Hole::l4Hole() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
        stop();
        level4* l = levelOf(this);
        if (!l) return;
        // Only from the holes' own view: arriving on "s22" filled changes nothing.
        l->later(300, [](engine::Room& r) {
            auto& l4 = static_cast<level4&>(r);
            if (l4.use[8] && l4.use[9] && l4.use[10] && l4.use[11]) r.jumpFrom("s23", "s22");
        });
    });
}

void registerClips(rt::ClassRegistry& classes) {
    using T = rt::PropType;
    const rt::PropSchema anim = {{"target", T::Text}, {"rest", T::Integer}};
    classes.add<l4Anim>("l4Anim", anim);
    classes.add<l4Flowerpot>("l4Flowerpot", anim);
    classes.add<l4Gramophone>("l4Gramophone", anim);
    classes.add<l4Door>("l4Door", anim);
    classes.add<l4Brush>("l4Brush");
    classes.add<l4Offers>("l4Offers");
    classes.add<l4Tap>("l4Tap", {{"zones", T::Texts}, {"sets", T::Texts}});
    classes.add<l4Hourglass>("l4Hourglass");
    classes.add<l4TargetPanel>("l4TargetPanel");
    classes.add<l4Cupboard2>("l4Cupboard2");
    classes.add<l4Hole>("l4Hole");
    classes.add<puzzled1>("puzzled1");
    classes.add<puzzled4>("puzzled4");
    classes.add<puzzled2>("puzzled2");
    classes.add<puzzled3>("puzzled3");
    classes.add<clockpuzzle>("clockpuzzle");
    classes.add<draws>("draws");
}

}  // namespace l4
