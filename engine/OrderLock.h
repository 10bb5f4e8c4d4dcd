#pragma once
#include <string>
#include <vector>

#include "engine/Lock.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"

namespace engine {

// Buttons <letter>1..<letter>n to be pressed in one order (level 4's puzzled2):
// a pressed button shows frame 2; a press out of turn releases them all and
// starts the order over (it does not count as its first press). All pressed
// in turn with the gate holding solves the lock.
struct OrderLockSetup {
    std::string letter = "s";
    int buttons = 0;
    std::vector<int> order{};  // button numbers in turn; empty: 1..n
    LockSetup lock{};
};

class OrderLock : public rt::Clip {
public:
    explicit OrderLock(OrderLockSetup setup);
    void startfun1();
    void puzzlefn1(rt::Event& e);
    int counta = 1;  // the place in the order whose turn it is
    bool solved() const { return protocol_.solved; }

private:
    rt::Clip* button(int k) const;
    int turnOf(int place) const;
    OrderLockSetup setup_;
    LockProtocol protocol_;
    std::vector<bool> done_;
};

}  // namespace engine
