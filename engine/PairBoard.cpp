/*
 * Lets the player join numbered nodes two at a time. A first press stores its node in st, a second
 * looks both up in setup_.pairs, raises the row's flag and moves its line clip. press acts once
 * arm has set protocol_.armed, and when the gate holds it unwires the nodes and hands over to
 * protocol_.solve.
 */
#include "engine/PairBoard.h"

#include "engine/Room.h"
#include "engine/ShellPort.h"
#include "runtime/Runtime.h"

namespace engine {

// protocol_ is built from setup_.lock, so setup_ must stay declared before it.
PairBoard::PairBoard(PairBoardSetup setup) : setup_(std::move(setup)), protocol_(setup_.lock) {
    rt::setTimeout(setup_.lock.armDelay, this, &PairBoard::arm);
}

rt::DisplayObject* PairBoard::node(int k) const { return getChildByName(setup_.letter + std::to_string(k)).get(); }

void PairBoard::clearGlows() {
    for (int k = 1; k <= setup_.nodes; ++k)
        if (auto* n = node(k)) n->filters.clear();
}

void PairBoard::arm() {
    protocol_.armed = true;
    for (int k = 1; k <= setup_.nodes; ++k)
        if (auto* n = node(k)) {
            n->buttonMode = true;
            n->on(rt::EventType::Press, this, &PairBoard::press);
        }
}

void PairBoard::press(rt::Event& e) {
    if (!protocol_.armed) return;
    int n = numberAfter(e.currentTarget->name, setup_.letter.size());
    Room* room = runningRoom();
    auto glowOn = [this](int k) {
        if (auto* o = node(k)) o->filters = {setup_.glow};
    };
    if (!count) {
        st = n;
        count = true;
        clearGlows();
        glowOn(n);
    } else {
        count = false;
        glowOn(n);
        for (const auto& p : setup_.pairs) {
            // Order does not matter: st 2 then n 5 fits a row {5, 2}.
            if (!((p.a == st && p.b == n) || (p.a == n && p.b == st))) continue;
            if (room && !p.flag.empty())
                if (bool* f = room->flagNamed(p.flag)) *f = true;
            // An earlier pair's timer may have cleared the first node's glow meanwhile, so both
            // ends are lit again.
            glowOn(p.a);
            glowOn(p.b);
            if (auto* line = dynamic_cast<rt::Clip*>(getChildByName(p.line).get())) line->gotoAndStop(p.frame);
            break;
        }
        // Never cancelled: a new first press within it loses its glow too.
        rt::setTimeout(setup_.clearAfter, this, &PairBoard::clearGlows);
    }
    if (!room || !protocol_.gateHolds(*room)) return;
    for (int k = 1; k <= setup_.nodes; ++k)
        if (auto* o = node(k)) {
            o->buttonMode = false;
            o->off(rt::EventType::Press, this, &PairBoard::press);
        }
    protocol_.solve(*room);
}

}  // namespace engine
