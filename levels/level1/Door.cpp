// The door on "door2", and the exit clip by the door on "zoom7".
#include "levels/level1/Clips.h"
#include "levels/level1/level1.h"
#include "runtime/Runtime.h"

namespace l1 {

namespace {
bool allWeights() {
    level1* l = lv();
    return l && l->h[10] && l->h[11] && l->h[12] && l->h[13];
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
    l->t[9] = true;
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
        level1* l = lv();
        if (!l) return;
        for (int k = 1; k <= 4; ++k)
            if (auto s = getChildByName("scale" + std::to_string(k)); s && l->h[static_cast<std::size_t>(9 + k)])
                s->alpha = 1;
        if (l->t[9]) gotoAndStop(6);
    });
    addFrameScript(6, [this] {
        stop();
        // Once per level object, to its end whatever view shows meanwhile.
        if (level1* l = lv()) l->exitShown();
    });
}

}  // namespace l1
