// What a selected item does on each target of level 5. Targets 8-10 are the
// papers 2-4 on "z2" and the emblem slots on "z14": the view tells them apart.
#include "levels/level5/Clips.h"
#include "levels/level5/level5.h"

// At most one branch runs per use, and a pair that fits none changes nothing. The b entries make a
// rule work once; the brush rules have none, since the brush is used again and again.
void level5::useRules(int item, int m) {
    const std::string v = currentLabel();
    auto to = [this](const std::string& path, int frame) {
        if (auto* c = clipAt(path)) c->gotoAndStop(frame);
    };
    auto hide = [this](const std::string& path) {
        if (auto* c = clipAt(path)) c->visible = false;
    };
    engine::Icon* brush = stobj(1);
    // Without an icon the 0 fails both brush tests, so those branches can use brush unchecked.
    const int brushFrame = brush ? brush->currentFrame() : 0;

    if (m == 1 && item == 4 && !b[1] && v == "z11") {
        b[1] = true;
        show("hitstobj1", false);
        to("white_board", 2);
        moveinventory();
    } else if ((m == 2 || m == 3) && item == 3 && !b[2] && b[1] && v == "z11") {
        b[2] = true;
        if (m == 2) {
            // Target 2 sits on the first bottle, with the board still on frame 2; target 3 means
            // the board is already on frame 3.
            hide("white_board.bottle1.hitstobj2");
            to("white_board", 3);
        }
        hide("white_board.hitstobj3");
        if (auto* b2 = clipAt("white_board.bottle2")) {
            // Must follow the move to frame 3, whose script hides bottle2.
            b2->visible = true;
            b2->gotoAndStop(2);
        }
        moveinventory();
    } else if (m >= 4 && m <= 6 && item == 1 && brushFrame == 1) {
        static constexpr const char* wells[] = {"red", "green", "blue"};
        brush->visible = false;
        // Targets 4, 5, 6 pick red, green, blue. The well's frames then run until its own brush
        // can be taken.
        to(std::string("panel1_mc.plate.") + wells[m - 4], 2);
        moveinventory();
    } else if (m >= 7 && m <= 10 && item == 1 && v == "z2" && brushFrame >= 2 && brushFrame <= 4) {
        auto* board = clipAt("paper_mc");
        auto* paper = board ? dynamic_cast<l5::Paper*>(board->getChildByName("paper" + std::to_string(m - 6)).get())
                            : nullptr;
        // Leaves before the brush is hidden, so a failed lookup does not lose it from view.
        if (!paper) return;
        brush->visible = false;
        board->toFront(paper);
        // Target 8 with the brush on frame 3 paints paper2 in colour 2, green.
        paper->paint(brushFrame - 1);
        moveinventory();
        colorfun();
    } else if (m == 8 && item == 13 && !b[8] && v == "z14") {
        emblem(8, "e1");
    } else if (m == 9 && item == 12 && !b[9] && v == "z14") {
        emblem(9, "e2");
    } else if (m == 10 && item == 14 && !b[10] && v == "z14") {
        emblem(10, "e3");
    } else if (m >= 11 && m <= 14 && item == 10 && !b[static_cast<std::size_t>(m)]) {
        b[static_cast<std::size_t>(m)] = true;
        // Hidden but not moved out of the inventory, as four screws need it; Screw's frame 5
        // brings it back.
        if (auto* sd = stobj(10)) sd->visible = false;
        hide("panel3_mc.obj5.hitstobj" + std::to_string(m));
        // Target 11 turns scr1 and target 14 scr4.
        to("panel3_mc.obj5.scr" + std::to_string(m - 10), 2);
    }
}

void level5::emblem(int target, const char* e) {
    b[static_cast<std::size_t>(target)] = true;
    show("hitstobj" + std::to_string(target), false);
    if (auto* c = clipAt(std::string("door_mc.") + e)) c->alpha = 1;
    moveinventory();
    // Uses the room handed to the callback instead of capturing this; the cast holds because a
    // level5 queued it.
    later(200, [](Room& r) { static_cast<level5&>(r).doorfun(); });
}
