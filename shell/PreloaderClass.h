#pragma once
#include "runtime/Clip.h"

namespace shell {

// Frame 1 of the main timeline: counts up to the loaded percentage, one step a
// displayed frame, and once both stand at 100 plays the main timeline on from
// frame 2 a second later.
class PreloaderClass : public rt::Clip {
public:
    PreloaderClass();

    double loadedval = 0;     // the counter
    double txtPerct = 0;      // loaded percentage
    bool loadingVar = false;  // the hand-over is scheduled

    // What there is to load. Everything the game needs is built in, so nothing
    // is outstanding and the load counts as complete.
    double bytesLoaded = 0, bytesTotal = 0;

    void loadSwf();
    void loadCompleteFun();

private:
    void onFrame1();
    bool shown_ = false;
};

}  // namespace shell
