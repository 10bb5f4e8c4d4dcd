#pragma once
#include <SDL.h>

#include "runtime/Geometry.h"
#include "runtime/Stage.h"

namespace rt {
class Stage;
}

namespace app {

class Overlays;

// Window coordinates to screen units (the stage's width, `screenHeight` high)
// through the exact fit: each axis is stretched on its own to fill the window.
rt::Point toStage(double wx, double wy, int windowW, int windowH, double screenHeight = rt::Stage::kHeight);

// Turns SDL events into the game's input: the pointer (mouse, or the first
// finger on a touch screen), the back key, activation and the window's close.
// What the overlays take never reaches the game.
class Input {
public:
    enum class Result { None, Quit, Resized, Exposed };

    Input(rt::Stage& stage, Overlays& overlays) : stage_(stage), overlays_(overlays) {}

    // windowW/H: the window's size in the coordinates mouse events use.
    Result handle(const SDL_Event& e, int windowW, int windowH);

private:
    rt::Point inGame(rt::Point p) const;
    void down(rt::Point p);
    void up(rt::Point p);
    void move(rt::Point p);
    void setActive(bool on);

    rt::Stage& stage_;
    Overlays& overlays_;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace app
