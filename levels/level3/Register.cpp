// Level 3's own content classes.
#include "levels/level3/Clips.h"
#include "levels/level3/level3.h"

namespace l3 {

// level3::registerClasses calls this right after adding level3 itself.
void registerClips(rt::ClassRegistry& classes) {
    classes.add<TargetPanel>("l3TargetPanel");
    classes.add<Glass>("l3Glass");
    classes.add<Spot>("l3Spot");
    classes.add<Paint1>("l3Paint1");
    classes.add<Place1>("l3Place1");
    classes.add<Place1b>("l3Place1b");
    classes.add<Place3>("l3Place3");
    // Grfram alone takes a prop: copy is read on frame 3, where false wires thing11 as a pickup
    // and true just hides it once th[11] is set.
    classes.add<Grfram>("l3Grfram", {{"copy", rt::PropType::Bool}});
    classes.add<Door>("l3Door");
    classes.add<Latch>("l3Latch");
    classes.add<ExitClip>("l3Exit");
    classes.add<sol1>("sol1");
    classes.add<sol2>("sol2");
    classes.add<sol3>("sol3");
    classes.add<sol4>("sol4");
}

}  // namespace l3
