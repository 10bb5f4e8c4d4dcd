#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Lock.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"

namespace engine {

class Room;

// The dial-lock family: dials s1..sK that step one frame per press and wrap;
// after every press the dials are compared with the answer and the level's gate.
// A member is this widget with its parameters.
struct DialLockSetup {
    std::vector<int> positions{};  // frames of each dial
    std::vector<int> answer{};     // frame each dial must show; 0: not tested
    LockSetup lock{};
    // A second stage (level 3's sol1): the outer answer with the gate switches
    // every dial over to its inner wheel, whose frames first..last carry the
    // answer that solves, gate or not.
    struct Inner {
        std::string wheel = "s";
        int first = 2, last = 11;
        std::vector<int> answer{};
    };
    std::optional<Inner> inner{};
    std::string letter = "s";  // the dials' names: s1..sK (level 5's bag lock: c1..c3)
};

class DialLock : public rt::Clip {
public:
    explicit DialLock(DialLockSetup setup);

    void startfun();
    void click_fun(rt::Event& e);
    bool armed() const { return protocol_.armed; }
    bool solved() const { return protocol_.solved; }
    bool okvar() const { return okvar_; }  // in the inner stage
    const DialLockSetup& setup() const { return setup_; }

private:
    rt::Clip* dial(int k) const;
    rt::Clip* wheel(int k) const;
    bool shows(const std::vector<int>& answer, bool inner) const;
    void disarm();

    DialLockSetup setup_;
    LockProtocol protocol_;
    bool okvar_ = false;
};

}  // namespace engine
