#pragma once
// The clip families every level has, driven by per-instance props in content
// instead of a class per instance. Flags are named as the level names them
// ("open4", "use1", "th12"): its own families, declared with stateFamily.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Animated.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"
#include "runtime/Library.h"

namespace engine {

class Room;

// An object whose look follows the level's flags: Room::flagsChanged reaches
// it wherever it stands, so it is right whenever a flag changes while it shows.
class FollowsFlags {
public:
    virtual ~FollowsFlags() = default;
    virtual void followFlags() = 0;
};

// The room that holds `o` (walking up its parents), or the running one.
Room* roomOf(const rt::DisplayObject* o);

// A clip whose look is its flags, the same props on every copy of it on every
// view. Props:
//   "frames":    ["flag:frame", ...]  the frame shown while the flag holds (the
//                last that holds wins; none: the clip stays where it is);
//                "!flag" for not. Built, it shows that frame; while it shows,
//                a flag moves it only forward (its own steps may be ahead)
//   "hideTaken": N                    hidden once item N is taken
//   "hideWhen":  flag                 hidden while the flag holds
//   "alphaWhen": flag                 shown at alpha 1 once the flag holds
//   "zones":     [names]              tap zones that set the flags of "sets"
//   "sets":      [flags]              (one per zone, or one for all)
// On every frame its pick-ups thing<N> are wired (hidden once taken) unless
// the clip takes no presses (a far copy). A level class may derive from it and
// add its own steps with onFrame.
class FlagFrames : public rt::Clip, public FollowsFlags {
public:
    FlagFrames();
    // The frame its flags give now, 0 for none.
    int flagFrame();
    void followFlags() override;
    void tapZone(rt::Event& e);

    static rt::PropSchema schema();
    // Every flag condition in a placement's props (for the load-time check).
    static std::vector<std::string> flagsIn(const rt::Props& props);

protected:
    // Runs after the family's own steps each time `frame` shows.
    void onFrame(int frame, std::function<void()> fn);

private:
    void arrived(int frame);
    std::map<int, std::function<void()>> extra_;
    bool settled_ = false;
};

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

// A use target's first frame: it stops there and wires its target ("target",
// a child; none: it stands beside the clip), and shown again once "done"
// holds it goes to frame "rest" (default: its last) at once. A level class
// may derive from it for the frames after. Props: "target", "done", "rest".
class RestingTarget : public Animated {
public:
    RestingTarget();
    static rt::PropSchema schema();

protected:
    const int restFrame;
};

// A use target that plays frame by frame once an item is used on it: frame 1
// as a RestingTarget's; frames 2 .. rest-1 step on after "stepMs" (the room
// blocked meanwhile); the rest frame stops, unblocks and wires its pick-ups.
// Props: those of RestingTarget, "stepMs".
class AnimatedTarget : public RestingTarget {
public:
    AnimatedTarget();
};

}  // namespace engine
