#include "engine/DialLock.h"

#include "engine/Room.h"
#include "engine/ShellPort.h"
#include "runtime/Runtime.h"

namespace engine {

DialLock::DialLock(DialLockSpec spec) : spec_(std::move(spec)) {
    rt::setTimeout(spec_.armDelay, this, &DialLock::startfun);
}

rt::Clip* DialLock::dial(int k) const {
    return dynamic_cast<rt::Clip*>(getChildByName("s" + std::to_string(k)).get());
}

void DialLock::startfun() {
    if (solved_) return;
    Room* room = runningRoom();
    if (spec_.armOnlyIfGate && !(room && spec_.gate && spec_.gate(*room))) return;
    for (std::size_t k = 1; k <= spec_.positions.size(); ++k) {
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
    if (k < 1 || k > static_cast<int>(spec_.positions.size())) return;
    rt::Clip* d = dial(k);
    if (!d) return;
    int last = spec_.positions[static_cast<std::size_t>(k - 1)];
    d->gotoAndStop(d->currentFrame() >= last ? 1 : d->currentFrame() + 1);

    for (std::size_t i = 0; i < spec_.answer.size(); ++i) {
        if (spec_.answer[i] == 0) continue;
        rt::Clip* di = dial(static_cast<int>(i + 1));
        if (!di || di->currentFrame() != spec_.answer[i]) return;
    }
    Room* room = runningRoom();
    if (!room || (spec_.gate && !spec_.gate(*room))) return;

    solved_ = true;
    room_ = room->weak_from_this();
    if (spec_.blocker) room->show("panel_stop_mc", true);
    disarm();
    rt::setTimeout(spec_.effectDelay, this, &DialLock::applyEffect);
    if (!spec_.adInEffect) room->interAdFun();
}

void DialLock::disarm() {
    armed_ = false;
    for (std::size_t k = 1; k <= spec_.positions.size(); ++k) {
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
    if (spec_.blocker) room->releasePanelStop();
    if (spec_.effect) spec_.effect(*room);
    // The flags stand even when the view was left; the jump only from the lock's view.
    if (!spec_.goTo.empty() && room->currentLabel() == spec_.view) room->goView(spec_.goTo);
    if (spec_.adInEffect) room->interAdFun();
}

}  // namespace engine
