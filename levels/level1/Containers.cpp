// The clip box, the r drawer, the seat, the cat, the scales and the pencil
// slots; the other boxes and drawers, and every small copy, are the engine's
// Reveal and FarCopy. Every clip rebuilds its state from the level's flags when
// it shows.
#include "levels/level1/Clips.h"
#include "levels/level1/level1.h"
#include "runtime/Runtime.h"

namespace l1 {

namespace {

// Reads as false while no level is there, so callers take the not-yet-done branch. The index is
// not checked: n must lie within t.
bool flagT(int n) {
    level1* l = lv();
    return l && l->t[static_cast<std::size_t>(n)];
}
bool flagH(int n) {
    level1* l = lv();
    return l && l->h[static_cast<std::size_t>(n)];
}

// A zone the clip does not have is passed over, so the frame simply gets no press action.
void onPress(rt::Clip& c, const std::string& zone, std::function<void()> fn) {
    if (auto z = c.getChildByName(zone)) {
        z->buttonMode = true;
        z->addListener(rt::EventType::Press, rt::ListenerKey::named(&c, zone),
                       [fn = std::move(fn)](rt::Event&) { fn(); }, &c);
    }
}

// Looks at direct children only, and the name must start with "thing", not merely contain it.
void pickups(rt::Clip& c) {
    level1* l = lv();
    if (!l) return;
    for (const auto& k : c.children())
        if (k->name.rfind("thing", 0) == 0) l->wirePickup(k.get());
}

void showView(const std::string& label) {
    if (level1* l = lv()) l->goView(label);
}

}  // namespace

// The open state lives in the level's t[2], not in the clip, so a box built anew while it is set
// goes from frame 1 straight to the open frame 2.
ClipBox::ClipBox() {
    addFrameScript(1, [this] {
        stop();
        if (flagT(2)) return gotoAndStop(2);
        onPress(*this, "hand1", [this] {
            if (level1* l = lv()) l->t[2] = true;
            gotoAndStop(2);
        });
    });
    addFrameScript(2, [this] {
        stop();
        if (level1* l = lv())
            for (const char* piece : {"clip1", "clip2"}) l->wirePiece(getChildByName(piece).get());
        onPress(*this, "hand2", [this] {
            // Must be false by the time frame 1's script runs, which would otherwise jump straight
            // back to frame 2.
            if (level1* l = lv()) l->t[2] = false;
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

Item6Spot::Item6Spot() {
    addFrameScript(1, [this] {
        stop();
        pickups(*this);
    });
}

// Two flags pick the frame: t[4] leads from the shut front to the open drawer, and t[8] from there
// to the closed lid. With both set, a new clip passes through 1 and 2 to rest on 3.
RDrawer::RDrawer() {
    addFrameScript(1, [this] {
        stop();
        if (flagT(4)) gotoAndStop(2);
    });
    addFrameScript(2, [this] {
        stop();
        if (flagT(8)) return gotoAndStop(3);
        pickups(*this);
        level1* l = lv();
        // Frame 3 wires no pick-ups, so the lid can be shut only when things 15 and 20 are both
        // marked in th.
        if (l && l->th[15] && l->th[20])
            onPress(*this, "hitt", [this] {
                if (level1* l1 = lv()) l1->t[8] = true;
                gotoAndStop(3);
            });
    });
    addFrameScript(3, [this] {
        stop();
        onPress(*this, "hitt1", [this] {
            // Frame 2 sends the clip back to 3 while t[8] holds, so reopening has to clear it.
            if (level1* l = lv()) l->t[8] = false;
            gotoAndStop(2);
        });
    });
}

// Each frame hands on to the next as far as the flags allow: with h[1] and h[2] both set, a new
// seat runs 1, 2, 4 and wires no target on the way.
Seat::Seat() {
    addFrameScript(1, [this] {
        stop();
        if (flagH(1)) return gotoAndStop(2);
        if (auto z = getChildByName("drawhit")) {
            if (level1* l = lv()) l->wireTarget(z.get());
            // The same zone is a target and a peek. The tap shows frame 2 without setting h[1],
            // which is how that frame tells a peek from clips really placed.
            z->addListener(rt::EventType::Tap, rt::ListenerKey::named(this, "peek"),
                           [this](rt::Event&) { gotoAndStop(2); }, this);
        }
    });
    addFrameScript(2, [this] {
        stop();
        if (flagH(2)) return gotoAndStop(4);
        bool clips = flagH(1);
        for (const char* c : {"clipvar1", "clipvar2"})
            if (auto k = getChildByName(c)) k->visible = clips;
        if (clips) {
            if (level1* l = lv()) l->wireTarget(getChildByName("twhit1").get());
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
    // The seat may have moved on before the 200 ms are up, so only frame 2 falls back. If h[1] was
    // set meanwhile, frame 1 sends it to 2 again, now with the clips showing.
    if (currentFrame() == 2) gotoAndStop(1);
}

Chat::Chat() {
    addFrameScript(1, [this] {
        stop();
        if (level1* l = lv()) l->wireTarget(getChildByName("padhit").get());
        // Skips the timed frame 2, so a cat already fed does not play its change again.
        if (flagH(3)) gotoAndStop(3);
    });
    addFrameScript(2, [this] {
        stop();
        stepAfter(300);
    });
    addFrameScript(3, [this] { stop(); });
}

Scales::Scales() {
    addFrameScript(1, [this] {
        stop();
        level1* l = lv();
        if (!l) return;
        for (int k = 1; k <= 4; ++k) {
            auto s = getChildByName("scale" + std::to_string(k));
            if (!s) continue;
            // Place k is lit by h[9 + k], so scale1 reads h[10] and scale4 reads h[13]. Alpha is
            // only raised here; an unlit place keeps the value it came with.
            if (l->h[static_cast<std::size_t>(9 + k)]) s->alpha = 1;
            l->wireTarget(s.get());
        }
    });
}

PencilSlot::PencilSlot() {
    addFrameScript(1, [this] {
        stop();
        // The slot learns its number from its own instance name, read from the seventh character
        // on, so renaming the clip changes both its target and its flag.
        int k = engine::numberAfter(name, 6);
        // Indexed by slot number from 1, with entry 0 as filler: slot 2 looks at h[8], slot 3 at
        // h[5].
        static constexpr int flags[] = {0, 6, 8, 5, 7};
        if (level1* l = lv()) l->wireTarget(getChildByName("pehit" + std::to_string(k)).get());
        // The number comes from a name, so its range is tested before it indexes the table.
        if (k >= 1 && k <= 4 && flagH(flags[k])) gotoAndStop(4);
    });
    for (int f : {2, 3})
        addFrameScript(f, [this] {
            stop();
            stepAfter(300);
        });
    addFrameScript(4, [this] { stop(); });
}

// The "view" property declared for l1LockZone is the one LockZone::go reads to choose where to go.
void registerClips(rt::ClassRegistry& classes) {
    classes.add<Glass>("l1Glass");
    classes.add<Paper>("l1Paper");
    classes.add<Puch>("l1Puch");
    classes.add<Palet>("l1Palet");
    classes.add<Paint>("l1Paint");
    classes.add<Pen>("l1Pen");
    classes.add<Roll>("l1Roll");
    classes.add<ClipBox>("l1ClipBox");
    classes.add<Item6Spot>("l1Item6Spot");
    classes.add<LockZone>("l1LockZone", {{"view", rt::PropType::Text}});
    classes.add<RDrawer>("l1RDrawer");
    classes.add<Seat>("l1Seat");
    classes.add<Chat>("l1Chat");
    classes.add<Scales>("l1Scales");
    classes.add<PencilSlot>("l1PencilSlot");
    classes.add<DoorLeaf>("l1DoorLeaf");
    classes.add<DoorClip>("l1DoorClip");
    classes.add<ExitClip>("l1ExitClip");
}

}  // namespace l1
