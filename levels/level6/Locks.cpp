// Level 6's five dial locks, the click-count puzzle art5 and the matching game art4.
#include <algorithm>

#include "engine/Room.h"
#include "levels/level6/Clips.h"
#include "levels/level6/level6.h"
#include "nature/randomNumber.h"

namespace l6 {

namespace {
level6* as6(engine::Room& r) { return dynamic_cast<level6*>(&r); }
void to(rt::Clip* c, int frame) {
    if (c) c->gotoAndStop(frame);
}

// A level-6 dial lock: armed at once, its effect 100 ms after the solving tap;
// what it opens follows the flag it sets.
engine::DialLockSetup dials(std::vector<int> positions, std::vector<int> answer, std::string needs, std::string view,
                            std::string sets, std::function<void(level6&)> effect = {}, std::string goTo = "") {
    engine::DialLockSetup s{.positions = std::move(positions), .answer = std::move(answer)};
    s.lock.needs = {std::move(needs)};
    s.lock.armDelay = 0;
    s.lock.effectDelay = 100;
    s.lock.view = std::move(view);
    s.lock.sets = std::move(sets);
    s.lock.removals = true;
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

art6::art6()
    : DialLock(dials({4, 4, 4, 4}, {2, 3, 1, 4}, "gemClueShown", "bg1", "gemLockOpen",
                     [](level6& l) { l.succf(/*advert=*/false); })) {}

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
    ++cnt[kk];
    if (cnt[kk] == target[kk]) l->ppcout[kk] = 1;
    if (cnt[kk] > target[kk]) cnt[kk] = 0, l->ppcout[kk] = 0;
    for (std::size_t i = 1; i <= 4; ++i)
        if (l->ppcout[i] != 1) return;
    if (!l->flag("chalkboardSeen")) return;
    disarm();
    l->interAdFun();
    l->later(200, [](engine::Room& r) {
        level6* lv6 = as6(r);
        if (!lv6) return;
        lv6->flag("countsRight") = true;
        to(lv6->clipAt("panel10.obj10"), 2);
        if (engine::Icon* i = lv6->stobj(10)) i->gotoAndStop(3);
    });
}

// ---- art4 ----
// Thirteen beats of 3000 ms, the sample's reshuffle first, then each tile's
// advance; a tile caught on the sample's value glows orange and stops.

const rt::GlowFilter art4::catchGlow{0xFF6633, 7, 1, 3, 8, 4};

art4::art4() {
    genarr = nature::randomNumber::generateRandom(1, 12);
    genarr1 = nature::randomNumber::generateRandom(1, 12);
    round_.after(100, [this] { arm(); });
    round_.every(3000, [this] { reshuffle(); });
    for (int k = 1; k <= 12; ++k) round_.every(3000, [this, k] { advance(k); });
}

rt::Clip* art4::tile(int k) const { return dynamic_cast<rt::Clip*>(getChildByName("s" + std::to_string(k)).get()); }

void art4::arm() {
    for (int k = 1; k <= 12; ++k) {
        rt::Clip* t = tile(k);
        if (!t) continue;
        t->buttonMode = true;
        t->on(rt::EventType::Press, this, &art4::click_fun);
        if (static_cast<std::size_t>(k) <= genarr.size()) t->gotoAndStop(genarr[static_cast<std::size_t>(k - 1)]);
    }
    armed_ = true;
}

void art4::reshuffle() {
    genarr1 = nature::randomNumber::randomize(genarr1);
    // Nothing left to catch: the sample keeps what it shows.
    if (genarr1.empty()) return;
    if (auto* s = dynamic_cast<rt::Clip*>(getChildByName("store").get())) s->gotoAndStop(genarr1.front());
}

void art4::advance(int k) {
    if (rt::Clip* t = tile(k)) t->gotoAndStop(t->currentFrame() % 12 + 1);
}

void art4::click_fun(rt::Event& e) {
    if (!armed_ || completed) return;
    const int k = engine::numberAfter(e.currentTarget->name, 1);
    rt::Clip* t = tile(k);
    auto* sample = dynamic_cast<rt::Clip*>(getChildByName("store").get());
    if (!t || !sample) return;
    if (t->currentFrame() == sample->currentFrame()) {
        t->filters = {catchGlow};
        if (auto it = std::find(genarr1.begin(), genarr1.end(), t->currentFrame()); it != genarr1.end()) {
            genarr1.erase(it);
            ++cnt;
        }
        round_.stop(static_cast<std::size_t>(k));
    }
    level6* l = lv();
    if (cnt < 12 || !l || !l->flag("matchClueRead")) return;
    completed = true;
    round_.stopAll();
    // The cup follows the flag; item 9 is spent.
    l->flag("matchWon") = true;
    l->runRemovals();
    l->flagsChanged();
    l->interAdFun();
}

}  // namespace l6
