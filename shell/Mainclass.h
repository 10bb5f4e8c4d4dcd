#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/Event.h"
#include "runtime/Library.h"
#include "runtime/Services.h"
#include "runtime/TextField.h"
#include "shell/FindPath.h"

namespace shell {

// The main timeline: the application's eight screens and everything around the
// levels. Levels reach it through mainclass() and use only the members marked
// for them below.
class Mainclass : public rt::Clip {
public:
    Mainclass();
    ~Mainclass() override;

    // The running shell, or nullptr when the main timeline is something else.
    static Mainclass* instance();

    // ---- What levels use ----
    std::shared_ptr<rt::Clip> bgClip;  // the running level; an empty clip until one is built
    int lev = 2;                       // level picked last, 1..7
    int tId[8] = {};                   // clock interval handles, by level (0 unused)
    int timeCount[8] = {};             // seconds counted, by level
    int gameScore[8] = {};             // scores, by level
    void interAdFun();
    void timerFunc(int n);
    void scoreFunc(int n);
    void incFunc();
    // Stops the interval already in tId[n], then starts level n's clock anew.
    // Off the play screen it starts nothing; under the open options panel it
    // waits for the panel's close.
    void startClock(int n);
    // Also for levels: children "ophide" and "options" on "addlevel", and the
    // jumps gotoAndStop("escapepage") / gotoAndStop("scorepage").

    // ---- Shell state ----
    double selectCnt = 6;  // levels 1..selectCnt are open
    bool selvar = false;   // set by play again: the strip opens on levels 1 and 2
    int overallScore = 0, overallTime = 0;

    int strloc = 1;                   // active language, 1..33
    std::optional<std::string> loc1;  // shown name of the chosen language
    std::optional<int> loc2;          // flag frame of the chosen language
    static const std::array<const char*, 34> larr;   // shown names by index ("" at 0)
    static const std::array<const char*, 34> larr1;  // flag frame labels by index

    // Text lookup: the 33 tables as loaded, the keys of the fixed targets, and
    // the one-key request used by the label clips.
    std::array<std::string, 34> byteAarray;
    std::optional<std::string> getstring1, getstring3, getstring4, getstring5, getstring7;
    std::optional<std::string> commanString1;
    std::string commanString2;

    bool pauseSoundVar = false;  // muted
    bool soundVar = false;       // what the sound toggle shows

    bool adCallVar = false;  // once-per-run advert set-up done
    int adId = 0;            // advert tick
    int adCnt = 0;           // ticks since the last press
    bool adDisplay = false;  // an interstitial of service B is up
    bool adTimer = false;    // the application is inactive
    // A show the player must watch without touching (a memory lock's beats, a
    // matching game): while one plays on the stage the untouched count stands.
    void showPlaying(const std::shared_ptr<rt::DisplayObject>& show, bool on);

    // ---- Operations ----
    void getLanguage();
    void resetfun();
    void referstring();
    void locText(rt::TextField* field, const std::string& text);

    void final_refresh();
    void loadcook();
    void totalScrCalculation();
    void startFunc();

    void startMusicLoop();
    void stopAllSound();

    void optionsFunc();
    void closeOptionsPanel();
    void menuFunc();
    void optionsLevSel();
    void walkFun();
    void muteFunc();
    bool optionsOpen() const { return optionsOpen_; }

    void handleKeys(rt::Event& e);
    void yesFunclose1();
    void noFunclose1();

    void mainAdCallFun();
    void adCallFun();
    void checkClickFun();
    void removeEventFun();
    void rateFun();
    void ratefun2();
    void handleActivate();
    void onActivate();
    void onDeactivate();

    void playfun();
    void nextfunc();
    void nextfunc1();
    void levelFun();
    void againfunc();
    void tryFun();
    void decorefun();

    void nextfunction();
    void prevlevelfun();
    void levelSelected(rt::Event& e);

    void startfunloc();
    void click_fun(rt::Event& e);
    void showLangList();
    void hideLangList();

    rt::Store& store() { return *store_; }

private:
    void initFun2();
    void readSaved();
    void frameLoader();
    void playPage();
    void levelPage();
    void addLevel();
    void escapePage();
    void scorePage();
    void comPage();
    void stripSetup();
    void leaveThroughOptions();
    void showRateFrame();
    void wireEndScreen();
    void levelCannotOpen(const rt::ContentError& e);
    void saved(bool ok);
    std::string text(const std::string& key) const;

    template <class T = rt::DisplayObject>
    std::shared_ptr<T> find(const std::string& path) const {
        return findPath<T>(*this, path);
    }

    rt::Store* store_ = nullptr;
    std::vector<std::weak_ptr<rt::DisplayObject>> shows_;  // shows said to be playing
    bool showWatched();
    bool optionsOpen_ = false;              // the options panel is over the level
    bool clockRanWhenOptionsOpened_ = false;  // closing it starts the clock
    bool unsavedTold_ = false;  // the player knows the last save failed
};

// The running shell; levels call this to reach the main timeline.
Mainclass& mainclass();

}  // namespace shell
