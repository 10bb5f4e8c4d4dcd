#pragma once
#include <array>

#include "engine/ZoomRoom.h"
#include "runtime/Library.h"

// Level 7, the last room: one picture zoomed onto 22 hotspots, a battery of
// three pieces, fourteen sliding panels, six dial locks, the tile swap, the node
// pairs, the board and the five-item door that ends the game.
class level7 : public engine::ZoomRoom {
public:
    level7();

    static void registerClasses(rt::ClassRegistry& classes);

    // Flag families; gap[0] is the flag "gap" of the clip on the shelf.
    std::array<bool, 45> gap{};
    std::array<bool, 9> open{};
    std::array<bool, 23> use{};
    std::array<bool, 34> a{};  // a panel's item dropped
    std::array<bool, 5> k{};   // battery piece taken

    void freefun2() { freeOnce(2, open[2], {7, 8, 9, 10}); }
    void freefun3() { freeOnce(3, open[3], {12}); }
    void freefun5() { freeOnce(5, open[5], {15}); }
    void freefun8() { freeOnce(8, open[8], {26}); }
    void tweeningFunc7() { tweeningFunc(); }

    // A child of the room picture by a dotted path ("board", "door.door1").
    rt::Clip* pic(const std::string& path) const { return clipAt("baseImage." + path); }
    bool readState(const std::string& name, std::string& value) const override;

protected:
    void useRules(int item, int target) override;

private:
    void room();
    void battery(int slot, int panel);
    void placePiece(int flag, int place);
    bool batteryGone_ = false;
};

namespace l7 {
// The running level 7, or nullptr.
level7* lv();
void registerClips(rt::ClassRegistry& classes);
void registerPuzzles(rt::ClassRegistry& classes);
// Sets frame `f` of `c` when it exists.
void setFrame(rt::Clip* c, int f);
// Hides the drawings thing<N> inside `c` whose item was taken.
void hideTaken(rt::Clip* c, const level7& l);
}  // namespace l7
