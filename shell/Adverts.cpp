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

void Mainclass::adCallFun() {
    if (adDisplay || adTimer) return;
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
