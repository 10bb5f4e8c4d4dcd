#pragma once
#include <array>

#include "engine/Room.h"
#include "runtime/Library.h"

// Level 3: a clockmaker's workshop of twenty views, two dial locks, the clock with
// draggable hands, the row-lighting board, the dropper and its glass, the door.
// Its views, flags by name, panels and use rules are content/room.json; this
// class holds the numbered flags and the hooks the table names.
class level3 : public engine::Room {
public:
    level3();

    static void registerClasses(rt::ClassRegistry& classes);

    std::array<bool, 16> use{};   // use1..use15
    std::array<bool, 13> open{};  // open1..open4, open8, open9, open12

    void tweeningFunc3() { tweeningFunc(); }
    // zss2, the way to the board: from the blind's cut until the board is lit.
    void boardWay();

private:
    bool spotsFilled();
    // The loaded dropper on spot k of the pane; the fifth fill spends the ink.
    void fillSpot(int k);
    void inkSpent();
};

namespace l3 {
// The running level 3, or nullptr.
level3* lv();
void registerClips(rt::ClassRegistry& classes);
}  // namespace l3
