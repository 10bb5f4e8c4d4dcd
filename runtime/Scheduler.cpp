/*
 * Runs timers, intervals and display frames one at a time on a virtual clock, the earliest due
 * first and, on a tie, the one scheduled first. timers_ holds the callbacks by handle while queue_
 * orders the same handles by (due, seq), so the two must change together. Display frames are not
 * in queue_; runOne weighs the next frame against the head of the queue. advance sets a limit and
 * calls runOne until nothing is due by it.
 */
#include "runtime/Scheduler.h"

#include <limits>

#include <algorithm>

namespace rt {

// The first frame takes its sequence number before any timer can, so it wins a tie with a timer
// due at the same moment.
Scheduler::Scheduler() { frameSeq_ = seq_++; }

Scheduler::Handle Scheduler::add(double ms, double period, std::function<void()> fn,
                                 std::shared_ptr<const void> keep) {
    if (!(ms >= 0)) ms = 0;  // negative and NaN delays run as soon as possible
    Handle h = nextHandle_++;
    Timer t{now_ + ms, period, seq_++, std::move(fn), std::move(keep)};
    queue_.emplace(Key{t.due, t.seq}, h);
    timers_.emplace(h, std::move(t));
    return h;
}

Scheduler::Handle Scheduler::setTimeout(double ms, std::function<void()> fn,
                                        std::shared_ptr<const void> keepAlive) {
    return add(ms, 0, std::move(fn), std::move(keepAlive));
}

Scheduler::Handle Scheduler::setInterval(double ms, std::function<void()> fn,
                                         std::shared_ptr<const void> keepAlive) {
    // An interval never fires more than once per millisecond, so it cannot stall time.
    double period = ms >= 1 ? ms : 1;
    return add(period, period, std::move(fn), std::move(keepAlive));
}

void Scheduler::clear(Handle h) {
    auto it = timers_.find(h);
    if (it == timers_.end()) return;
    // The key is rebuilt from the timer, so due and seq must match what was queued; change them
    // only together with queue_.
    queue_.erase(Key{it->second.due, it->second.seq});
    timers_.erase(it);
}

double Scheduler::nextTimerDue() const {
    return queue_.empty() ? std::numeric_limits<double>::infinity() : queue_.begin()->first.first;
}

double Scheduler::nextDue() const {
    double frame = nextFrameDue();
    if (queue_.empty()) return frame;
    return std::min(frame, queue_.begin()->first.first);
}

// Runs the earliest event if it is due by `limit`; false when none is.
bool Scheduler::runOne(double limit) {
    double frameDue = nextFrameDue();
    bool haveTimer = !queue_.empty();
    Key timerKey = haveTimer ? queue_.begin()->first : Key{0, 0};
    bool frameFirst = !haveTimer || frameDue < timerKey.first ||
                      (frameDue == timerKey.first && frameSeq_ < timerKey.second);
    if (frameFirst) {
        if (frameDue > limit) return false;
        now_ = std::max(now_, frameDue);
        ++nextFrameIndex_;
        frameSeq_ = seq_++;
        ++framesRun_;
        if (frameHandler_) frameHandler_();
        return true;
    }
    if (timerKey.first > limit) return false;
    Handle h = queue_.begin()->second;
    queue_.erase(queue_.begin());
    auto it = timers_.find(h);
    now_ = std::max(now_, timerKey.first);
    std::function<void()> fn;
    std::shared_ptr<const void> keep;
    if (it->second.period > 0) {
        Timer& t = it->second;
        // Counted from the last due time, not from now_, so intervals do not drift: 40 ms gives
        // 40, 80, 120. It is queued again before the call, so the callback can clear its own
        // handle.
        t.due += t.period;
        t.seq = seq_++;
        queue_.emplace(Key{t.due, t.seq}, h);
        fn = t.fn;  // a copy: the interval may be cleared from inside its own call
        keep = t.keepAlive;
    } else {
        // A one-shot is gone before its callback runs: inside it, active() is false and clear()
        // does nothing. The locals keep the function and its keepAlive until the call ends.
        fn = std::move(it->second.fn);
        keep = std::move(it->second.keepAlive);
        timers_.erase(it);
    }
    fn();
    return true;
}

void Scheduler::advance(double ms) {
    if (!(ms >= 0)) ms = 0;
    double limit = now_ + ms;
    // Events that callbacks add within the limit run in this same call, even a 0 ms timer under
    // advance(0).
    while (runOne(limit)) {
    }
    // A callback may itself have advanced the clock past this limit, and time must not run back.
    now_ = std::max(now_, limit);
}

void Scheduler::frames(int n) {
    for (int i = 0; i < n; ++i) advance(std::max(0.0, nextFrameDue() - now_));
}

}  // namespace rt
