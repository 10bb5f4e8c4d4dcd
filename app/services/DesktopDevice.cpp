/*
 * Carries out device requests through SDL or a callback given by the owner, logging those that
 * change something.
 */
#include "app/services/DesktopDevice.h"

#include <SDL.h>

#include "runtime/Runtime.h"

namespace app {

void DesktopDevice::setKeepAwake(bool on) {
    rt::debugLog(std::string("device keepAwake ") + (on ? "on" : "off"));
    keepAwake_ = on;
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

// Settled when the program is compiled, so an x86 build run under emulation on ARM still answers
// false.
bool DesktopDevice::isArm() const {
#if defined(__arm__) || defined(__aarch64__) || defined(_M_ARM) || defined(_M_ARM64)
    return true;
#else
    return false;
#endif
}

void DesktopDevice::exitApp() {
    rt::debugLog("device exit");
    // The window loop ends when it takes this from the queue.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

void DesktopDevice::setFullScreenStage() {
    rt::debugLog("device fullScreen");
    // Calling an empty std::function would throw.
    if (fullScreen_) fullScreen_();
}

}  // namespace app
