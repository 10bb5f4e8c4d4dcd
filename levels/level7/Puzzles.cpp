// Level 7's locks: six dial locks, the tile swap moon4 and the node pairs moon5.
#include <algorithm>

#include "engine/DialLock.h"
#include "engine/PairBoard.h"
#include "engine/ShellPort.h"
#include "levels/level7/level7.h"
#include "nature/randomNumber.h"
#include "runtime/Runtime.h"

namespace l7 {

namespace {
level7& L(engine::Room& r) { return static_cast<level7&>(r); }

// Both functions are required here: they are wrapped without a test, and calling an empty
// std::function throws.
engine::DialLockSetup dial(int positions, std::vector<int> answer, std::function<bool(level7&)> gate,
                           std::function<void(level7&)> effect) {
    engine::DialLockSetup s;
    s.positions = std::vector<int>(4, positions);
    s.answer = std::move(answer);
    // The gate is captured by value because the setup outlives this call's parameters.
    s.lock.gate = [gate](engine::Room& r) { return gate(L(r)); };
    s.lock.armDelay = 0;
    s.lock.effectDelay = 100;
    s.lock.effect = [effect](engine::Room& r) { effect(L(r)); };
    return s;
}

// Each case pairs the flag that gates the lock with what solving it changes. Lock n records itself
// in open[n], and the default stands for lock 8.
engine::DialLockSetup moonSetup(int n) {
    switch (n) {
        case 1:
            return dial(4, {4, 2, 1, 3}, [](level7& l) { return l.gap[1]; }, [](level7& l) {
                l.open[1] = true;
                setFrame(l.pic("gbox"), 2);
            });
        case 2:
            // The gate reads gap[39] each time it is called, so the flag may be set after the lock
            // has been built.
            return dial(5, {2, 3, 4, 5}, [](level7& l) { return l.gap[39]; }, [](level7& l) {
                l.open[2] = true;
                l.freefun2();
                // Panel object and stobj 25 are two clips, so each is moved separately; setFrame
                // skips one that is absent.
                setFrame(l.clipAt("panel25.obj25"), 3);
                setFrame(l.stobj(25), 2);
            });
        case 3:
            return dial(26, {1, 12, 5, 24}, [](level7& l) { return l.gap[15]; }, [](level7& l) {
                l.open[3] = true;
                l.freefun3();
                setFrame(l.pic("redbox"), 2);
            });
        case 6:
            return dial(10, {3, 8, 4, 5}, [](level7& l) { return l.gap[2]; }, [](level7& l) {
                l.open[6] = true;
                setFrame(l.pic("wallbox"), 2);
            });
        case 7:
            return dial(10, {6, 9, 8, 4}, [](level7& l) { return l.gap[18]; }, [](level7& l) {
                l.open[7] = true;
                setFrame(l.clipAt("panel17.obj17"), 3);
                setFrame(l.stobj(17), 3);
            });
        default:
            // The four flags are those placePiece sets: item 34 gives use[19] and item 37 gives
            // use[22], so all four pieces must be in place.
            return dial(4, {1, 4, 3, 2},
                        [](level7& l) { return l.use[19] && l.use[20] && l.use[21] && l.use[22]; },
                        [](level7& l) {
                            l.open[8] = true;
                            l.freefun8();
                            setFrame(l.pic("suitbox"), 2);
                        });
    }
}

template <int N>
struct Moon : engine::DialLock {
    // The number is a template argument because the registry is given only a type and a name, with
    // no constructor argument.
    Moon() : DialLock(moonSetup(N)) {}
};

// moon5: five of its sixteen nodes make the four pairs the clue draws.
struct Moon5 : engine::PairBoard {
    static engine::PairBoardSetup setup() {
        engine::PairBoardSetup s;
        s.nodes = 16;
        // Nodes 1 to 5 cover the four pairs the gate asks for. The names gap41 to gap44 must stay
        // in step with the indexes 41 to 44 it reads.
        s.pairs = {{1, 2, "gap41", "m1", 3}, {3, 4, "gap42", "m2", 4}, {1, 5, "gap43", "m3", 7},
                   {1, 3, "gap44", "m4", 2}, {2, 5, "", "m3", 6},      {1, 4, "", "m4", 5}};
        s.lock.armDelay = 300;
        s.lock.effectDelay = 0;
        s.lock.advert = engine::LockSetup::Advert::InEffect;
        s.lock.gate = [](engine::Room& r) {
            // Taken by reference to avoid copying the array. Besides the four pairs, gap[16] and
            // gap[17] must be set.
            auto& g = L(r).gap;
            return g[41] && g[42] && g[43] && g[44] && g[16] && g[17];
        };
        s.lock.effect = [](engine::Room& r) {
            auto& l = L(r);
            l.open[5] = true;
            l.freefun5();
            setFrame(l.pic("clrbox"), 2);
        };
        return s;
    }
    Moon5() : PairBoard(setup()) {}
};
}  // namespace

// moon4: sixteen tiles dealt at random, swapped two at a time; solved when
// tile k shows face 17 - k.
class Moon4 : public rt::Clip {
public:
    // The zero timeout puts the deal after construction, as it looks the tiles up by name.
    Moon4() { rt::setTimeout(0, this, &Moon4::deal); }
    // Entry n - 1 holds the face first dealt to tile n; later swaps change only the tiles' frames,
    // not this list.
    std::vector<int> genarr;
    bool count = false;
    int st = 0, cf1 = 0, cf = 0;
    bool solved = false;

    // Gives nullptr when the child is absent or is not a Clip, so callers test the result.
    rt::Clip* tile(int n) const { return dynamic_cast<rt::Clip*>(getChildByName("s" + std::to_string(n)).get()); }
    void deal() {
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
        // The face is read before either tile changes; together with cf1 it holds both values the
        // swap needs.
        cf = t->currentFrame();
        if (!count) {
            st = n, cf1 = cf, count = true;
        } else {
            // The pick is cleared before the swap, so the next press starts a new pair whether or
            // not this one solves the board.
            count = false;
            if (auto* w = tile(st)) w->gotoAndStop(cf);
            t->gotoAndStop(cf1);
        }
        // The test runs after first picks too, though these move nothing. With tile 2 at face 15
        // the loop goes on; at another face it returns at once.
        for (int k = 1; k <= 16; ++k)
            if (auto* x = tile(k); !x || x->currentFrame() != 17 - k) return;
        // Set before the level is looked up, so the tiles stay locked even when lv() gives
        // nullptr.
        solved = true;
        for (int k = 1; k <= 16; ++k)
            if (auto* x = tile(k)) {
                x->buttonMode = false;
                x->off(rt::EventType::Press, this, &Moon4::press);
            }
        level7* l = lv();
        if (!l) return;
        // open[4] and the picture change wait 300 ms after the winning swap, while interAdFun
        // below is called at once.
        l->later(300, [](engine::Room& r) {
            L(r).open[4] = true;
            setFrame(L(r).pic("puzz"), 3);
        });
        l->interAdFun();
    }
};

// Names 4 and 5 go to the classes written out above, and the other six to instances of Moon.
void registerPuzzles(rt::ClassRegistry& classes) {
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
