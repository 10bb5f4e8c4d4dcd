/*
 * Drives clips from their content props and the level's flags. Constructors put scripts on frames;
 * when a frame shows, its script stops the clip, reads flags from the room, may jump to another
 * frame, and wires pick-ups and tap zones. Taps write flags back through the pointers flagNamed
 * gives, and FlagFrames then calls flagsChanged so that other clips follow. A jump runs the new
 * frame's script, so code after a gotoAndStop must allow for the clip having moved on. FlagFrames
 * finds its room through its parents; the other families ask for the running one.
 */
#include "engine/Clips.h"

#include "engine/Room.h"
#include "engine/ShellPort.h"

namespace engine {

namespace {

// No room, an empty name and a name the room does not know all count as not holding, so an unset
// prop needs no check by the caller.
bool flagHolds(Room* room, const std::string& name) {
    if (!room || name.empty()) return false;
    const bool* f = room->flagNamed(name);
    return f && *f;
}

void wirePickups(rt::Clip& c, Room& room) {
    for (const auto& k : c.children())
        if (k->name.rfind("thing", 0) == 0) room.wirePickup(k.get());
}

}  // namespace

// The search starts at the parent, and the nearest room wins. A null object or one outside any
// room gives the running room, which can be null too, so callers check.
Room* roomOf(const rt::DisplayObject* o) {
    for (auto* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (auto* r = dynamic_cast<Room*>(p)) return r;
    return runningRoom();
}

// ---- FlagFrames ----

rt::PropSchema FlagFrames::schema() {
    using T = rt::PropType;
    return {{"frames", T::Texts}, {"hideTaken", T::Integer}, {"hideWhen", T::Text},
            {"alphaWhen", T::Text}, {"zones", T::Texts},     {"sets", T::Texts}};
}

std::vector<std::string> FlagFrames::flagsIn(const rt::Props& props) {
    std::vector<std::string> out;
    auto texts = [&props](const char* key) -> std::vector<std::string> {
        auto it = props.find(key);
        if (it == props.end()) return {};
        if (auto* t = std::get_if<std::string>(&it->second.v)) return {*t};
        if (auto* ts = std::get_if<std::vector<std::string>>(&it->second.v)) return *ts;
        return {};
    };
    // Only the part before the colon is a flag: "open4:3" gives "open4". A leading "!" stays on
    // the name, and duplicates are kept.
    for (const std::string& rule : texts("frames")) out.push_back(rule.substr(0, rule.find(':')));
    for (const char* key : {"hideWhen", "alphaWhen", "sets"})
        for (const std::string& f : texts(key)) out.push_back(f);
    return out;
}

FlagFrames::FlagFrames() {
    // Every frame gets the script, so whichever one the clip lands on is handled; f is captured by
    // value to tell arrived which it was.
    for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this, f] { arrived(f); });
}

// One function per frame: a second call for the same frame replaces the first.
void FlagFrames::onFrame(int frame, std::function<void()> fn) { extra_[frame] = std::move(fn); }

int FlagFrames::flagFrame() {
    Room* room = roomOf(this);
    int to = 0;
    for (const std::string& rule : propTexts("frames")) {
        const std::size_t colon = rule.find(':');
        // No early exit, so the last rule that holds wins: with "open4:2" and "use1:3" both
        // holding, the result is 3. A rule without a colon is passed over.
        if (room && colon != std::string::npos && room->holds(rule.substr(0, colon))) to = numberAfter(rule, colon + 1);
    }
    return to;
}

void FlagFrames::followFlags() {
    Room* room = roomOf(this);
    if (!room) return;
    const int to = flagFrame();
    const int taken = propInt("hideTaken", 0);
    // Item numbers index th directly, and 0 means no item, hence the lower bound. Here and below
    // things are only hidden, never shown again.
    if (taken > 0 && taken < static_cast<int>(room->th.size()) && room->th[static_cast<std::size_t>(taken)])
        visible = false;
    const std::string hideWhen = propText("hideWhen");
    if (!hideWhen.empty() && room->holds(hideWhen)) visible = false;
    const std::string alphaWhen = propText("alphaWhen");
    if (!alphaWhen.empty() && room->holds(alphaWhen)) alpha = 1;
    for (const auto& k : children()) {
        if (k->name.rfind("thing", 0) != 0) continue;
        const int n = numberAfter(k->name, 5);
        if (n > 0 && n < static_cast<int>(room->th.size()) && room->th[static_cast<std::size_t>(n)]) k->visible = false;
    }
    // Last, because the jump runs arrived for the new frame, which calls this method again. With
    // the clip on frame 3 and flags giving 2, it stays on 3.
    if (to > currentFrame()) gotoAndStop(to);
}

void FlagFrames::arrived(int frame) {
    stop();
    // Built: the frame its flags give, whichever way.
    if (!settled_) {
        // Set before the jump, since the jump comes back into arrived and must be treated there as
        // an ordinary arrival.
        settled_ = true;
        if (const int to = flagFrame(); to > 0 && to != frame) return gotoAndStop(to);
    }
    followFlags();
    // Moved on by its flags: that frame's showing did the rest.
    if (currentFrame() != frame) return;
    Room* room = roomOf(this);
    if (room && mouseEnabled) {
        wirePickups(*this, *room);
        for (const std::string& zone : propTexts("zones"))
            if (auto* z = getChildByName(zone).get()) {
                z->buttonMode = true;
                z->on(rt::EventType::Tap, this, &FlagFrames::tapZone);
            }
    }
    if (auto it = extra_.find(frame); it != extra_.end() && it->second) it->second();
}

void FlagFrames::tapZone(rt::Event& e) {
    Room* room = roomOf(this);
    if (!room) return;
    const auto zones = propTexts("zones");
    const auto sets = propTexts("sets");
    for (std::size_t i = 0; i < zones.size(); ++i) {
        if (zones[i] != e.currentTarget->name) continue;
        e.currentTarget->visible = false;
        // One flag serves all zones; otherwise they pair by position, and a zone past the end of
        // the list sets nothing. The expression yields a temporary string, kept alive by the
        // reference.
        const std::string& f = sets.size() == 1 ? sets[0] : i < sets.size() ? sets[i] : std::string();
        if (bool* b = f.empty() ? nullptr : room->flagNamed(f)) *b = true;
    }
    // Writing through the pointer tells nobody, so the room is told once the flags are set.
    room->flagsChanged();
}

// ---- Reveal and FarCopy (levels not yet on FlagFrames) ----

Reveal::Reveal() {
    addFrameScript(1, [this] {
        stop();
        // Checked before the zones are wired, as a compartment already open has no use for them.
        if (flagHolds(runningRoom(), propText("openWhen"))) return gotoAndStop(2);
        for (const std::string& zone : propTexts("zones"))
            if (auto* z = getChildByName(zone).get()) {
                z->buttonMode = true;
                z->on(rt::EventType::Tap, this, &Reveal::tapOpen);
            }
    });
    addFrameScript(2, [this] {
        stop();
        if (Room* room = runningRoom()) wirePickups(*this, *room);
    });
}

void Reveal::tapOpen(rt::Event& e) {
    Room* room = runningRoom();
    if (!room) return;
    const auto zones = propTexts("zones");
    const auto sets = propTexts("sets");
    // Pairs end with the shorter list. A tap on a zone without a flag still opens the clip, and
    // flags are set before frame 2's script runs.
    for (std::size_t i = 0; i < zones.size() && i < sets.size(); ++i)
        if (zones[i] == e.currentTarget->name)
            if (bool* f = room->flagNamed(sets[i])) *f = true;
    gotoAndStop(2);
}

FarCopy::FarCopy() {
    mouseEnabled = false;
    mouseChildren = false;
    for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this] { follow(); });
}

void FarCopy::follow() {
    stop();
    Room* room = runningRoom();
    if (!room) return;
    const int rest = propInt("frame", 2);
    // The test against the rest frame ends the recursion: the jump calls follow again, which then
    // goes on to hide the taken items.
    if (currentFrame() != rest && flagHolds(room, propText("flag"))) return gotoAndStop(rest);
    for (const auto& k : children()) {
        if (k->name.rfind("thing", 0) != 0) continue;
        int n = numberAfter(k->name, 5);
        if (n > 0 && n < static_cast<int>(room->th.size()) && room->th[static_cast<std::size_t>(n)]) k->visible = false;
    }
}

// restFrame is set in the initialiser list, so a derived constructor can already use it to place
// its own scripts.
RestingTarget::RestingTarget() : restFrame(propInt("rest", totalFrames())) {
    addFrameScript(1, [this] {
        stop();
        Room* room = runningRoom();
        if (!room) return;
        // None named: its target stands beside it (the cupboard's keyhole by its door).
        if (const std::string t = propText("target"); !t.empty()) room->wireTarget(getChildByName(t).get());
        if (flagHolds(room, propText("done"))) gotoAndStop(restFrame);
    });
}

rt::PropSchema RestingTarget::schema() {
    using T = rt::PropType;
    return {{"target", T::Text}, {"done", T::Text}, {"rest", T::Integer}};
}

AnimatedTarget::AnimatedTarget() {
    // With rest 6, frames 2 to 5 each wait stepMs, 800 ms in all at the default. With rest 2 there
    // are no steps and nothing is blocked.
    for (int f = 2; f < restFrame; ++f)
        addFrameScript(f, [this, f] {
            if (f == 2)
                if (Room* room = runningRoom()) room->block(Room::Block::Animation, true);
            stepAfter(prop("stepMs", 200));
        });
    // Reached by stepping, or straight from frame 1 when "done" already holds; in that case the
    // release runs without frame 2 having blocked the room.
    addFrameScript(restFrame, [this] {
        stop();
        if (Room* room = runningRoom()) {
            room->releasePanelStop();
            wirePickups(*this, *room);
        }
    });
}

}  // namespace engine
