// Level 6's five dial locks and the click-count puzzle art5.
#include "engine/Room.h"
#include "levels/level6/Clips.h"
#include "levels/level6/level6.h"

namespace l6 {

namespace {
level6* as6(engine::Room& r) { return dynamic_cast<level6*>(&r); }
void to(rt::Clip* c, int frame) {
    if (c) c->gotoAndStop(frame);
}

// A level-6 dial lock: armed at once, its effect 100 ms after the solving tap.
engine::DialLockSetup dials(std::vector<int> positions, std::vector<int> answer, int gate, std::string view,
                            std::function<void(level6&)> effect, std::string goTo = "") {
    return {.positions = std::move(positions),
            .answer = std::move(answer),
            .lock = {.gate = [gate](engine::Room& r) { return as6(r) && as6(r)->gap[static_cast<std::size_t>(gate)]; },
                     .armDelay = 0,
                     .effectDelay = 100,
                     .view = std::move(view),
                     .effect =
                         [effect = std::move(effect)](engine::Room& r) {
                             if (level6* l = as6(r)) effect(*l);
                         },
                     .goTo = std::move(goTo)}};
}

// art1 and art2 send the level back to the room; if the player is already
// there, the tab opens where it stands.
void openTab(level6& l, int n) {
    l.open[static_cast<std::size_t>(n)] = true;
    if (l.currentLabel() == "bg1") to(l.clipAt("baseImage.tab" + std::to_string(n)), 2);
}
}  // namespace

art1::art1() : DialLock(dials({4, 4, 4, 4}, {2, 1, 4, 3}, 1, "s2", [](level6& l) { openTab(l, 1); }, "bg1")) {}

art2::art2()
    : DialLock(dials({10, 10, 10, 10}, {6, 10, 9, 5}, 3, "s3",
                     [](level6& l) {
                         openTab(l, 2);
                         l.freefun2();
                     },
                     "bg1")) {}

art3::art3()
    : DialLock(dials({4, 4, 4, 4}, {2, 3, 4, 1}, 78, "bg1", [](level6& l) {
          l.open[3] = true;
          to(l.clipAt("baseImage.gbox"), 2);
      })) {}

art6::art6()
    : DialLock(dials({4, 4, 4, 4}, {2, 3, 1, 4}, 11, "bg1", [](level6& l) {
          l.open[6] = true;
          if (l.mcc != 3) return;
          l.freefun6();
          to(l.clipAt("baseImage.boxx"), 2);
      })) {}

art7::art7()
    : DialLock(dials(std::vector<int>(7, 26), {13, 9, 3, 8, 1, 12, 5}, 77, "bg1", [](level6& l) {
          l.open[7] = true;
          to(l.clipAt("baseImage.photo1.locker"), 2);
      })) {}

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
    if (!l->gap[4]) return;
    disarm();
    l->interAdFun();
    l->later(200, [](engine::Room& r) {
        level6* lv6 = as6(r);
        if (!lv6) return;
        lv6->open[5] = true;
        to(lv6->clipAt("panel10.obj10"), 2);
        if (engine::Icon* i = lv6->stobj(10)) i->gotoAndStop(3);
    });
}

}  // namespace l6
