#pragma once
#include <string>

#include "runtime/Clip.h"

namespace engine {

class Room;

// What a level uses of the main timeline. The game's port talks to the shell;
// tests install their own.
class ShellPort {
public:
    virtual ~ShellPort() = default;
    virtual rt::DisplayObject* ophide() = 0;
    virtual rt::DisplayObject* options() = 0;
    virtual void interAdFun() = 0;
    virtual void startClock(int level) = 0;
    virtual void scoreFunc(int level) = 0;
    virtual void incFunc() = 0;
    virtual void gotoScreen(const std::string& label) = 0;
    // The level being played: from its build until the main timeline leaves
    // the play screen; nullptr otherwise.
    virtual rt::Clip* runningLevel() = 0;
    // A show the player must watch untouched starts (on) or ends: the idle
    // advert's count stands while it plays.
    virtual void showPlaying(rt::DisplayObject&, bool) {}
};

ShellPort& shell();
// nullptr puts the game's port back.
void setShellPort(ShellPort* port);

// The level the shell runs, when it is a room.
Room* runningRoom();
template <class T>
T* runningLevelAs() {
    return dynamic_cast<T*>(shell().runningLevel());
}

}  // namespace engine
