// The screwdriver on the study floor. (Compartments, far copies and animated
// targets are the engine's clip families, set up by props in the content.)
#include "engine/Room.h"
#include "levels/level2/Clips.h"
#include "levels/level2/level2.h"
#include "runtime/Runtime.h"

namespace l2 {

Item13::Item13() {
    addFrameScript(1, [this] {
        stop();
        if (level2* l = lv()) l->wirePickup(getChildByName("thing13").get());
    });
}

}  // namespace l2
