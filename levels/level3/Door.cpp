// The door item 11 starts, the latch that lets it lead on, and the exit clip.
#include "engine/Room.h"
#include "levels/level3/Clips.h"
#include "levels/level3/level3.h"

namespace l3 {

// Frame 1 restores the door from use[9], frames 2 to 6 are stepped by taps, and frame 7 leads on
// only if the latch has set open[9].
Door::Door() {
    addFrameScript(1, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        // Stored before the jump to frame 7 below, whose script needs it as the view to leave
        // from.
        home_ = l->currentLabel();
        if (auto* t = getChildByName("hitstobj9").get()) {
            t->buttonMode = true;
            t->on(rt::EventType::Press, l, &level3::hitDoor);
        }
        if (l->use[9]) gotoAndStop(7);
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
        if (!l->open[9]) return;
        l->show("back_btn", false);
        // The view is copied into the callback, so the delayed jump does not read this clip.
        l->later(0, [home = home_](engine::Room& r) { r.jumpFrom(home, "zoom52"); });
    });
}

// From frame 2 it takes five taps to reach frame 7; taps on any other frame than 2 to 6 do
// nothing.
void Door::knock() {
    if (currentFrame() >= 2 && currentFrame() < 7) gotoAndStop(currentFrame() + 1);
}

// A new showing catches up through the frames: open[8] leads from 1 to 2, and open[9] from 2 to 3.
// The first tap area is wired only if use[9] is already set when frame 1's script runs.
Latch::Latch() {
    addFrameScript(1, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        if (l->use[9])
            if (auto* z = getChildByName("zs8").get()) {
                z->buttonMode = true;
                z->on(rt::EventType::Tap, this, &Latch::first);
            }
        if (l->open[8]) gotoAndStop(2);
    });
    addFrameScript(2, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        l->show("sta", false);
        if (auto* z = getChildByName("zs9").get()) {
            z->buttonMode = true;
            z->on(rt::EventType::Tap, this, &Latch::second);
        }
        if (l->open[9]) gotoAndStop(3);
    });
    addFrameScript(3, [this] {
        stop();
        if (level3* l = lv()) l->show("sta", false);
    });
}

void Latch::first() {
    if (level3* l = lv()) l->open[8] = true;
    gotoAndStop(2);
}

// open[9] is the flag that Door and ExitClip test on their frame 7.
void Latch::second() {
    if (level3* l = lv()) l->open[9] = true;
    gotoAndStop(3);
}

ExitClip::ExitClip() {
    addFrameScript(1, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        l->wireTarget(getChildByName("hitstobj9").get());
        if (l->use[9]) gotoAndStop(7);
    });
    addFrameScript(7, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        // The back button goes away once the latch is open, but exitShown() is called in either
        // case.
        l->show("back_btn", !l->open[9]);
        l->exitShown();
    });
}

}  // namespace l3
