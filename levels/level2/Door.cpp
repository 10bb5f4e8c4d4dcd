// The exit door and its small copy in the hallway.
#include "engine/Room.h"
#include "levels/level2/Clips.h"
#include "levels/level2/level2.h"

namespace l2 {

// Runs the door by frame scripts: frame 1 waits as a target, a tap on zs777 at frame 3 calls step,
// and frame 8 waits for the tap on zs888 that leads to frame 9 and exitShown.
Fdoor::Fdoor() {
    addFrameScript(1, [this] {
        stop();
        level2* l = lv();
        if (!l) return;
        l->wireTarget(getChildByName("hitstobj3").get());
        // Once use[3] is set, a rebuilt door goes straight to frame 8, past the zs777 tap.
        if (l->use[3]) gotoAndStop(8);
    });
    addFrameScript(3, [this] {
        if (auto* z = getChildByName("zs777").get()) {
            z->buttonMode = true;
            z->on(rt::EventType::Tap, this, &Fdoor::step);
        }
    });
    addFrameScript(8, [this] {
        stop();
        if (level2* l = lv()) l->show("back_btn", true);
        if (auto* z = getChildByName("zs888").get()) {
            z->buttonMode = true;
            z->on(rt::EventType::Tap, this, &Fdoor::openWide);
        }
    });
    addFrameScript(9, [] {
        if (level2* l = lv()) l->exitShown();
    });
}

void Fdoor::openWide() { gotoAndStop(9); }

}  // namespace l2
