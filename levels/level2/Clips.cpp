// Level 2's clips with behaviour of their own: the ten close-up panels'
// contents, the bottle rack and the door out. Compartments and every small
// copy that only follow their flags are the engine's FlagFrames, by props in
// the content.
#include "levels/level2/Clips.h"

#include "engine/Room.h"
#include "levels/level2/level2.h"
#include "runtime/Runtime.h"

namespace l2 {

namespace {

rt::Clip* iconInner(int item) {
    level2* l = lv();
    engine::Icon* icon = l ? l->stobj(item) : nullptr;
    return icon ? dynamic_cast<rt::Clip*>(icon->getChildByName("obj" + std::to_string(item)).get()) : nullptr;
}

void mirror(int item, int frame) {
    if (auto* c = iconInner(item)) c->gotoAndStop(frame);
}

// The panel number of the panel clip holding `c` ("panel3_mc" gives 3).
int panelOf(const rt::DisplayObject& c) {
    auto* p = c.parent();
    return p ? engine::numberAfter(p->name, 5) : 0;
}

}  // namespace

TargetPanel::TargetPanel() {
    addFrameScript(1, [this] {
        stop();
        level2* l = lv();
        if (!l) return;
        for (const auto& k : children())
            if (k->name.rfind("hitstobj", 0) == 0) l->wireTarget(k.get());
    });
}

// ---- shar ----
Shar::Shar() {
    for (int f = 1; f <= 21; ++f) addFrameScript(f, [this, f] { shown(f); });
}

void Shar::shown(int f) {
    if (f == 1) stop();
    if (f >= 2) mirror(1, f);
    if (f == 2 || f == 7 || f == 12 || f == 17) {
        const char* button = f == 2 ? "zs7" : f == 7 ? "zs72" : f == 12 ? "zs73" : "zs74";
        if (auto* b = getChildByName(button).get()) {
            b->buttonMode = true;
            b->on(rt::EventType::Tap, this, &Shar::advance);
        }
    }
    level2* l = lv();
    if (!l) return;
    if (f == 6 || f == 11 || f == 16) {
        l->show("stop_mc", false);
        if (auto* t = l->clipAt("panel1_mc.hitstobj4")) t->visible = true;
    } else if (f == 21) {
        l->show("stop_mc", false);
        l->flag("orbDone") = true;
    }
}

void Shar::advance() { gotoAndStop(currentFrame() + 1); }

// ---- book ----
Book::Book() {
    addFrameScript(1, [this] {
        stop();
        if (auto* b = getChildByName("zs4").get()) b->on(rt::EventType::Tap, this, &Book::openBook);
    });
    addFrameScript(2, [this] {
        mirror(2, 2);
        if (level2* l = lv()) l->wireTarget(getChildByName("hitstobj5").get());
    });
    addFrameScript(3, [this] { rt::setTimeout(300, this, &Book::settle); });
    addFrameScript(4, [this] {
        mirror(2, 4);
        if (auto* b = getChildByName("zs41").get()) b->on(rt::EventType::Tap, this, &Book::turnPage);
    });
}

void Book::openBook() { gotoAndStop(2); }
void Book::turnPage() { gotoAndStop(5); }
void Book::settle() { gotoAndStop(4); }

// ---- paintt ----
Paintt::Paintt() {
    for (int f = 1; f <= 9; ++f) addFrameScript(f, [this, f] { shown(f); });
}

int Paintt::panel() const { return panelOf(*this); }

void Paintt::shown(int f) {
    int k = panel();  // 3, 4, 5
    if (f == 1) stop();
    if ((f >= 2 && f <= 4) || (f >= 6 && f <= 8)) stepAfter(300);
    level2* l = lv();
    if (!l) return;
    if (f == 5) {
        mirror(k, 5);
        if (auto* icon = l->stobj(16))
            icon->visible = !(l->flag("paintAReady") && l->flag("paintBReady") && l->flag("paintCReady")) && l->holdsSlot(16);
        l->wireTarget(getChildByName("hitstobj" + std::to_string(k + 7)).get());
    } else if (f == 9) {
        mirror(k, 9);
        if (auto* z = getChildByName("zt" + std::to_string(k - 2)).get()) {
            z->buttonMode = true;
            z->on(rt::EventType::Tap, this, &Paintt::takeColour);
        }
    }
}

void Paintt::takeColour() {
    int k = panel();
    if (level2* l = lv())
        if (auto* icon = l->stobj(10)) icon->visible = true;
    mirror(10, k - 1);  // panels 3, 4, 5 give colours A, B, C (frames 2, 3, 4)
    mirror(k, 5);
    gotoAndStop(5);
}

// ---- paintt1 ----
Paintt1::Paintt1() {
    addFrameScript(1, [this] {
        stop();
        showPieces(*this);
    });
    for (int f : {2, 3, 4, 6, 7, 8, 10, 11, 12})
        addFrameScript(f, [this] { stepAfter(300); });
    for (int f : {5, 9, 13}) addFrameScript(f, [this, f] { rest(f); });
}

void Paintt1::rest(int f) {
    mirror(9, f);
    showPieces(*this);
    if (auto* obj9 = iconInner(9)) showPieces(*obj9);
    level2* l = lv();
    if (!l) return;
    l->show("stop_mc", false);
    if (f == 13) l->flag("picturesIn") = true;
}

// A piece used on the box has been taken and has left the bar.
void showPieces(rt::Clip& box) {
    level2* l = lv();
    if (!l) return;
    for (int n = 17; n <= 19; ++n) {
        auto* window = dynamic_cast<rt::Clip*>(box.getChildByName("piece" + std::to_string(n)).get());
        bool in = l->th[static_cast<std::size_t>(n)] && !l->holdsSlot(n);
        if (window) window->gotoAndStop(in ? 2 : 1);
    }
}

// ---- boxes of panels 6, 7, 8 ----
PanelBox::PanelBox() {
    addFrameScript(1, [this] {
        stop();
        const char* zone = panel() == 6 ? "zs5" : panel() == 7 ? "zs6" : "zs8";
        if (auto* z = getChildByName(zone).get()) {
            z->buttonMode = true;
            z->on(rt::EventType::Tap, this, &PanelBox::openBox);
        }
    });
    addFrameScript(3, [this] {
        mirror(panel(), 3);
        if (level2* l = lv()) l->wirePickup(getChildByName("thing" + std::to_string(panel() + 11)).get());
    });
}

int PanelBox::panel() const { return panelOf(*this); }
void PanelBox::openBox() { gotoAndStop(3); }

// ---- panel 10 ----
Letter::Letter() {
    addFrameScript(1, [this] {
        stop();
        if (auto* z = getChildByName("zs711").get()) {
            z->buttonMode = true;
            z->on(rt::EventType::Tap, this, &Letter::unfold);
        }
    });
    addFrameScript(2, [] {
        if (level2* l = lv())
            if (auto* icon = l->stobj(12)) icon->gotoAndStop(2);
    });
}

void Letter::unfold() {
    if (level2* l = lv()) l->flag("letterOpen") = true;
    gotoAndStop(2);
}

// ---- The bottle rack: coloured drops from item 10 fill three bottles ----

namespace {
// The rest flag of bottle b (1..3) resting on frame 5, 9 or 13.
std::size_t restFlag(int bottle, int frame) {
    return static_cast<std::size_t>((bottle - 1) * 6 + (frame == 5 ? 2 : frame == 9 ? 4 : 6));
}
}  // namespace

Bott::Bott() {
    addFrameScript(1, [this] {
        stop();
        level2* l = lv();
        if (!l) return;
        for (int m = 13; m <= 15; ++m) l->wireTarget(getChildByName("hitstobj" + std::to_string(m)).get());
        for (int b = 1; b <= 3; ++b) {
            if (currentFrame() != 1) break;  // the check opened the rack meanwhile
            auto* bot = dynamic_cast<rt::Clip*>(getChildByName("bot" + std::to_string(b)).get());
            if (!bot) continue;
            for (int f : {5, 9, 13})
                if (l->pv[restFlag(b, f)]) bot->gotoAndStop(f);
        }
        if (l->flag("rackOpen")) gotoAndStop(2);
    });
    addFrameScript(2, [this] {
        stop();
        if (level2* l = lv()) l->wirePickup(getChildByName("thing8").get());
    });
}

Bottle::Bottle() {
    addFrameScript(1, [this] { stop(); });
    for (int f : {4, 8, 12}) addFrameScript(f, [this] { rt::setTimeout(300, this, &Bottle::settle); });
    for (int f : {5, 9, 13}) addFrameScript(f, [this, f] { rest(f); });
}

void Bottle::settle() { gotoAndStop(currentFrame() + 1); }

// The end of a fill reaches the level through the shell, so a fill whose view
// was left still hands item 10 back.
void Bottle::rest(int frame) {
    stop();
    level2* l = lv();
    if (!l) return;
    int b = engine::numberAfter(name, 3);
    if (b < 1 || b > 3) return;
    l->pv[restFlag(b, frame)] = true;
    if (auto* icon = l->stobj(10)) icon->visible = true;
    l->botfun();
    // The room's copy of the table may be showing: it follows at once.
    l->flagsChanged();
}

// ---- The exit door ----

// Frame 1 (its target, and open once the key is in) is the engine's: its props.
Fdoor::Fdoor() {
    addFrameScript(3, [this] {
        if (auto* z = getChildByName("zs777").get()) {
            z->buttonMode = true;
            z->on(rt::EventType::Tap, this, &Fdoor::step);
        }
    });
    addFrameScript(8, [this] {
        stop();
        if (level2* l = lv()) l->show("back_btn", true);
        if (auto* z = getChildByName("zs888").get()) {
            z->buttonMode = true;
            z->on(rt::EventType::Tap, this, &Fdoor::openWide);
        }
    });
    addFrameScript(9, [] {
        if (level2* l = lv()) l->exitShown();
    });
}

void Fdoor::openWide() { gotoAndStop(9); }

void registerClips(rt::ClassRegistry& c) {
    c.addEach<TargetPanel, Shar, Book, Paintt, Paintt1, PanelBox, Letter, Bott, Bottle, so1, so2, so3, so4>(
        {"TargetPanel", "Shar", "Book", "Paintt", "Paintt1", "PanelBox", "Letter", "Bott", "Bottle", "so1", "so2", "so3",
         "so4"});
    c.add<Fdoor>("Fdoor", engine::RestingTarget::schema());
}

}  // namespace l2

void level2::botfun() {
    bool right;
    if (auto* rack = clipAt("bott")) {
        auto at = [rack](int b, int f) {
            auto* bot = dynamic_cast<rt::Clip*>(rack->getChildByName("bot" + std::to_string(b)).get());
            return bot && bot->currentFrame() == f;
        };
        right = at(1, 13) && at(2, 5) && at(3, 5);
    } else {
        // The rack's view was left during the fill: its flags tell the same.
        right = flag("bottle1Red") && flag("bottle2Blue") && flag("bottle3Yellow");
    }
    if (!right || flag("bottlesChecked") || !flag("letterOpen")) return;
    if (auto* rack = clipAt("bott")) rack->gotoAndStop(2);
    if (auto* icon = stobj(10)) {
        icon->x = 286;
        icon->y = 170;
    }
    flag("bottlesChecked") = true;
    flag("rackOpen") = true;
    runRemovals();
    interAdFun();
}
