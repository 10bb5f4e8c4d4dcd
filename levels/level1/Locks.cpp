// Level 1's tile locks. Each opens its drawer 500 ms after the solving press,
// from whatever view then shows; a result whose drawer is already open does
// nothing, so a lock solved twice acts once.
#include "levels/level1/level1.h"

namespace l1 {

namespace {

level1* as1(engine::Room& r) { return dynamic_cast<level1*>(&r); }

engine::TileLockSetup tiles(const char* letter, int n, int m, std::vector<int> answer, const char* gate,
                            const char* result, int spent, const char* view, const char* back) {
    engine::TileLockSetup s;
    s.letter = letter;
    s.tiles = n;
    s.faces = m;
    s.answer = std::move(answer);
    s.lock.needs = {gate};
    s.lock.armDelay = 0;
    s.lock.effectDelay = 500;
    s.lock.advert = engine::LockSetup::Advert::None;
    s.lock.view = view;
    s.lock.effect = [result = std::string(result), spent, back = std::string(back)](engine::Room& r) {
        level1* l = as1(r);
        if (!l || l->flag(result)) return;
        l->flag(result) = true;
        if (spent) l->useUp(spent);
        l->goView(back);
    };
    return s;
}

}  // namespace

// r: pips 4 3 2 1, once the key has opened the chest; opens the desk's middle drawer.
engine::TileLockSetup rLockSetup() { return tiles("r", 4, 4, {4, 3, 2, 1}, "chestOpen", "rDrawerOpen", 0, "dzoom2", "zoom3"); }
// g: colours 2 4 1 3, once the palette is finished; spends the palette.
engine::TileLockSetup gLockSetup() { return tiles("g", 4, 4, {2, 4, 1, 3}, "paletteDone", "gDrawerOpen", 2, "dzoom1", "zoom3"); }
// q: shapes 3 1 4 2, once the paper is rubbed; spends the paper.
engine::TileLockSetup qLockSetup() { return tiles("q", 4, 4, {3, 1, 4, 2}, "paperRubbed", "qDrawerOpen", 8, "dzoom4", "zoom2"); }
// f: arrows 3 1 2, once the cat has its fish; opens the cabinet's drawer.
engine::TileLockSetup fLockSetup() { return tiles("f", 3, 3, {3, 1, 2}, "catFed", "fDrawerOpen", 0, "dzoom5", "zoom1"); }

}  // namespace l1
