/*
 * Starts the advert and rating services and decides when an interstitial may appear. mainAdCallFun
 * does the setup once, while adCallFun counts its calls and asks for an advert on every tenth that
 * is not held back. The list shows_ holds weak references to running shows, kept by showPlaying,
 * and one being watched holds the count still.
 */
#include <algorithm>

#include "runtime/Runtime.h"
#include "shell/Mainclass.h"
#include "tarrowen/Settings.h"

namespace shell {

namespace {
rt::Stage& appStage() { return *rt::current().stage; }
// Service B's information level, in the service's own numbering.
constexpr int kAdvertBInfoLevel = 4;
}  // namespace

void Mainclass::interAdFun() { rt::services().advertA->showInterstitial(); }

void Mainclass::mainAdCallFun() {
    // The flag is set before anything else, so a second call neither creates the rating prompt
    // again nor adds a second Activate listener.
    if (adCallVar) return;
    adCallVar = true;
    auto& s = rt::services();
    s.advertA->showBanner();
    s.rating->create("", "Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                     "Don't ask again", 0, 6, 0);
    if (s.device->isArm()) appStage().on(rt::EventType::Activate, this, &Mainclass::handleActivate);
    s.advertB->setLogLevel(kAdvertBInfoLevel);
    s.advertB->start(std::string(tarrowen::settings::kAdvertBKey));
    s.advertB->setCaching(true);
}

void Mainclass::showPlaying(const std::shared_ptr<rt::DisplayObject>& show, bool on) {
    // The show is removed even when it is about to be added, so it stands in the list at most
    // once; dead entries go in the same pass.
    std::erase_if(shows_, [&](const auto& s) { return s.expired() || s.lock() == show; });
    if (on && show) shows_.push_back(show);
}

namespace {
// Watched: shown, and large enough to follow. A show left behind with its level
// is off the stage; one seen small across a room (level 6's game before its
// zoom) is not being watched.
bool watched(const rt::DisplayObject& show) {
    if (!show.onStage()) return false;
    for (const rt::DisplayObject* o = &show; o; o = o->parent())
        if (!o->visible) return false;
    return show.stageBounds().width >= appStage().stageWidth / 3;
}
}  // namespace

bool Mainclass::showWatched() {
    std::erase_if(shows_, [](const auto& s) { return s.expired(); });
    // lock() can be dereferenced here only because the expired entries were erased just above.
    return std::any_of(shows_.begin(), shows_.end(), [](const auto& s) { return watched(*s.lock()); });
}

void Mainclass::adCallFun() {
    // Leaves before the count, so held-back calls do not bring the next advert nearer.
    // checkClickFun sets the count to 0, which puts the advert a full ten counted calls away
    // again.
    if (adDisplay || adTimer || showWatched()) return;
    ++adCnt;
    if (adCnt % 10 == 0) rt::services().advertB->showInterstitial();
}

void Mainclass::checkClickFun() { adCnt = 0; }

void Mainclass::removeEventFun() {
    appStage().off(rt::EventType::Activate, this, &Mainclass::onActivate);
    appStage().off(rt::EventType::Deactivate, this, &Mainclass::onDeactivate);
    rt::clearTimer(adId);
    appStage().off(rt::EventType::Press, this, &Mainclass::checkClickFun);
    rateFun();
}

void Mainclass::rateFun() {
    auto& r = *rt::services().rating;
    if (!r.ratedThisVersion()) r.show("Rate This App", "Please rate my app!");
}

void Mainclass::ratefun2() { rateFun(); }

void Mainclass::handleActivate() {
    rt::services().rating->notifyLaunch();
    rt::services().device->setKeepAwake(true);
}

}  // namespace shell
