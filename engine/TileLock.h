#pragma once
#include <string>
#include <vector>

#include "engine/Lock.h"
#include "runtime/Container.h"
#include "runtime/Event.h"

namespace engine {

class Room;

// The tile-lock family: tiles <letter>1..<letter>n, each showing one of m faces
// (its frames); a press steps the tile to its next face, wrapping, and then the
// tiles are compared with the answer one after the other, a streak counter
// counting the matches.
struct TileLockSetup {
    std::string letter{};          // the tiles' names begin with it ("r" gives r1..rn)
    int tiles = 0;               // n
    int faces = 0;               // m
    std::vector<int> answer{};     // face of tile 1..n
    // Level 1: the gate is read when the counter reaches n. Level 4: the gate is
    // part of every match, so without it every tile counts as a mismatch.
    bool gateEveryMatch = false;
    bool cursorOffWhenSolved = true;
    LockSetup lock{};
};

// Kept by its owner: the level (level 1, its tiles on the level's views) or a
// widget built with its view (level 4).
class TileLock {
public:
    explicit TileLock(TileLockSetup setup) : setup_(std::move(setup)), protocol_(setup_.lock) {}

    // The tiles in `holder` take presses from now on (the view's script, or
    // a widget after its delay); the streak counter starts at 0.
    void arm(rt::Container& holder, Room& room);
    void press(rt::Event& e);

    int count = 0;  // the streak counter
    bool solved() const { return protocol_.solved; }
    bool armed() const { return protocol_.armed; }
    const TileLockSetup& setup() const { return setup_; }

private:
    rt::Container* tileHolder() const;
    void disarm();

    TileLockSetup setup_;
    LockProtocol protocol_;
    std::weak_ptr<rt::DisplayObject> holder_, room_;
};

}  // namespace engine
