#pragma once
#include "runtime/Clip.h"
#include "runtime/Library.h"

namespace demo {

// The scene's behaviour: wiring redone on every showing of a frame, as the game's
// screens do.
class Demo : public rt::Clip {
public:
    Demo();

    int presses = 0;

private:
    void home();
    void room();
    void go();
    void back();
    void toggleLamp();
    void slideBox();
    void showHint();
};

void registerClasses(rt::ClassRegistry& classes);

}  // namespace demo
