// What a selected item does on each target of level 2.
#include "levels/level2/level2.h"
#include "runtime/TextField.h"

namespace {
// Null when the icon is null or its "obj" child is absent or no clip, so callers test only the
// result.
rt::Clip* inner(engine::Icon* icon, int n) {
    return icon ? dynamic_cast<rt::Clip*>(icon->getChildByName("obj" + std::to_string(n)).get()) : nullptr;
}
}  // namespace

// At most one branch runs, chosen by item and target number m; a use that fits none changes
// nothing. The helpers skip a path with no clip, so flags and the bar still change when a picture
// is absent.
void level2::useRules(int item, int m) {
    auto hide = [this](const std::string& path) {
        if (auto* c = clipAt(path)) c->visible = false;
    };
    auto jump = [this](const std::string& path, int frame) {
        if (auto* c = clipAt(path)) c->gotoAndStop(frame);
    };
    auto step = [this](const std::string& path) {
        if (auto* c = clipAt(path)) c->gotoAndStop(c->currentFrame() + 1);
    };
    // Stays 0 when the inner clip is not found, so neither the clean test (== 1) nor the coloured
    // one (> 1) passes.
    int colour = 0;  // item 10: 1 clean, 2 A, 3 B, 4 C
    if (auto* o = inner(stobj(10), 10)) colour = o->currentFrame();

    if (item == 14 && m == 1) {
        removeItem(14);
        use[1] = true;
        jump("paintboard", 2);
    } else if (item == 13 && m == 2) {
        removeItem(13);
        use[2] = true;
        jump("framee1", 2);
    } else if (item == 15 && m == 3) {
        show("back_btn", false);
        removeItem(15);
        use[3] = true;
        jump("fdoor", 3);
        interAdFun();
    } else if (item == 20 && m == 4 && gvarr) {
        hide("panel1_mc.hitstobj4");
        --gcout;
        if (auto* icon = stobj(20))
            if (auto* t = dynamic_cast<rt::TextField*>(icon->getChildByName("txt2").get())) t->text = std::to_string(gcout);
        step("panel1_mc.shar");
        if (gcout == 0) {
            hide("panel1_mc.hitstobj4");
            removeItem(20);
        }
    } else if (item == 11 && m == 5) {
        // so4's gate in SwitchBoard.cpp reads this flag.
        use[5] = true;
        jump("panel2_mc.book", 3);
        removeItem(11);
    } else if ((item == 17 || item == 18 || item == 19) && m == 6) {
        show("stop_mc", true);
        // A step from the current frame, not a fixed one, so items 17, 18 and 19 may come in any
        // order.
        step("panel9_mc.paintt1");
        removeItem(item);
    } else if (item == 16 && m >= 7 && m <= 9) {
        // Target 7 gives panel 3, 8 gives 4 and 9 gives 5. The item is only hidden after a use,
        // and removed once all three flags are set.
        int k = m - 4;  // panels 3, 4, 5
        use[static_cast<std::size_t>(m)] = true;
        jump("panel" + std::to_string(k) + "_mc.paintt", 2);
        hide("panel" + std::to_string(k) + "_mc.hitstobj" + std::to_string(m));
        if (auto* icon = stobj(16)) icon->visible = false;
        if (use[7] && use[8] && use[9]) removeItem(16);
    } else if (item == 10 && m >= 10 && m <= 12 && colour == 1) {
        jump("panel" + std::to_string(m - 7) + "_mc.paintt", 6);
        if (auto* icon = stobj(10)) icon->visible = false;
    } else if (item == 10 && m == 13 && colour > 1) {
        pour(13, 1, 12, 8, 4);
    } else if (item == 10 && m == 14 && colour > 1) {
        pour(14, 2, 8, 12, 4);
    } else if (item == 10 && m == 15 && colour > 1) {
        pour(15, 3, 12, 4, 8);
    }
}

// Coloured item 10 into a bottle: the fill start by colour A, B, C.
void level2::pour(int, int bottle, int a, int b, int c) {
    // Each bottle owns six entries, counted from 1: bottle 2 clears pv[7] to pv[12].
    for (int i = 1; i <= 6; ++i) pv[static_cast<std::size_t>((bottle - 1) * 6 + i)] = false;
    auto* icon = stobj(10);
    auto* obj10 = inner(icon, 10);
    rt::Clip* bot = clipAt("bott.bot" + std::to_string(bottle));
    const int starts[] = {a, b, c};
    for (int colour = 2; colour <= 4; ++colour) {
        // At most one pass gets beyond this: the clip goes back to frame 1, which no later colour
        // matches. With colour 3 and bottle 2, starts[1] sends the bottle to frame 12.
        if (!obj10 || obj10->currentFrame() != colour) continue;
        if (bot) bot->gotoAndStop(starts[colour - 2]);
        obj10->gotoAndStop(1);
        icon->visible = false;
    }
}
