/*
 * Slides the options panel over a level and holds the level's clock while it is up. optionsFunc
 * notes whether the clock was running, and closeOptionsPanel starts it again only on that note.
 * The menu and level-select exits drop the note through leaveThroughOptions instead. All of them
 * work on tId[lev], so lev must not change while the panel is open.
 */
#include "runtime/Runtime.h"
#include "shell/Mainclass.h"
#include "tarrowen/Settings.h"

namespace shell {

namespace {
constexpr double kPanelX = 572.8, kPanelOpenY = 320.45, kPanelClosedY = -568.45;
}

void Mainclass::optionsFunc() {
    interAdFun();
    const std::string label = currentLabel();
    if (auto p = getChildByName("stopPanel")) p->visible = true;
    auto panel = getChildByName("optionsPanel");
    if (!panel) return;
    rt::tweens().to(panel, 0.5, {{rt::Prop::X, kPanelX}, {rt::Prop::Y, kPanelOpenY}});
    if (auto c = find("optionsPanel.closeOp")) c->on(rt::EventType::Tap, this, &Mainclass::closeOptionsPanel);
    // Closing resumes the clock only if it ran (or its start waits for the
    // close): a level that has ended keeps it stopped.
    const bool ran = rt::scheduler().active(tId[lev]);
    // A second tap while the panel is open finds the clock already cleared, so ran is false.
    // Or-ing keeps the first answer: true, then false, stays true. A fresh opening ignores the old
    // note.
    clockRanWhenOptionsOpened_ = optionsOpen_ ? clockRanWhenOptionsOpened_ || ran : ran;
    optionsOpen_ = true;
    // Must follow the active() test above, which would otherwise find the clock stopped.
    rt::clearTimer(tId[lev]);
    if (label == "addlevel") {
        if (auto m = find("optionsPanel.menuBtn")) {
            m->buttonMode = true;
            m->on(rt::EventType::Tap, this, &Mainclass::menuFunc);
        }
    }
    if (auto s = find("optionsPanel.sound")) {
        s->buttonMode = true;
        s->on(rt::EventType::Tap, this, &Mainclass::muteFunc);
    }
    if (auto w = find("optionsPanel.walk_mc")) w->on(rt::EventType::Tap, this, &Mainclass::walkFun);
    if (auto l = find("optionsPanel.levelSelectBtn")) {
        l->buttonMode = true;
        l->on(rt::EventType::Tap, this, &Mainclass::optionsLevSel);
    }
    // Set from soundVar at each opening, because muteFunc reads the frame to decide which way to
    // switch.
    if (auto s = find<rt::Clip>("optionsPanel.sound")) s->gotoAndStop(soundVar ? 2 : 1);
}

void Mainclass::closeOptionsPanel() {
    // Must be false before startClock, which starts nothing while the panel counts as open.
    optionsOpen_ = false;
    if (clockRanWhenOptionsOpened_) startClock(lev);
    clockRanWhenOptionsOpened_ = false;
    if (auto p = getChildByName("stopPanel")) p->visible = false;
    if (auto panel = getChildByName("optionsPanel"))
        rt::tweens().to(panel, 0.5, {{rt::Prop::X, kPanelX}, {rt::Prop::Y, kPanelClosedY}});
}

// Leaving the level through the panel leaves its clock stopped.
void Mainclass::leaveThroughOptions() {
    optionsOpen_ = false;
    clockRanWhenOptionsOpened_ = false;
    rt::clearTimer(tId[lev]);
}

void Mainclass::menuFunc() {
    leaveThroughOptions();
    if (auto p = getChildByName("stopPanel")) p->visible = false;
    // playPage restarts the music unless muted; optionsLevSel leaves it playing.
    stopAllSound();
    gotoAndStop("playPage");
}

void Mainclass::optionsLevSel() {
    leaveThroughOptions();
    if (auto p = getChildByName("stopPanel")) p->visible = false;
    gotoAndStop("levelpage");
}

void Mainclass::walkFun() {
    // Keeps the index in range: level 1 opens entry 0, level 7 entry 6.
    if (lev >= 1 && lev <= 7)
        rt::services().browser->open(std::string(tarrowen::settings::kWalkthroughUrls[static_cast<std::size_t>(lev - 1)]));
}

void Mainclass::muteFunc() {
    auto s = find<rt::Clip>("optionsPanel.sound");
    if (!s) return;
    if (s->currentFrame() == 1) {
        pauseSoundVar = true;
        s->gotoAndStop(2);
        stopAllSound();
        soundVar = true;
    } else {
        // startMusicLoop does not look at the mute flag itself; callers such as onActivate do.
        pauseSoundVar = false;
        s->gotoAndStop(1);
        startMusicLoop();
        soundVar = false;
    }
}

}  // namespace shell
