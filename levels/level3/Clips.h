#pragma once
// Level 3's clips with behaviour: the panels' glass and spots, the animated
// targets, the door, the latch and the exit, and the four puzzle widgets. What
// only follows the flags (the compartments, the small copies, the tray) is the
// engine's FlagFrames, set up by props in the content.
#include <array>
#include <string>

#include "engine/Animated.h"
#include "engine/Clips.h"
#include "engine/DialLock.h"
#include "engine/DragRotate.h"
#include "engine/Lock.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"

namespace l3 {

// ---- Panels ----
class TargetPanel : public rt::Clip {  // panels 1 and 2: their targets wired
public:
    TargetPanel();
};

class Glass : public engine::Animated {  // panel 1: loads the dropper
public:
    Glass();
    void zsssfut1();
};

class Spot : public engine::Animated {  // panel 2: one of five spots
public:
    Spot();
};

// ---- Animated targets: the engine's, with their own last steps ----
class Paint1 : public engine::AnimatedTarget {  // the blind: its end opens the way to the board
public:
    Paint1();
};

class Place1 : public engine::AnimatedTarget {  // the shelf box: its end leads on to "zoom54"
public:
    Place1();
};

class Place3 : public engine::Animated {  // the winch: two stages, item 5 twice
public:
    Place3();

private:
    std::string home_;
};

// ---- Door, latch, exit ----
class Door : public rt::Clip {
public:
    Door();
    void knock();

private:
    std::string home_;
};

class Latch : public rt::Clip {
public:
    Latch();
    void first();
    void second();
};

class ExitClip : public engine::RestingTarget {
public:
    ExitClip();
};

}  // namespace l3

// ---- The puzzle widgets, under the game's names ----
class sol1 : public engine::DialLock {
public:
    sol1();
};

class sol2 : public engine::DialLock {
public:
    sol2();
};

class sol3 : public engine::DragRotate {
public:
    sol3();
};

// The row-lighting board: four rows of five tiles; lighting one row puts out the
// others begun, so it fills one row at a time.
class sol4 : public rt::Clip {
public:
    sol4();
    void startfun();
    void click_fun(rt::Event& e);
    int count(int row) const { return counts_[static_cast<std::size_t>(row)]; }  // rows 0..3
    bool armed() const { return protocol_.armed; }
    bool solved() const { return protocol_.solved; }
    rt::Clip* tile(int k) const;

private:
    void arm(int k, bool on);
    void putOut(int row);

    std::array<int, 4> counts_{};
    std::array<long, 21> pressedAt_{};  // press number that last lit each tile
    long presses_ = 0;
    engine::LockProtocol protocol_;
};
