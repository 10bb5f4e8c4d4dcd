#include "engine/DialLock.h"

#include "engine/Room.h"
#include "engine/ShellPort.h"
#include "runtime/Runtime.h"

namespace engine {

DialLock::DialLock(DialLockSetup setup) : setup_(std::move(setup)) {
    rt::setTimeout(setup_.armDelay, this, &DialLock::startfun);
}

rt::Clip* DialLock::dial(int k) const {
    return dynamic_cast<rt::Clip*>(getChildByName("s" + std::to_string(k)).get());
}

void DialLock::startfun() {
    if (solved_) return;
    Room* room = runningRoom();
    if (setup_.armOnlyIfGate && !(room && setup_.gate && setup_.gate(*room))) return;
    for (std::size_t k = 1; k <= setup_.positions.size(); ++k) {
        rt::Clip* d = dial(static_cast<int>(k));
        if (!d) continue;
        d->buttonMode = true;
        d->on(rt::EventType::Press, this, &DialLock::click_fun);
    }
    armed_ = true;
}

void DialLock::click_fun(rt::Event& e) {
    if (!armed_ || solved_) return;
    int k = numberAfter(e.currentTarget->name, 1);
    if (k < 1 || k > static_cast<int>(setup_.positions.size())) return;
    rt::Clip* d = dial(k);
    if (!d) return;
    int last = setup_.positions[static_cast<std::size_t>(k - 1)];
    d->gotoAndStop(d->currentFrame() >= last ? 1 : d->currentFrame() + 1);

    for (std::size_t i = 0; i < setup_.answer.size(); ++i) {
        if (setup_.answer[i] == 0) continue;
        rt::Clip* di = dial(static_cast<int>(i + 1));
        if (!di || di->currentFrame() != setup_.answer[i]) return;
    }
    Room* room = runningRoom();
    if (!room || (setup_.gate && !setup_.gate(*room))) return;

    solved_ = true;
    room_ = room->weak_from_this();
    if (setup_.blocker) room->block(Room::Block::Lock, true);
    disarm();
    rt::setTimeout(setup_.effectDelay, this, &DialLock::applyEffect);
    if (!setup_.adInEffect) room->interAdFun();
}

void DialLock::disarm() {
    armed_ = false;
    for (std::size_t k = 1; k <= setup_.positions.size(); ++k) {
        rt::Clip* d = dial(static_cast<int>(k));
        if (!d) continue;
        d->buttonMode = false;
        d->off(rt::EventType::Press, this, &DialLock::click_fun);
    }
}

void DialLock::applyEffect() {
    auto obj = room_.lock();
    auto* room = dynamic_cast<Room*>(obj.get());
    // Only the level the solve was made in, and only while it runs.
    if (!room || runningRoom() != room) return;
    if (setup_.blocker) room->block(Room::Block::Lock, false);
    if (setup_.effect) setup_.effect(*room);
    // The flags stand even when the view was left; the jump only from the lock's view.
    if (!setup_.goTo.empty() && room->currentLabel() == setup_.view) room->goView(setup_.goTo);
    if (setup_.adInEffect) room->interAdFun();
}

}  // namespace engine
