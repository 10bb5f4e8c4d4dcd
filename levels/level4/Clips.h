#pragma once
// Level 4's clips with behaviour: the animating targets, the tap clips, the
// holes, the offers, and the five puzzle widgets.
#include <memory>
#include <vector>

#include "engine/Animated.h"
#include "engine/Clips.h"
#include "engine/DragRotate.h"
#include "engine/OrderLock.h"
#include "engine/PenTrail.h"
#include "engine/TileLock.h"
#include "engine/TimedRound.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"
#include "runtime/Library.h"

namespace l4 {

void registerClips(rt::ClassRegistry& classes);

// A target that plays frame by frame after its use: frame 1 wires its target
// ("target"), frames 2 .. rest-1 step on every 300 ms, the rest frame drops
// stop_mc. Its look otherwise follows its flags ("frames"), but not while it
// plays. Props: "target", "rest" and the FlagFrames props.
class l4Anim : public engine::FlagFrames {
public:
    l4Anim();
    void followFlags() override;
    void step() { gotoAndStop(currentFrame() + 1); }

protected:
    virtual void atRest() {}
    int rest() const { return propInt("rest", totalFrames()); }
};

class l4Flowerpot : public l4Anim {  // frame 4 offers item 15, frame 5 emptied
public:
    l4Flowerpot();
};

class l4Gramophone : public l4Anim {  // frame 11: item 17 and its button to "s21"
public:
    void buttonPressed();

protected:
    void atRest() override;
};

class l4Door : public l4Anim {  // frame 6: the handle; frame 7: the way out
public:
    l4Door();
    void handle();

protected:
    void atRest() override;
};

class l4Brush : public engine::Animated {  // panel 3: half brush, tape, item 13
public:
    l4Brush();
    void halfBrush();
};

// A clip one press moves on, setting a flag: the scroll, the ladder. Props:
// "presses" (the zone of each frame), "pressSets" (the flag each sets) and
// the FlagFrames props.
class l4Tap : public engine::FlagFrames {
public:
    l4Tap();
    void pressed(rt::Event& e);
};

class l4Hourglass : public engine::Animated {  // panel 4
public:
    l4Hourglass();
    void turn();
};

class l4TargetPanel : public rt::Clip {  // panels 2 and 3: their target
public:
    l4TargetPanel();
};

class l4Hole : public engine::FlagFrames {  // a hole of the close views: the all-filled check
public:
    l4Hole();
};

// ---- puzzle widgets ----
class l4TileWidget : public rt::Clip {
public:
    explicit l4TileWidget(engine::TileLockSetup setup);
    void buttonfunc();
    engine::TileLock lock;
};

class puzzled1 : public l4TileWidget {
public:
    puzzled1();
};

class puzzled4 : public l4TileWidget {
public:
    puzzled4();
};

class puzzled2 : public engine::OrderLock {
public:
    puzzled2();
};

class puzzled3 : public rt::Clip {  // the memory lock
public:
    puzzled3();
    void startfun();
    void click_fun1();
    void suff();
    void click_fun(rt::Event& e);
    void glfun();
    std::vector<int> genArray;
    int a = 0, count1 = 0;
    int litFrame = 3;

private:
    rt::Clip* tile(int k) const;
    void allTiles(int frame);
    void armTiles();
    engine::TimedRound round_{*this};
    std::size_t show_ = 0;
    bool showing_ = false;
    bool glStarted_ = false;
};

class clockpuzzle : public engine::DragRotate {
public:
    clockpuzzle();
};

class draws : public rt::Clip {  // the drawing board in panel 2
public:
    draws();
    engine::PenTrail trail;
    // Panel 2 starts closing: the drag ends, count and stage stay.
    void endDrag();
};

}  // namespace l4
