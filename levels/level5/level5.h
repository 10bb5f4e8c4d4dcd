#pragma once
#include <array>
#include <string>

#include "engine/Room.h"
#include "runtime/Library.h"

// Level 5: an artist's studio in eighteen views: colour mixing on four papers,
// two dial locks, the ring-and-lamp lock, the boards and the board lock, the
// wall pastes, item 5's screws and the emblem door. Its views, panels, removals
// and use rules are content/room.json; its flags are named there.
class level5 : public engine::Room {
public:
    level5();

    static void registerClasses(rt::ClassRegistry& classes);

    // Flag families, indexed by their number (a21 is a[21]); the removal
    // table's guards d<N> are the engine's fr<N>.
    std::array<bool, 50> a{};
    std::array<bool, 15> b{};
    std::array<bool, 16> f{};

    // Uses up every item whose work is done, each once.
    void moveinventory() { runRemovals(); }
    // The swatches of the "z2" board and its solution.
    void colorfun();
    // The screws check: all four out opens item 5 onto item 11.
    void openfun1();
    // The door check (the game's openfun; Room::openfun is the hand-off,
    // openfunfinal): three emblems placed end the level from "bg1".
    void doorfun();

    // A paint of paper p (1..4) in colour c (1 red, 2 green, 3 blue) has ended:
    // the paper's flags, and the brush back in the bar unless the bag is open.
    void paintDone(int p, int c);
    // The brush icon shown again, when it is still in the bar.
    void brushBack(int frame);

private:
    void exitFromMain();
    void paint(int target);
    void paletteClosed();
    void screwBoxClosed();
};

namespace l5 {
// The level 5 that holds `o` (walking up its parents), or the running one.
level5* owner(const rt::DisplayObject* o);
// Colours: 0 none, 1 red, 2 green, 3 blue.
int swatchFrame(int c1, int c2);                    // 0 when either is 0
int paperColour(int frame);                         // on the "z2" board: 4, 7, 10
constexpr int paintFrame(int c) { return 3 * c; }   // 3, 6, 9
constexpr int endFrame(int c) { return 3 * c + 1; } // 4, 7, 10
// A colour's name in the flag names: "Red", "Green", "Blue".
const char* colourName(int c);
// The flag of paper p in colour c ("paper2Green").
std::string paperFlag(int p, int c);
}  // namespace l5
