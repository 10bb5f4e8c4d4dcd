#include "engine/Lock.h"

#include "engine/Room.h"

namespace engine {

bool LockProtocol::gateHolds(Room& room) const {
    for (const std::string& n : setup.needs)
        if (!room.holds(n)) return false;
    return !setup.gate || setup.gate(room);
}

void LockProtocol::solve(Room& room) {
    solved = true;
    armed = false;
    if (setup.blocker) room.block(Room::Block::Lock, true);
    if (setup.advert == LockSetup::Advert::AtPress) room.interAdFun();
    auto effect = [s = setup](Room& r) {
        if (s.blocker) r.block(Room::Block::Lock, false);
        if (!s.sets.empty()) r.flag(s.sets) = true;
        if (s.removals) r.runRemovals();
        if (s.effect) s.effect(r);
        // The flags stand even when the view was left; the jump only from the
        // lock's view unless the lock says otherwise.
        if (!s.goTo.empty()) {
            if (s.jumpFromAnyView) r.goView(s.goTo);
            else r.jumpFrom(s.view, s.goTo);
        }
        if (s.advert == LockSetup::Advert::InEffect) r.interAdFun();
    };
    // No delay: at the solving press itself.
    if (setup.effectDelay <= 0) {
        effect(room);
        room.flagsChanged();
    } else room.later(setup.effectDelay, std::move(effect));
}

}  // namespace engine
