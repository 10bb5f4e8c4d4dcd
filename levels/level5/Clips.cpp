// Reveal clips, far copies, the panels and their contents, pastes and screws.
#include "levels/level5/Clips.h"

#include "engine/Bar.h"
#include "levels/level5/level5.h"

namespace l5 {

namespace {

bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

void wireChildren(rt::Clip& c, bool targets) {
    level5* l = owner(&c);
    if (!l) return;
    for (const auto& k : c.children()) {
        if (startsWith(k->name, "thing")) l->wirePickup(k.get());
        else if (targets && startsWith(k->name, "hitstobj")) l->wireTarget(k.get());
    }
}

}  // namespace

void registerClips(rt::ClassRegistry& classes) {
    classes.add<Well>("l5Well");
    classes.add<Paper>("l5Paper");
    classes.add<WhiteBoard>("l5WhiteBoard");
    classes.add<Bottle>("l5Bottle");
    classes.add<BlueBoard>("l5BlueBoard");
    classes.add<puzzlea1>("puzzlea1");
    classes.add<puzzlea2>("puzzlea2");
    classes.add<puzzlea3>("puzzlea3");
    classes.add<puzzlea4>("puzzlea4");
    classes.add<Paste>("l5Paste");
    classes.add<Screw>("l5Screw");
    classes.add<Reveal>("l5Reveal", {{"flag", rt::PropType::Integer}});
    classes.add<FarCopy>("l5FarCopy");
    classes.add<Panel>("l5Panel");
    classes.add<Stepper>("l5Stepper");
}

// ---- Reveal clips ----
Reveal::Reveal() {
    addFrameScript(1, [this] {
        stop();
        for (const auto& k : children())
            if (k->name.size() > 4 && k->name.ends_with("_hit")) {
                k->buttonMode = true;
                k->on(rt::EventType::Tap, this, &Reveal::tapOpen);
            }
    });
    addFrameScript(2, [this] {
        stop();
        int flag = propInt("flag", 0);
        if (level5* l = owner(this); l && flag > 0 && flag < static_cast<int>(l->a.size()))
            l->a[static_cast<std::size_t>(flag)] = true;
        wireChildren(*this, false);
    });
}

void Reveal::tapOpen(rt::Event& e) {
    e.currentTarget->visible = false;
    gotoAndStop(2);
}

// A drawing from afar: on every frame, the pictures of items taken go.
FarCopy::FarCopy() {
    for (int fr = 1; fr <= 10; ++fr)
        addFrameScript(fr, [this] {
            stop();
            level5* l = owner(this);
            if (!l) return;
            for (const auto& k : children()) {
                if (!startsWith(k->name, "thing")) continue;
                int n = engine::numberAfter(k->name, 5);
                if (n > 0 && n < static_cast<int>(l->th.size()) && l->th[static_cast<std::size_t>(n)]) k->visible = false;
            }
        });
}

Panel::Panel() {
    addFrameScript(1, [this] {
        stop();
        wireChildren(*this, true);
    });
}

// ---- Panel contents: a tap zone steps the content on ----
Stepper::Stepper() {
    for (int fr = 1; fr <= 3; ++fr) addFrameScript(fr, [this, fr] { arrived(fr); });
}

void Stepper::arrived(int frame) {
    stop();
    level5* l = owner(this);
    if (!l) return;
    for (const char* zone : {"ph_hit", "ps_hit", "ps_hit1", "p1s_hit1"})
        if (auto* z = getChildByName(zone).get()) {
            z->buttonMode = true;
            z->on(rt::EventType::Tap, this, &Stepper::tapped);
        }
    const int item = engine::numberAfter(name, 3);
    auto set = [l](int n) { l->a[static_cast<std::size_t>(n)] = true; };
    switch (item * 10 + frame) {
        case 52:  // item 5's cover open: the screws take the screwdriver
            set(40);
            for (int m = 11; m <= 14; ++m) l->wireTarget(getChildByName("hitstobj" + std::to_string(m)).get());
            break;
        case 53:  // the screws out: item 11 inside
            set(41);
            l->wirePickup(getChildByName("thing11").get());
            break;
        case 62:
            set(5);
            l->wirePickup(getChildByName("thing7").get());
            break;
        case 72: set(39); break;
        case 73:
            set(6);
            l->wirePickup(getChildByName("thing8").get());
            break;
        case 82: set(37); break;
        default: break;
    }
}

void Stepper::tapped(rt::Event& e) {
    const int item = engine::numberAfter(name, 3);
    // Items 5 and 6 open once, their zone gone; items 7 and 8 take a tap a frame.
    if (item == 5 || item == 6) {
        e.currentTarget->visible = false;
        if (currentFrame() == 1) gotoAndStop(2);
    } else if (currentFrame() < 3) {
        gotoAndStop(currentFrame() + 1);
    }
}

// ---- Pastes ----
Paste::Paste() {
    static constexpr int first[] = {0, 1, 6, 8, 11, 15};
    for (int fr = 1; fr <= 6; ++fr)
        addFrameScript(fr, [this, fr] {
            stop();
            const int k = engine::numberAfter(name, 6);
            if (auto* z = getChildByName("p_hit" + std::to_string(k)).get()) {
                z->buttonMode = true;
                z->on(rt::EventType::Press, this, &Paste::peel);
            }
            level5* l = owner(this);
            if (l && fr >= 2 && k >= 1 && k <= 5) l->f[static_cast<std::size_t>(first[k] + fr - 2)] = true;
        });
}

void Paste::peel() {
    if (currentFrame() < totalFrames()) gotoAndStop(currentFrame() + 1);
}

// ---- Screws ----
Screw::Screw() {
    addFrameScript(1, [this] { stop(); });
    for (int fr = 2; fr <= 4; ++fr)
        addFrameScript(fr, [this] {
            stop();
            stepAfter(200);
        });
    addFrameScript(5, [this] {
        stop();
        level5* l = owner(this);
        const int j = engine::numberAfter(name, 3);
        if (!l || j < 1 || j > 4) return;
        l->a[static_cast<std::size_t>(41 + j)] = true;
        if (auto* sd = l->stobj(10)) sd->visible = !l->a[35] && l->holdsSlot(10);
        l->openfun1();
    });
}

}  // namespace l5
