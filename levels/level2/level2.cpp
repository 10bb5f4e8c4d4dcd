#include "levels/level2/level2.h"

#include "engine/ShellPort.h"
#include "levels/level2/Clips.h"
#include "runtime/TextField.h"

namespace l2 {
level2* lv() { return engine::runningLevelAs<level2>(); }
}  // namespace l2

level2::level2() {
    stateFamily("use", use);
    stateFamily("open", open);
    stateFamily("lll", lll);
    stateFamily("pv", pv);
    addHooks();
}

void level2::addHooks() {
    // The four gems of item 20 lie on their views as pieces of it.
    hook("gems", [this](const Use&) {
        for (int n = 20; n <= 23; ++n)
            if (auto* piece = kid("thing" + std::to_string(n))) wirePiece(piece);
    });
    hook("bookClosed", [this](const Use&) {
        if (flag("pageInBook"))
            if (auto* book = clipAt("panel2_mc.book")) book->gotoAndStop(4);
    });
    hook("advert", [this](const Use&) { interAdFun(); });
    // One gem a pass of the orb: its target waits for the pass's four taps.
    hook("gemIntoOrb", [this](const Use&) {
        if (!gvarr) return;
        if (auto* t = clipAt("panel1_mc.hitstobj4")) t->visible = false;
        --gcout;
        if (auto* icon = stobj(20))
            if (auto* txt = dynamic_cast<rt::TextField*>(icon->getChildByName("txt2").get()))
                txt->text = std::to_string(gcout);
        if (auto* orb = clipAt("panel1_mc.shar")) orb->gotoAndStop(orb->currentFrame() + 1);
        if (gcout == 0) removeItem(20);
    });
    hook("pictureIn", [this](const Use&) {
        if (auto* box = clipAt("panel9_mc.paintt1")) box->gotoAndStop(box->currentFrame() + 1);
    });
    // The opener leaves the bar after its third tin.
    hook("tinOpened", [this](const Use&) {
        if (auto* icon = stobj(16)) icon->visible = false;
        if (flag("paintAReady") && flag("paintBReady") && flag("paintCReady")) removeItem(16);
    });
    hook("dip", [this](const Use& u) {
        rt::Clip* d = dropper();
        if (!d || d->currentFrame() != 1) return;
        if (auto* paint = clipAt("panel" + std::to_string(u.target - 7) + "_mc.paintt")) paint->gotoAndStop(6);
        if (auto* icon = stobj(10)) icon->visible = false;
    });
    // Each bottle takes the colours A, B, C to its own frames.
    hook("pour", [this](const Use& u) {
        rt::Clip* d = dropper();
        if (!d || d->currentFrame() < 2) return;
        if (u.target == 13) pour(1, 12, 8, 4);
        else if (u.target == 14) pour(2, 8, 12, 4);
        else pour(3, 12, 4, 8);
    });
}

rt::Clip* level2::dropper() const {
    engine::Icon* icon = stobj(10);
    return icon ? dynamic_cast<rt::Clip*>(icon->getChildByName("obj10").get()) : nullptr;
}

// Coloured item 10 into a bottle: the fill starts on the bottle's frame for
// that colour, and the dropper comes back clean.
void level2::pour(int bottle, int a, int b, int c) {
    for (int i = 1; i <= 6; ++i) pv[static_cast<std::size_t>((bottle - 1) * 6 + i)] = false;
    rt::Clip* d = dropper();
    const int starts[] = {a, b, c};
    if (rt::Clip* bot = clipAt("bott.bot" + std::to_string(bottle))) bot->gotoAndStop(starts[d->currentFrame() - 2]);
    d->gotoAndStop(1);
    if (auto* icon = stobj(10)) icon->visible = false;
}

// Back from the painting once it has swung: the letter behind it, once.
void level2::backAward() {
    if (flag("paintingFreed") && !th[12]) {
        th[12] = true;
        addstorage(stobj(12), 12);
        move_inv();
    }
}

void level2::registerClasses(rt::ClassRegistry& classes) {
    classes.add<level2>("level2");
    l2::registerClips(classes);
}
