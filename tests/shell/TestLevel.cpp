/*
 * Plays a level's whole life in short: its first frame starts the clock and wires the exit button,
 * a tap leads 500 ms later to scoring, and after another 500 ms the main clip moves to an end
 * screen.
 */
#include "tests/shell/TestLevel.h"

#include "runtime/Runtime.h"
#include "shell/Mainclass.h"

TestLevel::TestLevel(int n) : number(n) { addFrameScript(1, this, &TestLevel::startGame); }

void TestLevel::startGame() {
    stop();
    auto& m = shell::mainclass();
    if (auto o = m.getChildByName("ophide")) o->visible = false;
    // Frame 1 may run again; the flag keeps a revisit from restarting the clock.
    if (!started_) m.startClock(number);
    started_ = true;
    if (auto b = getChildByName("exit_btn")) b->on(rt::EventType::Tap, this, &TestLevel::exitTapped);
}

void TestLevel::exitTapped() { rt::setTimeout(500, this, &TestLevel::openfun); }

void TestLevel::openfun() {
    auto& m = shell::mainclass();
    tweeningFunc();
    if (auto o = m.getChildByName("options")) o->visible = false;
    m.scoreFunc(number);
    if (number < 7) m.incFunc();
}

void TestLevel::tweeningFunc() {
    const int n = number;
    // Captures a copy of the number instead of this, so the callback needs no living level.
    rt::setTimeout(500, [n] { shell::mainclass().gotoAndStop(n == 7 ? "scorepage" : "escapepage"); });
}

void registerTestLevels(rt::ClassRegistry& classes, int except) {
    for (int n = 1; n <= 7; ++n)
        if (n != except) classes.add("level" + std::to_string(n), [n] { return std::make_shared<TestLevel>(n); });
}
