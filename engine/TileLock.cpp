/*
 * Turns numbered clips into a lock that opens when a streak of matches with the answer reaches the
 * tile count. Arming hooks a press listener onto the tiles it finds; a press steps one tile,
 * compares the row from tile 1 upward, and on success unhooks the tiles before the protocol
 * solves. Holder and room are held weakly, so a press after either is gone does nothing.
 */
#include "engine/TileLock.h"

#include "engine/Room.h"
#include "runtime/Clip.h"

namespace engine {

namespace {
// Null for a null holder, an absent name or a child that is not a Clip; callers skip such gaps.
rt::Clip* tileOf(rt::Container* holder, const std::string& letter, int i) {
    return holder ? dynamic_cast<rt::Clip*>(holder->getChildByName(letter + std::to_string(i)).get()) : nullptr;
}
}  // namespace

rt::Container* TileLock::tileHolder() const {
    auto h = holder_.lock();
    return h ? h->asContainer() : nullptr;
}

void TileLock::arm(rt::Container& holder, Room& room) {
    holder_ = holder.weak_from_this();
    room_ = room.weak_from_this();
    protocol_.armed = true;
    // A new visit starts its streak afresh: a count carried from an earlier
    // visit would open the lock on tiles that do not show the answer.
    count = 0;
    for (int i = 1; i <= setup_.tiles; ++i) {
        rt::Clip* t = tileOf(&holder, setup_.letter, i);
        if (!t) continue;
        t->buttonMode = true;
        // Keyed by this lock, held through its level (which outlives no tile of it).
        t->addListener(rt::EventType::Press, rt::ListenerKey::member(this, &TileLock::press),
                       [this](rt::Event& e) { press(e); }, &room);
    }
}

void TileLock::disarm() {
    protocol_.armed = false;
    for (int i = 1; i <= setup_.tiles; ++i) {
        rt::Clip* t = tileOf(tileHolder(), setup_.letter, i);
        if (!t) continue;
        if (setup_.cursorOffWhenSolved) t->buttonMode = false;
        // The key must equal the one used in arm, or the listener stays attached.
        t->removeListener(rt::EventType::Press, rt::ListenerKey::member(this, &TileLock::press));
    }
}

void TileLock::press(rt::Event& e) {
    if (!protocol_.armed) return;
    auto roomObj = room_.lock();
    auto* room = dynamic_cast<Room*>(roomObj.get());
    rt::Container* holder = tileHolder();
    if (!room || !holder) return;
    int i = numberAfter(e.currentTarget->name, setup_.letter.size());
    rt::Clip* tile = tileOf(holder, setup_.letter, i);
    if (!tile) return;
    // With 4 faces, frame 3 goes to 4 and frame 4 wraps to 1.
    tile->gotoAndStop(tile->currentFrame() >= setup_.faces ? 1 : tile->currentFrame() + 1);

    for (int k = 1; k <= setup_.tiles; ++k) {
        rt::Clip* t = tileOf(holder, setup_.letter, k);
        // The length test comes before the lookup, so a tile beyond the answer is a mismatch, not
        // an out-of-range read.
        bool match = t && k <= static_cast<int>(setup_.answer.size()) &&
                     t->currentFrame() == setup_.answer[static_cast<std::size_t>(k - 1)];
        if (match && setup_.gateEveryMatch) match = protocol_.gateHolds(*room);
        if (!match) {
            count = 0;
            continue;
        }
        ++count;
        if (count == setup_.tiles && protocol_.gateHolds(*room)) {
            disarm();
            protocol_.solve(*room);
            return;
        }
    }
}

}  // namespace engine
