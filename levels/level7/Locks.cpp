// Level 7's locks: six dial locks, the tile swap moon4 and the node pairs moon5.
#include <algorithm>

#include "engine/DialLock.h"
#include "engine/PairBoard.h"
#include "engine/ShellPort.h"
#include "levels/level7/Clips.h"
#include "levels/level7/level7.h"
#include "nature/randomNumber.h"
#include "runtime/Runtime.h"

namespace l7 {

namespace {
// The cast is unchecked, so the room handed to these callbacks must be a level7.
level7& L(engine::Room& r) { return static_cast<level7&>(r); }

// A four-dial lock: its answer waits for `needs`; solved, it sets `sets`, the
// removal table runs, and the boxes that follow the flag open by themselves.
engine::DialLockSetup dial(int positions, std::vector<int> answer, std::vector<std::string> needs, std::string sets,
                           std::function<void(level7&)> effect = {}) {
    engine::DialLockSetup s;
    s.positions = std::vector<int>(4, positions);
    s.answer = std::move(answer);
    s.lock.needs = std::move(needs);
    s.lock.sets = std::move(sets);
    s.lock.removals = true;
    s.lock.armDelay = 0;
    s.lock.effectDelay = 100;
    // An empty effect is left out rather than wrapped, because calling an empty std::function
    // throws. The wrapper keeps its own copy, since the parameter is gone once dial returns.
    if (effect) s.lock.effect = [effect](engine::Room& r) { effect(L(r)); };
    return s;
}

// Numbers 4 and 5 have no case because those locks are classes of their own; the default serves
// moon8.
engine::DialLockSetup moonSetup(int n) {
    switch (n) {
        case 1: return dial(4, {4, 2, 1, 3}, {"boardSeen"}, "colourLockOpen");
        case 2:
            // The object in the panel and its stobj counterpart are separate clips with their own
            // frame numbers, so both are set: 3 in the panel, 2 on the other.
            return dial(5, {2, 3, 4, 5}, {"cardsTogether"}, "pipLockOpen", [](level7& l) {
                setFrame(l.clipAt("panel25.obj25"), 3);
                setFrame(l.stobj(25), 2);
            });
        case 3: return dial(26, {1, 12, 5, 24}, {"noteRead"}, "letterLockOpen");
        case 6:
            // The wall box has steps of its own: the lock opens it.
            return dial(10, {3, 8, 4, 5}, {"signRaised"}, "digitLockOpen",
                        [](level7& l) { setFrame(l.pic("wallbox"), 2); });
        case 7:
            return dial(10, {6, 9, 8, 4}, {"leverPulled"}, "chestLockOpen", [](level7& l) {
                setFrame(l.clipAt("panel17.obj17"), 3);
                setFrame(l.stobj(17), 3);
            });
        default:
            // level7::place sets these four flags one piece at a time, item 34 giving place1Filled
            // and item 37 place4Filled.
            return dial(4, {1, 4, 3, 2}, {"place1Filled", "place2Filled", "place3Filled", "place4Filled"},
                        "shapeLockOpen");
    }
}

template <int N>
struct Moon : engine::DialLock {
    // Each N makes a distinct type with a default constructor, so a registered name alone selects
    // its setup.
    Moon() : DialLock(moonSetup(N)) {}
};

// moon5: five of its sixteen nodes make the four pairs the clue draws.
struct Moon5 : engine::PairBoard {
    static engine::PairBoardSetup setup() {
        engine::PairBoardSetup s;
        s.nodes = 16;
        // The first four rows carry the flags listed in needs: 1-2, 3-4, 1-5 and 1-3. Rows 2-5 and
        // 1-4 reuse m3 and m4 with different last numbers.
        s.pairs = {{1, 2, "pair1Joined", "m1", 3}, {3, 4, "pair2Joined", "m2", 4}, {1, 5, "pair3Joined", "m3", 7},
                   {1, 3, "pair4Joined", "m4", 2}, {2, 5, "", "m3", 6},      {1, 4, "", "m4", 5}};
        s.lock.armDelay = 300;
        s.lock.effectDelay = 0;
        s.lock.advert = engine::LockSetup::Advert::InEffect;
        // Joining the four pairs is not enough: nodesSeen and chartRead must be set as well.
        s.lock.needs = {"pair1Joined", "pair2Joined", "pair3Joined", "pair4Joined", "nodesSeen", "chartRead"};
        s.lock.sets = "nodesSolved";
        s.lock.removals = true;
        return s;
    }
    Moon5() : PairBoard(setup()) {}
};
}  // namespace

// moon4: sixteen tiles dealt at random, swapped two at a time; solved when
// tile k shows face 17 - k.
class Moon4 : public rt::Clip {
public:
    Moon4() { rt::setTimeout(0, this, &Moon4::deal); }
    std::vector<int> genarr;
    // True while a first tile is picked and waits for its partner.
    bool count = false;
    // st is the number of the first tile picked, cf1 its face, and cf the face of the tile pressed
    // last.
    int st = 0, cf1 = 0, cf = 0;
    bool solved = false;

    rt::Clip* tile(int n) const { return dynamic_cast<rt::Clip*>(getChildByName("s" + std::to_string(n)).get()); }
    void deal() {
        // Each face from 1 to 16 is dealt once and swaps keep that, so the solved order can be
        // reached from whatever deal comes up.
        genarr = nature::randomNumber::generateRandom(1, 16);
        for (int n = 1; n <= 16; ++n)
            if (auto* t = tile(n)) {
                t->buttonMode = true;
                t->on(rt::EventType::Press, this, &Moon4::press);
                t->gotoAndStop(genarr[static_cast<std::size_t>(n - 1)]);
            }
    }
    void press(rt::Event& e) {
        if (solved) return;
        const int n = engine::numberAfter(e.currentTarget->name, 1);
        rt::Clip* t = tile(n);
        if (!t) return;
        cf = t->currentFrame();
        if (!count) {
            st = n, cf1 = cf, count = true;
        } else {
            count = false;
            // If tile 3 shows 9 and then tile 5 showing 2 is pressed, tile 3 gets 2 and tile 5
            // gets 9. Pressing the same tile twice writes its own face back and drops the pick.
            if (auto* w = tile(st)) w->gotoAndStop(cf);
            t->gotoAndStop(cf1);
        }
        // The frames themselves are the board's state: tile 1 must stand at 16 and tile 16 at 1.
        // One missing tile keeps the puzzle unsolved.
        for (int k = 1; k <= 16; ++k)
            if (auto* x = tile(k); !x || x->currentFrame() != 17 - k) return;
        solved = true;
        for (int k = 1; k <= 16; ++k)
            if (auto* x = tile(k)) {
                x->buttonMode = false;
                x->off(rt::EventType::Press, this, &Moon4::press);
            }
        level7* l = lv();
        if (!l) return;
        // The callback uses the room it is given and captures nothing, so it does not depend on
        // this clip still existing 300 ms later.
        l->later(300, [](engine::Room& r) {
            r.flag("tilesSolved") = true;
            setFrame(L(r).pic("puzz"), 3);
        });
        l->interAdFun();
    }
};

void registerLocks(rt::ClassRegistry& classes) {
    classes.add<Moon<1>>("moon1");
    classes.add<Moon<2>>("moon2");
    classes.add<Moon<3>>("moon3");
    classes.add<Moon<6>>("moon6");
    classes.add<Moon<7>>("moon7");
    classes.add<Moon<8>>("moon8");
    classes.add<Moon4>("moon4");
    classes.add<Moon5>("moon5");
}

}  // namespace l7
