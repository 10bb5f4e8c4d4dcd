// Level 5's four locks: the bag's and the brown drawer's dial locks, the box's
// rings and lamps, and the blue board's lock.
#include "engine/Bar.h"
#include "levels/level5/Clips.h"
#include "levels/level5/level5.h"
#include "runtime/Runtime.h"

namespace l5 {

puzzlea1::puzzlea1()
    : DialLock({.positions = {3, 3, 3},
                .answer = {3, 1, 2},
                .lock = {.needs = {"coloursRight", "th15"},
                         .armDelay = 0,
                         .effectDelay = 100,
                         .view = "z4",
                         .sets = "bagOpen",
                         .removals = true,
                         .goTo = "z3"},
                .letter = "c"}) {}

puzzlea2::puzzlea2()
    : DialLock({.positions = {6, 6, 6},
                .answer = {2, 6, 4},
                .lock = {.needs = {"noteClueShown"},
                         .armDelay = 0,
                         .effectDelay = 100,
                         .view = "z15",
                         .sets = "brownDrawerOpen",
                         .removals = true,
                         .goTo = "z8"}}) {}

// ---- The box: rings, then lamps ----

const std::vector<int> puzzlea3::kRings = {5, 2, 1, 3, 4};
const std::vector<int> puzzlea3::kLamps = {4, 2, 3, 3, 1};

puzzlea3::puzzlea3()
    : StepLock({.needs = {"paste1Peel5", "paste2Peel2", "paste3Peel3", "paste4Peel4", "paste5Peel1"},
                .armOnlyIfGate = true,
                .armDelay = 0,
                .effectDelay = 200,
                .advert = engine::LockSetup::Advert::InEffect,
                .view = "z7",
                .sets = "boxOpen",
                .goTo = "z6"},
               {"rhit1", "rhit2", "rhit3", "rhit4", "rhit5"}) {}

void puzzlea3::pressed(const std::string& button) {
    int k = engine::numberAfter(button, 4);
    if (k < 1 || k > 5) return;
    if (stage_ == 1) {
        step(part("r" + std::to_string(k)), 5);
        if (shows("r", kRings)) stage_ = 2;
        return;
    }
    static constexpr const char* columns[] = {"rd", "rda", "rdb", "rdc", "rdd"};
    int& c = counters_[static_cast<std::size_t>(k - 1)];
    // Four presses light the lamps upward, four dark them downward.
    const int lamp = c < 4 ? c + 1 : 8 - c;
    if (auto* l = part(columns[k - 1] + std::to_string(lamp))) l->gotoAndStop(c < 4 ? 2 : 1);
    c = (c + 1) % 8;
    for (int i = 0; i < 5; ++i)
        if (lit(counters_[static_cast<std::size_t>(i)]) != kLamps[static_cast<std::size_t>(i)]) return;
    // Solved once: the zones still step lamps, but no second effect.
    if (!protocol_.solved) solve();
}

// ---- The blue board's lock ----

const std::vector<int> puzzlea4::kAnswer = {4, 4, 3, 2, 2, 2, 3, 4, 5, 4, 4, 5, 5};

namespace {
std::vector<std::string> boardButtons() {
    std::vector<std::string> out = {"hm1", "hm2"};
    for (int k = 1; k <= puzzlea4::kCells; ++k) out.push_back("y" + std::to_string(k));
    return out;
}
}  // namespace

puzzlea4::puzzlea4()
    : StepLock({.needs = {"boardClueShown"},
                .armOnlyIfGate = true,
                .armDelay = 0,
                .effectDelay = 100,
                .advert = engine::LockSetup::Advert::InEffect,
                .view = "z12",
                .sets = "boardLockOpen"},
               boardButtons()) {}

void puzzlea4::pressed(const std::string& button) {
    if (!armed()) return;
    if (button.rfind("hm", 0) == 0) {
        // A dial turned clears every cell: the dials come first.
        for (int k = 1; k <= kCells; ++k)
            if (auto* c = part("y" + std::to_string(k))) c->gotoAndStop(1);
        step(part(button), 4);
        return;
    }
    step(part(button), 5);
    if (!shows("hm", {4, 4}) || !shows("y", kAnswer)) return;
    disarm();
    solve();
}

}  // namespace l5
