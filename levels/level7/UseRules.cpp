// Which item on which target does what.
#include "engine/ShellPort.h"
#include "levels/level7/level7.h"
#include "runtime/TextField.h"

namespace {
// Accepts nullptr, so the result of a path lookup can be passed straight in.
void hide(rt::DisplayObject* o) {
    if (o) o->visible = false;
}
}  // namespace

// The tables are tried in turn and the first row matching both item and target ends the call. A
// pair that matches nothing changes nothing.
void level7::useRules(int item, int target) {
    struct Play {
        int item, target, flag;
        const char* clip;
        const char* hit;
    };
    // Targets that play an animation and offer the next item; the item goes.
    static constexpr Play plays[] = {
        {6, 1, 1, "blue", "blue.hitstobj1"},    {11, 2, 2, "file1", "file1.hitstobj2"},
        {13, 3, 3, "puzz", "puzz.hitstobj3"},   {14, 4, 4, "stick", "stick.hitstobj4"},
        {18, 5, 5, "flowr", "flowr.hitstobj5"}, {19, 6, 6, "lady", "lady.hitstobj6"},
    };
    // Item 11 on target 2, for example, sets use[2], sends file1 to frame 2, hides its hitstobj2
    // and gives the item up.
    for (const Play& p : plays) {
        if (p.item != item || p.target != target) continue;
        use[static_cast<std::size_t>(p.flag)] = true;
        l7::setFrame(pic(p.clip), 2);
        hide(clipAt(std::string("baseImage.") + p.hit));
        if (item == 14) interAdFun();
        return freeobject();
    }
    // The door lock: each item plays its own stretch, in any order.
    struct Stretch {
        // first is the opening frame of a six-frame stretch in DoorLock. Item 20 starts at 8 and
        // stops at 13; item 21 starts at 26 and reaches 31, where the door opens.
        int item, flag, first;
    };
    static constexpr Stretch door[] = {{22, 7, 2}, {20, 8, 8}, {24, 11, 14}, {23, 9, 20}, {21, 10, 26}};
    for (const Stretch& s : door) {
        if (s.item != item || target != 7) continue;
        use[static_cast<std::size_t>(s.flag)] = true;
        l7::setFrame(pic("door.door1"), s.first);
        if (item == 21) {
            // The way out: the options button stays covered from here on.
            hide(clipAt("baseImage.hitstobj7"));
            exiting = true;
            showOphide();
        }
        return freeobject();
    }
    struct Stage {
        int item, target, flag, frame;
    };
    // The frames are where Board's stages begin. Item 28 on target 13 sets use[17] and starts
    // frame 7, which steps on to 9, where target 14 is wired.
    static constexpr Stage board[] = {{1, 8, 12, 2}, {27, 12, 16, 5}, {28, 13, 17, 7}, {29, 14, 18, 10}};
    for (const Stage& s : board) {
        if (s.item != item || s.target != target) continue;
        use[static_cast<std::size_t>(s.flag)] = true;
        // Targets 12 to 14 are children of the board clip, whereas target 8 lies on the room
        // picture and is hidden here.
        if (target == 8) hide(clipAt("baseImage.hitstobj8"));
        l7::setFrame(pic("board"), s.frame);
        if (item == 29) freeobject();
        return;
    }
    if (item == 2 && target >= 9 && target <= 11) {
        static constexpr int panels[] = {1, 27, 28};
        // Target 10 gives index 1, hence panel 27.
        return battery(target, panels[target - 9]);
    }
    // Item 34 becomes flag 19 and place 1; item 37 becomes flag 22 and place 4.
    if (target == 15 && item >= 34 && item <= 37) return placePiece(item - 15, item - 33);
}

void level7::battery(int slot, int panel) {
    // Slots 9 to 11 map to use[13] to use[15], the three flags the delayed check reads.
    const auto flag = static_cast<std::size_t>(slot + 4);
    // All three pieces held, a unit left, and this slot still empty.
    if (!gvarr || gcout <= 0 || use[flag]) return;
    use[flag] = true;
    const std::string obj = "panel" + std::to_string(panel) + ".obj" + std::to_string(panel);
    hide(clipAt(obj + ".hitstobj" + std::to_string(slot)));
    l7::setFrame(clipAt(obj), 4);
    --gcout;
    if (auto* icon = stobj(2))
        if (auto* t = dynamic_cast<rt::TextField*>(icon->getChildByName(cfg.countText).get()))
            t->text = std::to_string(gcout);
    later(300, [](engine::Room& r) {
        auto& l = static_cast<level7&>(r);
        // Two slots filled within 300 ms leave two callbacks pending; batteryGone_ lets just one
        // of them remove the item.
        if (l.batteryGone_ || !(l.use[13] && l.use[14] && l.use[15]) || l.gcout != 0) return;
        l.batteryGone_ = true;
        l.removeItem(2);
        l.interAdFun();
    });
}

void level7::placePiece(int flag, int place) {
    const auto f = static_cast<std::size_t>(flag);
    if (use[f]) return;
    use[f] = true;
    l7::setFrame(clipAt("panel26.obj26.p" + std::to_string(place)), 2);
    later(300, [](engine::Room& r) {
        auto& l = static_cast<level7&>(r);
        if (!(l.use[19] && l.use[20] && l.use[21] && l.use[22])) return;
        auto* t = l.clipAt("panel26.hitstobj15");
        // The target's visibility doubles as the once-only mark: a later callback finds it hidden
        // and stops.
        if (!t || !t->visible) return;
        t->visible = false;
        l.interAdFun();
    });
    freeobject();
}
