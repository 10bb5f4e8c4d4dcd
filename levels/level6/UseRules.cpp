// Level 6's use rules, its checks and the painting rule.
#include "levels/level6/level6.h"

namespace {
void to(rt::Clip* c, int frame) {
    if (c) c->gotoAndStop(frame);
}
}  // namespace

// Each branch matches an item with a target, and a pair that fits none changes nothing. A match
// records itself in use, moves a clip on and calls freeobject; the paints go to paint instead,
// which does not call it.
void level6::useRules(int item, int target) {
    auto hide = [this](const std::string& path) {
        if (rt::Clip* c = clipAt(path)) c->visible = false;
    };
    if (item == 7 && target == 1) {
        use[1] = true;
        to(clipAt("baseImage.light"), 5);
        to(clipAt("baseImage.table1"), 10);
        hide("baseImage.hitstobj1");
        freeobject();
    } else if (item == 11 && target == 2) {
        use[2] = true;
        to(clipAt("panel2.obj2"), 2);
        hide("panel2.hitstobj2");
        freeobject();
    } else if (item == 21 && target == 3) {
        use[3] = true;
        to(clipAt("baseImage.door"), 2);
        hide("baseImage.hitstobj3");
        freeobject();
        interAdFun();
    } else if (item >= 22 && item <= 25 && target == 4) {
        // 25, 24, 23, 22 go into pots 1 to 4.
        const int pot = 26 - item;
        // Item 25 is pot 1 and use[4], item 22 is pot 4 and use[7]; panelCheck reads exactly those
        // four.
        use[static_cast<std::size_t>(3 + pot)] = true;
        to(clipAt("panel4.obj4.p" + std::to_string(pot)), 2);
        freeobject();
        later(300, [](engine::Room& r) { static_cast<level6&>(r).panelCheck(); });
    } else if (item >= 12 && item <= 14 && target >= 8 && target <= 10) {
        // Returns before anything is changed, so a gem is not spent from another view.
        if (currentLabel() != "bg1") return;
        // Any of the three gems fits any slot: item 13 on target 9 puts frame 3 in slot 2. Only
        // the number of filled slots is counted.
        const auto slot = static_cast<std::size_t>(target - 7);
        use[static_cast<std::size_t>(target)] = true;
        pyvar[slot] = item - 10;
        to(clipAt("baseImage.boxx.s" + std::to_string(slot)), item - 10);
        hide("baseImage.hitstobj" + std::to_string(target));
        // Counted before succf, which tests for three.
        ++mcc;
        freeobject();
        succf();
    } else if (target >= 11 && target <= 14) {
        // The pots' second items: 3, 5, 20, 6 into pots 1 to 4.
        static constexpr int second[] = {3, 5, 20, 6};
        const int pot = target - 10;
        // Each of these targets takes one item: target 13 is pot 3 and accepts only item 20.
        if (item != second[pot - 1]) return;
        use[static_cast<std::size_t>(target)] = true;
        to(clipAt("panel4.obj4.p" + std::to_string(pot)), 5);
        freeobject();
    } else if (item >= 26 && item <= 29 && target >= 15 && target <= 18) {
        paint(item, target);
    }
}

void level6::panelCheck() {
    if (!(use[4] && use[5] && use[6] && use[7])) return;
    if (rt::Clip* t = clipAt("panel4.hitstobj4")) t->visible = false;
    interAdFun();
}

void level6::succf() {
    // Both are needed; a third gem placed while open[6] is unset ends here with nothing changed.
    if (mcc != 3 || !open[6]) return;
    freefun6();
    to(clipAt("baseImage.boxx"), 2);
    interAdFun();
}

namespace {
// Per target 15..18: its regions, its right paint and the flag of each paint
// (26, 27, 29, 28 in that order).
struct PaintTarget {
    std::vector<const char*> regions;
    int right;
    int flags[4];
};
const PaintTarget kTargets[] = {
    {{"s1"}, 29, {15, 16, 17, 18}},
    {{"s3"}, 26, {19, 20, 21, 22}},
    {{"s2", "s5"}, 28, {23, 24, 25, 26}},
    {{"s4"}, 27, {27, 28, 29, 30}},
};
// The order 26, 27, 29, 28 ties together the columns of flags and the frames of l6Region, so it
// must change in all of them at once. Paint 29 is column 2 and so frame 2 + 2 * 2 = 6. Whatever is
// not named falls to column 3, which is meant for 28.
int paintColumn(int paintItem) { return paintItem == 26 ? 0 : paintItem == 27 ? 1 : paintItem == 29 ? 2 : 3; }
int paintFrame(int paintItem) { return 2 + 2 * paintColumn(paintItem); }
}  // namespace

void level6::paint(int paintItem, int target) {
    // target must be 15 to 18, as the index is not checked here; useRules lets no other through.
    const PaintTarget& t = kTargets[target - 15];
    // The paint goes on; the other paints still in the bar show again.
    if (engine::Icon* i = stobj(paintItem)) i->visible = false;
    for (int p = 26; p <= 29; ++p)
        if (p != paintItem && holdsSlot(p))
            if (engine::Icon* i = stobj(p)) i->visible = true;
    // On target 16 the right paint is 26, with flag 19. Paint 27 there sets flag 20 and clears 19,
    // so painting over a right region undoes it.
    const int right = t.flags[paintColumn(t.right)];
    use[static_cast<std::size_t>(t.flags[paintColumn(paintItem)])] = true;
    if (paintItem != t.right) use[static_cast<std::size_t>(right)] = false;
    // One use can colour several regions: target 17 sends both s2 and s5 to the paint's frame.
    for (const char* region : t.regions)
        to(clipAt(std::string("baseImage.photo1.") + region), paintFrame(paintItem));
    // Set after the regions' own 300 ms steps, so it sees the paint shown again.
    if (paintItem == t.right) later(300, [](engine::Room& r) { static_cast<level6&>(r).paintingCheck(); });
}

// Runs after each right paint, so it usually returns at once. When the painting is solved, the
// four targets are hidden so that it cannot be painted over.
void level6::paintingCheck() {
    if (!paintingSolved()) return;
    freefun10();
    for (int k = 15; k <= 18; ++k)
        if (rt::Clip* t = clipAt("baseImage.hitstobj" + std::to_string(k))) t->visible = false;
    to(clipAt("baseImage.photo1"), 2);
    interAdFun();
}
