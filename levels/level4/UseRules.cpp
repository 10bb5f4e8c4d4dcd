// Level 4's close-up panels, what a selected item does on each target, and the
// one-time removals the locks call.
#include "levels/level4/level4.h"

namespace {
// The cast is unchecked: the room passed in has to be a level4.
level4& as4(engine::Room& r) { return static_cast<level4&>(r); }
}  // namespace

void level4::panels() {
    // The icon mirrors its panel's furthest state; the last row that holds decides.
    auto frames = [](std::function<std::vector<std::pair<bool, int>>(level4&)> rows) {
        // rows is evaluated on each close, so it reads the flags of that moment. Rows that hold
        // are applied in turn: with use[3] and ph[8] set but not use[4], the icon of panel 3 goes
        // to 2, then 3. If no row holds, the icon keeps its frame.
        return [rows = std::move(rows)](engine::Room& r, engine::Icon& icon) {
            for (const auto& [when, frame] : rows(as4(r)))
                if (when) icon.gotoAndStop(frame);
        };
    };
    // Gives true while th[n] is unset: for panel 1, keep holds until th[11] is set.
    auto took = [](int n) { return [n](engine::Room& r) { return !r.th[static_cast<std::size_t>(n)]; }; };
    panelTable.push_back({.items = {4},
                          .panel = 1,
                          .onClose = frames([](level4& l) { return std::vector<std::pair<bool, int>>{{l.ph[1], 2}}; }),
                          .keep = took(11),
                          .dropped = &a[11]});
    panelTable.push_back({.items = {11},
                          .panel = 2,
                          .onClose = frames([](level4& l) {
                              return std::vector<std::pair<bool, int>>{{l.use[1], 2}, {l.ph[2], 4}, {l.ph[3], 5}, {l.ph[4], 6},
                                                                       {l.ph[5], 7},  {l.ph[6], 8}, {l.ph[7], 9}};
                          }),
                          .keep = took(12),
                          .dropped = &a[12]});
    panelTable.push_back({.items = {2},
                          .panel = 3,
                          .onClose = frames([](level4& l) {
                              return std::vector<std::pair<bool, int>>{{l.use[3], 2}, {l.ph[8], 3}, {l.use[4], 9}};
                          }),
                          .keep = took(13),
                          .dropped = &a[13]});
    panelTable.push_back({.items = {9},
                          .panel = 4,
                          .onClose = frames([](level4& l) { return std::vector<std::pair<bool, int>>{{l.ph[10], 9}}; })});
    panelTable.push_back({.items = {6}, .panel = 5});
    panelTable.push_back({.items = {17}, .panel = 6});
}

void level4::useRules(int item, int m) {
    auto jump = [this](const std::string& path, int frame) {
        if (auto* c = clipAt(path)) c->gotoAndStop(frame);
    };
    // The common part of a use; without a match, fix stays as it was. The blocker is for clips
    // that drop stop_mc themselves: bottbrush gets it for frame 4, as its frame 9 drops it, but
    // not for frame 2, which waits for a press inside the panel.
    auto rule = [&](bool& flag, bool blocker, const std::string& path, int frame, bool advert) {
        fix = true;
        flag = true;
        if (blocker) show("stop_mc", true);
        jump(path, frame);
        if (advert) interAdFun();
        removeItem(item);
    };
    if (item == 5 && m == 1) {
        rule(use[1], false, "panel2_mc.whitepaper", 2, false);
    } else if (item == 12 && m == 2) {
        rule(use[2], true, "candles", 2, false);
    } else if (item == 1 && m == 3) {
        rule(use[3], false, "panel3_mc.bottbrush", 2, false);
    } else if (item == 3 && m == 4) {
        rule(use[4], true, "panel3_mc.bottbrush", 4, false);
    } else if (item == 7 && m == 5) {
        rule(use[5], true, "flowerpot", 2, true);
    } else if (item == 8 && m == 6) {
        show("hitstobj6", false);
        rule(use[6], true, "gramophone", 2, false);
    } else if (item == 10 && m == 7 && ph[14]) {
        // Reached only with ph[14] set; before that, item 10 changes nothing here and isn't
        // removed.
        rule(use[7], true, "escapeway", 2, true);
    } else if (item >= 13 && item <= 16 && m == 8) {
        // Items 13 to 16 share target 8, but each has its own hole: item 13 gives k = 1, use[8]
        // and hole1; item 16 gives k = 4, use[11] and hole4.
        const int k = item - 12;
        rule(use[static_cast<std::size_t>(7 + k)], false, "brushhit1.brushhit.hole" + std::to_string(k), 2, false);
    }
}
