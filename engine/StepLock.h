#pragma once
#include <string>
#include <vector>

#include "engine/Lock.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"

namespace engine {

// A lock of buttons that step its parts one frame a press (level 5's rings and
// lamps and its board, level 3's row board): the lock protocol, the buttons
// armed after the lock's delay (only while the gate holds, where the lock says
// so), and the steps its members share. A member says what a press does.
class StepLock : public rt::Clip {
public:
    StepLock(LockSetup setup, std::vector<std::string> buttons);

    bool armed() const { return protocol_.armed; }
    bool solved() const { return protocol_.solved; }

protected:
    // A press on one of the buttons, armed or not (a solved lock may go on
    // stepping its parts).
    virtual void pressed(const std::string& button) = 0;

    rt::Clip* part(const std::string& name) const;
    // The next frame, back to 1 after `last`.
    static void step(rt::Clip* c, int last);
    // prefix1..prefixN show the answer's frames.
    bool shows(const std::string& prefix, const std::vector<int>& answer) const;
    // A button taking presses or not.
    void button(const std::string& name, bool on);
    // Every button off, the lock disarmed.
    void disarm();
    // Solved, once: the protocol's effect follows.
    void solve();

    LockProtocol protocol_;

private:
    void arm();
    void press(rt::Event& e);
    std::vector<std::string> buttons_;
};

}  // namespace engine
