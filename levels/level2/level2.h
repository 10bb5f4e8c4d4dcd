#pragma once
#include <array>
#include <filesystem>

#include "engine/Room.h"
#include "runtime/Library.h"

// Level 2: twenty views of one study, four dial locks, a bottle rack and the door.
class level2 : public engine::Room {
public:
    level2();

    static void registerClasses(rt::ClassRegistry& classes);

    // Flag families, wider than used.
    std::array<bool, 41> use{};
    std::array<bool, 37> open{};
    std::array<bool, 3> lll{};
    std::array<bool, 19> pv{};

    void freefun1();
    void freefun2();
    void freefun3();
    void freefun5();
    void botfun();
    void tweeningFunc2() { tweeningFunc(); }

protected:
    void backAward() override;
    void useRules(int item, int target) override;

private:
    void bg1();
    void piece(int n);
    void zoom5();
    void zoom9();
    void zoom10();
    void zoom12();
    void cloth();
    void pour(int target, int bottle, int a, int b, int c);
};

namespace l2 {
// The running level 2, or nullptr.
level2* lv();
}  // namespace l2
