// so4: sixteen switches of two, three or four positions; s4, s5, s7, s8 are decoys.
#include "engine/Room.h"
#include "levels/level2/Clips.h"
#include "levels/level2/level2.h"
#include "runtime/Runtime.h"

namespace l2 {

so4::so4()
    : DialLock({.positions = {2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4},
                .answer = {2, 2, 2, 0, 0, 2, 0, 0, 2, 2, 3, 3, 3, 3, 3, 3},
                .lock = {.gate =
                             [](engine::Room& r) {
                                 auto* l = dynamic_cast<level2*>(&r);
                                 return l && l->use[5];
                             },
                         .armOnlyIfGate = true,
                         .armDelay = 0,
                         .view = "zoom13",
                         .effect =
                             [](engine::Room& r) {
                                 auto& l = static_cast<level2&>(r);
                                 l.open[4] = true;
                                 l.freefun3();
                             },
                         .goTo = "zoom12"}}) {
    // Runs after the arming timer the family starts first: the board shows its
    // power only when it was armed, so a board that ignores taps looks dead.
    rt::setTimeout(0, this, &so4::showPower);
}

void so4::showPower() {
    if (auto* power = dynamic_cast<rt::Clip*>(getChildByName("power").get())) power->gotoAndStop(armed() ? 2 : 1);
}

void registerClips(rt::ClassRegistry& c) {
    c.add<TargetPanel>("TargetPanel");
    c.add<Shar>("Shar");
    c.add<Book>("Book");
    c.add<Paintt>("Paintt");
    c.add<Paintt1>("Paintt1");
    c.add<PanelBox>("PanelBox");
    c.add<Letter>("Letter");
    c.add<Item13>("Item13");
    c.add<Bott>("Bott");
    c.add<Bottle>("Bottle");
    c.add<Fdoor>("Fdoor");
    c.add<so1>("so1");
    c.add<so2>("so2");
    c.add<so3>("so3");
    c.add<so4>("so4");
}

}  // namespace l2
