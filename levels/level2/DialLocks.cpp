// Level 2's three dial locks.
#include "engine/Room.h"
#include "levels/level2/Clips.h"
#include "levels/level2/level2.h"

namespace l2 {

namespace {
// An unchecked cast, valid only when the room really is a level2. The gates below test isLevel2
// first, and && stops before the cast if that fails; the effects cast without a test of their own.
level2& as2(engine::Room& r) { return static_cast<level2&>(r); }
bool isLevel2(engine::Room& r) { return dynamic_cast<level2*>(&r) != nullptr; }
}  // namespace

// Three dials with five positions each, gated by use[1]. Its effect only sets open[1].
so1::so1()
    : DialLock({.positions = {5, 5, 5},
                .answer = {4, 5, 2},
                .lock = {.gate = [](engine::Room& r) { return isLevel2(r) && as2(r).use[1]; },
                         .view = "zoom6",
                         .effect = [](engine::Room& r) { as2(r).open[1] = true; },
                         .goTo = "zoom5"}}) {}

so2::so2()
    : DialLock({.positions = {6, 6, 6},
                .answer = {3, 2, 1},
                .lock = {.gate = [](engine::Room& r) { return isLevel2(r) && as2(r).lll[1]; },
                         .view = "zoom7",
                         .effect =
                             [](engine::Room& r) {
                                 // Set before freefun1 runs, so that call already sees open[2] as
                                 // true.
                                 as2(r).open[2] = true;
                                 as2(r).freefun1();
                             },
                         .goTo = "zoom5"}}) {}

// Four dials of eight positions, gated by lll[2]; it names zoom9 as its goTo, where the other two
// name zoom5.
so3::so3()
    : DialLock({.positions = {8, 8, 8, 8},
                .answer = {1, 2, 3, 4},
                .lock = {.gate = [](engine::Room& r) { return isLevel2(r) && as2(r).lll[2]; },
                         .view = "zoom8",
                         .effect =
                             [](engine::Room& r) {
                                 as2(r).open[3] = true;
                                 as2(r).freefun2();
                             },
                         .goTo = "zoom9"}}) {}

}  // namespace l2
