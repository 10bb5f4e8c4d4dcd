// Reveal clips (the board's housing, the wall clock, the compartments), the
// cupboard in its forms and its door.
#include "engine/Room.h"
#include "levels/level3/Clips.h"
#include "levels/level3/level3.h"

namespace l3 {

// Frame 1 is the closed state and frame 2 the open one, where things already taken are hidden and
// the rest wired for pickup. A far copy shows its things but never wires them.
Reveal::Reveal(bool far) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this, far] {
        stop();
        level3* l = lv();
        if (!l) return;
        const auto kids = children();  // a jump below rebuilds them
        for (const auto& k : kids) {
            if (k->name.rfind("thing", 0) != 0) continue;
            // "thing5" gives n = 5 and looks up th[5]; a number outside the array counts as not
            // taken.
            int n = engine::numberAfter(k->name, 5);
            bool taken = n > 0 && n < static_cast<int>(l->th.size()) && l->th[static_cast<std::size_t>(n)];
            if (taken) {
                k->visible = false;
                if (totalFrames() >= 3) return gotoAndStop(3);  // open and empty
            } else if (!far) {
                l->wirePickup(k.get());
            }
        }
    });
    addFrameScript(3, [this] { stop(); });
}

// Both hands follow their flags each time frame 1's script runs, and stay hidden when no level is
// running.
Clockv::Clockv(bool far) : Reveal(far) {
    auto hands = [this] {
        level3* l = lv();
        if (auto* s = getChildByName("small").get()) s->visible = l && l->use[4];
        if (auto* b = getChildByName("big").get()) b->visible = l && l->use[5];
    };
    addFrameScript(1, [this, hands] {
        stop();
        hands();
    });
}

// Only form 'A' wires the target. Once use[6] is set, the door goes straight to frame 6, past the
// animation on frames 2 to 5.
Cup::Cup(char form) {
    addFrameScript(1, [this, form] {
        stop();
        level3* l = lv();
        if (!l) return;
        auto* target = getChildByName("hitstobj6").get();
        if (form == 'A') l->wireTarget(target);
        if (!l->use[6]) return;
        if (form == 'A' && target) target->visible = false;
        if (auto* door = dynamic_cast<rt::Clip*>(getChildByName("cu2").get())) door->gotoAndStop(6);
    });
}

// Frame 2 blocks input for the animation and frame 6 releases it, so the run between them must
// reach 6. Only form 0 wires the thing for pickup.
Cu2::Cu2(int form) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
        if (level3* l = lv()) l->block(engine::Room::Block::Animation, true);
        stepAfter(200);
    });
    for (int f = 3; f <= 5; ++f) addFrameScript(f, [this] { stepAfter(200); });
    addFrameScript(6, [this, form] {
        stop();
        level3* l = lv();
        if (!l) return;
        l->releasePanelStop();
        auto* thing = getChildByName("thing5").get();
        if (form == 0) l->wirePickup(thing);
        if (!l->th[5]) return;
        if (thing) thing->visible = false;
        // Form 2 stays on frame 6 with the thing hidden; the other forms go on to frame 7.
        if (form != 2) gotoAndStop(7);
    });
    addFrameScript(7, [this] {
        stop();
        if (auto* thing = getChildByName("thing5").get()) thing->visible = false;
    });
}

}  // namespace l3
