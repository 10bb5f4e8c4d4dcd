// Level 6's clips: the room picture's containers, tabs, lamp table and door;
// the panels' contents; the pots, the painting's regions and the mirroring icons.
#include "levels/level6/Clips.h"

#include "engine/Room.h"
#include "levels/level6/level6.h"

namespace l6 {

namespace {
rt::Clip* childClip(const rt::Container& c, const std::string& name) {
    return dynamic_cast<rt::Clip*>(c.getChildByName(name).get());
}
void to(rt::Clip* c, int frame) {
    if (c) c->gotoAndStop(frame);
}
}  // namespace

// The test is for a prefix at position 0, so thing12 is wired and a name with thing further on is
// not. It looks at the direct children present now, so callers run it from the script of the frame
// that holds them.
void offerThings(rt::Clip& clip) {
    level6* l = lv();
    if (!l) return;
    for (const auto& c : clip.children())
        if (c->name.rfind("thing", 0) == 0) l->wirePickup(c.get());
}

// ---- The room picture ----

l6Picture::l6Picture() {
    onFrame(1, [this] {
        if (level6* l = lv())
            for (const auto& c : children())
                if (c->name.rfind("hitstobj", 0) == 0) l->wireTarget(c.get());
    });
}

l6Tab::l6Tab() {
    onFrame(1, [this] {
        for (const auto& c : children())
            if (c->name.rfind("kkk", 0) == 0) {
                c->buttonMode = true;
                c->on(rt::EventType::Tap, this, &l6Tab::enter);
            }
    });
}

// Only frame 1 leads on; in any other frame the tap does nothing. Without a view property the tab
// goes to s2.
void l6Tab::enter() {
    if (level6* l = lv(); l && currentFrame() == 1) l->goView(propText("view", "s2"));
}

l6Table::l6Table() {
    // The art3 lock names this flag as its need, so the clue has to be reached here first.
    onFrame(10, [] {
        if (level6* l = lv()) l->flag("diceShown") = true;
    });
}

l6Slot::l6Slot() {
    addFrameScript(1, [this] {
        stop();
        followFlags();
    });
}

// The clip's name gives its slot, s2 being slot 2, and pyvar holds the frame to show: item 13 is
// stored as 13 - 10 = 3. Numbers outside 1 to 3 are left alone. Frame 1's own script calls this,
// so the comparison keeps it from sending the clip to the frame it is already on.
void l6Slot::followFlags() {
    const auto k = static_cast<std::size_t>(engine::numberAfter(name, 1));
    if (level6* l = lv(); l && k >= 1 && k <= 3 && currentFrame() != l->pyvar[k]) gotoAndStop(l->pyvar[k]);
}

l6Door::l6Door() {
    // Built again after it opened, it stands open.
    addFrameScript(1, [this] {
        stop();
        if (level6* l = lv(); l && l->flag("doorOpened")) gotoAndStop(6);
    });
    // Frames 2, 3 and 4 wait 300 ms each, so the exit in frame 5 starts about 900 ms after the
    // door begins to move. stop_mc goes up here and no later frame of the door takes it down.
    addFrameScript(2, [this] {
        if (level6* l = lv()) {
            l->show("stop_mc", true);
            // From here on the options button stays covered.
            l->showOphide();
            l->exiting = true;
        }
        stepAfter(300);
    });
    addFrameScript(3, [this] { stepAfter(300); });
    addFrameScript(4, [this] { stepAfter(300); });
    addFrameScript(5, [] {
        level6* l = lv();
        if (!l) return;
        l->show("vback_btn", false);
        l->backar();
        l->exitShown();
    });
    // Frame 6: the door at rest, open; the room's restore shows it.
}

// ---- Panels and their contents ----

l6Panel::l6Panel() {
    addFrameScript(1, [this] {
        level6* l = lv();
        if (!l) return;
        for (const auto& c : children())
            if (c->name.rfind("hitstobj", 0) == 0) l->wireTarget(c.get());
    });
}

// Each watered pot is put straight on frame 4, past its timed frames, where l6Pot wires the target
// for the second item. The loop goes through all four pots even after a dry one, because each
// needs its own frame restored; the panel's target is hidden only when all are watered.
l6Panel4::l6Panel4() {
    addFrameScript(1, [this] {
        level6* l = lv();
        if (!l) return;
        auto* target = getChildByName("hitstobj4").get();
        l->wireTarget(target);
        rt::Clip* obj4 = childClip(*this, "obj4");
        bool all = true;
        for (int k = 1; k <= 4; ++k) {
            const bool watered = l->flag("pot" + std::to_string(k) + "Watered");
            if (watered && obj4) to(childClip(*obj4, "p" + std::to_string(k)), 4);
            all = all && watered;
        }
        if (target && all) target->visible = false;
    });
}

l6Lid::l6Lid() {
    addFrameScript(1, [this] {
        if (auto* b = getChildByName("bkk").get()) {
            b->buttonMode = true;
            b->on(rt::EventType::Tap, this, &l6Lid::lift);
        }
    });
    // stop_mc stays up through three waits of 300 ms and comes down in frame 5, where lidOpened is
    // set and the contents are offered.
    addFrameScript(2, [this] {
        if (level6* l = lv()) l->show("stop_mc", true);
        stepAfter(300);
    });
    addFrameScript(3, [this] { stepAfter(300); });
    addFrameScript(4, [this] { stepAfter(300); });
    addFrameScript(5, [this] {
        if (level6* l = lv()) {
            l->show("stop_mc", false);
            l->flag("lidOpened") = true;
        }
        offerThings(*this);
    });
}

void l6Lid::lift() {
    // Without this test a second tap would send a moving lid back to frame 2.
    if (currentFrame() == 1) gotoAndStop(2);
}

l6Opener::l6Opener() {
    addFrameScript(1, [this] {
        if (auto* b = getChildByName(propText("button")).get()) {
            b->buttonMode = true;
            b->on(rt::EventType::Tap, this, &l6Opener::click);
        }
    });
    // The button, flag and icon come from the clip's properties, so one class serves several
    // close-ups; an icon of 0, or none given, leaves the icons alone.
    addFrameScript(2, [this] {
        level6* l = lv();
        if (!l) return;
        l->flag(propText("flag")) = true;
        if (int icon = propInt("icon", 0))
            if (engine::Icon* i = l->stobj(icon)) i->gotoAndStop(2);
        offerThings(*this);
    });
}

void l6Opener::click() {
    if (currentFrame() == 1) gotoAndStop(2);
}

l6Obj2::l6Obj2() {
    addFrameScript(2, [] {
        level6* l = lv();
        if (!l) return;
        l->flag("gemClueShown") = true;
        if (engine::Icon* i = l->stobj(2)) i->gotoAndStop(2);
    });
}

l6Obj10::l6Obj10() {
    addFrameScript(1, [this] {
        if (auto* b = getChildByName("pkm").get()) {
            b->buttonMode = true;
            b->on(rt::EventType::Tap, this, &l6Obj10::click);
        }
    });
    addFrameScript(2, [this] { offerThings(*this); });
}

// The button goes to frame 3, not 2: art5 sends this clip to frame 2 once its counts are right,
// and only that frame offers the things inside.
void l6Obj10::click() {
    if (currentFrame() != 1) return;
    if (level6* l = lv()) l->flag("tinOpened") = true;
    gotoAndStop(3);
}

// The pot's number comes from its name: p3 gives 3, which picks the pot3 flags and the target
// hitstobj13.
int l6Pot::k() const { return engine::numberAfter(name, 1); }

// Two timed runs, each followed by a rest: frames 2 and 3 lead to frame 4, frames 5 and 6 to frame
// 7. A run takes 600 ms with stop_mc up, and the resting frame takes it down. Frames 2 and 5 are
// entered from outside, when an item is used on the pot.
l6Pot::l6Pot() {
    auto blocker = [](bool on) {
        if (level6* l = lv()) l->show("stop_mc", on);
    };
    addFrameScript(2, [this, blocker] {
        blocker(true);
        stepAfter(300);
    });
    addFrameScript(3, [this] {
        stepAfter(300, [this] {
            if (level6* l = lv()) l->flag("pot" + std::to_string(k()) + "Filled") = true;
        });
    });
    addFrameScript(4, [this, blocker] {
        blocker(false);
        level6* l = lv();
        auto* t = getChildByName("hitstobj" + std::to_string(10 + k())).get();
        if (!l || !t) return;
        l->wireTarget(t);
        // A pot shown again after its second item went in must not take another, so its target is
        // hidden.
        if (l->flag("pot" + std::to_string(k()) + "Seeded")) t->visible = false;
    });
    addFrameScript(5, [this, blocker] {
        blocker(true);
        stepAfter(300);
    });
    addFrameScript(6, [this] {
        stepAfter(300, [this] {
            if (level6* l = lv()) l->flag("pot" + std::to_string(k()) + "Ready") = true;
        });
    });
    addFrameScript(7, [this, blocker] {
        blocker(false);
        offerThings(*this);
    });
}

// ---- The painting ----

l6Region::l6Region() {
    // Each paint has a pair of frames: the even one raises stop_mc for 300 ms, the odd one is the
    // rest. Paint 29 enters at frame 6, settles at 7, and paintOf[7] gives 29 back.
    for (int f : {2, 4, 6, 8})
        addFrameScript(f, [this] {
            if (level6* l = lv()) l->show("stop_mc", true);
            stepAfter(300);
        });
    // The stage's paint comes back to the bar, if it still holds its slot.
    static constexpr int paintOf[] = {0, 0, 0, 26, 0, 27, 0, 29, 0, 28};
    for (int f : {3, 5, 7, 9})
        addFrameScript(f, [f] {
            level6* l = lv();
            if (!l) return;
            l->show("stop_mc", false);
            const int p = paintOf[f];
            if (l->holdsSlot(p))
                if (engine::Icon* i = l->stobj(p)) i->visible = true;
        });
}

// ---- Icons ----

l6Icon10::l6Icon10() {
    // Its copies of items 11-18 hide themselves once taken.
    addFrameScript(3, [this] { gotoAndStop(2); });
}

void registerClips(rt::ClassRegistry& classes) {
    // A copy of the FlagFrames schema with one more entry, so l6Tab keeps the shared properties
    // and adds view.
    auto withView = engine::FlagFrames::schema();
    withView["view"] = rt::PropType::Text;
    classes.add<l6Picture>("l6Picture", engine::FlagFrames::schema());
    classes.add<l6Tab>("l6Tab", withView);
    classes.add<l6Table>("l6Table", engine::FlagFrames::schema());
    classes.add<l6Opener>("l6Opener",
                          {{"button", rt::PropType::Text}, {"flag", rt::PropType::Text}, {"icon", rt::PropType::Integer}});
    // Types and names are paired by position, so a class added to one list needs its name at the
    // same place in the other; art4 stands last in both.
    classes.addEach<l6Slot, l6Door, l6Panel, l6Panel4, l6Lid, l6Obj2, l6Obj10, l6Pot, l6Region, l6Icon10, l6PressBtn,
                    art1, art2, art3, art5, art6, art7, art4>({"l6Slot", "l6Door", "l6Panel", "l6Panel4", "l6Lid",
                                                              "l6Obj2", "l6Obj10", "l6Pot", "l6Region", "l6Icon10",
                                                              "l6PressBtn", "art1", "art2", "art3", "art5", "art6",
                                                              "art7", "art4"});
}

}  // namespace l6
