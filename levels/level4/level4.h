#pragma once
#include <array>

#include "engine/Room.h"
#include "runtime/Library.h"

// Level 4: thirty-one views of one parlour, two tile locks, the button-order
// lock, the memory lock, the clock with draggable hands and the drawing board.
// Its views, panels, removals and use rules are content/room.json; the flags
// are named there.
class level4 : public engine::Room {
public:
    level4();

    static void registerClasses(rt::ClassRegistry& classes);

    // Flag families, wider than used.
    std::array<bool, 12> use{};  // use1..use11
    std::array<bool, 15> ph{};   // ph1..ph14
    std::array<bool, 14> a{};    // a11..a13: items 4, 11, 2 used up by their closers
    // open1..open5: the five locks' compartments (openfire, opencolor, opencd,
    // opengrame, openclock); open6: the sand cup, all four holes filled.
    std::array<bool, 7> open{};
    bool back = false, back1 = false;
    bool empt = false;

    void tweeningFunc4() { tweeningFunc(); }

    bool readState(const std::string& name, std::string& value) const override;

protected:
    void backAward() override;
};

namespace l4 {
// The running level 4, or nullptr.
level4* lv();
}  // namespace l4
