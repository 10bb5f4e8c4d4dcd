// Level 3's puzzle widgets: two dial locks, the clock, the row-lighting board.
#include "engine/Room.h"
#include "engine/ShellPort.h"
#include "levels/level3/Clips.h"
#include "runtime/Runtime.h"

// Outer dials to 2 1 3 once the wall box was seen, then the inner wheels to 4 6 5.
sol1::sol1()
    : DialLock({.positions = {3, 3, 3},
                .answer = {2, 1, 3},
                .lock = {.needs = {"wallBoxSeen"},
                         .blocker = true,
                         .advert = engine::LockSetup::Advert::InEffect,
                         .view = "zoom3",
                         .sets = "leftLockOpen",
                         .goTo = "zoom2"},
                .inner = engine::DialLockSetup::Inner{.wheel = "s", .first = 2, .last = 11, .answer = {4, 6, 5}}}) {}

// 2 4 3 once the five spots of the pane are filled; the pane is spent.
sol2::sol2()
    : DialLock({.positions = {5, 5, 5},
                .answer = {2, 4, 3},
                .lock = {.needs = {"spot1Filled", "spot2Filled", "spot3Filled", "spot4Filled", "spot5Filled"},
                         .blocker = true,
                         .view = "zoom13",
                         .sets = "rightLockOpen",
                         .removals = true,
                         .goTo = "zoom12"}}) {}

// Both hands on their marks once the shelf box is open.
sol3::sol3()
    : DragRotate({.hands = {{.hand = "big", .marker = "hit", .zone = "hit2", .offset = 90,
                             .shown = [](engine::Room& r) { return r.holds("bigHandOn"); }},
                            {.hand = "small", .marker = "kit", .zone = "hit1", .offset = 90,
                             .shown = [](engine::Room& r) { return r.holds("smallHandOn"); }}},
                  .gate = [](engine::Room& r) { return r.holds("shelfBoxOpen"); },
                  .view = "zoom15",
                  .effect = [](engine::Room& r) { r.flag("clockSet") = true; },
                  .goTo = "zoom16"}) {}

// The tiles are wired 100 ms after construction, by startfun(). From then on click_fun() does the
// counting, and hands over to the lock protocol when all four rows are full.
sol4::sol4()
    : protocol_({.effectDelay = 500,
                 .blocker = true,
                 .advert = engine::LockSetup::Advert::InEffect,
                 .view = "zoom53",
                 .sets = "boardLit",
                 .goTo = "zoom4"}) {
    addFrameScript(1, [this] { stop(); });
    rt::setTimeout(100, this, &sol4::startfun);
}

// Null if the "puz" container or the tile in it is not found; callers skip such a tile.
rt::Clip* sol4::tile(int k) const {
    auto puz = getChildByName("puz");
    auto* c = puz ? puz->asContainer() : nullptr;
    return c ? dynamic_cast<rt::Clip*>(c->getChildByName("s" + std::to_string(k)).get()) : nullptr;
}

void sol4::arm(int k, bool on) {
    rt::Clip* t = tile(k);
    if (!t) return;
    t->buttonMode = on;
    if (on) t->on(rt::EventType::Press, this, &sol4::click_fun);
    else t->off(rt::EventType::Press, this, &sol4::click_fun);
}

void sol4::startfun() {
    for (int k = 1; k <= 20; ++k) arm(k, true);
    protocol_.armed = true;
}

// Lights one tile, puts out other rows that are begun but not full, then tests for the finished
// board. Between presses at most one row therefore holds a count of 1 to 4.
void sol4::click_fun(rt::Event& e) {
    if (!protocol_.armed) return;
    int k = engine::numberAfter(e.currentTarget->name, 1);
    if (k < 1 || k > 20) return;
    // Tiles count from 1 and rows from 0: "s13" gives k = 13 and row (13 - 1) / 5 = 2, which holds
    // tiles 11 to 15.
    auto r = static_cast<std::size_t>((k - 1) / 5);
    rt::Clip* t = tile(k);
    if (!t) return;
    t->gotoAndStop(2);
    // A lit tile must not be counted twice, or a row could reach 5 with dark tiles left in it.
    t->off(rt::EventType::Press, this, &sol4::click_fun);  // stays in button mode
    pressedAt_[static_cast<std::size_t>(k)] = ++presses_;
    ++counts_[r];
    // Full rows are kept, as 5 is outside the range. With counts 5 3 0 0, a press in row 2 first
    // makes 5 3 1 0, then row 1 is put out, leaving 5 0 1 0.
    for (std::size_t q = 0; q < 4; ++q)
        if (q != r && counts_[q] >= 1 && counts_[q] <= 4) putOut(static_cast<int>(q));
    // The whole row loses its listeners and button mode, so a full row stays full.
    if (counts_[r] == 5)
        for (int i = 1; i <= 5; ++i) arm(static_cast<int>(r) * 5 + i, false);
    for (int c : counts_)
        if (c != 5) return;
    engine::Room* room = engine::runningRoom();
    if (room) protocol_.solve(*room);
}

// The count and the listeners are reset at once and only the picture waits, so a press during the
// delay already counts towards the new row.
void sol4::putOut(int row) {
    counts_[static_cast<std::size_t>(row)] = 0;
    for (int i = 1; i <= 5; ++i) arm(row * 5 + i, true);
    // Unlit 100 ms later: only the tiles not lit again meanwhile, or a counted
    // tile would show dark.
    auto self = std::static_pointer_cast<sol4>(shared_from_this());
    // Say press 1 lights s1 and press 2 lights s7, which puts out row 0 with at = 2. If s1 is
    // pressed again within the 100 ms, its entry becomes 3, which is above 2, and the timer leaves
    // it lit. The captured self keeps the board alive until the timer has run.
    const long at = presses_;
    rt::setTimeout(100, [self, row, at] {
        for (int i = 1; i <= 5; ++i) {
            int k = row * 5 + i;
            if (self->pressedAt_[static_cast<std::size_t>(k)] > at) continue;
            if (rt::Clip* t = self->tile(k)) t->gotoAndStop(1);
        }
    });
}
