// The white board with its two bottles, and the blue board that opens onto
// the board lock and then onto item 9.
#include "levels/level5/Clips.h"
#include "levels/level5/level5.h"

namespace l5 {

namespace {
void backButton(const rt::DisplayObject* o, bool on) {
    if (level5* l = owner(o)) l->show("back_btn", on);
}
}  // namespace

WhiteBoard::WhiteBoard() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { backButton(this, true); });
    addFrameScript(3, [this] {
        backButton(this, true);
        if (auto* b2 = getChildByName("bottle2").get()) b2->visible = false;
        if (level5* l = owner(this)) l->wireTarget(getChildByName("hitstobj3").get());
    });
    addFrameScript(4, [this] { backButton(this, true); });
}

// A bottle waits for its presses with the back button hidden, so "z11" is left
// only once it is done.
Bottle::Bottle() {
    for (int fr = 1; fr <= 10; ++fr)
        addFrameScript(fr, [this, fr] {
            stop();
            level5* l = owner(this);
            if (!l) return;
            const char* zone = first() ? "phit1" : "phit2";
            if (fr == 1 && first()) return gotoAndStop(2);
            if (fr == 2) {
                if (!first() || !l->a[38]) l->show("back_btn", false);
                if (auto* z = getChildByName(zone).get()) {
                    z->buttonMode = true;
                    z->on(rt::EventType::Press, this, &Bottle::pressed);
                }
            }
            if (fr == totalFrames() && fr > 2) {
                l->show("back_btn", true);
                if (first()) {
                    l->a[38] = true;
                    l->wireTarget(getChildByName("hitstobj2").get());
                } else {
                    l->a[31] = true;
                }
            }
        });
}

void Bottle::pressed() {
    if (currentFrame() >= 2 && currentFrame() < totalFrames()) gotoAndStop(currentFrame() + 1);
}

BlueBoard::BlueBoard() {
    static constexpr const char* zones[] = {"brd_hit", "brd_hit1", "", "brd_hit2", ""};
    for (int fr = 1; fr <= 5; ++fr)
        addFrameScript(fr, [this, fr] {
            stop();
            level5* l = owner(this);
            if (!l) return;
            if (fr == 2) l->a[33] = true;
            if (fr == 5) {
                l->a[34] = true;
                l->wirePickup(getChildByName("thing9").get());
            }
            if (auto* z = *zones[fr - 1] ? getChildByName(zones[fr - 1]).get() : nullptr) {
                z->buttonMode = true;
                z->on(rt::EventType::Tap, this, &BlueBoard::open);
            }
        });
}

void BlueBoard::open(rt::Event& e) {
    e.currentTarget->visible = false;
    gotoAndStop(currentFrame() + 1);
}

}  // namespace l5
