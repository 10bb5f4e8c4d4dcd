/*
 * Tells the game when it gains or loses the screen, which depends on two causes: a covering
 * interstitial and the application being away. Each change compares gameActive() before and after,
 * so only a real switch is passed on.
 */
#include "runtime/ScreenShare.h"

#include "runtime/Runtime.h"

namespace rt {

bool ScreenShare::cover(const std::string& service) {
    if (!coveredBy_.empty()) return false;
    bool was = gameActive();
    // An empty coveredBy_ means uncovered, so a service without a name still needs some text here.
    coveredBy_ = service.empty() ? std::string("advert") : service;
    changed(was);
    return true;
}

void ScreenShare::uncover() {
    if (coveredBy_.empty()) return;
    bool was = gameActive();
    coveredBy_.clear();
    changed(was);
}

void ScreenShare::setAway(bool away) {
    bool was = gameActive();
    away_ = away;
    changed(was);
}

void ScreenShare::changed(bool wasActive) {
    bool now = gameActive();
    // If the interstitial closes while the application is away, nothing is sent; the later return
    // activates.
    if (now == wasActive) return;
    if (onChange) {
        onChange(now);
    } else if (hasCurrent()) {
        Stage& stage = *current().stage;
        if (now) stage.activate();
        else stage.deactivate();
    }
}

}  // namespace rt
