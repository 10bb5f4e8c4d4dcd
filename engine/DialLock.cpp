/*
 * Steps numbered dials one frame per press until they show the answer, then hands over to the lock
 * protocol. The constructor starts a timer that arms the dials; a press turns one dial and, while
 * a level is running, compares them all with the answer. With an inner setup, okvar_ is set once
 * the outer answer and the gate hold together, and from then on presses turn the wheels inside the
 * dials. The dials are disarmed before the protocol solves, because its effect may run within that
 * same press.
 */
#include "engine/DialLock.h"

#include "engine/Room.h"
#include "engine/ShellPort.h"
#include "runtime/Runtime.h"

namespace engine {

// setup_ is declared before protocol_, so it is already filled when the protocol takes its lock
// from it.
DialLock::DialLock(DialLockSetup setup) : setup_(std::move(setup)), protocol_(setup_.lock) {
    rt::setTimeout(setup_.lock.armDelay, this, &DialLock::startfun);
}

rt::Clip* DialLock::dial(int k) const {
    return dynamic_cast<rt::Clip*>(getChildByName(setup_.letter + std::to_string(k)).get());
}

rt::Clip* DialLock::wheel(int k) const {
    rt::Clip* d = dial(k);
    return d && setup_.inner ? dynamic_cast<rt::Clip*>(d->getChildByName(setup_.inner->wheel).get()) : nullptr;
}

void DialLock::startfun() {
    if (protocol_.solved) return;
    Room* room = runningRoom();
    if (setup_.lock.armOnlyIfGate && !(room && protocol_.gateHolds(*room))) return;
    for (std::size_t k = 1; k <= setup_.positions.size(); ++k) {
        rt::Clip* d = dial(static_cast<int>(k));
        if (!d) continue;
        d->buttonMode = true;
        d->on(rt::EventType::Press, this, &DialLock::click_fun);
    }
    protocol_.armed = true;
}

// Answer {3, 0, 5} asks for frame 3 on dial 1 and frame 5 on dial 3. A missing clip counts as a
// mismatch.
bool DialLock::shows(const std::vector<int>& answer, bool inner) const {
    for (std::size_t i = 0; i < answer.size(); ++i) {
        if (answer[i] == 0) continue;
        rt::Clip* c = inner ? wheel(static_cast<int>(i + 1)) : dial(static_cast<int>(i + 1));
        if (!c || c->currentFrame() != answer[i]) return false;
    }
    return true;
}

void DialLock::click_fun(rt::Event& e) {
    if (!protocol_.armed || protocol_.solved) return;
    int k = numberAfter(e.currentTarget->name, setup_.letter.size());
    if (k < 1 || k > static_cast<int>(setup_.positions.size())) return;
    Room* room = runningRoom();
    if (okvar_) {
        rt::Clip* w = wheel(k);
        if (!w) return;
        const auto& in = *setup_.inner;
        // With frames 2..11, 11 wraps to 2, and a wheel still on frame 1 steps to 2.
        w->gotoAndStop(w->currentFrame() >= in.last ? in.first : w->currentFrame() + 1);
    } else {
        rt::Clip* d = dial(k);
        if (!d) return;
        int last = setup_.positions[static_cast<std::size_t>(k - 1)];
        d->gotoAndStop(d->currentFrame() >= last ? 1 : d->currentFrame() + 1);
    }
    if (!room) return;
    if (setup_.inner) {
        // The outer answer with the gate opens the inner stage; the inner answer solves.
        if (!okvar_ && shows(setup_.answer, false) && protocol_.gateHolds(*room)) okvar_ = true;
        // Also reached by the press that has just opened the inner stage, so wheels already on
        // their answer solve at once.
        if (!shows(setup_.inner->answer, true)) return;
    } else if (!shows(setup_.answer, false) || !protocol_.gateHolds(*room)) {
        return;
    }
    disarm();
    protocol_.solve(*room);
}

void DialLock::disarm() {
    protocol_.armed = false;
    for (std::size_t k = 1; k <= setup_.positions.size(); ++k) {
        rt::Clip* d = dial(static_cast<int>(k));
        if (!d) continue;
        d->buttonMode = false;
        d->off(rt::EventType::Press, this, &DialLock::click_fun);
    }
}

}  // namespace engine
