// Level 1's clips with behaviour of their own: the panel contents, the clip
// box, the r drawer, the chest, the cat, the scales, the pencil slots, the
// door and the exit. Boxes, drawers and every small copy that only follow
// their flags are the engine's FlagFrames, by props in the content.
#include "levels/level1/Clips.h"

#include "levels/level1/level1.h"
#include "runtime/Runtime.h"

namespace l1 {

namespace {

bool holds(const char* flag) {
    level1* l = lv();
    return l && l->holds(flag);
}

void set(const char* flag, bool on) {
    if (level1* l = lv()) l->flag(flag) = on;
}

// A zone of `c` that acts at the press.
void onPress(rt::Clip& c, const std::string& zone, std::function<void()> fn) {
    if (auto z = c.getChildByName(zone)) {
        z->buttonMode = true;
        z->addListener(rt::EventType::Press, rt::ListenerKey::named(&c, zone),
                       [fn = std::move(fn)](rt::Event&) { fn(); }, &c);
    }
}

void target(rt::Clip& c, const std::string& name) {
    if (level1* l = lv()) l->wireTarget(c.getChildByName(name).get());
}

void pickup(rt::Clip& c, int n) {
    if (level1* l = lv()) l->wirePickup(c.getChildByName("thing" + std::to_string(n)).get());
}

void pickups(rt::Clip& c) {
    for (const auto& k : c.children())
        if (k->name.rfind("thing", 0) == 0) pickup(c, engine::numberAfter(k->name, 5));
}

void showView(const std::string& label) {
    if (level1* l = lv()) l->goView(label);
}

}  // namespace

// ---- The seven panels' contents ----

Glass::Glass() {
    addFrameScript(1, [this] {
        stop();
        target(*this, "gshit10");
    });
    addFrameScript(2, [this] {
        stop();
        stepAfter(300);
    });
    addFrameScript(3, [this] {
        stop();
        pickup(*this, 7);
    });
}

Paper::Paper() {
    addFrameScript(1, [this] {
        stop();
        onPress(*this, "hand1", [this] { gotoAndStop(2); });
    });
    addFrameScript(2, [this] {
        stop();
        target(*this, "pahit12");
    });
    for (int f : {3, 4})
        addFrameScript(f, [this] {
            stop();
            stepAfter(300);
        });
    addFrameScript(5, [this] { stop(); });
}

Puch::Puch() {
    addFrameScript(1, [this] {
        stop();
        onPress(*this, "puhit3", [this] { gotoAndStop(2); });
    });
    addFrameScript(2, [this] {
        stop();
        for (int n = 9; n <= 12; ++n) pickup(*this, n);
    });
}

Palet::Palet() {
    const char* targets[] = {"p1hit14", "p2hit14", "p3hit14", "p4hit14"};
    for (int f = 1; f <= 13; ++f) {
        addFrameScript(f, [this, f, targets] {
            stop();
            if (f % 3 == 1) {
                if (f > 1) rest(f);
                if (f < 13) target(*this, targets[f / 3]);
            } else {
                stepAfter(300);
            }
        });
    }
}

// At rest again the brush is back in the bar, unless the palette is done.
void Palet::rest(int) {
    level1* l = lv();
    if (!l) return;
    if (engine::Icon* brush = l->stobj(18)) brush->visible = l->bcout != 4 && l->holdsSlot(18);
}

Paint::Paint() {
    addFrameScript(1, [this] {
        stop();
        target(*this, "pahit15");
    });
    addFrameScript(2, [this] {
        stop();
        stepAfter(300);
    });
    addFrameScript(3, [this] {
        stop();
        pickup(*this, 13);
    });
}

Pen::Pen() {
    addFrameScript(1, [this] {
        stop();
        onPress(*this, "hit", [this] { gotoAndStop(2); });
    });
    addFrameScript(2, [this] {
        stop();
        pickup(*this, 17);
    });
}

Roll::Roll() {
    addFrameScript(1, [this] {
        stop();
        onPress(*this, "hit", [this] {
            set("rollOpen", true);
            gotoAndStop(2);
        });
    });
    addFrameScript(2, [this] { stop(); });
}

// ---- Containers that shut again ----

ClipBox::ClipBox() {
    addFrameScript(1, [this] {
        stop();
        if (holds("clipBoxOpen")) return gotoAndStop(2);
        onPress(*this, "hand1", [this] {
            set("clipBoxOpen", true);
            gotoAndStop(2);
        });
    });
    addFrameScript(2, [this] {
        stop();
        if (level1* l = lv())
            for (const char* piece : {"clip1", "clip2"}) l->wirePiece(getChildByName(piece).get());
        onPress(*this, "hand2", [this] {
            set("clipBoxOpen", false);
            gotoAndStop(1);
        });
    });
}

// Only a shut drawer has this zone: an open one offers its things, so a solved
// lock cannot be solved again from it.
LockZone::LockZone() {
    buttonMode = true;
    on(rt::EventType::Press, this, &LockZone::go);
}

void LockZone::go() { showView(propText("view")); }

// The r drawer: once emptied, its lid shuts over it and opens again.
RDrawer::RDrawer() {
    addFrameScript(1, [this] {
        stop();
        if (holds("rDrawerOpen")) gotoAndStop(2);
    });
    addFrameScript(2, [this] {
        stop();
        if (holds("rDrawerShutAgain")) return gotoAndStop(3);
        pickups(*this);
        if (holds("th15") && holds("th20"))
            onPress(*this, "hitt", [this] {
                set("rDrawerShutAgain", true);
                gotoAndStop(3);
            });
    });
    addFrameScript(3, [this] {
        stop();
        onPress(*this, "hitt1", [this] {
            set("rDrawerShutAgain", false);
            gotoAndStop(2);
        });
    });
}

void RDrawer::followFlags() {
    if (currentFrame() == 1 && holds("rDrawerOpen")) gotoAndStop(2);
}

// ---- Targets ----

// The chest: the clips on it, the key in its lock, open on the four cards.
Seat::Seat() {
    addFrameScript(1, [this] {
        stop();
        if (holds("clipsOnChest")) return gotoAndStop(2);
        if (auto z = getChildByName("drawhit")) {
            if (level1* l = lv()) l->wireTarget(z.get());
            z->addListener(rt::EventType::Tap, rt::ListenerKey::named(this, "peek"),
                           [this](rt::Event&) { gotoAndStop(2); }, this);
        }
    });
    addFrameScript(2, [this] {
        stop();
        if (holds("chestOpen")) return gotoAndStop(4);
        bool clips = holds("clipsOnChest");
        for (const char* c : {"clipvar1", "clipvar2"})
            if (auto k = getChildByName(c)) k->visible = clips;
        if (clips) {
            target(*this, "twhit1");
        } else {
            // A look under the cover without the clips: it falls back.
            rt::setTimeout(200, this, &Seat::back);
        }
    });
    addFrameScript(3, [this] {
        stop();
        stepAfter(300);
    });
    addFrameScript(4, [this] { stop(); });
}

void Seat::back() {
    if (currentFrame() == 2) gotoAndStop(1);
}

Chat::Chat() {
    addFrameScript(1, [this] {
        stop();
        target(*this, "padhit");
        if (holds("catFed")) gotoAndStop(3);
    });
    addFrameScript(2, [this] {
        stop();
        stepAfter(300);
    });
    addFrameScript(3, [this] { stop(); });
}

// Its four places take the weights; each lights by its own props.
Scales::Scales() {
    addFrameScript(1, [this] {
        stop();
        for (int k = 1; k <= 4; ++k) target(*this, "scale" + std::to_string(k));
    });
}

// A slot of the pencil holder: its pencil slides in over two frames. Props:
// done (the flag of its pencil placed).
PencilSlot::PencilSlot() {
    addFrameScript(1, [this] {
        stop();
        target(*this, "pehit" + std::to_string(engine::numberAfter(name, 6)));
        level1* l = lv();
        if (l && l->holds(propText("done"))) gotoAndStop(4);
    });
    for (int f : {2, 3})
        addFrameScript(f, [this] {
            stop();
            stepAfter(300);
        });
    addFrameScript(4, [this] { stop(); });
}

// ---- The door on "door2", and the exit clip by the door on "zoom7" ----

namespace {
bool allWeights() {
    for (const char* f : {"cubeWeighed", "ballWeighed", "coneWeighed", "bellWeighed"})
        if (!holds(f)) return false;
    return true;
}
void openLeaf(rt::Container& c) {
    if (auto* leaf = dynamic_cast<rt::Clip*>(c.getChildByName("doorrr").get()); leaf && allWeights())
        leaf->gotoAndStop(2);
}
}  // namespace

DoorLeaf::DoorLeaf() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
        stop();
        if (auto z = getChildByName("hit")) {
            z->buttonMode = true;
            z->on(rt::EventType::Press, this, &DoorLeaf::pass);
        }
    });
}

void DoorLeaf::pass() {
    level1* l = lv();
    if (!l) return;
    l->flag("doorPassed") = true;
    // The exit clip's own leaf: "zoom7" already shows, so the clip leaves at once.
    if (auto* exit = dynamic_cast<ExitClip*>(parent())) exit->gotoAndStop(6);
    else l->goView("zoom7");
}

DoorClip::DoorClip() {
    addFrameScript(1, [this] {
        stop();
        openLeaf(*this);
    });
}

ExitClip::ExitClip() {
    addFrameScript(1, [this] {
        stop();
        openLeaf(*this);
        if (holds("doorPassed")) gotoAndStop(6);
    });
    addFrameScript(6, [this] {
        stop();
        // Once per level object, to its end whatever view shows meanwhile.
        if (level1* l = lv()) l->exitShown();
    });
}

void registerClips(rt::ClassRegistry& classes) {
    classes.add<LockZone>("l1LockZone", {{"view", rt::PropType::Text}});
    classes.add<PencilSlot>("l1PencilSlot", {{"done", rt::PropType::Text}});
    classes.addEach<Glass, Paper, Puch, Palet, Paint, Pen, Roll, ClipBox, RDrawer, Seat, Chat, Scales, DoorLeaf,
                    DoorClip, ExitClip>({"l1Glass", "l1Paper", "l1Puch", "l1Palet", "l1Paint", "l1Pen", "l1Roll",
                                         "l1ClipBox", "l1RDrawer", "l1Seat", "l1Chat", "l1Scales", "l1DoorLeaf",
                                         "l1DoorClip", "l1ExitClip"});
}

}  // namespace l1
