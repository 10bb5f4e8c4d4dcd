#include "engine/Clips.h"

#include "engine/Room.h"
#include "engine/ShellPort.h"

namespace engine {

namespace {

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

Reveal::Reveal() {
    addFrameScript(1, [this] {
        stop();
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
    if (currentFrame() != rest && flagHolds(room, propText("flag"))) return gotoAndStop(rest);
    for (const auto& k : children()) {
        if (k->name.rfind("thing", 0) != 0) continue;
        int n = numberAfter(k->name, 5);
        if (n > 0 && n < static_cast<int>(room->th.size()) && room->th[static_cast<std::size_t>(n)]) k->visible = false;
    }
}

AnimatedTarget::AnimatedTarget() {
    const int rest = propInt("rest", totalFrames());
    addFrameScript(1, [this, rest] {
        stop();
        Room* room = runningRoom();
        if (!room) return;
        room->wireTarget(getChildByName(propText("target")).get());
        if (flagHolds(room, propText("done"))) gotoAndStop(rest);
    });
    for (int f = 2; f < rest; ++f)
        addFrameScript(f, [this, f] {
            if (f == 2)
                if (Room* room = runningRoom()) room->block(Room::Block::Animation, true);
            stepAfter(prop("stepMs", 200));
        });
    addFrameScript(rest, [this] {
        stop();
        if (Room* room = runningRoom()) {
            room->releasePanelStop();
            wirePickups(*this, *room);
        }
    });
}

}  // namespace engine
