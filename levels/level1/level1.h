#pragma once
#include <array>

#include "engine/Room.h"
#include "engine/TileLock.h"
#include "runtime/Library.h"

// Level 1: the first room. Sixteen views of one attic workroom, four tile
// locks behind drawers, pencils, scales and the door. Its flags, views, panels
// and use rules are content/room.json; this class holds the flag arrays, the
// locks and the hooks the table names.
class level1 : public engine::Room {
public:
    level1();

    static void registerClasses(rt::ClassRegistry& classes);

    std::array<bool, 11> t{};  // t1..t10: progress
    std::array<bool, 14> h{};  // h1..h13: uses done
    int bcout = 0;             // the brush's uses on the palette

    // The tile locks, on the level's own lock views.
    engine::TileLock rLock, gLock, qLock, fLock;

    void zoomin(rt::Event& e);
    void zoomout(rt::Event& e);

    // Using an item up: the engine's ownership-checked removal; a spent item
    // that is the selection takes the selection with it.
    void useUp(int item);
    // A panel's close that spends its item: the icon goes now, the bar closes
    // up 100 ms later, every gap at once.
    void spendOnClose(int item);
    void compactAll();

    void pencilfun();
    void godoor();
    void tweeningFunc1() { tweeningFunc(); }

    bool readState(const std::string& name, std::string& value) const override;

protected:
    // After the engine's first start: the hover labels, and the panels' own
    // close buttons taking a press.
    void firstStart() override;

private:
    void addHooks();
    void addPanelHooks();
};

namespace l1 {
// The running level 1, or nullptr.
level1* lv();

// Level 1's four tile locks: their tiles, answers, gates and results.
engine::TileLockSetup rLockSetup();
engine::TileLockSetup gLockSetup();
engine::TileLockSetup qLockSetup();
engine::TileLockSetup fLockSetup();
}  // namespace l1
