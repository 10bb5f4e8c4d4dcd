// Level 1's seven close-up panels and what they hold.
#include "levels/level1/Clips.h"
#include "levels/level1/level1.h"
#include "runtime/Runtime.h"

namespace l1 {

namespace {

// The callback is moved into the listener, so it lives on after this call returns. A missing zone
// is skipped.
void wire(rt::Clip& c, const char* zone, std::function<void()> fn) {
    if (auto z = c.getChildByName(zone)) {
        z->buttonMode = true;
        z->addListener(rt::EventType::Press, rt::ListenerKey::named(&c, zone), [fn = std::move(fn)](rt::Event&) { fn(); },
                       &c);
    }
}

void target(rt::Clip& c, const char* name) {
    if (level1* l = lv()) l->wireTarget(c.getChildByName(name).get());
}

void pickup(rt::Clip& c, int n) {
    if (level1* l = lv()) l->wirePickup(c.getChildByName("thing" + std::to_string(n)).get());
}

}  // namespace

// Frame 3 both offers thing 7 and is the content frame for which the panel table changes the icon,
// so renumbering it means changing that row too.
Glass::Glass() {
    addFrameScript(1, [this] {
        stop();
        target(*this, "gshit10");
    });
    addFrameScript(2, [this] {
        stop();
        stepAfter(300);
    });
    addFrameScript(3, [this] {
        stop();
        pickup(*this, 7);
    });
}

// It rests on 2 until the target is used and on 5 at the end; the panel table gives each of these
// an icon frame, while 3 and 4 are only passed through.
Paper::Paper() {
    addFrameScript(1, [this] {
        stop();
        wire(*this, "hand1", [this] { gotoAndStop(2); });
    });
    addFrameScript(2, [this] {
        stop();
        target(*this, "pahit12");
    });
    for (int f : {3, 4})
        addFrameScript(f, [this] {
            stop();
            stepAfter(300);
        });
    addFrameScript(5, [this] { stop(); });
}

Puch::Puch() {
    addFrameScript(1, [this] {
        stop();
        wire(*this, "puhit3", [this] { gotoAndStop(2); });
    });
    addFrameScript(2, [this] {
        stop();
        // The same four things that the "puch" row of the panel table tests before the item counts
        // as spent.
        for (int n = 9; n <= 12; ++n) pickup(*this, n);
    });
}

Palet::Palet() {
    const char* targets[] = {"p1hit14", "p2hit14", "p3hit14", "p4hit14"};
    for (int f = 1; f <= 13; ++f) {
        // The array of names is captured by value, because the scripts run after the constructor's
        // local is gone.
        addFrameScript(f, [this, f, targets] {
            stop();
            // Frames 1, 4, 7, 10 and 13 are rests, and the two after each of the first four are
            // timed steps. At rest f / 3 gives the next target: frame 7 gives index 2, p3hit14.
            // Frame 13 would give index 4, past the end, so it wires none.
            if (f % 3 == 1) {
                if (f > 1) rest(f);
                if (f < 13) target(*this, targets[f / 3]);
            } else {
                stepAfter(300);
            }
        });
    }
}

// At rest again the brush is back in the bar, unless the palette is done.
void Palet::rest(int) {
    level1* l = lv();
    if (!l) return;
    // This hides as well as shows: at a bcout of 4 the icon goes dark even if slot 18 is still
    // held.
    if (engine::Icon* brush = l->stobj(18)) brush->visible = l->bcout != 4 && l->holdsSlot(18);
}

Paint::Paint() {
    addFrameScript(1, [this] {
        stop();
        target(*this, "pahit15");
    });
    addFrameScript(2, [this] {
        stop();
        stepAfter(300);
    });
    addFrameScript(3, [this] {
        stop();
        pickup(*this, 13);
    });
}

Pen::Pen() {
    addFrameScript(1, [this] {
        stop();
        wire(*this, "hit", [this] { gotoAndStop(2); });
    });
    addFrameScript(2, [this] {
        stop();
        pickup(*this, 17);
    });
}

Roll::Roll() {
    addFrameScript(1, [this] {
        stop();
        wire(*this, "hit", [this] {
            // Kept on the level because the clip does not read it back: a new Roll starts on frame
            // 1 whatever the flag says.
            if (level1* l = lv()) l->t[10] = true;
            gotoAndStop(2);
        });
    });
    addFrameScript(2, [this] { stop(); });
}

}  // namespace l1

// The panel table: which item opens which panel, and what its close does.
void level1::addPanels() {
    // An empty spent means that closing the panel never uses up its item.
    struct Row {
        int item, panel;
        const char* content;
        std::vector<std::pair<int, int>> frames;  // content frame -> icon frame
        std::function<bool(level1&)> spent;
    };
    // For example, item 2 opens panel 4 with its content at "panel4_mc.palet". Closed on frame 13,
    // its icon goes to frame 2; closed on frame 10, the icon stays as it was.
    const Row rows[] = {
        {1, 1, "glass", {{3, 3}}, [](level1& l) { return l.th[7]; }},
        {8, 2, "paper", {{2, 2}, {5, 5}}, {}},
        {3, 3, "puch", {{2, 2}}, [](level1& l) { return l.th[9] && l.th[10] && l.th[11] && l.th[12]; }},
        {2, 4, "palet", {{13, 2}}, {}},
        {5, 5, "paint", {{3, 3}}, [](level1& l) { return l.th[13]; }},
        {16, 6, "pen", {{2, 2}}, [](level1& l) { return l.th[17]; }},
        {17, 7, "roll", {{2, 2}}, {}},
    };
    for (const Row& row : rows) {
        const std::string path = "panel" + std::to_string(row.panel) + "_mc." + row.content;
        const std::string close = "close" + std::to_string(row.panel) + "_mc";
        // The handlers outlive the local rows, so they hold copies and no reference into the
        // table.
        auto spent = row.spent;
        PanelRow r;
        r.items = {row.item};
        r.panel = row.panel;
        // Its own button closes it at the press.
        r.onOpen = [k = row.panel, close](Room& room) {
            // The panel is looked up by number at each opening, so no pointer to it is kept
            // between openings.
            if (rt::Clip* p = room.panel(k)) {
                if (auto c = p->getChildByName(close)) {
                    c->buttonMode = true;
                    c->on(rt::EventType::Press, &room, &Room::closePanel);
                }
            }
        };
        r.onClose = [path, frames = row.frames, spent, item = row.item](Room& room, engine::Icon& icon) {
            // The cast is unchecked, so these rows may only serve a level1 room.
            auto& l = static_cast<level1&>(room);
            if (rt::Clip* c = l.clipAt(path))
                for (auto [from, to] : frames)
                    if (c->currentFrame() == from) icon.gotoAndStop(to);
            // The slot test keeps an item that is no longer held from being spent again.
            if (spent && spent(l) && l.holdsSlot(item)) l.spendOnClose(item);
        };
        // The reverse of spent: with things 9, 10 and 11 taken, panel 3 still answers true, and
        // with 12 taken as well it answers false.
        if (spent) r.keep = [spent](Room& room) { return !spent(static_cast<level1&>(room)); };
        panelTable.push_back(std::move(r));
    }
}
