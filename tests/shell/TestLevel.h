#pragma once
#include "runtime/Clip.h"
#include "runtime/Library.h"

// A stand-in level for the shell's tests: it starts its clock when it first
// shows, as a level's start of play does, and its exit button runs the exit
// hand-off a level makes (scoreFunc, incFunc, then the end screen).
class TestLevel : public rt::Clip {
public:
    explicit TestLevel(int n);

    int number;

    void startGame();
    void openfun();
    void tweeningFunc();

private:
    void exitTapped();
    bool started_ = false;
};

// Registers "level1".."level7" as TestLevel; the fixture content gives each its
// exit button.
void registerTestLevels(rt::ClassRegistry& classes, int except = 0);
