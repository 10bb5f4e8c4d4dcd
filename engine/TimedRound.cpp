#include "engine/TimedRound.h"

#include "engine/ShellPort.h"
#include "runtime/Runtime.h"

namespace engine {

bool TimedRound::ownerInPlay() const {
    if (!owner_.onStage()) return false;
    return !levelKnown_ || runningRoom() == level_;
}

std::function<void()> TimedRound::guarded(std::function<void()> step) {
    if (!levelKnown_) {
        levelKnown_ = true;
        level_ = runningRoom();
        clock_ = &rt::scheduler();
    }
    // The alive token tells a discarded widget; nothing here keeps it alive.
    return [this, alive = owner_.aliveToken(), step = std::move(step)] {
        if (alive.expired()) return;
        if (!ownerInPlay()) return stopAll();
        step();
    };
}

std::size_t TimedRound::every(double ms, std::function<void()> step) {
    auto fn = guarded(std::move(step));
    steps_.push_back(clock_->setInterval(ms, std::move(fn)));
    return steps_.size() - 1;
}

void TimedRound::after(double ms, std::function<void()> step) {
    auto fn = guarded(std::move(step));
    once_.push_back(clock_->setTimeout(ms, std::move(fn)));
}

void TimedRound::stop(std::size_t index) {
    if (index >= steps_.size() || steps_[index] == 0) return;
    if (clock_) clock_->clear(steps_[index]);
    steps_[index] = 0;
}

void TimedRound::stopAll() {
    for (std::size_t i = 0; i < steps_.size(); ++i) stop(i);
    if (clock_)
        for (auto h : once_) clock_->clear(h);
    once_.clear();
}

bool TimedRound::running(std::size_t index) const { return index < steps_.size() && steps_[index] != 0; }

std::size_t TimedRound::live() const {
    std::size_t n = 0;
    for (auto h : steps_) n += h != 0;
    return n;
}

}  // namespace engine
