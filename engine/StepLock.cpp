/*
 * Arms a set of named child buttons after a delay and passes their presses on to the member's
 * pressed(). The member can move parts with step(), compare them with shows() and finish with
 * solve(), which hands the room to the protocol. disarm() takes the listeners off again.
 */
#include "engine/StepLock.h"

#include "engine/Clips.h"
#include "engine/Room.h"
#include "runtime/Runtime.h"

namespace engine {

StepLock::StepLock(LockSetup setup, std::vector<std::string> buttons)
    : protocol_(std::move(setup)), buttons_(std::move(buttons)) {
    addFrameScript(1, [this] { stop(); });
    rt::setTimeout(protocol_.setup.armDelay, this, &StepLock::arm);
}

void StepLock::arm() {
    Room* room = roomOf(this);
    // Without a room nothing is armed, and no second try follows.
    if (!room) return;
    // A closed gate: no presses for this visit.
    if (protocol_.setup.armOnlyIfGate && !protocol_.gateHolds(*room)) return;
    for (const std::string& b : buttons_) button(b, true);
    protocol_.armed = true;
}

void StepLock::press(rt::Event& e) { pressed(e.currentTarget->name); }

rt::Clip* StepLock::part(const std::string& name) const {
    return dynamic_cast<rt::Clip*>(getChildByName(name).get());
}

void StepLock::step(rt::Clip* c, int last) {
    // With last 3, the frames run 1, 2, 3, 1.
    if (c) c->gotoAndStop(c->currentFrame() >= last ? 1 : c->currentFrame() + 1);
}

bool StepLock::shows(const std::string& prefix, const std::vector<int>& answer) const {
    // Entry 0 of the answer belongs to the part numbered 1. A missing part counts as a mismatch.
    for (std::size_t k = 0; k < answer.size(); ++k) {
        rt::Clip* c = part(prefix + std::to_string(k + 1));
        if (!c || c->currentFrame() != answer[k]) return false;
    }
    return true;
}

void StepLock::button(const std::string& name, bool on) {
    auto b = getChildByName(name);
    if (!b) return;
    b->buttonMode = on;
    if (on) b->on(rt::EventType::Press, this, &StepLock::press);
    else b->off(rt::EventType::Press, this, &StepLock::press);
}

void StepLock::disarm() {
    protocol_.armed = false;
    for (const std::string& b : buttons_) button(b, false);
}

void StepLock::solve() {
    if (Room* room = roomOf(this)) protocol_.solve(*room);
}

}  // namespace engine
