#pragma once
#include <memory>
#include <vector>

#include "runtime/Container.h"

namespace rt {

// The root of the display tree, and the place pointer and key input enter.
class Stage : public Container {
public:
    static constexpr double kWidth = 1147, kHeight = 659;

    double stageWidth = kWidth, stageHeight = kHeight;

    // The topmost visible, mouse-enabled object under a stage point; the stage
    // itself when nothing else is hit.
    ObjectPtr hitTarget(double sx, double sy);

    // Pointer input at stage coordinates. Each runs the listeners it reaches.
    void pointerDown(double sx, double sy);
    void pointerUp(double sx, double sy);
    void pointerMove(double sx, double sy);
    // Pointer left the window: every object under it gets its out.
    void pointerLeave();
    bool pointerIsDown() const { return down_; }
    Point pointer() const { return pointer_; }

    // Device back key; true when a listener consumed it.
    bool backKey();
    void activate();
    void deactivate();
    bool active() const { return active_; }

    // Advances every playing clip on the stage by one frame.
    void advanceTimelines();
    // Some clip on the stage plays its timeline.
    bool anyPlaying() const;

    // Dragging (DisplayObject::startDrag).
    void beginDrag(DisplayObject* obj, bool lockCenter);
    void endDrag(DisplayObject* obj);
    DisplayObject* dragging() const { return drag_.lock().get(); }

private:
    void dispatchBubbling(EventType type, const ObjectPtr& target, double sx, double sy);
    void dispatchStageOnly(EventType type, Event& e);
    void updateOver(const ObjectPtr& target, double sx, double sy);
    void moveDragged(double sx, double sy);

    Point pointer_{-1, -1};
    bool down_ = false;
    bool active_ = true;
    std::weak_ptr<DisplayObject> downTarget_;
    std::vector<std::weak_ptr<DisplayObject>> overChain_;  // outermost first
    std::weak_ptr<DisplayObject> drag_;
    Point dragOffset_;
};

}  // namespace rt
