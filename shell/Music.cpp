#include "runtime/Runtime.h"
#include "shell/Mainclass.h"

namespace shell {

void Mainclass::startMusicLoop() {
    // Never a second copy over the one already playing.
    auto& m = *rt::services().music;
    if (!m.playing()) m.playLoop();
}

void Mainclass::stopAllSound() { rt::services().music->stopAll(); }

}  // namespace shell
