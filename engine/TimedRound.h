#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Scheduler.h"

namespace engine {

class Room;

// A widget's own timers for one round of play (a matching game's beats, a
// memory lock's show): repeating steps and one-shots that run only while the
// widget stands on the stage inside the level that was running when they
// started. They are all cleared when the widget is discarded, when a step finds
// it gone from the stage or its level no longer running, or by the widget.
// A timer holds the widget weakly: a discarded widget is never kept alive.
class TimedRound {
public:
    explicit TimedRound(rt::DisplayObject& owner) : owner_(owner) {}
    ~TimedRound() { stopAll(); }
    TimedRound(const TimedRound&) = delete;
    TimedRound& operator=(const TimedRound&) = delete;

    // A repeating step every `ms`; returns its index in this round (0, 1, ...).
    // Steps started together with the same period run in the order started.
    std::size_t every(double ms, std::function<void()> step);
    // A one-shot step after `ms`, under the same rule.
    void after(double ms, std::function<void()> step);

    void stop(std::size_t index);
    void stopAll();
    // The repeating step `index` has not been stopped.
    bool running(std::size_t index) const;
    // Repeating steps still running.
    std::size_t live() const;

private:
    // A timer's handle with a token its closure holds: the token expires when
    // the scheduler drops the closure (spent, cleared, or the game gone), so a
    // round never clears a handle of a scheduler that no longer has it.
    struct Timer {
        rt::Scheduler::Handle handle = 0;
        std::weak_ptr<const void> held;
    };
    Timer start(double ms, bool repeat, std::function<void()> step);
    void clear(Timer& t);
    bool ownerInPlay() const;

    rt::DisplayObject& owner_;
    std::vector<Timer> steps_;  // handle 0 once stopped
    std::vector<Timer> once_;
    rt::Scheduler* clock_ = nullptr;  // the scheduler the timers live in
    Room* level_ = nullptr;
    bool levelKnown_ = false;
};

}  // namespace engine
