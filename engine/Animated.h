#pragma once
#include "runtime/Clip.h"
#include "runtime/Runtime.h"

namespace engine {

// A clip played frame by frame by its own frame scripts: each frame asks for the
// next one after a delay, as the levels' opening and painting animations do.
class Animated : public rt::Clip {
public:
    void step() { gotoAndStop(currentFrame() + 1); }
    // The next frame after `ms`; the clip is kept alive until then.
    void stepAfter(double ms) { rt::setTimeout(ms, this, &Animated::step); }
};

}  // namespace engine
