#include "levels/level2/level2.h"

#include "engine/ShellPort.h"
#include "levels/level2/Clips.h"

namespace l2 {
level2* lv() { return engine::runningLevelAs<level2>(); }
}  // namespace l2

level2::level2() {
    cfg.level = 2;
    cfg.icons = 20;
    cfg.countedItem = 20;
    cfg.countedPieces = 4;
    bg1array = {"",       "zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom5",  "zoom9", "zoom10",
                "zoom12", "zoom14", "zoom15", "zoom16", "zoom17", "zoom21", "zoom50"};
    subviews = {{"zss1", "zoom6"},  {"zss2", "zoom7"},  {"zss3", "zoom8"},
                {"zss31", "zoom8"}, {"zss4", "zoom13"}, {"zss41", "zoom51"}};
    stateFamily("use", use);
    stateFamily("open", open);
    stateFamily("lll", lll);
    stateFamily("pv", pv);
    // Ten close-up panels; the book closes on its turned page once the page is in,
    // and the boxes 6-8 leave the bar, once, when their piece is taken.
    for (auto [item, k] : {std::pair{1, 1}, {3, 3}, {4, 4}, {5, 5}, {9, 9}, {12, 10}})
        panelTable.push_back({.items = {item}, .panel = k});
    panelTable.push_back({.items = {2}, .panel = 2, .onClose = [](engine::Room& r, engine::Icon&) {
                              auto& l = static_cast<level2&>(r);
                              if (l.use[5])
                                  if (auto* book = l.clipAt("panel2_mc.book")) book->gotoAndStop(4);
                          }});
    for (int k = 6; k <= 8; ++k)
        panelTable.push_back({.items = {k},
                              .panel = k,
                              .keep = [k](engine::Room& r) { return !r.th[static_cast<std::size_t>(k + 11)]; },
                              .dropped = &fr[static_cast<std::size_t>(k - 5)]});

    view("bg1", [this] { bg1(); });
    // Each close view with its back target and what it wires of its own.
    closeViewAt("zoom1", "bg1", [this] { piece(20); });
    closeViewAt("zoom2", "bg1", [this] { piece(21); });
    closeViewAt("zoom3", "bg1", [this] { piece(22); });
    closeViewAt("zoom4", "bg1", [this] { piece(23); });
    closeViewAt("zoom5", "bg1", [this] { zoom5(); });
    closeViewAt("zoom6", "zoom5");
    closeViewAt("zoom7", "zoom5");
    closeViewAt("zoom8", "zoom9");
    closeViewAt("zoom9", "bg1", [this] { zoom9(); });
    closeViewAt("zoom10", "bg1", [this] { zoom10(); });
    closeViewAt("zoom12", "bg1", [this] { zoom12(); });
    closeViewAt("zoom13", "zoom12");
    closeViewAt("zoom14", "bg1", [this] { cloth(); });
    closeViewAt("zoom16", "bg1", [this] { cloth(); });
    for (const char* v : {"zoom15", "zoom17", "zoom21", "zoom50"}) closeViewAt(v, "bg1");
    closeViewAt("zoom51", "zoom50");
}

void level2::bg1() {
    mainView("bg1");
    // The compartments' small copies follow their flags themselves; the
    // pictures of the things taken go.
    if (th[13]) show("thing13", false);
    static constexpr int pieces[] = {21, 22, 20, 23};
    for (int n : pieces)
        if (g[static_cast<std::size_t>(n)]) show("thing" + std::to_string(n), false);
    static constexpr int things[] = {9, 10, 1, 3, 4, 5, 14};
    for (int n : things)
        if (th[static_cast<std::size_t>(n)]) show("thing" + std::to_string(n), false);
}

void level2::piece(int n) { wirePiece(kid("thing" + std::to_string(n))); }

// A solved lock's button goes; its compartment opens itself.
void level2::zoom5() {
    if (open[1]) show("zss1", false);
    if (open[2]) show("zss2", false);
    for (int n : {10, 9, 1, 3, 4, 5}) wirePickup(kid("thing" + std::to_string(n)));
}

void level2::zoom9() {
    if (open[3]) show("zss3", false);
}

// The chest: its top drawer's lock leads to the lock's view while shut.
void level2::zoom10() {
    if (open[3]) show("zss31", false);
}

void level2::zoom12() {
    if (open[4]) show("zss4", false);
}

// The cloth, on its hook and on the rail beside the board.
void level2::cloth() { wirePickup(kid("thing14")); }

void level2::backAward() {
    if (use[2] && !th[12]) {
        th[12] = true;
        addstorage(stobj(12), 12);
        move_inv();
    }
}

void level2::freefun1() { freeOnce(10, open[2], {9}); }
void level2::freefun2() { freeOnce(11, open[3], {1}); }
void level2::freefun3() { freeOnce(14, open[4], {2}); }
void level2::freefun5() { freeOnce(8, open[11], {10, 3, 4, 5, 12}); }

void level2::registerClasses(rt::ClassRegistry& classes) {
    classes.add<level2>("level2");
    l2::registerClips(classes);
}
