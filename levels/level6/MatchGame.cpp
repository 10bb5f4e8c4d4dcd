// art4, the matching game: thirteen beats of 3000 ms, the sample's reshuffle
// first, then each tile's advance; a tile caught on the sample's value glows
// orange and stops.
#include <algorithm>

#include "engine/ShellPort.h"
#include "levels/level6/Clips.h"
#include "levels/level6/level6.h"
#include "nature/randomNumber.h"

namespace l6 {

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
    engine::shell().showPlaying(*this, true);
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
    engine::shell().showPlaying(*this, false);
    // The cup follows the flag; item 9 is spent.
    l->flag("matchWon") = true;
    l->runRemovals();
    l->flagsChanged();
    l->interAdFun();
}

}  // namespace l6
