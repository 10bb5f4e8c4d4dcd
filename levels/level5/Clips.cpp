// The panels and their contents, pastes and screws.
#include "levels/level5/Clips.h"

#include "engine/Bar.h"
#include "levels/level5/level5.h"

namespace l5 {

namespace {

// A search from position 0 that must end at 0 matches a prefix and nothing later in the name.
bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// Looks at direct children alone; a nested pick-up has to be wired by its own parent clip.
void wireChildren(rt::Clip& c, bool targets) {
    level5* l = owner(&c);
    if (!l) return;
    for (const auto& k : c.children()) {
        if (startsWith(k->name, "thing")) l->wirePickup(k.get());
        else if (targets && startsWith(k->name, "hitstobj")) l->wireTarget(k.get());
    }
}

}  // namespace

void registerClips(rt::ClassRegistry& classes) {
    classes.add<BlueBoard>("l5BlueBoard", engine::FlagFrames::schema());
    classes.add<Paste>("l5Paste", engine::FlagFrames::schema());
    // Classes and names pair up by position, so a new clip must be inserted at the same place in
    // both lists.
    classes.addEach<Well, Paper, WhiteBoard, Bottle, puzzlea1, puzzlea2, puzzlea3, puzzlea4, Screw, PaperCopy, Panel,
                    Stepper>({"l5Well", "l5Paper", "l5WhiteBoard", "l5Bottle", "puzzlea1", "puzzlea2", "puzzlea3",
                              "puzzlea4", "l5Screw", "l5PaperCopy", "l5Panel", "l5Stepper"});
}

Panel::Panel() {
    addFrameScript(1, [this] {
        stop();
        wireChildren(*this, true);
    });
}

// ---- Panel contents: a tap zone steps the content on ----
Stepper::Stepper() {
    for (int fr = 1; fr <= 3; ++fr) addFrameScript(fr, [this, fr] { arrived(fr); });
}

// Runs on arrival at frames 1 to 3 and looks the zones up again each time, since a later frame may
// hold different children.
void Stepper::arrived(int frame) {
    stop();
    level5* l = owner(this);
    if (!l) return;
    for (const char* zone : {"ph_hit", "ps_hit", "ps_hit1", "p1s_hit1"})
        if (auto* z = getChildByName(zone).get()) {
            z->buttonMode = true;
            z->on(rt::EventType::Tap, this, &Stepper::tapped);
        }
    // What each content's frames mean: the flag set on arrival.
    struct Stage {
        int item, frame;
        const char* sets;
    };
    static constexpr Stage stages[] = {{5, 2, "screwCoverOpen"}, {5, 3, "screwBoxOpen"}, {6, 2, "eggOpen"},
                                       {7, 2, "tinHalfOpen"},    {7, 3, "tinOpen"},      {8, 2, "noteClueShown"}};
    // The content is known by its instance name alone: "obj7" skips three characters and gives 7.
    // Renaming the instance would lose its stages.
    const int item = engine::numberAfter(name, 3);
    for (const Stage& s : stages)
        if (s.item == item && s.frame == frame) l->flag(s.sets) = true;
    // Item 5's cover open: the screws take the screwdriver.
    if (item == 5 && frame == 2)
        for (int m = 11; m <= 14; ++m) l->wireTarget(getChildByName("hitstobj" + std::to_string(m)).get());
    // Repeated on each arrival, so a pick-up first placed on frame 2 or 3 gets wired too.
    for (const auto& k : children())
        if (k->name.rfind("thing", 0) == 0) l->wirePickup(k.get());
}

void Stepper::tapped(rt::Event& e) {
    const int item = engine::numberAfter(name, 3);
    // Items 5 and 6 open once, their zone gone; items 7 and 8 take a tap a frame.
    if (item == 5 || item == 6) {
        e.currentTarget->visible = false;
        // Item 5 goes no further by tap: its frame 3, which sets screwBoxOpen, has to be reached
        // from elsewhere.
        if (currentFrame() == 1) gotoAndStop(2);
    } else if (currentFrame() < 3) {
        // Item 7 goes 1, 2, 3 on two taps, setting tinHalfOpen and then tinOpen; further taps do
        // nothing.
        gotoAndStop(currentFrame() + 1);
    }
}

// ---- Pastes ----
Paste::Paste() {
    for (int fr = 1; fr <= totalFrames(); ++fr)
        onFrame(fr, [this, fr] {
            // "pastee3" skips six characters and gives 3.
            const int k = engine::numberAfter(name, 6);
            if (auto* z = getChildByName("p_hit" + std::to_string(k)).get()) {
                z->buttonMode = true;
                z->on(rt::EventType::Press, this, &Paste::peel);
            }
            level5* l = owner(this);
            // Frame 1 is the unpeeled paste, so the step is the frame less one: pastee3 on frame 4
            // sets paste3Peel3, one of the flags puzzlea3 needs before it arms.
            if (l && fr >= 2) l->flag("paste" + std::to_string(k) + "Peel" + std::to_string(fr - 1)) = true;
        });
}

void Paste::peel() {
    // The last frame is the end of the peeling; more presses leave it there.
    if (currentFrame() < totalFrames()) gotoAndStop(currentFrame() + 1);
}

// ---- Screws ----
Screw::Screw() {
    // Rests here until the use rule for item 10 sends the screw to frame 2.
    addFrameScript(1, [this] { stop(); });
    for (int fr = 2; fr <= 4; ++fr)
        addFrameScript(fr, [this] {
            stop();
            // Frames 2, 3 and 4 each wait their turn, then frame 5 reports the screw as out.
            stepAfter(200);
        });
    addFrameScript(5, [this] {
        stop();
        level5* l = owner(this);
        const int j = engine::numberAfter(name, 3);
        if (!l || j < 1 || j > 4) return;
        l->flag("screw" + std::to_string(j) + "Out") = true;
        // The use rule hid the screwdriver when this screw began to turn. It returns here unless
        // screwsOut holds or its slot is empty, so the test must come after this screw's own flag
        // is set.
        if (auto* sd = l->stobj(10)) sd->visible = !l->flag("screwsOut") && l->holdsSlot(10);
        l->openfun1();
    });
}

}  // namespace l5
