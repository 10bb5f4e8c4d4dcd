#pragma once
#include <array>

#include "engine/Room.h"
#include "runtime/Library.h"

// Level 2: twenty views of one study, four dial locks, a bottle rack and the
// door. Its flags, views, panels, removals and use rules are content/room.json;
// this class holds the flag arrays and the hooks the table names.
class level2 : public engine::Room {
public:
    level2();

    static void registerClasses(rt::ClassRegistry& classes);

    // Flag families, wider than used.
    std::array<bool, 41> use{};
    std::array<bool, 37> open{};
    std::array<bool, 3> lll{};
    std::array<bool, 19> pv{};

    void botfun();
    void tweeningFunc2() { tweeningFunc(); }

protected:
    void backAward() override;

private:
    void addHooks();
    // The dropper's colour: 1 clean, 2 A, 3 B, 4 C (its icon's inner clip).
    rt::Clip* dropper() const;
    void pour(int bottle, int a, int b, int c);
};

namespace l2 {
// The running level 2, or nullptr.
level2* lv();
}  // namespace l2
