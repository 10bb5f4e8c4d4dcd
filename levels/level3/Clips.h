#pragma once
// Level 3's clips with behaviour: the panels' glass and spots, the animated
// targets and their far copies, the reveal clips and the cupboard, the door, the
// latch and the exit, and the four puzzle widgets.
#include <array>
#include <string>

#include "engine/Animated.h"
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

// ---- Animated targets: a rest frame, steps of `ms`, an open last frame ----
class Target : public engine::Animated {
protected:
    // frame 1 wires `target`, and jumps to `last` once `done` holds.
    Target(std::string target, int last, double ms);
    virtual bool done() const = 0;
    virtual void opened() {}  // the last frame's own steps
    std::string home_;        // the view it stands on
};

class Paint1 : public Target {
public:
    Paint1();

protected:
    bool done() const override;
    void opened() override;
};

class Place1 : public Target {  // full form: leads on to "zoom54"
public:
    explicit Place1(bool leads = true);

protected:
    bool done() const override;
    void opened() override;

private:
    bool leads_;
};

class Place1b : public Place1 {  // second form: opens only
public:
    Place1b() : Place1(false) {}
};

class Place2 : public Target {
public:
    Place2();

protected:
    bool done() const override;
    void opened() override;
};

class Place3 : public engine::Animated {  // two stages, item 5 twice
public:
    Place3();

private:
    std::string home_;
};

// Far copies of paint1 and place1: their rest frame, or their open one.
class FarTarget : public rt::Clip {
public:
    explicit FarTarget(int which);
};
class FarPaint1 : public FarTarget {
public:
    FarPaint1() : FarTarget(1) {}
};
class FarPlace1 : public FarTarget {
public:
    FarPlace1() : FarTarget(2) {}
};

class Grfram : public rt::Clip {  // offers item 11 on frame 3
public:
    explicit Grfram(bool far = false);
};
class Pll : public Grfram {  // its far copy on the main view
public:
    Pll() : Grfram(true) {}
};

// ---- Reveal clips: closed on frame 1, open on frame 2, empty on 3 if drawn ----
class Reveal : public rt::Clip {
public:
    explicit Reveal(bool far = false);
};
class FarReveal : public Reveal {
public:
    FarReveal() : Reveal(true) {}
};

class Clockv : public Reveal {  // the wall clock: its hands as placed
public:
    explicit Clockv(bool far = false);
};
class FarClockv : public Clockv {
public:
    FarClockv() : Clockv(true) {}
};

class Cup : public rt::Clip {  // the cupboard: forms A (wired), C (not wired), D (far)
public:
    explicit Cup(char form);
};
class CupA : public Cup {
public:
    CupA() : Cup('A') {}
};
class CupC : public Cup {
public:
    CupC() : Cup('C') {}
};
class CupD : public Cup {
public:
    CupD() : Cup('D') {}
};

class Cu2 : public engine::Animated {  // the cupboard's door: 0 full, 1 and 2 far copies
public:
    explicit Cu2(int form = 0);
};
class Cu2Far1 : public Cu2 {
public:
    Cu2Far1() : Cu2(1) {}
};
class Cu2Far2 : public Cu2 {
public:
    Cu2Far2() : Cu2(2) {}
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

class ExitClip : public rt::Clip {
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
