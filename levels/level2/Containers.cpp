// Compartments, their small copies on the overview, and the two animated targets.
#include "engine/Room.h"
#include "levels/level2/Clips.h"
#include "levels/level2/level2.h"
#include "runtime/Runtime.h"

namespace l2 {

namespace {

// Pick-ups standing in a clip: wired, or hidden once taken.
void wirePickups(rt::Clip& c) {
    level2* l = lv();
    if (!l) return;
    for (const auto& k : c.children())
        if (k->name.rfind("thing", 0) == 0) l->wirePickup(k.get());
}

// The overview's pictures of taken items go.
void hideTaken(rt::Clip& c) {
    level2* l = lv();
    if (!l) return;
    for (const auto& k : c.children()) {
        if (k->name.rfind("thing", 0) != 0) continue;
        int n = engine::numberAfter(k->name, 5);
        if (n > 0 && n < static_cast<int>(l->th.size()) && l->th[static_cast<std::size_t>(n)]) k->visible = false;
    }
}

}  // namespace

// Tap zone -> the flag it sets before the compartment opens.
Reveal::Reveal() {
    addFrameScript(1, [this] {
        stop();
        for (const char* zone : {"zs1", "zs2"})
            if (auto* z = getChildByName(zone).get()) {
                z->buttonMode = true;
                z->on(rt::EventType::Tap, this, &Reveal::tapOpen);
            }
    });
    addFrameScript(2, [this] {
        stop();
        wirePickups(*this);
    });
}

void Reveal::tapOpen(rt::Event& e) {
    level2* l = lv();
    if (!l) return;
    if (e.currentTarget->name == "zs2") l->open[6] = true;
    if (e.currentTarget->name == "zs1") l->open[7] = true;
    gotoAndStop(2);
}

FarReveal::FarReveal() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
        stop();
        hideTaken(*this);
    });
}

Paintboard::Paintboard() {
    addFrameScript(1, [this] {
        stop();
        level2* l = lv();
        if (!l) return;
        l->wireTarget(getChildByName("hitstobj1").get());
        if (l->use[1]) gotoAndStop(14);
    });
    for (int f = 2; f <= 13; ++f) {
        addFrameScript(f, [this, f] {
            if (f == 2)
                if (level2* l = lv()) l->block(engine::Room::Block::Animation, true);
            stepAfter(200);
        });
    }
    addFrameScript(14, [this] {
        stop();
        if (level2* l = lv()) l->releasePanelStop();
    });
}

Framee1::Framee1() {
    addFrameScript(1, [this] {
        stop();
        level2* l = lv();
        if (!l) return;
        l->wireTarget(getChildByName("hitstobj2").get());
        if (l->use[2]) gotoAndStop(8);
    });
    for (int f = 2; f <= 7; ++f)
        addFrameScript(f, [this, f] {
            if (f == 2)
                if (level2* l = lv()) l->block(engine::Room::Block::Animation, true);
            stepAfter(300);
        });
    addFrameScript(8, [this] {
        stop();
        if (level2* l = lv()) {
            l->releasePanelStop();
            l->wirePickup(getChildByName("thing12").get());
        }
    });
}

FarBoard::FarBoard() {
    addFrameScript(1, [this] {
        stop();
        if (level2* l = lv(); l && l->use[1]) gotoAndStop(14);
    });
    addFrameScript(14, [this] {
        stop();
        if (level2* l = lv()) l->releasePanelStop();
    });
}

FarFrame::FarFrame() {
    addFrameScript(1, [this] {
        stop();
        if (level2* l = lv(); l && l->use[2]) gotoAndStop(8);
    });
    addFrameScript(8, [this] { stop(); });
}

Item13::Item13() {
    addFrameScript(1, [this] {
        stop();
        if (level2* l = lv()) l->wirePickup(getChildByName("thing13").get());
    });
}

}  // namespace l2
