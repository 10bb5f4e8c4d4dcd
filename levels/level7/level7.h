#pragma once
#include <array>

#include "engine/ZoomRoom.h"
#include "runtime/Library.h"

// Level 7, the last room: one picture zoomed onto 22 hotspots, a battery of
// three pieces, fourteen sliding panels, six dial locks, the tile swap, the node
// pairs, the board and the five-item door that ends the game. Its flags, zoom,
// panels, removals and use rules are content/room.json; here are the hooks the
// rules name.
class level7 : public engine::ZoomRoom {
public:
    level7();

    static void registerClasses(rt::ClassRegistry& classes);

    // The numbered flags the room table names; gap[0] is the flag "gap" of the
    // clock on the shelf.
    std::array<bool, 45> gap{};
    std::array<bool, 9> open{};
    std::array<bool, 23> use{};
    std::array<bool, 34> a{};  // a panel's item dropped
    std::array<bool, 5> k{};   // battery piece taken

    void tweeningFunc7() { tweeningFunc(); }

    // A child of the room picture by a dotted path ("board", "door.door1").
    rt::Clip* pic(const std::string& path) const { return clipAt("baseImage." + path); }
    bool readState(const std::string& name, std::string& value) const override;

private:
    // A unit of the battery into the charger `slot` (9..11) of `panel`.
    void charge(int slot, int panel);
    // Piece `item` (34..37) into its place of panel 26.
    void place(int item);
    bool batteryGone_ = false;
};
