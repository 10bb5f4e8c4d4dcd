#pragma once
#include <string>
#include <vector>

#include "engine/Lock.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"
#include "runtime/Scheduler.h"

namespace engine {

class Room;

// Nodes <letter>1..<letter>n joined two at a time (level 7's moon5): the first
// press of a pair waits, the second makes the pair; a pair of the table sets its
// flag and shows its line's frame; every pair's glows clear after a while.
// After every press the lock's gate (the pair flags and any others) is tested.
struct PairBoardSetup {
    std::string letter = "s";
    int nodes = 0;
    struct Pair {
        int a = 0, b = 0;          // unordered
        std::string flag{};        // set when made ("" none)
        std::string line{};        // child clip showing the join
        int frame = 1;
    };
    std::vector<Pair> pairs{};     // the first row that matches applies
    double clearAfter = 700;       // ms
    rt::GlowFilter glow{0xFFFFFF, 1, 7, 7, 7, 7};
    LockSetup lock{};              // effectDelay 0: solved at the press
};

class PairBoard : public rt::Clip {
public:
    explicit PairBoard(PairBoardSetup setup);
    void arm();
    void press(rt::Event& e);
    bool count = false;  // a first node waits
    int st = 0;          // the waiting node
    bool solved() const { return protocol_.solved; }

private:
    rt::DisplayObject* node(int k) const;
    void clearGlows();
    PairBoardSetup setup_;
    LockProtocol protocol_;
};

}  // namespace engine
