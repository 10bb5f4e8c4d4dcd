// Level 7's own clips: tap zones and step animations, the board, the door lock,
// the exit, panel 26's places and the box that hides the back button.
#include "engine/Animated.h"
#include "engine/ShellPort.h"
#include "levels/level7/Clips.h"
#include "levels/level7/level7.h"
#include "runtime/Runtime.h"

namespace l7 {

namespace {
constexpr double kStep = 300;

void blocker(bool on) {
    if (level7* l = lv()) l->show("stop_mc", on);
}

void wireKids(rt::Clip& c, level7& l) {
    for (const auto& kid : c.children()) {
        if (kid->name.rfind("thing", 0) == 0) l.wirePickup(kid.get());
        if (kid->name.rfind("hitstobj", 0) == 0) l.wireTarget(kid.get());
    }
}
}  // namespace

// A clip that a tap zone or a use rule starts: frame 1 wires the zone (props
// "zone", "flag", and "mirror": an icon sent to frame 2 by the tap); frames
// listed in "rests" stop there and wire the pick-ups and use targets they hold
// (a target hidden once "done" is set); every other frame steps on after 300 ms
// under stop_mc, which covers the bar too: no panel opens mid-step.
class Steps : public engine::Animated {
public:
    Steps() {
        const auto rests = propInts("rests");
        for (int f = 1; f <= totalFrames(); ++f) {
            const bool rest = f == 1 || std::find(rests.begin(), rests.end(), f) != rests.end();
            addFrameScript(f, [this, f, rest] {
                level7* l = lv();
                if (!rest) {
                    blocker(true);
                    return stepAfter(kStep);
                }
                stop();
                if (!l) return;
                if (f > 1) blocker(false);
                if (f == 1)
                    if (auto* z = getChildByName(propText("zone")).get()) {
                        z->buttonMode = true;
                        z->on(rt::EventType::Tap, this, &Steps::tapped);
                    }
                wireKids(*this, *l);
                if (const bool* done = l->flagNamed(propText("done")); done && *done)
                    for (const auto& kid : children())
                        if (kid->name.rfind("hitstobj", 0) == 0) kid->visible = false;
            });
        }
    }
    void tapped() {
        if (currentFrame() != 1) return;
        if (level7* l = lv()) {
            if (bool* f = l->flagNamed(propText("flag"))) *f = true;
            if (auto m = propText("mirror"); !m.empty()) setFrame(l->clipAt("storagedevice." + m), 2);
        }
        gotoAndStop(2);
    }
};

// The board: four stages, each begun by an item, its next target on the frame
// the stage before ends; the last frame tells the level it is finished.
class Board : public engine::Animated {
public:
    Board() {
        for (int f = 1; f <= 12; ++f) addFrameScript(f, [this, f] { frame(f); });
    }
    void frame(int f) {
        stop();
        level7* l = lv();
        if (!l || f == 1) return;
        struct Rest {
            int frame, target;
            const char* done;
        };
        static constexpr Rest rests[] = {
            {4, 12, "yellowMarblePlaced"}, {6, 13, "greenMarblePlaced"}, {9, 14, "blueMarblePlaced"}};
        for (const Rest& r : rests) {
            if (r.frame != f) continue;
            blocker(false);
            if (auto* t = getChildByName("hitstobj" + std::to_string(r.target)).get()) {
                l->wireTarget(t);
                if (l->flag(r.done)) t->visible = false;
            }
            return;
        }
        if (f == 12) {
            blocker(false);
            l->flag("boardFinished") = true;
            return;
        }
        if (f == 2 || f == 5 || f == 7 || f == 10) blocker(true);
        stepAfter(kStep);
    }
};

// The door lock: five stretches of six frames; the last one opens the door.
class DoorLock : public engine::Animated {
public:
    DoorLock() {
        for (int f = 1; f <= 31; ++f) addFrameScript(f, [this, f] { frame(f); });
    }
    void frame(int f) {
        stop();
        if (f == 1) return;
        const int at = (f - 2) % 6;  // 0 first, 5 last of a stretch
        if (at == 0) blocker(true);
        if (at < 5) return stepAfter(kStep);
        blocker(false);
        if (f == 31)
            if (auto* door = dynamic_cast<rt::Clip*>(parent())) door->gotoAndStop(2);
    }
};

// The exit: frame 2 ends play and hands off towards the totals screen.
class Door : public rt::Clip {
public:
    Door() {
        addFrameScript(1, [this] { stop(); });
        addFrameScript(2, [this] {
            stop();
            level7* l = lv();
            if (!l) return;
            for (int n : {20, 17, 22, 23, 24})
                if (auto* i = l->stobj(n)) i->visible = false;
            l->show("stop_mc", true);
            l->block(engine::Room::Block::Lock, true);
            l->show("vback_btn", false);
            // The door stands open on the light; its lock went with it.
            if (auto* lock = getChildByName("door1").get()) lock->visible = false;
            l->backar();
            l->exitShown();
        });
    }
};

// A place of panel 26 (and its copy on the icon): frame 2 starts filling it.
class Place : public engine::Animated {
public:
    Place() {
        addFrameScript(1, [this] { stop(); });
        for (int f = 2; f <= 4; ++f)
            addFrameScript(f, [this, f] {
                if (f == 2) blocker(true);
                stepAfter(kStep);
            });
        addFrameScript(5, [this] {
            stop();
            blocker(false);
        });
    }
};

// The box whose content is a tap zone `ffg`: opened, it keeps the player in
// the zoom until `ffg` is tapped; frame 4 shows what the tap uncovered.
class FfgBox : public engine::Animated {
public:
    FfgBox() {
        addFrameScript(1, [this] { stop(); });
        addFrameScript(2, [this] {
            stop();
            auto* z = getChildByName("ffg").get();
            if (!z) return;
            // Only while the player can see it: else the zoom out stays.
            if (level7* l = lv(); l && onStageView(*z)) l->show("vback_btn", false);
            z->buttonMode = true;
            z->on(rt::EventType::Tap, this, &FfgBox::tapped);
        });
        addFrameScript(3, [this] {
            blocker(true);
            stepAfter(kStep);
        });
        addFrameScript(4, [this] {
            stop();
            blocker(false);
            if (level7* l = lv()) l->show("vback_btn", true);
        });
    }
    void tapped() {
        if (currentFrame() != 2) return;
        if (level7* l = lv()) l->flag("leverPulled") = true;
        gotoAndStop(3);
    }
    static bool onStageView(rt::DisplayObject& o) {
        auto b = o.stageBounds();
        return o.onStage() && b.x + b.width > 0 && b.y + b.height > 0 && b.x < 1147 && b.y < 578;
    }
};

void registerClips(rt::ClassRegistry& classes) {
    using T = rt::PropType;
    classes.add<Steps>("l7Steps", {{"zone", T::Text},
                                   {"flag", T::Text},
                                   {"mirror", T::Text},
                                   {"rests", T::Integers},
                                   {"done", T::Text}});
    classes.addEach<Board, DoorLock, Door, Place, FfgBox>({"l7Board", "l7DoorLock", "l7Door", "l7Place", "l7FfgBox"});
}

}  // namespace l7
