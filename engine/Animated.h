#pragma once
#include <functional>
#include <memory>

#include "runtime/Clip.h"
#include "runtime/Runtime.h"

namespace engine {

// A clip played frame by frame by its own frame scripts: each frame asks for the
// next one after a delay, as the levels' opening and painting animations do.
class Animated : public rt::Clip {
public:
    void step() { gotoAndStop(currentFrame() + 1); }
    // The next frame after `ms`, `first` run just before it; the clip is kept
    // alive until then. Off the stage (its level left) it stands still.
    void stepAfter(double ms, std::function<void()> first = {}) {
        auto self = std::static_pointer_cast<Animated>(shared_from_this());
        rt::setTimeout(ms, [self, first = std::move(first)] {
            if (!self->onStage()) return;
            if (first) first();
            self->step();
        });
    }
};

}  // namespace engine
