#pragma once
// Level 1's clips with behaviour of their own: panel contents, the clip box and
// the r drawer, the chest, the cat, the scales, the pencil slots, the door and
// the exit.
#include "engine/Animated.h"
#include "engine/Clips.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"
#include "runtime/Library.h"

namespace l1 {

void registerClips(rt::ClassRegistry& classes);

// ---- Panel contents ----
class Glass : public engine::Animated {  // the bottle: the corkscrew frees the key
public:
    Glass();
};
class Paper : public engine::Animated {  // unfolds; the charcoal shows its shapes
public:
    Paper();
};
class Puch : public rt::Clip {  // the pouch of pencils
public:
    Puch();
};
class Palet : public engine::Animated {  // four dabs of the brush
public:
    Palet();

private:
    void rest(int frame);
};
class Paint : public engine::Animated {  // the tin: the opener gives the fish
public:
    Paint();
};
class Pen : public rt::Clip {  // the pen case holding the scroll
public:
    Pen();
};
class Roll : public rt::Clip {  // the scroll of colours
public:
    Roll();
};

// ---- Containers ----
class ClipBox : public rt::Clip {
public:
    ClipBox();
};
// A shut drawer's front: a press shows its lock's view. Props: view.
class LockZone : public rt::Clip {
public:
    LockZone();
    void go();
};
class RDrawer : public rt::Clip, public engine::FollowsFlags {  // its lid shuts again once emptied
public:
    RDrawer();
    void followFlags() override;
};
// ---- Targets ----
class Seat : public engine::Animated {
public:
    Seat();
    void back();
};
class Chat : public engine::Animated {  // the cat
public:
    Chat();
};
class Scales : public rt::Clip {
public:
    Scales();
};
class PencilSlot : public engine::Animated {
public:
    PencilSlot();
};

// ---- Door and exit ----
class DoorLeaf : public rt::Clip {
public:
    DoorLeaf();
    void pass();
};
class DoorClip : public rt::Clip {
public:
    DoorClip();
};
class ExitClip : public rt::Clip {
public:
    ExitClip();
};

}  // namespace l1
