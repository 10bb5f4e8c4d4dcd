/*
 * Drives numeric properties of display objects along a curve timed by the scheduler's clock. Both
 * to and pulse go through add, which stores a start and a target value for each property; update
 * then works out every value afresh from those and the elapsed time, so uneven frames cause no
 * drift. The tweens share one vector, and add first strips the properties it is given from older
 * tweens of the same object, so two tweens never write the same property.
 */
#include "runtime/Tween.h"

#include <algorithm>
#include <cmath>

namespace rt {

double getProp(const DisplayObject& o, Prop p) {
    switch (p) {
        case Prop::X: return o.x;
        case Prop::Y: return o.y;
        case Prop::ScaleX: return o.scaleX;
        case Prop::ScaleY: return o.scaleY;
        case Prop::Width: return o.width();
        case Prop::Height: return o.height();
        case Prop::Alpha: return o.alpha;
        case Prop::Rotation: return o.rotation;
    }
    return 0;
}

void setProp(DisplayObject& o, Prop p, double v) {
    switch (p) {
        case Prop::X: o.x = v; break;
        case Prop::Y: o.y = v; break;
        case Prop::ScaleX: o.scaleX = v; break;
        case Prop::ScaleY: o.scaleY = v; break;
        case Prop::Width: o.setWidth(v); break;
        case Prop::Height: o.setHeight(v); break;
        case Prop::Alpha: o.alpha = v; break;
        case Prop::Rotation: o.rotation = v; break;
    }
}

namespace {
// Takes t from 0 to 1 and moves fast first, slow at the end: half the time, 0.5, already gives
// 0.75 of the way.
double easeOutQuad(double t) { return t * (2 - t); }

// Width counts as ScaleX and Height as ScaleY, so a new Width tween also ends a running ScaleX
// track instead of fighting it every frame.
bool sameAxis(Prop a, Prop b) {
    auto axis = [](Prop p) {
        if (p == Prop::Width) return Prop::ScaleX;
        if (p == Prop::Height) return Prop::ScaleY;
        return p;
    };
    return axis(a) == axis(b);
}
}  // namespace

Tweener::Id Tweener::add(const std::shared_ptr<DisplayObject>& obj, double seconds, PropValues props,
                         std::function<void()> onComplete, bool pulse, double pauseSeconds) {
    // 0 never names a tween, since ids start at 1.
    if (!obj) return 0;
    // Take the properties over from tweens already driving them.
    for (auto& t : tweens_) {
        if (t.obj != obj) continue;
        // Only the clashing tracks go: a tween of X and Alpha keeps fading when a new one takes X.
        std::erase_if(t.tracks, [&](const Track& tr) {
            return std::any_of(props.begin(), props.end(),
                               [&](const auto& pv) { return sameAxis(pv.first, tr.prop); });
        });
    }
    // A tween that has lost its last track is dropped here and its onComplete never runs.
    std::erase_if(tweens_, [](const Tween& t) { return t.tracks.empty(); });

    Tween t;
    t.id = nextId_++;
    t.obj = obj;
    t.startMs = clock_.now();
    t.durationMs = std::max(0.0, seconds * 1000);
    t.pauseMs = std::max(0.0, pauseSeconds * 1000);
    t.pulse = pulse;
    // The start value is read now, so a takeover carries on from wherever the older tween had
    // brought the property.
    for (auto& [p, v] : props) t.tracks.push_back(Track{p, getProp(*obj, p), v});
    t.onComplete = std::move(onComplete);
    Id id = t.id;
    tweens_.push_back(std::move(t));
    return id;
}

Tweener::Id Tweener::to(const std::shared_ptr<DisplayObject>& obj, double seconds, PropValues props,
                        std::function<void()> onComplete) {
    return add(obj, seconds, std::move(props), std::move(onComplete), false, 0);
}

Tweener::Id Tweener::pulse(const std::shared_ptr<DisplayObject>& obj, double seconds,
                           PropValues props, double pauseSeconds) {
    return add(obj, seconds, std::move(props), {}, true, pauseSeconds);
}

// True for an empty list as well; a single tween that is not a pulse makes it false.
bool Tweener::onlyUnseenPulses(const Rect& screen) const {
    return std::all_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) {
        return t.pulse && (!t.obj->onStage() || !t.obj->visibleInTree() || !t.obj->stageBounds().intersects(screen));
    });
}

void Tweener::killTweensOf(const DisplayObject* obj) {
    std::erase_if(tweens_, [&](const Tween& t) { return t.obj.get() == obj; });
}

void Tweener::kill(Id id) {
    std::erase_if(tweens_, [&](const Tween& t) { return t.id == id; });
}

bool Tweener::isTweening(const DisplayObject* obj) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.obj.get() == obj; });
}

void Tweener::update() {
    double now = clock_.now();
    // Work on a snapshot of ids: callbacks may start, kill or take over tweens.
    std::vector<Id> ids;
    for (const auto& t : tweens_) ids.push_back(t.id);
    for (Id id : ids) {
        // Searched again by id each round, because a callback may have erased or moved elements of
        // the vector. Tweens added by a callback wait for the next update.
        auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
        if (it == tweens_.end()) continue;
        if (!it->obj->onStage()) {
            tweens_.erase(it);
            continue;
        }
        double elapsed = now - it->startMs;
        if (it->pulse) {
            // With 1000 ms each way and a 500 ms pause the cycle is 2500 ms: at 3200 ms the phase
            // is 700, on the way out with k = 0.91; at 1500 ms it is halfway back with k = 0.25.
            double cycle = 2 * it->durationMs + it->pauseMs;
            double phase = cycle > 0 ? std::fmod(elapsed, cycle) : 0;
            double k;
            if (it->durationMs <= 0) k = 0;
            else if (phase < it->durationMs) k = easeOutQuad(phase / it->durationMs);
            else if (phase < 2 * it->durationMs) k = 1 - easeOutQuad((phase - it->durationMs) / it->durationMs);
            else k = 0;
            for (const Track& tr : it->tracks) setProp(*it->obj, tr.prop, tr.from + (tr.to - tr.from) * k);
            continue;
        }
        bool done = it->durationMs <= 0 || elapsed >= it->durationMs;
        double k = done ? 1 : easeOutQuad(elapsed / it->durationMs);
        for (const Track& tr : it->tracks)
            setProp(*it->obj, tr.prop, done ? tr.to : tr.from + (tr.to - tr.from) * k);
        if (!done) continue;
        // The callback is moved out and the tween erased before the call, so the callback may
        // freely change the list; keep holds the object alive until it returns.
        auto fn = std::move(it->onComplete);
        auto keep = it->obj;
        tweens_.erase(it);
        if (fn) fn();
    }
}

}  // namespace rt
