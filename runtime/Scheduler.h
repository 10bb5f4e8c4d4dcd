#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

namespace rt {

// Virtual time in milliseconds. Timers, intervals and display frames are events
// ordered by due time, then by the order they were scheduled; each runs to its
// end before the next one starts.
class Scheduler {
public:
    using Handle = int;  // 0 is never a live handle
    static constexpr double kFrameMs = 1000.0 / 60.0;

    Scheduler();

    double now() const { return now_; }

    // One-shot timer. `keepAlive` (if given) is held until the timer runs or is cleared.
    Handle setTimeout(double ms, std::function<void()> fn, std::shared_ptr<const void> keepAlive = {});
    Handle setInterval(double ms, std::function<void()> fn, std::shared_ptr<const void> keepAlive = {});
    // Clearing 0, an unknown handle or a spent one does nothing.
    void clear(Handle h);
    bool active(Handle h) const { return timers_.count(h) != 0; }
    std::size_t pendingTimers() const { return timers_.size(); }

    // Called once per display frame (60 a second) while set.
    void setFrameHandler(std::function<void()> fn) { frameHandler_ = std::move(fn); }
    std::uint64_t framesRun() const { return framesRun_; }

    // Runs everything due up to now + ms, advancing the clock as it goes.
    void advance(double ms);
    // Runs what is already due (e.g. 0 ms timers set by an input handler).
    void runDue() { advance(0); }
    // Advances to just past the next n display frames.
    void frames(int n);
    double nextFrameDue() const { return static_cast<double>(nextFrameIndex_) * 1000.0 / 60.0; }
    // Due time of the earliest pending event (timer or display frame).
    double nextDue() const;
    // Due time of the earliest timer or interval (infinity when none is set).
    double nextTimerDue() const;

private:
    struct Timer {
        double due;
        double period;  // 0 for one-shot
        std::uint64_t seq;
        std::function<void()> fn;
        std::shared_ptr<const void> keepAlive;
    };
    using Key = std::pair<double, std::uint64_t>;

    Handle add(double ms, double period, std::function<void()> fn, std::shared_ptr<const void> keep);
    bool runOne(double limit);

    double now_ = 0;
    std::uint64_t seq_ = 0;
    Handle nextHandle_ = 1;
    std::unordered_map<Handle, Timer> timers_;
    std::map<Key, Handle> queue_;  // (due, seq) -> handle; frames use handle 0
    std::uint64_t nextFrameIndex_ = 1;
    std::uint64_t frameSeq_ = 0;
    std::uint64_t framesRun_ = 0;
    std::function<void()> frameHandler_;
};

}  // namespace rt
