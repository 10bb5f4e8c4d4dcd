#include "shell/PreloaderClass.h"

#include <cmath>

#include "runtime/Runtime.h"
#include "shell/Mainclass.h"

namespace shell {

PreloaderClass::PreloaderClass() {
    // Two frames played in a loop: each displayed frame runs one step. The first
    // showing is the clip's creation, not a displayed frame.
    addFrameScript(1, this, &PreloaderClass::onFrame1);
    addFrameScript(2, this, &PreloaderClass::loadSwf);
    play();
}

void PreloaderClass::onFrame1() {
    if (shown_) loadSwf();
    shown_ = true;
}

void PreloaderClass::loadSwf() {
    txtPerct = bytesTotal > 0 ? std::round(bytesLoaded / bytesTotal * 100) : 100;
    if (txtPerct > loadedval) loadedval += 1;
    if (loadedval == 100 && txtPerct >= 100 && !loadingVar) {
        loadingVar = true;
        stop();
        rt::setTimeout(1000, this, &PreloaderClass::loadCompleteFun);
    }
}

void PreloaderClass::loadCompleteFun() {
    if (Mainclass* m = Mainclass::instance()) m->gotoAndPlay(2);
}

}  // namespace shell
