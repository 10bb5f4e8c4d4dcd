// Level 5's four locks: the bag's and the brown drawer's dial locks, the box's
// rings and lamps, and the blue board's lock.
#include "engine/Bar.h"
#include "levels/level5/Clips.h"
#include "levels/level5/level5.h"
#include "runtime/Runtime.h"

namespace l5 {

namespace {

// Gives null both for a missing child and for one that is not a Clip, so callers test the result.
rt::Clip* childClip(const rt::Container& c, const std::string& name) {
    return dynamic_cast<rt::Clip*>(c.getChildByName(name).get());
}

// Steps forward and wraps: with last 5, frame 4 goes to 5 and frame 5 to 1. A null clip is
// ignored.
void step(rt::Clip* c, int last) {
    if (c) c->gotoAndStop(c->currentFrame() >= last ? 1 : c->currentFrame() + 1);
}

}  // namespace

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

// Sets no letter, unlike the bag's lock: the dials here are s1 to s3.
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
// Lamps lit per column, not presses. Two lit is met by counter 2 or 6, three by 3 or 5, one by 1
// or 7, and four by 4 alone.
const std::vector<int> puzzlea3::kLamps = {4, 2, 3, 3, 1};

puzzlea3::puzzlea3()
    : protocol_({.needs = {"paste1Peel5", "paste2Peel2", "paste3Peel3", "paste4Peel4", "paste5Peel1"},
                 .armOnlyIfGate = true,
                 .armDelay = 0,
                 .effectDelay = 200,
                 .advert = engine::LockSetup::Advert::InEffect,
                 .view = "z7",
                 .sets = "boxOpen",
                 .goTo = "z6"}) {
    addFrameScript(1, [this] { stop(); });
    // Put off even with a delay of 0, because the clip is not yet in its parent while its
    // constructor runs and owner needs that.
    rt::setTimeout(protocol_.setup.armDelay, this, &puzzlea3::arm);
}

rt::Clip* puzzlea3::part(const std::string& n) const { return childClip(*this, n); }

void puzzlea3::arm() {
    level5* l = owner(this);
    // The gate is read once. Flags set later do not wire this clip; it takes a new one.
    if (!l || !protocol_.gateHolds(*l)) return;  // no taps for this visit
    for (int k = 1; k <= 5; ++k)
        if (auto* z = getChildByName("rhit" + std::to_string(k)).get()) {
            z->buttonMode = true;
            z->on(rt::EventType::Press, this, &puzzlea3::zonePress);
        }
    protocol_.armed = true;
}

// One set of five zones serves both stages: it turns the rings until they match, then steps the
// lamp columns.
void puzzlea3::zonePress(rt::Event& e) {
    int k = engine::numberAfter(e.currentTarget->name, 4);
    // Keeps k - 1 within the five counters and column names below.
    if (k < 1 || k > 5) return;
    if (stage_ == 1) {
        step(part("r" + std::to_string(k)), 5);
        for (int i = 1; i <= 5; ++i) {
            auto* r = part("r" + std::to_string(i));
            // The first ring off its symbol ends the press, so stage 2 needs all five right at
            // once.
            if (!r || r->currentFrame() != kRings[static_cast<std::size_t>(i - 1)]) return;
        }
        // The press that completes the rings lights no lamp. The stage does not go back, so the
        // rings stay as solved.
        stage_ = 2;
        return;
    }
    static constexpr const char* columns[] = {"rd", "rda", "rdb", "rdc", "rdd"};
    // A reference, so the step below is kept for the next press. The counter runs 0 to 7.
    int& c = counters_[static_cast<std::size_t>(k - 1)];
    // Four presses light the lamps upward, four dark them downward.
    const int lamp = c < 4 ? c + 1 : 8 - c;
    // Counter 0 lights lamp 1 and 3 lights lamp 4; then 4 darkens lamp 4 and 7 darkens lamp 1.
    // This must use the counter from before the press, so it precedes the increment.
    if (auto* l = part(columns[k - 1] + std::to_string(lamp))) l->gotoAndStop(c < 4 ? 2 : 1);
    c = (c + 1) % 8;
    for (int i = 0; i < 5; ++i)
        if (lit(counters_[static_cast<std::size_t>(i)]) != kLamps[static_cast<std::size_t>(i)]) return;
    // Solved once: the zones still step lamps, but no second effect.
    if (protocol_.solved) return;
    if (level5* l = owner(this)) protocol_.solve(*l);
}

// ---- The blue board's lock ----

const std::vector<int> puzzlea4::kAnswer = {4, 4, 3, 2, 2, 2, 3, 4, 5, 4, 4, 5, 5};

puzzlea4::puzzlea4()
    : protocol_({.needs = {"boardClueShown"},
                 .armOnlyIfGate = true,
                 .armDelay = 0,
                 .effectDelay = 100,
                 .advert = engine::LockSetup::Advert::InEffect,
                 .view = "z12",
                 .sets = "boardLockOpen"}) {
    addFrameScript(1, [this] { stop(); });
    rt::setTimeout(protocol_.setup.armDelay, this, &puzzlea4::arm);
}

rt::Clip* puzzlea4::part(const std::string& n) const { return childClip(*this, n); }

// Like the box, it checks its gate once and leaves dials and cells unwired if that fails.
void puzzlea4::arm() {
    level5* l = owner(this);
    if (!l || !protocol_.gateHolds(*l)) return;
    for (int k = 1; k <= 2; ++k)
        if (auto* d = getChildByName("hm" + std::to_string(k)).get()) {
            d->buttonMode = true;
            d->on(rt::EventType::Press, this, &puzzlea4::dialPress);
        }
    for (int k = 1; k <= kCells; ++k)
        if (auto* c = getChildByName("y" + std::to_string(k)).get()) {
            c->buttonMode = true;
            c->on(rt::EventType::Press, this, &puzzlea4::cellPress);
        }
    protocol_.armed = true;
}

void puzzlea4::dialPress(rt::Event& e) {
    if (!protocol_.armed) return;
    // A dial turned clears every cell: the dials come first.
    for (int k = 1; k <= kCells; ++k)
        if (auto* c = part("y" + std::to_string(k))) c->gotoAndStop(1);
    // Dials have four frames, so a fourth press brings one back to where it was.
    step(part(e.currentTarget->name), 4);
}

// Only a cell press can solve the lock. Since a dial press resets the cells, both dials must stand
// on 4 before the final pattern is entered. From frame 1, y1 needs three presses to reach its 4; a
// cell pressed past 5 starts again at 1.
void puzzlea4::cellPress(rt::Event& e) {
    if (!protocol_.armed) return;
    step(part(e.currentTarget->name), 5);
    for (int k = 1; k <= 2; ++k) {
        auto* d = part("hm" + std::to_string(k));
        if (!d || d->currentFrame() != 4) return;
    }
    for (int k = 1; k <= kCells; ++k) {
        auto* c = part("y" + std::to_string(k));
        if (!c || c->currentFrame() != kAnswer[static_cast<std::size_t>(k - 1)]) return;
    }
    // Comes before solve, so no press can change the cells during the effect's delay.
    disarm();
    if (level5* l = owner(this)) protocol_.solve(*l);
}

void puzzlea4::disarm() {
    protocol_.armed = false;
    // Takes both handlers off every child, which spares telling dials from cells.
    for (const auto& k : children()) {
        k->buttonMode = false;
        k->off(rt::EventType::Press, this, &puzzlea4::dialPress);
        k->off(rt::EventType::Press, this, &puzzlea4::cellPress);
    }
}

}  // namespace l5
