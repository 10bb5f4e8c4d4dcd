#pragma once
#include <array>

#include "engine/Room.h"
#include "runtime/Library.h"

// Level 4: thirty-one views of one parlour, two tile locks, the button-order
// lock, the memory lock, the clock with draggable hands and the drawing board.
class level4 : public engine::Room {
public:
    level4();

    static void registerClasses(rt::ClassRegistry& classes);

    // Flag families, wider than used.
    std::array<bool, 12> use{};  // use1..use11
    std::array<bool, 15> ph{};   // ph1..ph14
    std::array<bool, 14> a{};    // a11..a13: items 4, 11, 2 used up by their closers
    bool back = false, back1 = false;
    bool openfire = false, opencolor = false, opencd = false, opengrame = false, openclock = false;
    bool empt = false;

    void freefun1();
    void freefun2();
    void freefun3();
    void tweeningFunc4() { tweeningFunc(); }
    // The pot emptied once item 15 is taken (the pick-up's own step).
    void pickedUp(int item);

    // The view showing takes the flags as they stand now: a lock solved while
    // the player already went back shows its effect at once.
    void refresh();

    void startGame() override;
    bool readState(const std::string& name, std::string& value) const override;

protected:
    void backAward() override;
    void useRules(int item, int target) override;
    void passRules() override;

private:
    void bg1();
    void pressButton(const std::string& button, const std::string& to);
    void open2(const std::string& path, bool when, int frame = 2);
    void s9();
    void s12();
    void s14();
    void s15();
    void s17();
    void s22();
    void s25();
    void s29();
    void holesFilled();
    void panels();
    std::map<std::string, std::function<void()>> restores_;
};

namespace l4 {
// The running level 4, or nullptr.
level4* lv();
}  // namespace l4
