// Level 6's five dial locks and the click-count puzzle art5 (the matching game art4 in MatchGame.cpp).
#include "engine/Room.h"
#include "levels/level6/Clips.h"
#include "levels/level6/level6.h"

namespace l6 {

namespace {
// Gives nullptr for a room of another class, so callers test the result.
level6* as6(engine::Room& r) { return dynamic_cast<level6*>(&r); }
void to(rt::Clip* c, int frame) {
    if (c) c->gotoAndStop(frame);
}

// A level-6 dial lock: armed at once, its effect 100 ms after the solving tap;
// what it opens follows the flag it sets.
engine::DialLockSetup dials(std::vector<int> positions, std::vector<int> answer, std::string needs, std::string view,
                            std::string sets, std::function<void(level6&)> effect = {}, std::string goTo = "") {
    // The two lists run in parallel, one entry per dial, and an answer must lie within its dial's
    // positions: art2's second dial has 10 and is solved at 10.
    engine::DialLockSetup s{.positions = std::move(positions), .answer = std::move(answer)};
    s.lock.needs = {std::move(needs)};
    s.lock.armDelay = 0;
    s.lock.effectDelay = 100;
    s.lock.view = std::move(view);
    s.lock.sets = std::move(sets);
    s.lock.removals = true;
    // Left unset when no effect is given, since calling an empty std::function throws.
    if (effect)
        s.lock.effect = [effect = std::move(effect)](engine::Room& r) {
            if (level6* l = as6(r)) effect(*l);
        };
    s.lock.goTo = std::move(goTo);
    return s;
}
}  // namespace

// art1 and art2 send the level back to the room, where the tab stands open.
art1::art1() : DialLock(dials({4, 4, 4, 4}, {2, 1, 4, 3}, "cardSeen", "s2", "hatch1Open", {}, "bg1")) {}

art2::art2() : DialLock(dials({10, 10, 10, 10}, {6, 10, 9, 5}, "letterRead", "s3", "hatch2Open", {}, "bg1")) {}

art3::art3() : DialLock(dials({4, 4, 4, 4}, {2, 3, 4, 1}, "diceShown", "bg1", "boxLockOpen")) {}

// Gems and lock can be finished in either order: succf returns unless three gems are in and
// gemLockOpen is set, and gemInSlot calls it too. Passing false skips succf's own interAdFun.
art6::art6()
    : DialLock(dials({4, 4, 4, 4}, {2, 3, 1, 4}, "gemClueShown", "bg1", "gemLockOpen",
                     [](level6& l) { l.succf(/*advert=*/false); })) {}

// Parentheses, not braces: this makes seven dials of 26 positions, where braces would make two
// dials, of 7 and 26.
art7::art7() : DialLock(dials(std::vector<int>(7, 26), {13, 9, 3, 8, 1, 12, 5}, "paintingSeen", "bg1", "lockerOpen")) {}

// ---- art5 ----

art5::art5() { round_.after(300, [this] { arm(); }); }

void art5::arm() {
    for (int k = 1; k <= 4; ++k)
        if (auto* b = getChildByName("s" + std::to_string(k)).get()) {
            b->buttonMode = true;
            b->on(rt::EventType::Press, this, &art5::click_fun);
        }
    armed_ = true;
}

// Takes off what arm put on, with the same event, object and method.
void art5::disarm() {
    armed_ = false;
    for (int k = 1; k <= 4; ++k)
        if (auto* b = getChildByName("s" + std::to_string(k)).get()) {
            b->buttonMode = false;
            b->off(rt::EventType::Press, this, &art5::click_fun);
        }
}

void art5::click_fun(rt::Event& e) {
    level6* l = lv();
    if (!armed_ || !l) return;
    const int k = engine::numberAfter(e.currentTarget->name, 1);
    if (k < 1 || k > 4) return;
    const auto kk = static_cast<std::size_t>(k);
    if (auto* b = dynamic_cast<rt::Clip*>(e.currentTarget.get())) b->gotoAndPlay(2);
    // With a target of 6 the sixth press marks the button right, the seventh sets count and mark
    // back to 0, and the eighth counts as 1. Counts live in this clip but marks in the level, so a
    // newly built clip counts from 0 with the marks kept.
    ++cnt[kk];
    if (cnt[kk] == target[kk]) l->ppcout[kk] = 1;
    if (cnt[kk] > target[kk]) cnt[kk] = 0, l->ppcout[kk] = 0;
    for (std::size_t i = 1; i <= 4; ++i)
        if (l->ppcout[i] != 1) return;
    // Until this flag is set, presses still count but nothing opens.
    if (!l->flag("chalkboardSeen")) return;
    // Disarmed before the wait, so no press during the 200 ms can change a count or schedule the
    // opening twice.
    disarm();
    l->interAdFun();
    // The callback uses the room it is given and looks the clips up again, so it does not depend
    // on this clip still being there.
    l->later(200, [](engine::Room& r) {
        level6* lv6 = as6(r);
        if (!lv6) return;
        lv6->flag("countsRight") = true;
        to(lv6->clipAt("panel10.obj10"), 2);
        if (engine::Icon* i = lv6->stobj(10)) i->gotoAndStop(3);
    });
}

}  // namespace l6
