#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/Clip.h"
#include "runtime/Library.h"
#include "runtime/Scheduler.h"
#include "runtime/Services.h"
#include "runtime/Stage.h"
#include "runtime/Tween.h"

namespace rt {

// One running game: clock, stage, tweens, content and services. Game code reaches
// it through rt::current(); one is current at a time (the newest alive).
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Scheduler scheduler;
    ClassRegistry classes;
    Library library{classes};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    Tweener tweens{scheduler};
    Services services;

    // Names a script path may start with besides the main timeline's children
    // (the shell adds "bgClip", the running level).
    std::map<std::string, std::function<std::shared_ptr<DisplayObject>()>> pathRoots;

    // Creates the main timeline from a class or symbol and puts it on the stage.
    std::shared_ptr<Clip> start(const std::string& rootClassOrSymbol);
    std::shared_ptr<Clip> mainTimeline() const;

    // One display frame: timelines advance, then tweens update.
    void displayFrame();
    // Display frames would change nothing that shows until a timer or input
    // does: no clip on the stage plays and no tween runs but pulses of what
    // does not show (they catch up when frames run again).
    bool framesIdle() const {
        return tweens.onlyUnseenPulses(Rect::of(0, 0, Stage::kWidth, Stage::kHeight)) && !stage->anyPlaying();
    }

    // Hears of each content error the game got over (reportContentError); a
    // tool that must stop there (the driver) rethrows it.
    std::function<void(const ContentError&)> onContentError;
};

Runtime& current();
bool hasCurrent();

// Shorthands for game code.
inline Scheduler& scheduler() { return current().scheduler; }
inline Tweener& tweens() { return current().tweens; }
inline Services& services() { return current().services; }
Scheduler::Handle setTimeout(double ms, std::function<void()> fn);
Scheduler::Handle setInterval(double ms, std::function<void()> fn);
void clearTimer(Scheduler::Handle h);

// A timer whose callback is a member of a display object: the object is kept
// alive until the timer runs or is cleared, as a closure would keep it.
template <class T>
Scheduler::Handle setTimeout(double ms, T* self, void (T::*fn)()) {
    // Set from a constructor the object is not yet shared: then the timer holds it
    // weakly and does nothing once it is gone.
    auto keep = self->weak_from_this().lock();
    return scheduler().setTimeout(
        ms, [self, fn, alive = self->aliveToken()] { if (!alive.expired()) (self->*fn)(); }, keep);
}
template <class T>
Scheduler::Handle setInterval(double ms, T* self, void (T::*fn)()) {
    auto keep = self->weak_from_this().lock();
    return scheduler().setInterval(
        ms, [self, fn, alive = self->aliveToken()] { if (!alive.expired()) (self->*fn)(); }, keep);
}

// A content error the game caught and got over (a level that cannot be opened):
// to the current runtime's onContentError when set, else told on the standard
// error and the debug console, naming the file, the symbol and the field.
void reportContentError(const ContentError& e);

// Debug console: diagnostics only, never shown to the player.
void debugLog(const std::string& line);
void setDebugSink(std::function<void(const std::string&)> sink);

}  // namespace rt
