#pragma once
#include <array>

#include "engine/ZoomRoom.h"
#include "runtime/Library.h"

// Level 6: one room picture zoomed onto sixteen hotspots, two sub-views behind
// the wall tabs, five dial locks, the click-count puzzle, the matching game,
// the paint pots and the painting, and the door.
class level6 : public engine::ZoomRoom {
public:
    level6();

    static void registerClasses(rt::ClassRegistry& classes);

    // Flag families, indexed by their number.
    std::array<bool, 79> gap{};
    std::array<bool, 8> open{};
    std::array<bool, 31> use{};
    std::array<bool, 19> a{};  // a panel's item dropped at its close
    int mcc = 0;                        // slots of boxx filled
    std::array<int, 4> pyvar{0, 1, 1, 1};  // frame each slot of boxx shows
    std::array<int, 5> ppcout{};        // art5: button k stands at its count

    void freefun2() { freeOnce(2, open[2], {8}); }
    void freefun4() { freeOnce(4, open[4], {9}); }
    void freefun6() { freeOnce(6, open[6], {2}); }
    void freefun10() { freeOnce(10, paintingSolved(), {19, 26, 27, 28, 29}); }
    bool paintingSolved() const { return use[28] && use[26] && use[19] && use[17] && gap[13]; }

    // The room picture's first frame: its children from the flags.
    void restore();
    // Opens boxx when its three slots are filled and art6 is solved.
    void succf();
    void tweeningFunc6() { tweeningFunc(); }

    bool readState(const std::string& name, std::string& value) const override;

protected:
    void useRules(int item, int target) override;

private:
    void paint(int paintItem, int target);
    void panelCheck();
    void paintingCheck();
};

namespace l6 {
// The running level 6, or nullptr.
level6* lv();
}  // namespace l6
