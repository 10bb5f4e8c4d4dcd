#pragma once
// Level 6's clips with behaviour: the room picture and its containers, tabs,
// lamp table and door; the panels' contents; the pots and the painting; the
// icons that mirror their items; the locks and the matching game.
#include <array>
#include <vector>

#include "engine/Animated.h"
#include "engine/Bar.h"
#include "engine/Clips.h"
#include "engine/DialLock.h"
#include "engine/TimedRound.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"
#include "runtime/Library.h"

class level6;

namespace l6 {

// The running level 6, or nullptr.
level6* lv();
void registerClips(rt::ClassRegistry& classes);

// Wires every child named thing<N> as a pick-up (hidden once taken).
void offerThings(rt::Clip& clip);

// ---- The room picture ----
// baseImage: its pick-ups and its use targets wired each time it is built;
// every object on it follows the flags by itself.
class l6Picture : public engine::FlagFrames {
public:
    l6Picture();
};

class l6Tab : public engine::FlagFrames {  // tab1, tab2: frame 1 leads to a sub-view
public:
    l6Tab();
    void enter();
};

class l6Table : public engine::FlagFrames {  // table1: its frame 10 is the clue of art3
public:
    l6Table();
};

// A slot of boxx: it shows the gem the level put in it.
class l6Slot : public rt::Clip, public engine::FollowsFlags {
public:
    l6Slot();
    void followFlags() override;
};

class l6Door : public engine::Animated {  // the exit
public:
    l6Door();
};

// ---- Panels and their contents ----
class l6Panel : public rt::Clip {  // a panel: its own targets wired
public:
    l6Panel();
};

class l6Panel4 : public rt::Clip {  // the pots' panel
public:
    l6Panel4();
};

class l6Lid : public engine::Animated {  // obj1: the lid opens in three steps
public:
    l6Lid();
    void lift();
};

// A close-up content with a button: the click sets the level's gap<flag> and
// shows frame 2, which mirrors on the item's icon and offers what it holds.
class l6Opener : public rt::Clip {
public:
    l6Opener();
    void click();
};

class l6Obj2 : public rt::Clip {  // obj2: item 11 reveals the clue of art6
public:
    l6Obj2();
};

class l6Obj10 : public rt::Clip {  // obj10: the button shows art5; frame 2 offers 11-18
public:
    l6Obj10();
    void click();
};

class l6Pot : public engine::Animated {  // p1..p4 of obj4
public:
    l6Pot();

private:
    int k() const;
};

// ---- The painting ----
class l6Region : public engine::Animated {  // s1..s5 of photo1
public:
    l6Region();
};

// ---- Icons that mirror their items ----
class l6Icon10 : public engine::Icon {  // stobj10: frame 3 passes to 2
public:
    l6Icon10();
};

// ---- Locks ----
class l6PressBtn : public rt::Clip {  // art5's buttons: a press plays once through
public:
    l6PressBtn() {
        addFrameScript(1, [this] { stop(); });
    }
};

struct art1 : engine::DialLock {
    art1();
};
struct art2 : engine::DialLock {
    art2();
};
struct art3 : engine::DialLock {
    art3();
};
struct art6 : engine::DialLock {
    art6();
};
struct art7 : engine::DialLock {
    art7();
};

// The click-count puzzle: four buttons, each pressed an exact number of
// times; the level keeps which stand at their count.
class art5 : public rt::Clip {
public:
    static constexpr std::array<int, 5> target{0, 6, 6, 6, 4};
    art5();
    void click_fun(rt::Event& e);
    bool armed() const { return armed_; }
    std::array<int, 5> cnt{};

private:
    void arm();
    void disarm();
    engine::TimedRound round_{*this};
    bool armed_ = false;
};

// The matching game: a sample that changes every beat and twelve tiles that
// advance; a tile caught showing the sample's value glows and stops.
class art4 : public rt::Clip {
public:
    art4();
    void click_fun(rt::Event& e);
    std::vector<int> genarr, genarr1;
    int cnt = 0;
    bool completed = false;
    bool frozen(int k) const { return !round_.running(static_cast<std::size_t>(k)); }
    std::size_t beats() const { return round_.live(); }
    static const rt::GlowFilter catchGlow;

private:
    rt::Clip* tile(int k) const;
    void arm();
    void reshuffle();
    void advance(int k);
    engine::TimedRound round_{*this};
    bool armed_ = false;
};

}  // namespace l6
