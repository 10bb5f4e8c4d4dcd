/*
 * Wraps each step in a closure that checks the owner before running it, then hands it to the
 * scheduler. The first start fixes the level and clock that later checks compare against.
 */
#include "engine/TimedRound.h"

#include "engine/ShellPort.h"
#include "runtime/Runtime.h"

namespace engine {

bool TimedRound::ownerInPlay() const {
    if (!owner_.onStage()) return false;
    // levelKnown_ separates "nothing started yet" from a recorded level_ that is null.
    return !levelKnown_ || runningRoom() == level_;
}

TimedRound::Timer TimedRound::start(double ms, bool repeat, std::function<void()> step) {
    if (!levelKnown_) {
        levelKnown_ = true;
        level_ = runningRoom();
        clock_ = &rt::scheduler();
    }
    // After start returns, only the scheduled closure owns the token, so its expiry shows that the
    // scheduler let go.
    auto token = std::make_shared<int>(0);
    // The alive token tells a discarded widget; nothing here keeps it alive.
    auto fn = [this, token, alive = owner_.aliveToken(), step = std::move(step)] {
        if (alive.expired()) return;
        if (!ownerInPlay()) return stopAll();
        step();
    };
    Timer t;
    t.held = token;
    t.handle = repeat ? clock_->setInterval(ms, std::move(fn)) : clock_->setTimeout(ms, std::move(fn));
    return t;
}

void TimedRound::clear(Timer& t) {
    // Not while the game that owns the clock is being torn down.
    const bool clockAlive = rt::hasCurrent() && &rt::scheduler() == clock_;
    if (t.handle != 0 && !t.held.expired() && clockAlive) clock_->clear(t.handle);
    t.handle = 0;
}

std::size_t TimedRound::every(double ms, std::function<void()> step) {
    steps_.push_back(start(ms, true, std::move(step)));
    // Indices stay valid because steps_ is never shrunk: after two steps and a stopAll, the next
    // step gets 2.
    return steps_.size() - 1;
}

void TimedRound::after(double ms, std::function<void()> step) { once_.push_back(start(ms, false, std::move(step))); }

void TimedRound::stop(std::size_t index) {
    if (index < steps_.size()) clear(steps_[index]);
}

void TimedRound::stopAll() {
    for (Timer& t : steps_) clear(t);
    // One-shots have no index to preserve, so their entries can be dropped.
    for (Timer& t : once_) clear(t);
    once_.clear();
}

bool TimedRound::running(std::size_t index) const { return index < steps_.size() && steps_[index].handle != 0; }

std::size_t TimedRound::live() const {
    std::size_t n = 0;
    for (const Timer& t : steps_) n += t.handle != 0;
    return n;
}

}  // namespace engine
