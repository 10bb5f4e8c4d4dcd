// What a selected item does on each target of level 1.
#include "levels/level1/level1.h"

// Tests the item, the target m, the current view and the panel state in one chain where the first
// match wins. A matching rule marks its progress and falls through to the shared tail; with no
// match, the method returns before the tail.
void level1::useRules(int item, int m) {
    const std::string view = currentLabel();
    const bool open = panelOpen();
    auto from = [this](const std::string& path, int frame) {
        if (rt::Clip* c = clipAt(path)) c->gotoAndStop(frame);
    };
    // Slot and flag are numbered apart: item 9 on target 3 moves pencil3 to frame 2 and sets h[5].
    // The flag is set before the four are tested, so the pencils may go in any order and the last
    // one schedules pencilfun and uses up item 17.
    auto pencil = [&](int slot, int flag) {
        h[static_cast<std::size_t>(flag)] = true;
        useUp(item);
        from("pencil" + std::to_string(slot), 2);
        if (h[5] && h[6] && h[7] && h[8]) {
            later(700, [](Room& r) { static_cast<level1&>(r).pencilfun(); });
            useUp(17);
        }
    };
    // Here the flag is the scale number plus 9, so item 21 on target 1 shows scale1 and sets
    // h[10]. Whichever weight completes h[10] to h[13] schedules godoor.
    auto scale = [&](int k, int flag) {
        h[static_cast<std::size_t>(flag)] = true;
        useUp(item);
        if (rt::Clip* s = clipAt("scales.scale" + std::to_string(k))) s->alpha = 1;
        if (h[10] && h[11] && h[12] && h[13]) later(300, [](Room& r) { static_cast<level1&>(r).godoor(); });
    };
    const bool pencils = view == "dzoom3" && t[10] && !open;
    const bool scales = view == "door1" && !open;

    if (item == 6 && m == 10 && open) {
        useUp(6);
        from("panel1_mc.glass", 2);
    } else if (item == 4 && view == "zoom4" && !open) {
        // This rule doesn't test m, so any target in zoom4 accepts item 4.
        h[1] = true;
        useUp(4);
        from("seet", 2);
    } else if (item == 7 && m == 1 && view == "zoom4" && !open) {
        h[2] = true;
        useUp(7);
        from("seet", 3);
    } else if (item == 14 && m == 15 && open) {
        useUp(14);
        from("panel5_mc.paint", 2);
    } else if (item == 9 && m == 3 && pencils) {
        pencil(3, 5);
    } else if (item == 10 && m == 1 && pencils) {
        pencil(1, 6);
    } else if (item == 11 && m == 4 && pencils) {
        pencil(4, 7);
    } else if (item == 12 && m == 2 && pencils) {
        pencil(2, 8);
    } else if (item == 13 && view == "zoom5" && !open) {
        h[3] = true;
        useUp(13);
        from("chat", 2);
    } else if (item == 15 && m == 12 && open) {
        h[4] = true;
        useUp(15);
        from("panel2_mc.paper", 3);
    } else if (item == 18 && m == 14 && open) {
        // Uses one to three leave item 18 unspent; the fourth sets h[9] and uses it up.
        ++bcout;
        if (bcout == 4) {
            h[9] = true;
            useUp(18);
        }
        // The frame step is relative and separate from bcout, which still counts if the clip is
        // absent.
        if (rt::Clip* p = clipAt("panel4_mc.palet")) p->gotoAndStop(p->currentFrame() + 1);
    } else if (item == 19 && m == 4 && scales) {
        scale(4, 13);
    } else if (item == 20 && m == 2 && scales) {
        scale(2, 11);
    } else if (item == 21 && m == 1 && scales) {
        scale(1, 10);
    } else if (item == 22 && m == 3 && scales) {
        scale(3, 12);
    } else {
        return;  // no rule: only the selection goes
    }
    // Reached only after a rule matched.
    fix = true;
    // The used icon goes; the brush's comes back when the palette rests.
    if (engine::Icon* icon = stobj(item)) icon->visible = false;
}
