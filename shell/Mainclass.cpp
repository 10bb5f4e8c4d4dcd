/*
 * Runs the main timeline: the constructor ties frames to screen handlers, starts the services and
 * reads the save. The handlers here stop the playhead, then wire the children of their own screen,
 * skipping a child that is absent. A button handler jumps by label with gotoAndStop, and the
 * script of the frame it lands on sets up the next screen. What must outlast a screen, such as the
 * level picked, the mute flag and the advert tick, lives in members.
 */
#include "shell/Mainclass.h"

#include <stdexcept>

#include "runtime/Runtime.h"
#include "shell/Clocks.h"
#include "shell/TextTables.h"
#include "tarrowen/Settings.h"

namespace shell {

namespace {
// Needs a current runtime with a stage and tests for neither, unlike instance().
rt::Stage& appStage() { return *rt::current().stage; }
}  // namespace

// Asks hasCurrent() first, so it can be called with no runtime up. The cast gives nullptr when the
// main timeline is of another class.
Mainclass* Mainclass::instance() {
    if (!rt::hasCurrent()) return nullptr;
    return dynamic_cast<Mainclass*>(rt::current().mainTimeline().get());
}

Mainclass& mainclass() {
    Mainclass* m = Mainclass::instance();
    if (!m) throw std::logic_error("the main timeline is not the shell");
    return *m;
}

Mainclass::Mainclass() : bgClip(std::make_shared<rt::Clip>()) {
    // Frame 2 gets no script here, so the preloader's gotoAndPlay(2) runs on into frame 3, where
    // playPage stops it.
    addFrameScript(1, this, &Mainclass::frameLoader);
    addFrameScript(3, this, &Mainclass::playPage);
    addFrameScript(4, this, &Mainclass::levelPage);
    addFrameScript(5, this, &Mainclass::addLevel);
    addFrameScript(6, this, &Mainclass::escapePage);
    addFrameScript(7, this, &Mainclass::scorePage);
    addFrameScript(8, this, &Mainclass::comPage);

    auto& s = rt::services();
    s.advertA->start(std::string(tarrowen::settings::kAdvertAPublisherId));
    initFun2();
    s.device->setKeepAwake(true);
    appStage().on(rt::EventType::BackKey, this, &Mainclass::handleKeys);
    if (auto p = getChildByName("stopPanel")) p->visible = false;
    store_ = &s.stores->open("Tarrowen");
    // Slot 0 stays empty so that a language number, 1 and up, is the index itself.
    for (int i = 1; i <= kLanguages; ++i) byteAarray[static_cast<std::size_t>(i)] = std::string(textTable(i));
    getstring3 = "IDS_TR_ARE_YOU_SURE=";
    getstring4 = "IDS_TR_YES=";
    getstring5 = "IDS_TR_NO=";
    // Comes after store_ is set, since it reads through store(). A value that reads as absent
    // leaves the member's default, such as language 1.
    readSaved();
}

// The advert callbacks check that we are alive; the services may already be
// gone when we are destroyed, so the destructor touches none of them.
Mainclass::~Mainclass() = default;

void Mainclass::initFun2() {
    // The runtime's stage is ours from the start, so this runs at once.
    auto& d = *rt::services().device;
    d.setKeepAwake(true);
    d.setFullScreenStage();
}

void Mainclass::frameLoader() { stop(); }

void Mainclass::playPage() {
    resetfun();
    startfunloc();
    stop();
    mainAdCallFun();
    if (auto p = getChildByName("stopPanel")) p->visible = false;
    if (auto b = getChildByName("play_btn")) b->on(rt::EventType::Press, this, &Mainclass::playfun);
    if (!pauseSoundVar) startMusicLoop();
    else stopAllSound();
    adDisplay = false;
    adCnt = 0;
    adTimer = false;
    appStage().on(rt::EventType::Activate, this, &Mainclass::onActivate);
    appStage().on(rt::EventType::Deactivate, this, &Mainclass::onDeactivate);
    // Coming back here undoes what playfun started: the tick and its press listener stay off until
    // play is pressed again.
    rt::clearTimer(adId);
    appStage().off(rt::EventType::Press, this, &Mainclass::checkClickFun);
    auto& b = *rt::services().advertB;
    // The service holds these callbacks and may call them after the shell is gone, so each tests
    // the token before it touches a member.
    auto alive = aliveToken();
    b.onShown = [this, alive] { if (!alive.expired()) adDisplay = true; };
    b.onHidden = [this, alive] { if (!alive.expired()) adDisplay = false; };
    if (auto r = getChildByName("Rate_mc")) r->on(rt::EventType::Tap, this, &Mainclass::ratefun2);
}

void Mainclass::playfun() {
    rt::clearTimer(adId);  // a second tick would count twice as fast
    adId = rt::setInterval(1000, this, &Mainclass::adCallFun);
    appStage().on(rt::EventType::Press, this, &Mainclass::checkClickFun);
    gotoAndStop("levelpage");
}

void Mainclass::levelPage() {
    referstring();
    stop();
    if (auto m = getChildByName("more_btn")) m->on(rt::EventType::Tap, this, &Mainclass::decorefun);
    stripSetup();
}

void Mainclass::addLevel() {
    referstring();
    stop();
    // A fresh visit: the panel of the last one went with its screen.
    optionsOpen_ = false;
    // Both flags are cleared before startFunc runs. With optionsOpen_ left true, startClock would
    // hold the new level's clock back for a panel close.
    clockRanWhenOptionsOpened_ = false;
    rt::setTimeout(10, this, &Mainclass::startFunc);
    if (auto o = getChildByName("options")) {
        o->visible = true;
        o->on(rt::EventType::Tap, this, &Mainclass::optionsFunc);
    }
    if (auto p = getChildByName("stopPanel")) p->visible = false;
}

void Mainclass::showRateFrame() {
    // The frame number is the language number: strloc 5 shows frame 5.
    if (auto r = find<rt::Clip>("Rate_mc.Rate")) r->gotoAndStop(strloc);
}

void Mainclass::wireEndScreen() {
    if (auto r = getChildByName("Rate_mc")) r->on(rt::EventType::Tap, this, &Mainclass::ratefun2);
    if (auto m = getChildByName("more_btn")) m->on(rt::EventType::Tap, this, &Mainclass::decorefun);
    showRateFrame();
}

void Mainclass::escapePage() {
    referstring();
    stop();
    if (auto b = getChildByName("nextbtnn")) b->on(rt::EventType::Press, this, &Mainclass::nextfunc);
    if (auto t = child<rt::TextField>("levelscore_txt")) t->text = std::to_string(gameScore[lev]);
    wireEndScreen();
}

void Mainclass::scorePage() {
    referstring();
    stop();
    // Runs before the fields below read overallTime and overallScore.
    totalScrCalculation();
    if (auto t = child<rt::TextField>("totaltime_mc")) t->text = formatTotalTime(overallTime);
    if (auto t = child<rt::TextField>("totalscore_mc")) t->text = std::to_string(overallScore);
    if (auto b = getChildByName("nextbtnn1")) b->on(rt::EventType::Press, this, &Mainclass::nextfunc1);
    removeEventFun();
    wireEndScreen();
}

void Mainclass::nextfunc() { gotoAndStop("levelpage"); }
void Mainclass::nextfunc1() { gotoAndStop("compage"); }
void Mainclass::levelFun() { gotoAndStop("levelpage"); }

// final_refresh puts the stored scores and times back over those in memory. The music is stopped
// here, and playPage starts it again unless the player has muted it.
void Mainclass::againfunc() {
    selvar = true;
    final_refresh();
    stopAllSound();
    gotoAndStop("playPage");
}

void Mainclass::tryFun() { rt::services().browser->open(std::string(tarrowen::settings::kStorePageUrl)); }

void Mainclass::onActivate() {
    if (!pauseSoundVar) startMusicLoop();
    adTimer = false;
}

// Leaves pauseSoundVar alone, so onActivate can tell a mute by the player from silence due to
// inactivity.
void Mainclass::onDeactivate() {
    stopAllSound();
    adTimer = true;
}

}  // namespace shell
