#pragma once
#include <array>

#include "engine/Room.h"
#include "runtime/Event.h"
#include "runtime/Library.h"

// Level 3: a clockmaker's workshop of twenty views, two dial locks, the clock with
// draggable hands, the row-lighting board, the dropper and its glass, the door.
class level3 : public engine::Room {
public:
    level3();

    static void registerClasses(rt::ClassRegistry& classes);

    std::array<bool, 16> use{};   // use1..use15
    std::array<bool, 13> open{};  // open1..open4, open8, open9, open12

    void freefun1();
    // After every use: the six dropper uses done, items 1 and 3 leave once.
    void completion();
    void tweeningFunc3() { tweeningFunc(); }
    // The door's own target: item 11 fits there only.
    void hitDoor(rt::Event& e);

protected:
    void useRules(int item, int target) override;

private:
    void bg1();
    bool atDoor_ = false;
};

namespace l3 {
// The running level 3, or nullptr.
level3* lv();
void registerClips(rt::ClassRegistry& classes);
}  // namespace l3
