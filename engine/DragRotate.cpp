/*
 * Lets the player drag hands round the widget's origin and solves once each hand has been let go
 * on its mark. A press picks the hand and puts move and release handlers on the stage; moves turn
 * the hand, and the release takes the handlers off and records in counts_ whether the hand is on
 * its mark. A release that counts schedules callfn, which runs the effect and the jump only if all
 * the marks still count by then.
 */
#include "engine/DragRotate.h"

#include <cmath>
#include <numbers>

#include "engine/Room.h"
#include "engine/ShellPort.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace engine {

DragRotate::DragRotate(DragRotateSetup setup) : setup_(std::move(setup)), counts_(setup_.hands.size(), false) {
    addFrameScript(1, [this] { shown(); });
}

// The stage can outlive the widget, so a drag cut short must not leave handlers there.
DragRotate::~DragRotate() { unlisten(); }

// Halves go up for negative angles too: -90.5 gives -90, where std::round would give -91.
int DragRotate::roundHalfUp(double degrees) { return static_cast<int>(std::floor(degrees + 0.5)); }

int DragRotate::angleOf(double dx, double dy) {
    // +0.0 turns a negative zero into zero: straight left is 180, not -180.
    return roundHalfUp(std::atan2(dy + 0.0, dx) * 180 / std::numbers::pi);
}

rt::DisplayObject* DragRotate::hand(std::size_t k) const {
    return k < setup_.hands.size() ? getChildByName(setup_.hands[k].hand).get() : nullptr;
}

void DragRotate::shown() {
    stop();
    Room* room = runningRoom();
    for (std::size_t k = 0; k < setup_.hands.size(); ++k)
        if (auto* h = hand(k); h && setup_.hands[k].shown) h->visible = room && setup_.hands[k].shown(*room);
    if (setup_.armAtOnce) arm();
    else rt::setTimeout(0, this, &DragRotate::arm);
}

void DragRotate::arm() {
    for (std::size_t k = 0; k < setup_.hands.size(); ++k) {
        auto* h = hand(k);
        if (!h) continue;
        h->buttonMode = true;
        h->on(rt::EventType::Press, this, &DragRotate::press);
    }
    armed_ = true;
}

void DragRotate::press(rt::Event& e) {
    for (std::size_t k = 0; k < setup_.hands.size(); ++k)
        if (hand(k) == e.currentTarget.get()) held_ = static_cast<int>(k);
    if (held_ < 0) return;
    // The whole screen hears the drag: the pointer may leave the hand.
    if (rt::Stage* s = stage()) listen(s);
}

void DragRotate::listen(rt::DisplayObject* s) {
    // Clears handlers left by an earlier drag, so one move is not handled twice.
    unlisten();
    s->on(rt::EventType::Move, this, &DragRotate::move);
    s->on(rt::EventType::Release, this, &DragRotate::release);
    stage_ = s->weak_from_this();
}

void DragRotate::unlisten() {
    if (auto s = stage_.lock()) {
        s->off(rt::EventType::Move, this, &DragRotate::move);
        s->off(rt::EventType::Release, this, &DragRotate::release);
    }
    stage_.reset();
}

void DragRotate::move(rt::Event& e) {
    if (!onStage()) return unlisten();  // the view was left mid-drag
    if (held_ >= 0) turn(e.stageX, e.stageY);
}

// With the default offset of 90, a pointer straight above the origin has angle -90 and gives
// rotation 0.
void DragRotate::turn(double stageX, double stageY) {
    rt::Point p = globalToLocal({stageX, stageY});
    xx_ = p.x;
    yy_ = p.y;
    angles_ = angleOf(xx_, yy_);
    if (auto* h = hand(static_cast<std::size_t>(held_)))
        h->rotation = angles_ + setup_.hands[static_cast<std::size_t>(held_)].offset;
}

void DragRotate::release(rt::Event&) {
    unlisten();
    if (held_ < 0 || !onStage()) return;
    auto k = static_cast<std::size_t>(held_);
    held_ = -1;
    const DragHand& d = setup_.hands[k];
    Room* room = runningRoom();
    auto* h = hand(k);
    auto* marker = h && h->asContainer() ? h->asContainer()->getChildByName(d.marker).get() : nullptr;
    auto* zone = getChildByName(d.zone).get();
    bool on = marker && zone && zone->hitTestObject(*marker);
    // Worked out afresh at each release, so a hand dragged off its mark stops counting and a test
    // still pending then fails.
    counts_[k] = on && room && (!setup_.gate || setup_.gate(*room));
    if (!counts_[k]) return;
    // Every counting release tests all marks later; the first that finds them all solves.
    auto self = std::static_pointer_cast<DragRotate>(shared_from_this());
    room->later(setup_.checkDelay, [self](Room& r) { self->callfn(r); });
}

void DragRotate::callfn(Room& room) {
    // With a 200 ms delay, hands let go at 0 and 150 ms are both found by the test at 200; the one
    // at 350 stops here.
    if (solved_) return;
    for (bool c : counts_)
        if (!c) return;
    solved_ = true;
    if (setup_.effect) setup_.effect(room);
    if (!setup_.goTo.empty()) room.jumpFrom(setup_.view, setup_.goTo);
    if (setup_.advert) room.interAdFun();
}

}  // namespace engine
