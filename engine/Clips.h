#pragma once
// The clip families every level has, driven by per-instance props in content
// instead of a class per instance. Flags are named as the level names them
// ("open4", "use1", "th12"): its own families, declared with stateFamily.
#include "engine/Animated.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"

namespace engine {

class Room;

// A compartment: frame 1 closed, frame 2 open, its pick-ups thing<N> wired
// there. Props: "zones" (tap zones on frame 1 that open it), "sets" (the flag
// each zone sets first, in the same order), "openWhen" (a flag that shows it
// open when it is built).
class Reveal : public rt::Clip {
public:
    Reveal();
    void tapOpen(rt::Event& e);
};

// A small copy of a clip on another view: it shows `frame` while `flag` holds,
// hides the pictures of items taken (thing<N> with th<N> set), and takes no
// press. Props: "flag", "frame" (default 2).
class FarCopy : public rt::Clip {
public:
    FarCopy();

private:
    void follow();
};

// A use target that plays frame by frame once an item is used on it: frame 1
// wires its target and rests; frames 2 .. rest-1 step on after "stepMs" (the
// room blocked meanwhile); the rest frame stops, unblocks and wires its
// pick-ups. Shown again with "done" set it rests at once. Props: "target",
// "done", "rest", "stepMs".
class AnimatedTarget : public Animated {
public:
    AnimatedTarget();
};

}  // namespace engine
