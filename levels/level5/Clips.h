#pragma once
// Level 5's clips with behaviour: wells and papers, boards and bottles, the
// locks, pastes and screws, and panel contents. Containers and far copies are
// the engine's FlagFrames, given their flags in the content.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Animated.h"
#include "engine/Clips.h"
#include "engine/DialLock.h"
#include "engine/Lock.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"
#include "runtime/Library.h"

namespace l5 {

void registerClips(rt::ClassRegistry& classes);

// ---- Colours ----
class Well : public engine::Animated {  // panel 1: red, green, blue
public:
    Well();
    void takeBrush();
    int colour() const;  // 1 red, 2 green, 3 blue
};

class Paper : public rt::Clip {  // "z2": paper1..paper4
public:
    Paper();
    void paint(int colour);
    int number() const;

private:
    void ended(int colour);
    bool painting_ = false;
};

// The overview's copy of the paper board: papers and swatches by the flags.
class PaperCopy : public rt::Clip, public engine::FollowsFlags {
public:
    PaperCopy();
    void followFlags() override;
};

// ---- Boards ----
class WhiteBoard : public rt::Clip {
public:
    WhiteBoard();
};
class Bottle : public rt::Clip {  // bottle1 (ten frames) and bottle2 (nine)
public:
    Bottle();
    void pressed();

private:
    bool first() const { return totalFrames() == 10; }
};
class BlueBoard : public engine::FlagFrames {  // frames by its flags, taps step it on
public:
    BlueBoard();
    void open(rt::Event& e);
};

// The board lock on the blue board's frame 3: dials hm1, hm2, cells y1..y13.
class puzzlea4 : public rt::Clip {
public:
    static constexpr int kCells = 13;
    static const std::vector<int> kAnswer;
    puzzlea4();
    void arm();
    void dialPress(rt::Event& e);
    void cellPress(rt::Event& e);
    bool armed() const { return protocol_.armed; }
    bool solved() const { return protocol_.solved; }

private:
    rt::Clip* part(const std::string& name) const;
    void disarm();
    engine::LockProtocol protocol_;
};

// ---- Dial locks ----
class puzzlea1 : public engine::DialLock {  // the bag: c1..c3 on 3 1 2
public:
    puzzlea1();
};
class puzzlea2 : public engine::DialLock {  // the brown drawer: s1..s3 on 2 6 4
public:
    puzzlea2();
};

// The box: five rings to their symbols, then five lamp columns to their counts.
class puzzlea3 : public rt::Clip {
public:
    static const std::vector<int> kRings, kLamps;
    puzzlea3();
    void arm();
    void zonePress(rt::Event& e);
    int stage() const { return stage_; }
    int counter(int column) const { return counters_[static_cast<std::size_t>(column - 1)]; }
    static int lit(int counter) { return counter <= 4 ? counter : 8 - counter; }
    bool solved() const { return protocol_.solved; }

private:
    rt::Clip* part(const std::string& name) const;
    int stage_ = 1;
    std::vector<int> counters_ = std::vector<int>(5, 0);
    engine::LockProtocol protocol_;
};

// ---- Pastes and screws ----
class Paste : public engine::FlagFrames {  // "z16": pastee1..pastee5, peeled one press a step
public:
    Paste();
    void peel();
};
class Screw : public engine::Animated {  // scr1..scr4 in item 5's close-up
public:
    Screw();
};

// ---- Panel contents ----
class Panel : public rt::Clip {  // a close-up panel: wires its pick-ups and targets
public:
    Panel();
};
class Stepper : public rt::Clip {  // obj5, obj6, obj7, obj8: tap zone to next frame
public:
    Stepper();
    void tapped(rt::Event& e);

private:
    void arrived(int frame);
};

}  // namespace l5
