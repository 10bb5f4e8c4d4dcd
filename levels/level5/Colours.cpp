// The colour puzzle: a brush dipped in the palette's wells paints four papers;
// each pair of neighbours shows its mix on a swatch between them.
#include <algorithm>

#include "engine/Bar.h"
#include "levels/level5/Clips.h"
#include "levels/level5/level5.h"

namespace l5 {

int swatchFrame(int c1, int c2) {
    if (c1 < 1 || c1 > 3 || c2 < 1 || c2 > 3) return 0;
    // Rows red, green, blue; either order.
    static constexpr int table[3][3] = {{5, 4, 3}, {4, 6, 2}, {3, 2, 7}};
    return table[c1 - 1][c2 - 1];
}

int paperColour(int frame) {
    switch (frame) {
        case 4: return 1;
        case 7: return 2;
        case 10: return 3;
        default: return 0;
    }
}

const char* colourName(int c) { return c == 1 ? "Red" : c == 2 ? "Green" : c == 3 ? "Blue" : ""; }

std::string paperFlag(int p, int c) { return "paper" + std::to_string(p) + colourName(c); }

namespace {

// The colour paper p has by its flags, 0 for none.
int flagColour(level5& l, int p) {
    int colour = 0;
    for (int c = 1; c <= 3; ++c)
        if (l.flag(paperFlag(p, c))) colour = c;
    return colour;
}

// Each swatch of a board from the colours of its two papers.
void swatches(rt::Container& board, const int (&colour)[5]) {
    for (int i = 1; i <= 3; ++i) {
        int sf = swatchFrame(colour[i], colour[i + 1]);
        auto* sw = dynamic_cast<rt::Clip*>(board.getChildByName("col" + std::to_string(i)).get());
        if (sf == 0 || !sw) continue;
        board.toFront(sw);
        sw->visible = true;
        sw->gotoAndStop(sf);
    }
}

}  // namespace

// ---- Wells ----
Well::Well() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
        if (level5* l = owner(this)) l->flag(name + "BrushTaken") = false;
        stepAfter(200);
    });
    addFrameScript(3, [this] { stepAfter(200); });
    addFrameScript(4, [this] {
        stop();
        if (level5* l = owner(this)) {
            l->flag(name + "WellUsed") = true;
            l->flag(name + "BrushTaken") = false;
        }
        if (auto* b = getChildByName("brush" + std::to_string(colour())).get()) {
            b->visible = true;
            b->buttonMode = true;
            b->on(rt::EventType::Press, this, &Well::takeBrush);
        }
    });
}

int Well::colour() const { return name == "red" ? 1 : name == "green" ? 2 : name == "blue" ? 3 : 0; }

void Well::takeBrush() {
    level5* l = owner(this);
    int c = colour();
    if (!l || c == 0) return;
    l->flag(name + "WellMarked") = false;
    l->flag(name + "BrushTaken") = true;
    if (auto* b = getChildByName("brush" + std::to_string(c)).get()) b->visible = false;
    l->brushBack(c + 1);
}

// ---- Papers ----
Paper::Paper() {
    addFrameScript(1, [this] {
        stop();
        // Built: the colour its flags give, ended again (no second brush).
        level5* l = owner(this);
        const int c = l ? flagColour(*l, number()) : 0;
        if (c == 0) return;
        if (auto* board = parent()) board->toFront(this);
        gotoAndStop(endFrame(c));
    });
    for (int c = 1; c <= 3; ++c) {
        addFrameScript(paintFrame(c), [this, c] {
            stop();
            level5* l = owner(this);
            if (!l) return;
            if (auto* brush = l->stobj(1)) brush->gotoAndStop(1);
            // The paint ends even when its view was left: the flags and the brush
            // stand; only a paper still on "z2" shows its end frame.
            std::weak_ptr<rt::DisplayObject> self = weak_from_this();
            int p = number();
            l->later(200, [self, p, c](engine::Room& r) {
                auto me = std::dynamic_pointer_cast<Paper>(self.lock());
                if (me && me->onStage() && r.currentLabel() == "z2") me->gotoAndStop(endFrame(c));
                else static_cast<level5&>(r).paintDone(p, c);
            });
        });
        addFrameScript(endFrame(c), [this, c] { ended(c); });
    }
}

int Paper::number() const { return engine::numberAfter(name, 5); }

void Paper::paint(int colour) {
    painting_ = true;
    gotoAndStop(paintFrame(colour));
}

void Paper::ended(int colour) {
    stop();
    level5* l = owner(this);
    if (!l) return;
    if (painting_) {
        painting_ = false;
        l->paintDone(number(), colour);
    } else {
        // Shown again from its flags: the flags again, no second brush.
        for (int k = 1; k <= 3; ++k) l->flag(paperFlag(number(), k)) = k == colour;
    }
    l->colorfun();
}

// ---- The overview's copy of the board: papers and swatches from the flags ----
PaperCopy::PaperCopy() {
    mouseEnabled = false;
    mouseChildren = false;
    addFrameScript(1, [this] {
        stop();
        followFlags();
    });
}

void PaperCopy::followFlags() {
    level5* l = owner(this);
    if (!l) return;
    int colour[5] = {};
    for (int p = 1; p <= 4; ++p) {
        colour[p] = flagColour(*l, p);
        auto* paper = dynamic_cast<rt::Clip*>(getChildByName("paper" + std::to_string(p)).get());
        if (colour[p] == 0 || !paper) continue;
        toFront(paper);
        paper->gotoAndStop(colour[p] + 1);
    }
    swatches(*this, colour);
}

}  // namespace l5

void level5::paint(int target) {
    engine::Icon* brush = stobj(1);
    auto* board = clipAt("paper_mc");
    auto* paper = board ? dynamic_cast<l5::Paper*>(board->getChildByName("paper" + std::to_string(target - 6)).get())
                        : nullptr;
    if (!paper || !brush) return;
    const int colour = brush->currentFrame() - 1;
    brush->visible = false;
    board->toFront(paper);
    paper->paint(colour);
    moveinventory();
    colorfun();
}

void level5::paintDone(int p, int c) {
    if (p < 1 || p > 4) return;
    for (int k = 1; k <= 3; ++k) flag(l5::paperFlag(p, k)) = k == c;
    if (!flag("bagOpen")) brushBack(1);
}

void level5::brushBack(int frame) {
    engine::Icon* brush = stobj(1);
    // Used up meanwhile: no ghost in an empty slot.
    if (!brush || !holdsSlot(1)) return;
    brush->gotoAndStop(frame);
    brush->alpha = 1;
    brush->visible = true;
}

void level5::colorfun() {
    // Only the board of "z2": the overview's copy follows the flags alone.
    if (currentLabel() != "z2") return;
    rt::Clip* board = clipAt("paper_mc");
    if (!board) return;
    int colour[5] = {};
    for (int p = 1; p <= 4; ++p)
        if (auto* paper = dynamic_cast<rt::Clip*>(board->getChildByName("paper" + std::to_string(p)).get()))
            colour[p] = l5::paperColour(paper->currentFrame());
    l5::swatches(*board, colour);
    if (colour[1] == 1 && colour[2] == 2 && colour[3] == 3 && colour[4] == 1) {
        flag("coloursRight") = true;
        interAdFun();
    }
}
