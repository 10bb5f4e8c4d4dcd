#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Room;

// What every lock of the game shares, whatever its parts (dials, tiles, buttons):
// the level's progress its answer waits for, what solving it does, and when.
struct LockSetup {
    // The level flags the answer needs, by name ("!flag" for not); none and no
    // gate: the answer alone solves.
    std::vector<std::string> needs{};
    std::function<bool(Room&)> gate{};  // the older form: a test of the room
    bool armOnlyIfGate = false;  // a widget armed only if the gate holds when it arms
    double armDelay = 100;       // widgets: ms from their building to taking presses
    double effectDelay = 300;    // ms from the solving press to the effect; 0: at the press
    bool blocker = false;        // panel_stop_mc from the solving press to the effect
    enum class Advert { None, AtPress, InEffect } advert = Advert::AtPress;
    std::string view{};            // the lock's own view
    std::string sets{};            // the flag the effect sets first, by name
    bool removals = false;         // then the level's removal table runs
    std::function<void(Room&)> effect{};  // anything more
    std::string goTo{};            // where the level goes after the effect
    bool jumpFromAnyView = false;  // the jump even when the player left the lock's view
};

// The shared steps, kept by the lock's widget or by its level.
class LockProtocol {
public:
    explicit LockProtocol(LockSetup s) : setup(std::move(s)) {}

    bool gateHolds(Room& room) const;
    // The parts show the answer and the gate holds: solve, once. The owner has
    // already disarmed its parts. The effect runs later, only in this level.
    void solve(Room& room);

    LockSetup setup;
    bool armed = false;
    bool solved = false;
};

}  // namespace engine
