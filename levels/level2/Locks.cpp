// Level 2's four locks: three dial locks and the switch board by the safe.
// Each waits for its flag, sets its own, drops what it leaves spent and goes
// back to the view that shows what it opened.
#include "engine/Room.h"
#include "levels/level2/Clips.h"
#include "levels/level2/level2.h"
#include "runtime/Runtime.h"

namespace l2 {

// The sideboard's left door: the chalkboard's marks, 4 5 2.
so1::so1()
    : DialLock({.positions = {5, 5, 5},
                .answer = {4, 5, 2},
                .lock = {.needs = {"boardWiped"}, .view = "zoom6", .sets = "leftDoorOpen", .goTo = "zoom5"}}) {}

// The sideboard's right door: the framed box's pictures, 3 2 1.
so2::so2()
    : DialLock({.positions = {6, 6, 6},
                .answer = {3, 2, 1},
                .lock = {.needs = {"picturesIn"},
                         .view = "zoom7",
                         .sets = "rightDoorOpen",
                         .removals = true,
                         .goTo = "zoom5"}}) {}

// The chest's top drawer: the orb's numerals, I II III IV.
so3::so3()
    : DialLock({.positions = {8, 8, 8, 8},
                .answer = {1, 2, 3, 4},
                .lock = {.needs = {"orbDone"},
                         .view = "zoom8",
                         .sets = "topDrawerOpen",
                         .removals = true,
                         .goTo = "zoom9"}}) {}

// so4: sixteen switches of two, three or four positions; s4, s5, s7, s8 are decoys.
so4::so4()
    : DialLock({.positions = {2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4},
                .answer = {2, 2, 2, 0, 0, 2, 0, 0, 2, 2, 3, 3, 3, 3, 3, 3},
                .lock = {.needs = {"pageInBook"},
                         .armOnlyIfGate = true,
                         .armDelay = 0,
                         .view = "zoom13",
                         .sets = "safeOpen",
                         .removals = true,
                         .goTo = "zoom12"}}) {
    // Runs after the arming timer the family starts first: the board shows its
    // power only when it was armed, so a board that ignores taps looks dead.
    rt::setTimeout(0, this, &so4::showPower);
}

void so4::showPower() {
    if (auto* power = dynamic_cast<rt::Clip*>(getChildByName("power").get())) power->gotoAndStop(armed() ? 2 : 1);
}

}  // namespace l2
