#include "levels/level4/level4.h"

#include "engine/ShellPort.h"
#include "levels/level4/Clips.h"

namespace l4 {
level4* lv() { return engine::runningLevelAs<level4>(); }
}  // namespace l4

namespace {
// Sub-view buttons act on the press, not the click.
const std::map<std::string, std::string>& zssTo() {
    static const std::map<std::string, std::string> m = {
        {"zss1", "s10"}, {"zss2", "s13"}, {"zss3", "s16"}, {"zss5", "s26"}, {"zss6", "s23"}};
    return m;
}
struct ZssPress {
    static void go(level4& l, rt::Event& e) {
        auto it = zssTo().find(e.currentTarget->name);
        if (it != zssTo().end()) l.goView(it->second);
    }
};
}  // namespace

level4::level4() {
    cfg.level = 4;
    cfg.icons = 17;
    cfg.glowSlots = 17;
    cfg.startGlowSlots = 0;
    cfg.slotGlow = true;
    cfg.pageCap = 4;
    cfg.checkoutAfterRaise = true;
    cfg.compactOnOpen = false;
    // One glow on the icon and its slot (alpha above 1 draws as 1).
    glow = glow1 = rt::GlowFilter{0xFFFFFF, 1, 7, 7, 7, 7};
    bg1array = {"", "s1", "s2", "s3", "s5", "s6", "s8", "s9", "s11", "s12", "s14", "s15", "s17", "s22", "s25", "s29"};
    stateFamily("use", use);
    stateFamily("ph", ph);
    stateFamily("a", a);
    panels();

    view("bg1", [this] {
        mainView("bg1");
        bg1();
    });
    auto close = [this](const std::string& label, const std::string& backTo, std::function<void()> extra = {}) {
        closeViewAt(label, backTo, [this, extra = std::move(extra)] {
            if (auto* b = kid("back_btn")) b->on(rt::EventType::Press, this, &Room::backfun);
            for (const auto& [button, to] : zssTo())
                if (auto* z = kid(button)) {
                    z->buttonMode = true;
                    z->addListener(rt::EventType::Press, rt::ListenerKey::named(this, "zss"),
                                   [this](rt::Event& e) { ZssPress::go(*this, e); }, this);
                }
            if (extra) extra();
        });
    };
    for (int n = 1; n <= 4; ++n) {
        const std::string label = n == 4 ? "s5" : "s" + std::to_string(n);
        close(label, "bg1", [this, n] {
            if (auto* t = kid("thing" + std::to_string(n))) wirePickup(t);
        });
    }
    // Each restore runs when its view shows and again when a flag changes under it.
    restores_ = {{"bg1", [this] { bg1(); }},  {"s9", [this] { s9(); }},   {"s12", [this] { s12(); }},
                 {"s14", [this] { s14(); }}, {"s15", [this] { s15(); }}, {"s17", [this] { s17(); }},
                 {"s22", [this] { s22(); }}, {"s23", [this] { holesFilled(); }}, {"s25", [this] { s25(); }},
                 {"s29", [this] { s29(); }}};
    auto restore = [this](const char* label) { return [this, label] { restores_[label](); }; };
    close("s9", "bg1", restore("s9"));
    close("s10", "s9");
    close("s11", "bg1", [this] { ph[9] = true; });
    close("s12", "bg1", restore("s12"));
    close("s13", "s12");
    close("s14", "bg1", restore("s14"));
    close("s15", "bg1", restore("s15"));
    close("s16", "s15");
    close("s17", "bg1", [this] {
        wireTarget(kid("hitstobj6"));
        s17();
    });
    close("s21", "bg1");
    close("s22", "bg1", restore("s22"));
    close("s23", "s22", [this] {
        wireTarget(kid("hitstobj8"));
        holesFilled();
    });
    close("s25", "bg1", restore("s25"));
    close("s26", "s25");
    close("s29", "bg1", restore("s29"));
    for (const char* v : {"s4", "s6", "s7", "s8", "s18", "s19", "s20", "s24", "s27", "s28", "s30"}) close(v, "bg1");
}

void level4::open2(const std::string& path, bool when, int frame) {
    if (!when) return;
    if (rt::Clip* c = clipAt(path)) c->gotoAndStop(frame);
}

void level4::refresh() {
    auto it = restores_.find(currentLabel());
    if (it != restores_.end()) it->second();
}

void level4::bg1() {
    for (int n = 1; n <= 4; ++n)
        if (th[static_cast<std::size_t>(n)]) show("thing" + std::to_string(n), false);
    open2("cupboard1.cups", openfire);
    open2("cupboard2.colorscup", opencolor);
    open2("birdpuz", opencd);
    open2("gramophone", use[6], 11);
    open2("gramophone.grambox", opengrame);
    open2("escapeway", use[7], 6);
    open2("ladder", ph[13], 2);
    open2("ladder", ph[14], 3);
    open2("escapeway", ph[12], 7);
    open2("flowerpot", use[5], 4);
    open2("flowerpot", th[15], 5);
    open2("pendulemclk", openclock, 3);
    for (int k = 1; k <= 4; ++k) open2("cupboard1.brushhit.hole" + std::to_string(k), use[static_cast<std::size_t>(7 + k)]);
    open2("cupboard1.sandcup", use[8] && use[9] && use[10] && use[11]);
}

void level4::s9() {
    if (!openfire) return;
    show("zss1", false);
    open2("cupboard1.cups", true);
}

void level4::s12() {
    if (!opencolor) return;
    show("zss2", false);
    open2("cupboard2.colorscup", true);
}

void level4::s14() {
    open2("flowerpot", use[5], 4);
    open2("flowerpot", use[5] && th[15], 5);
}

void level4::s15() {
    if (!opencd) return;
    show("zss3", false);
    open2("birdpuz", true);
}

void level4::s17() {
    if (use[6]) {
        show("hitstobj6", false);
        open2("gramophone", true, 11);
    }
    if (!opengrame) return;
    open2("gramophone.grambox", true);
    if (auto* g = clipAt("gramophone"); g && g->currentFrame() == 11)
        if (auto* b = g->getChildByName("colorbutt").get()) b->visible = false;
}

void level4::holesFilled() {
    for (int k = 1; k <= 4; ++k) open2("brushhit1.brushhit.hole" + std::to_string(k), use[static_cast<std::size_t>(7 + k)]);
}

void level4::s22() {
    open2("brushhit1.cups", openfire);
    holesFilled();
    if (use[8] && use[9] && use[10] && use[11]) {
        show("zss6", false);
        open2("brushhit1.sandcup", true);
    }
}

void level4::s25() {
    if (!openclock) return;
    show("zss5", false);
    open2("pendulemclk", true, 3);
}

void level4::s29() {
    open2("escapeway", use[7], 6);
    open2("escapeway", ph[12], 7);
}

void level4::startGame() {
    // Its 10 ms timer may fire after the level was left.
    if (!running()) return;
    show("stop_mc", false);
    Room::startGame();
}

void level4::backAward() {
    if (use[2] && !back && !th[6]) {
        back = th[6] = true;
        addstorage(stobj(6), 6);
        move_inv();
    }
    if (use[6] && !back1 && !th[17]) {
        back1 = th[17] = true;
        addstorage(stobj(17), 17);
        move_inv();
    }
}

void level4::pickedUp(int) {
    if (th[15] && !empt) {
        empt = true;
        open2("flowerpot", true, 5);
    }
}

void level4::passRules() {
    // Level 4's second rule asks for slot 6, not slot 5.
    int p = scount1;
    if (held(6) && !inVar[1]) { inVar[1] = false; setNext(false); }
    if (held(6) && p == 0 && !inVar[1]) { inVar[1] = true; setNext(true); }
    if (held(11) && p == 1 && !inVar[2]) { inVar[2] = true; setNext(true); }
    if (held(16) && p == 2 && !inVar[3]) { inVar[3] = true; setNext(true); }
    if (!held(6) && p == 0 && inVar[1]) { inVar[1] = false; setNext(false); }
    if (!held(11) && p == 1 && inVar[2]) { inVar[2] = false; setNext(false); }
    if (!held(16) && p == 2 && inVar[3]) { inVar[3] = false; setNext(false); }
}

void level4::freefun1() {
    if (freeOnce(1, openfire, {6})) interAdFun();
}
void level4::freefun2() { freeOnce(2, openclock, {9}); }
void level4::freefun3() { freeOnce(3, opengrame, {17}); }

bool level4::readState(const std::string& name, std::string& value) const {
    const std::pair<const char*, bool> flags[] = {{"back", back},         {"back1", back1},         {"openfire", openfire},
                                                  {"opencolor", opencolor}, {"opencd", opencd},     {"opengrame", opengrame},
                                                  {"openclock", openclock}, {"empt", empt},         {"fix", fix}};
    for (const auto& [n, v] : flags)
        if (name == n) return value = v ? "true" : "false", true;
    return Room::readState(name, value);
}

void level4::registerClasses(rt::ClassRegistry& classes) {
    classes.add<level4>("level4");
    l4::registerClips(classes);
}
