#pragma once
// Level 2's clips with behaviour of their own: panel contents, the bottle
// rack, the door, and the four locks.
#include "engine/Animated.h"
#include "engine/Clips.h"
#include "engine/DialLock.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"
#include "runtime/Library.h"

namespace l2 {

void registerClips(rt::ClassRegistry& classes);

// ---- Panel contents ----
class TargetPanel : public rt::Clip {  // panels 1, 3, 4, 5, 9: their target
public:
    TargetPanel();
};

class Shar : public rt::Clip {  // panel 1: four passes of four taps
public:
    Shar();
    void advance();

private:
    void shown(int frame);
};

class Book : public rt::Clip {  // panel 2
public:
    Book();
    void openBook();
    void turnPage();
    void settle();
};

class Paintt : public engine::Animated {  // panels 3, 4, 5: one colour each
public:
    Paintt();
    void takeColour();

private:
    void shown(int frame);
    int panel() const;
};

class Paintt1 : public engine::Animated {  // panel 9: three stages
public:
    Paintt1();

private:
    void rest(int frame);
};

// The windows of the framed box (panel 9 and item 9's icon): each of items 17,
// 18, 19 shows in its own window, piece<N> on frame 2, once it has been used.
void showPieces(rt::Clip& box);

class PanelBox : public rt::Clip {  // panels 6, 7, 8: a box that opens
public:
    PanelBox();
    void openBox();

private:
    int panel() const;
};

class Letter : public rt::Clip {  // panel 10
public:
    Letter();
    void unfold();
};

// ---- Bottles ----
class Bott : public rt::Clip {
public:
    Bott();
};

class Bottle : public rt::Clip {
public:
    Bottle();
    void settle();

private:
    void rest(int frame);
};

// ---- Door ----
class Fdoor : public engine::RestingTarget {
public:
    Fdoor();
    void openWide();
};

// ---- Locks ----
class so1 : public engine::DialLock {
public:
    so1();
};
class so2 : public engine::DialLock {
public:
    so2();
};
class so3 : public engine::DialLock {
public:
    so3();
};
class so4 : public engine::DialLock {  // the switch board
public:
    so4();

private:
    void showPower();
};

}  // namespace l2
