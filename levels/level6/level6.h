#pragma once
#include <array>

#include "engine/ZoomRoom.h"
#include "runtime/Library.h"

// Level 6: one room picture zoomed onto sixteen hotspots, two sub-views behind
// the wall tabs, five dial locks, the click-count puzzle, the matching game,
// the paint pots and the painting, and the door. Its flags, zoom, panels,
// removals and use rules are content/room.json; here are the hooks the rules
// name.
class level6 : public engine::ZoomRoom {
public:
    level6();

    static void registerClasses(rt::ClassRegistry& classes);

    // The numbered flags the room table names.
    std::array<bool, 79> gap{};
    std::array<bool, 8> open{};
    std::array<bool, 31> use{};
    std::array<bool, 19> a{};  // a panel's item dropped at its close
    int mcc = 0;                        // slots of boxx filled
    std::array<int, 4> pyvar{0, 1, 1, 1};  // frame each slot of boxx shows
    std::array<int, 5> ppcout{};        // art5: button k stands at its count

    bool paintingSolved() { return flag("region4Right") && flag("region25Right") && flag("region3Right") &&
                                   flag("region1Right") && flag("paintingClueRead"); }
    // Opens boxx, once, when its three slots are filled and art6 is solved.
    void succf(bool advert = true);
    void tweeningFunc6() { tweeningFunc(); }

    bool readState(const std::string& name, std::string& value) const override;

private:
    void gemInSlot(int item, int target);
    void paint(int paintItem, int target);
    void potsCheck();
    void paintingCheck();
};
