#include "levels/level5/level5.h"

#include "engine/ShellPort.h"
#include "levels/level5/Clips.h"

namespace l5 {

level5* owner(const rt::DisplayObject* o) {
    for (auto* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (auto* l = dynamic_cast<level5*>(p)) return l;
    return engine::runningLevelAs<level5>();
}

}  // namespace l5

namespace {

const std::map<std::string, std::string> kSubviews = {
    {"zss1", "z4"}, {"zss2", "z16"}, {"zss3", "z7"}, {"zss4", "z8"}, {"zss5", "z15"}};

}  // namespace

level5::level5() {
    cfg.level = 5;
    cfg.icons = 15;
    cfg.glowSlots = 30;
    cfg.startGlowSlots = 30;
    cfg.slotGlow = true;
    cfg.pageCap = 4;
    cfg.checkoutAfterRaise = true;
    cfg.compactOnOpen = false;  // a hidden icon keeps its slot
    cfg.panelParkX = 537.2;
    cfg.panelParkY = 1289.9;
    keepSelection = true;  // only the palette's panel clears it
    bg1array = {"", "z1", "z2", "z3", "z5", "z6", "z13", "z9", "z10", "z11", "z12", "z14", "z18"};
    stateFamily("a", a);
    stateFamily("b", b);
    stateFamily("f", f);
    stateFamily("d", fr);

    panelTable.push_back({.items = {2}, .panel = 1,
                          .onOpen = [](Room& r) { r.dummy = nullptr; },
                          .onClose = [](Room& r, engine::Icon& i) { static_cast<level5&>(r).closer1(i); }});
    panelTable.push_back({.items = {9}, .panel = 2, .onClose = [](Room& r, engine::Icon&) {
                              if (r.th[10]) static_cast<level5&>(r).moveinventory();
                          }});
    panelTable.push_back({.items = {5}, .panel = 3,
                          .onClose = [](Room& r, engine::Icon& i) { static_cast<level5&>(r).closer3(i); }});
    panelTable.push_back({.items = {11}, .panel = 4, .onClose = [](Room& r, engine::Icon&) {
                              if (r.th[12]) static_cast<level5&>(r).moveinventory();
                          }});
    panelTable.push_back({.items = {6}, .panel = 5, .onClose = [](Room& r, engine::Icon& i) {
                              auto& l = static_cast<level5&>(r);
                              if (l.a[5] && !l.th[7]) i.gotoAndStop(2);
                              if (l.th[7]) l.moveinventory();
                          }});
    panelTable.push_back({.items = {7}, .panel = 6, .onClose = [](Room& r, engine::Icon& i) {
                              auto& l = static_cast<level5&>(r);
                              if (l.a[39] && !l.a[6]) i.gotoAndStop(2);
                              if (l.a[6] && !l.th[8]) i.gotoAndStop(3);
                              if (l.th[8]) l.moveinventory();
                          }});
    panelTable.push_back({.items = {15}, .panel = 7});
    panelTable.push_back({.items = {8}, .panel = 8,
                          // The clue shows again at each opening once seen.
                          .onOpen = [](Room& r) {
                              if (static_cast<level5&>(r).a[37])
                                  if (auto* o = r.clipAt("panel8_mc.obj8")) o->gotoAndStop(2);
                          },
                          .onClose = [](Room& r, engine::Icon& i) {
                              if (static_cast<level5&>(r).a[37]) i.gotoAndStop(2);
                          }});

    view("bg1", [this] { bg1(); });
    const std::pair<const char*, const char*> views[] = {
        {"z1", "bg1"}, {"z2", "bg1"}, {"z3", "bg1"}, {"z4", "z3"},   {"z5", "bg1"},  {"z6", "bg1"},
        {"z7", "z6"},  {"z8", "z13"}, {"z9", "bg1"}, {"z10", "bg1"}, {"z11", "bg1"}, {"z12", "bg1"},
        {"z13", "bg1"}, {"z14", "bg1"}, {"z15", "z8"}, {"z16", "z5"}, {"z18", "bg1"}};
    for (const auto& [label, back] : views) {
        std::string l = label;
        closeViewAt(label, back, [this, l] { restore(l); });
    }
}

void level5::startGame() {
    // Only the first showing of the main view does the start's work.
    if (!gamestart) {
        hideOphide();
        startOnce();
        block(Block::Panel, false);
    }
    if (auto* bb = kid("back_btn")) bb->on(rt::EventType::Press, this, &Room::backfun);
}

void level5::wireSub(const std::string& button) {
    if (auto* s = kid(button)) {
        s->buttonMode = true;
        s->on(rt::EventType::Press, this, &level5::subPress);
    }
}

void level5::subPress(rt::Event& e) {
    auto it = kSubviews.find(e.currentTarget->name);
    if (it == kSubviews.end()) return;
    e.currentTarget->visible = false;
    goView(it->second);
}

void level5::bg1() {
    verifyOnce();
    stop();
    currentbg("bg1");
    startGame();
    if (auto* n = kid("next_inv")) n->on(rt::EventType::Press, this, &Room::movenext_inv);
    if (auto* p = kid("prev_inv")) p->on(rt::EventType::Press, this, &Room::moveprev_inv);
    wireHotspots(bg1array);
    auto to = [this](const std::string& path, int frame) {
        if (auto* c = clipAt(path)) c->gotoAndStop(frame);
    };
    for (int n = 1; n <= 4; ++n)
        if (th[static_cast<std::size_t>(n)]) show("thing" + std::to_string(n), false);
    if (a[1]) to("bag_mc", 2);
    if (b[1]) to("white_board", 2);
    if (b[2]) to("white_board", 3);
    if (a[3]) to("draww1.draw_mmc1", 2);
    for (int k = 1; k <= 3; ++k)
        if (b[static_cast<std::size_t>(7 + k)])
            if (auto* e = clipAt("door_mc.e" + std::to_string(k))) e->alpha = 1;
    if (a[7]) exitFromMain();
    if (a[8]) to("tissue_mc", 2);
    papers(clipAt("paper_mc"), true);
    if (a[33]) to("blueboard", 2);
    if (a[32]) to("blueboard", 3);
    if (a[34]) to("blueboard", 4);
    pastes();
    if (a[2]) to("draww1.brwndraw1", 2);
    if (a[36]) to("boxx_mc", 2);
}

// The door open, the view blocked for good, the hand-off begun (once).
void level5::exitFromMain() {
    if (auto* d = clipAt("door_mc")) d->gotoAndStop(2);
    show("back_btn", false);
    block(Block::Lock, true);
    exitShown();
}

// Papers by their flags (red, green, blue in turn), then on the overview the
// swatches from the papers' colours; "z2"'s own papers run colorfun themselves.
void level5::papers(rt::Clip* board, bool far) {
    if (!board) return;
    int colour[5] = {};
    for (int p = 1; p <= 4; ++p) {
        auto* paper = dynamic_cast<rt::Clip*>(board->getChildByName("paper" + std::to_string(p)).get());
        for (int c = 1; c <= 3; ++c) {
            if (!a[static_cast<std::size_t>(6 + 3 * p + c - 1)]) continue;
            colour[p] = c;
            if (!paper) continue;
            board->toFront(paper);
            paper->gotoAndStop(far ? c + 1 : l5::endFrame(c));
        }
    }
    if (!far) return;
    for (int i = 1; i <= 3; ++i) {
        int sf = l5::swatchFrame(colour[i], colour[i + 1]);
        auto* sw = dynamic_cast<rt::Clip*>(board->getChildByName("col" + std::to_string(i)).get());
        if (sf == 0 || !sw) continue;
        board->toFront(sw);
        sw->visible = true;
        sw->gotoAndStop(sf);
    }
}

void level5::pastes() {
    // The highest step peeled decides each paste's frame.
    static constexpr int first[] = {0, 1, 6, 8, 11, 15}, steps[] = {0, 5, 2, 3, 4, 1};
    for (int k = 1; k <= 5; ++k) {
        auto* p = clipAt("pastee" + std::to_string(k));
        if (!p) continue;
        for (int s = 1; s <= steps[k]; ++s)
            if (f[static_cast<std::size_t>(first[k] + s - 1)]) p->gotoAndStop(s + 1);
    }
}

void level5::restore(const std::string& v) {
    auto to = [this](const std::string& path, int frame) {
        if (auto* c = clipAt(path)) c->gotoAndStop(frame);
    };
    auto hideTaken = [this](int n) {
        if (th[static_cast<std::size_t>(n)]) show("thing" + std::to_string(n), false);
    };
    for (const auto& [button, view] : kSubviews)
        if (kid(button)) wireSub(button);
    if (v == "z1") {
        wirePickup(kid("thing1"));
        wirePickup(kid("thing2"));
    } else if (v == "z2") {
        for (int m = 7; m <= 10; ++m) wireTarget(kid("hitstobj" + std::to_string(m)));
        papers(clipAt("paper_mc"), false);
    } else if (v == "z3") {
        if (a[1]) {
            show("zss1", false);
            to("bag_mc", 2);
        }
    } else if (v == "z5" || v == "z16") {
        pastes();
    } else if (v == "z6") {
        if (a[36]) {
            show("zss3", false);
            to("boxx_mc", 2);
        }
    } else if (v == "z8") {
        if (a[2]) {
            show("zss5", false);
            to("brwndraw.brwndraw1", 2);
        }
    } else if (v == "z9") {
        wirePickup(kid("thing3"));
    } else if (v == "z10") {
        wirePickup(kid("thing4"));
    } else if (v == "z11") {
        wireTarget(kid("hitstobj1"));
        if (b[1]) {
            show("hitstobj1", false);
            to("white_board", 3);
        }
        if (a[31]) to("white_board", 4);
    } else if (v == "z12") {
        if (a[33]) to("blueboard", 2);
        if (a[32]) to("blueboard", 4);
        if (a[34]) to("blueboard", 5);
    } else if (v == "z13") {
        if (a[3]) to("draww1.draw_mmc1", 2);
        hideTaken(1);
        hideTaken(2);
        if (a[2]) to("draww1.brwndraw1", 2);
    } else if (v == "z14") {
        for (int k = 1; k <= 3; ++k) {
            const std::string t = "hitstobj" + std::to_string(7 + k);
            wireTarget(kid(t));
            if (!b[static_cast<std::size_t>(7 + k)]) continue;
            show(t, false);
            if (auto* e = clipAt("door_mc.e" + std::to_string(k))) e->alpha = 1;
        }
    } else if (v == "z18") {
        if (a[8]) to("tissue_mc", 2);
    }
}

void level5::moveinventory() {
    // Every row each call: one event's call also does every other removal due.
    const bool keepFix = fix;
    freeOnce(1, a[1], {1, 2, 15});
    freeOnce(3, b[2], {3});
    freeOnce(4, b[1], {4});
    freeOnce(5, th[11], {5});
    freeOnce(6, th[7], {6});
    freeOnce(7, th[8], {7});
    freeOnce(8, a[2], {8});
    freeOnce(9, th[10], {9});
    freeOnce(10, a[35], {10});
    freeOnce(11, th[12], {11});
    freeOnce(12, b[9], {12});
    freeOnce(13, b[8], {13});
    freeOnce(14, b[10], {14});
    fix = keepFix;
}

void level5::openfun1() {
    if (a[35] || !(b[11] && b[12] && b[13] && b[14])) return;
    a[35] = true;
    moveinventory();
    if (auto* o = clipAt("panel3_mc.obj5")) o->gotoAndStop(3);
    interAdFun();
}

void level5::doorfun() {
    if (a[7] || !(b[8] && b[9] && b[10])) return;
    a[7] = true;
    // Already on the main view (back pressed meanwhile): its restore will not
    // run again, so the exit starts here.
    if (currentLabel() == "bg1") exitFromMain();
    else goView("bg1");
    interAdFun();
}

void level5::closer1(engine::Icon& icon) {
    // The palette's icon mirrors its wells: a brush left in one, or a well used.
    static constexpr const char* wells[] = {"red", "green", "blue"};
    for (int w = 0; w < 3; ++w) {
        auto used = static_cast<std::size_t>(22 + w), mark = used + 3, taken = used + 6;
        auto* colour = dynamic_cast<rt::Clip*>(icon.getChildByName(wells[w]).get());
        if (!colour) continue;
        auto brushMark = [colour, w](bool on) {
            colour->gotoAndStop(2);
            if (auto* br = colour->getChildByName("br" + std::to_string(w + 1)).get()) br->visible = on;
        };
        if (a[used] && !a[mark] && !a[taken]) {
            a[mark] = true;
            brushMark(true);
        }
        if (a[taken]) brushMark(false);
    }
}

void level5::closer3(engine::Icon& icon) {
    if (a[40] && !a[41]) icon.gotoAndStop(2);
    for (int j = 1; j <= 4; ++j) {
        auto out = static_cast<std::size_t>(41 + j), mark = static_cast<std::size_t>(45 + j);
        if (!a[out] || a[mark] || a[41]) continue;
        a[mark] = true;
        if (auto* c = dynamic_cast<rt::Clip*>(icon.getChildByName("coin" + std::to_string(j)).get())) c->gotoAndStop(2);
    }
    if (a[41] && !th[11]) icon.gotoAndStop(3);
    if (th[11]) moveinventory();
}

void level5::registerClasses(rt::ClassRegistry& classes) {
    classes.add<level5>("level5");
    l5::registerClips(classes);
}
