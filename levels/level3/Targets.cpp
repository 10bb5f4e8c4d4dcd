// The animated targets an item is used on, and the tray grfram.
#include "engine/Room.h"
#include "levels/level3/Clips.h"
#include "levels/level3/level3.h"

namespace l3 {

using Block = engine::Room::Block;

// The target waits on frame 1, plays frames 2 to last - 1 at ms apiece and rests on last. With
// last 7 and ms 200, as Paint1 and Place1 pass, five frames (2 to 6) take about a second.
Target::Target(std::string target, int last, double ms) {
    addFrameScript(1, [this, target, last] {
        stop();
        level3* l = lv();
        if (!l) return;
        // Noted on frame 1, since Place1::opened jumps from this label later.
        home_ = l->currentLabel();
        l->wireTarget(getChildByName(target).get());
        // A use made earlier skips the animation; done() is answered by the subclass.
        if (done()) gotoAndStop(last);
    });
    for (int f = 2; f < last; ++f)
        addFrameScript(f, [this, f, ms] {
            if (f == 2)
                if (level3* l = lv()) l->block(Block::Animation, true);
            stepAfter(ms);
        });
    addFrameScript(last, [this] {
        stop();
        if (level3* l = lv()) l->releasePanelStop();
        opened();
    });
}

Paint1::Paint1() : Target("hitstobj1", 7, 200) {}
bool Paint1::done() const {
    level3* l = lv();
    return l && l->use[1];
}
void Paint1::opened() {
    // The way to the board opens at the end of the animation, without leaving the view.
    if (level3* l = lv(); l && l->use[1] && !l->open[4]) l->show("zss2", true);
}

Place1::Place1(bool leads) : Target("hitstobj2", 7, 200), leads_(leads) {}
bool Place1::done() const {
    level3* l = lv();
    return l && l->use[2];
}
// With leads_ false the clip ends on its last frame and no jump follows. home_ is copied into the
// delayed call, so that call doesn't reach back into this clip.
void Place1::opened() {
    if (!leads_) return;
    level3* l = lv();
    if (!l) return;
    // On to what lies behind it, from its own view only.
    l->later(0, [home = home_](engine::Room& r) { r.jumpFrom(home, "zoom54"); });
}

// Item 5 is used here twice: target 7 plays frames 2 to 4 and rests on 5, then target 8 plays 6 to
// 8 and rests on 9, which jumps to zoom21.
Place3::Place3() {
    addFrameScript(1, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        home_ = l->currentLabel();
        l->wireTarget(getChildByName("hitstobj7").get());
        // After the first use the clip opens at 5, ready for the second.
        if (l->use[7]) gotoAndStop(5);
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
        // The stop is released inside the delayed call, just before the jump, so it holds through
        // the last 200 ms.
        if (level3* l = lv())
            l->later(200, [home = home_](engine::Room& r) {
                r.releasePanelStop();
                r.jumpFrom(home, "zoom21");
            });
    });
}

Grfram::Grfram() {
    addFrameScript(1, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        // use[8] is tested first: with both flags set, frame 3 has to win over frame 2.
        if (l->use[8]) gotoAndStop(3);
        else if (l->use[7]) gotoAndStop(2);
    });
    addFrameScript(2, [this] { stop(); });
    addFrameScript(3, [this] {
        stop();
        level3* l = lv();
        if (!l) return;
        auto* thing = getChildByName("thing11").get();
        if (!propBool("copy", false)) l->wirePickup(thing);
        else if (thing && l->th[11]) thing->visible = false;
    });
}

}  // namespace l3
