/*
 * Checks that buttons are pressed in a set order and solves the lock when the last one is in turn
 * and the gate holds. After the arming delay each press compares the button with the turn at
 * counta: a match marks it in done_ and moves counta on, while a miss releases all the buttons and
 * returns counta to 1.
 */
#include "engine/OrderLock.h"

#include "engine/Room.h"
#include "engine/ShellPort.h"
#include "runtime/Runtime.h"

namespace engine {

OrderLock::OrderLock(OrderLockSetup setup)
    : setup_(std::move(setup)), protocol_(setup_.lock), done_(static_cast<std::size_t>(setup_.buttons) + 1) {
    rt::setTimeout(setup_.lock.armDelay, this, &OrderLock::startfun1);
}

rt::Clip* OrderLock::button(int k) const {
    return dynamic_cast<rt::Clip*>(getChildByName(setup_.letter + std::to_string(k)).get());
}

// Past the end of a given order this returns 0, which no button has, so the next press starts
// over.
int OrderLock::turnOf(int place) const {
    if (setup_.order.empty()) return place;
    return place >= 1 && place <= static_cast<int>(setup_.order.size()) ? setup_.order[static_cast<std::size_t>(place - 1)] : 0;
}

void OrderLock::startfun1() {
    protocol_.armed = true;
    for (int k = 1; k <= setup_.buttons; ++k)
        if (rt::Clip* b = button(k)) {
            b->buttonMode = true;
            b->on(rt::EventType::Press, this, &OrderLock::puzzlefn1);
        }
}

void OrderLock::puzzlefn1(rt::Event& e) {
    if (!protocol_.armed) return;
    int k = numberAfter(e.currentTarget->name, setup_.letter.size());
    rt::Clip* pressed = button(k);
    if (!pressed) return;
    pressed->gotoAndStop(2);
    // With order {3, 1, 2}, pressing 3 moves counta to 2; pressing 2 next clears everything, and 3
    // is due again.
    if (k == turnOf(counta)) {
        done_[static_cast<std::size_t>(k)] = true;
        ++counta;
    } else {
        for (int i = 1; i <= setup_.buttons; ++i) {
            done_[static_cast<std::size_t>(i)] = false;
            if (rt::Clip* b = button(i)) b->gotoAndStop(1);
        }
        counta = 1;
    }
    Room* room = runningRoom();
    for (int i = 1; i <= setup_.buttons; ++i)
        if (!done_[static_cast<std::size_t>(i)]) return;
    // The gate is tested only at a press, so one that opens later does not solve by itself.
    if (!room || !protocol_.gateHolds(*room)) return;
    for (int i = 1; i <= setup_.buttons; ++i)
        if (rt::Clip* b = button(i)) {
            b->buttonMode = false;
            b->off(rt::EventType::Press, this, &OrderLock::puzzlefn1);
        }
    protocol_.solve(*room);
}

}  // namespace engine
