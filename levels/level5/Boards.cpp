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
    addFrameScript(1, [this] {
        stop();
        // Built: after item 4 the first bottle is done (the view cannot be left
        // meanwhile), and after the second the clue shows.
        level5* l = owner(this);
        if (l && l->flag("boardClueShown")) gotoAndStop(4);
        else if (l && l->flag("item4Placed")) gotoAndStop(3);
    });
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
                if (!first() || !l->flag("firstBottleDone")) l->show("back_btn", false);
                if (auto* z = getChildByName(zone).get()) {
                    z->buttonMode = true;
                    z->on(rt::EventType::Press, this, &Bottle::pressed);
                }
            }
            if (fr == totalFrames() && fr > 2) {
                l->show("back_btn", true);
                if (first()) {
                    l->flag("firstBottleDone") = true;
                    l->wireTarget(getChildByName("hitstobj2").get());
                } else {
                    l->flag("boardClueShown") = true;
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
        onFrame(fr, [this, fr] {
            level5* l = owner(this);
            if (!l) return;
            if (fr == 2) l->flag("blueBoardOpened") = true;
            if (fr == 5) l->flag("blueBoardFullyOpen") = true;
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
