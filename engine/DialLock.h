#pragma once
#include <functional>
#include <string>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/Event.h"

namespace engine {

class Room;

// The dial-lock family: dials s1..sK that step one frame per press and wrap; after
// every press the dials are compared with the answer and the level's gate. A
// member is this widget with its parameters.
struct DialLockSetup {
    std::vector<int> positions;  // frames of each dial
    std::vector<int> answer;     // frame each dial must show; 0: not tested
    std::function<bool(Room&)> gate;
    bool armOnlyIfGate = false;  // decided once, when the widget is armed
    double armDelay = 100;
    double effectDelay = 300;
    bool blocker = false;        // panel_stop_mc from the solving press to the effect
    bool adInEffect = false;     // interstitial last in the effect, else at the press
    std::string view;            // the lock's own view
    std::function<void(Room&)> effect;  // flags and removals
    std::string goTo;            // where the level goes after the effect
};

class DialLock : public rt::Clip {
public:
    explicit DialLock(DialLockSetup setup);

    void startfun();
    void click_fun(rt::Event& e);
    bool armed() const { return armed_; }
    bool solved() const { return solved_; }
    const DialLockSetup& setup() const { return setup_; }

private:
    rt::Clip* dial(int k) const;
    void disarm();
    void applyEffect();

    DialLockSetup setup_;
    bool armed_ = false;
    bool solved_ = false;
    std::weak_ptr<rt::DisplayObject> room_;  // the level the solve belongs to
};

}  // namespace engine
