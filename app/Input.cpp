/*
 * Takes one SDL event at a time and routes it. A pointer event is mapped from window coordinates
 * to screen units and offered to the overlays; if they decline it, it is scaled again to stage
 * units and given to the stage. The back key follows the same order, overlays first. Activation
 * goes to the overlays' screen, while quitting, resizing and exposure are returned for the caller
 * to act on.
 */
#include "app/Input.h"

#include "app/services/Overlays.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace app {

rt::Point toStage(double wx, double wy, int windowW, int windowH, double screenHeight) {
    // A window without area would mean dividing by zero, so the point passes through unscaled.
    if (windowW <= 0 || windowH <= 0) return rt::Point{wx, wy};
    return rt::Point{wx * rt::Stage::kWidth / windowW, wy * screenHeight / windowH};
}

// The stage is drawn fitted into the height the overlays leave it.
rt::Point Input::inGame(rt::Point p) const {
    // A y equal to gameHeight() comes out as kHeight, the stage's bottom edge; a larger y lands
    // below the stage.
    return rt::Point{p.x, p.y * rt::Stage::kHeight / overlays_.gameHeight()};
}

void Input::down(rt::Point p) {
    if (overlays_.pointerDown(p.x, p.y)) return;
    rt::Point g = inGame(p);
    stage_.pointerDown(g.x, g.y);
}

void Input::up(rt::Point p) {
    if (overlays_.pointerUp(p.x, p.y)) return;
    // A press the game took ends in the game; under a panel that opened since,
    // it ends off every object so nothing below is tapped.
    rt::Point g = inGame(p);
    if (overlays_.modal()) stage_.pointerUp(-1, -1);
    else stage_.pointerUp(g.x, g.y);
}

void Input::move(rt::Point p) {
    if (overlays_.pointerMove(p.x, p.y)) return;
    rt::Point g = inGame(p);
    stage_.pointerMove(g.x, g.y);
}

// Through the screen's share: an interstitial keeps the game inactive even when
// the window comes back.
void Input::setActive(bool on) { overlays_.screen().setAway(!on); }

Input::Result Input::handle(const SDL_Event& e, int w, int h) {
    const double sh = overlays_.screenHeight();
    switch (e.type) {
        case SDL_QUIT: return Result::Quit;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes out of touches are skipped here and in the two cases
            // below, since the finger cases handle the same touch; otherwise one tap would press
            // twice.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                down(toStage(e.button.x, e.button.y, w, h, sh));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                up(toStage(e.button.x, e.button.y, w, h, sh));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) move(toStage(e.motion.x, e.motion.y, w, h, sh));
            break;
        // Touch positions are fractions of the window, so they map by the stage's size.
        case SDL_FINGERDOWN:
            // The first finger down owns the pointer until it lifts. Others are ignored meanwhile,
            // and one still resting then does not take over, as that needs a new down event.
            if (!fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                down(toStage(e.tfinger.x, e.tfinger.y, 1, 1, sh));
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_) move(toStage(e.tfinger.x, e.tfinger.y, 1, 1, sh));
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                up(toStage(e.tfinger.x, e.tfinger.y, 1, 1, sh));
            }
            break;
        case SDL_KEYDOWN:
            // Repeats of a held key are dropped, so one long press goes back a single step.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                if (!overlays_.backKey() && !stage_.backKey()) rt::debugLog("back key not taken");
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
        case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
                case SDL_WINDOWEVENT_LEAVE:
                    if (!overlays_.modal()) stage_.pointerLeave();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: return Result::Resized;
                case SDL_WINDOWEVENT_EXPOSED: return Result::Exposed;
                case SDL_WINDOWEVENT_CLOSE: return Result::Quit;
                default: break;
            }
            break;
        default: break;
    }
    return Result::None;
}

}  // namespace app
