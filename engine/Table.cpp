// The room table at work: named flags, views, hotspots and sub-view buttons,
// panels, removals and use rules read from room.json, and the check of every
// name in it against the content.
#include <filesystem>
#include <set>
#include <stdexcept>

#include "engine/Clips.h"
#include "engine/Room.h"
#include "runtime/ContentParse.h"
#include "runtime/Library.h"
#include "runtime/SafeFile.h"

namespace engine {

namespace {

// The room table beside a level's content file, or none.
std::unique_ptr<RoomTable> readBeside(const rt::SymbolDef* def) {
    if (!def || def->file.empty()) return nullptr;
    const std::filesystem::path file = std::filesystem::path(def->file).parent_path() / "room.json";
    std::error_code ec;
    // symlink_status looks at the link itself, so a room.json link that leads nowhere still goes
    // on to the read and its error instead of passing for a level without a table.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return nullptr;
    std::string text, why;
    // The same limits as the content beside it.
    if (rt::readRegularFile(file, text, why, rt::kMaxContentFileBytes, /*followLinks=*/true) != rt::ReadResult::Read)
        throw rt::ContentError(file.string(), def->name, "", "cannot read file: " + (why.empty() ? "it is gone" : why));
    return std::make_unique<RoomTable>(RoomTable::parse(text, file.string(), def->name));
}

// The placements a dotted path names from `def`: the first name on `frame`
// (0: any), the rest on any frame of the symbol before them.
bool inContent(const rt::SymbolDef* def, const std::string& path, int frame) {
    std::size_t dot = path.find('.');
    const std::string head = path.substr(0, dot);
    for (const rt::Placement& p : def->placements) {
        if (p.name != head || (frame != 0 && !p.spans(frame))) continue;
        if (dot == std::string::npos) return true;
        // Several placements may share a name, so a failed descent goes on to the next one:
        // "cup.hitstobj6" is found if one of the cups on the frame holds a hitstobj6.
        if (p.resolved && inContent(p.resolved, path.substr(dot + 1), 0)) return true;
    }
    return false;
}

// The flags a condition names ("a&!b": a, b).
std::vector<std::string> conditionFlags(const std::string& cond) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The <= keeps an empty last part: "a&" leaves start at 2, the string's length, and yields "a"
    // and "". The empty name then reaches the flag check instead of vanishing.
    while (start <= cond.size()) {
        std::size_t amp = cond.find('&', start);
        std::string part = cond.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        if (!part.empty() && part[0] == '!') part.erase(0, 1);
        out.push_back(part);
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return out;
}

// A child by a dotted path from the room ("cup.hitstobj6"), as the check reads it.
rt::DisplayObject* childAt(const Room& room, const std::string& path) {
    // Split at the last dot, because the last name may be any display object while those before it
    // must lead to a clip.
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) return room.kid(path);
    rt::Clip* c = room.clipAt(path.substr(0, dot));
    return c ? c->getChildByName(path.substr(dot + 1)).get() : nullptr;
}

}  // namespace

// This runs before a derived level's constructor, so the hooks and flags that level adds do not
// exist yet. The table's names are therefore only stored here and looked up when used.
Room::Room() {
    if (auto t = readBeside(symbol())) useRoomTable(std::move(*t));
}

void Room::useRoomTable(RoomTable table) {
    // Moved into the room first, so the loops below walk the table that lasts and not the
    // parameter.
    table_ = std::make_unique<RoomTable>(std::move(table));
    for (const auto& set : table_->config) set(cfg);
    // A table without views (the zoom form's) leaves the views to the level.
    if (!table_->views.empty()) cfg.mainViews.clear();
    for (const RoomTable::View& v : table_->views) {
        if (frameOf(v.label) == 0)
            throw rt::ContentError(table_->file, symbol() ? symbol()->name : "", "views." + v.label,
                                   "the content has no view \"" + v.label + "\"");
        if (v.main) cfg.mainViews.push_back(v.label);
        const std::string label = v.label;
        // The callback keeps the label, not a pointer to the view, and looks it up on each entry,
        // so replacing table_ leaves nothing dangling.
        view(label, [this, label] {
            if (const RoomTable::View* tv = table_->viewOf(label)) tableView(*tv);
        });
    }
    // Panels in the table replace the existing rows as a whole; a table without panels leaves them
    // alone.
    if (!table_->panels.empty()) panelTable.clear();
    for (const RoomTable::Panel& p : table_->panels) {
        PanelRow row{.items = p.items, .panel = p.panel};
        // An empty canOpen means no condition: selectfun opens such a panel without asking.
        if (!p.opensWhen.empty()) row.canOpen = [when = p.opensWhen](Room& r) { return r.holds(when); };
        // The steps and the hook's name are copied into the callback, so the row does not depend
        // on table_ staying as it is.
        if (!p.onOpen.empty() || !p.atOpen.empty())
            row.onOpen = [name = p.onOpen, steps = p.atOpen](Room& r) {
                for (const RoomTable::Action& a : steps) r.runStep(a, {});
                if (!name.empty()) r.runHook(name);
            };
        if (!p.onClose.empty() || p.removals || !p.atClose.empty())
            row.onClose = [name = p.onClose, removals = p.removals, steps = p.atClose](Room& r, Icon& icon) {
                // The use carries the closing icon's id and target 0, as no target is involved. A
                // UseUp step here removes that icon's item.
                for (const RoomTable::Action& a : steps) r.runStep(a, {icon.id, 0});
                if (!name.empty()) r.runHook(name);
                // Last, so that flags set by the steps or the hook already count for the removals.
                if (removals) r.runRemovals();
            };
        // The flags exist only once the level is built: the drop reads them at
        // the close, and leaves the bar itself (a row of one item).
        if (!p.dropWhen.empty() && p.items.size() == 1)
            row.keep = [when = p.dropWhen, guard = p.dropGuard, item = p.items[0]](Room& r) {
                if (!r.holds(when)) return true;
                // The guard is set before the item goes. A later close with the condition still
                // holding returns false again but removes nothing.
                if (bool& dropped = r.flag(guard); !dropped) {
                    dropped = true;
                    r.removeItem(item);
                }
                return false;
            };
        row.keepOnOpen = p.keepOnOpen;
        row.keepOnClose = p.keepOnClose;
        panelTable.push_back(std::move(row));
    }
}

// Registering a name again replaces its earlier hook.
void Room::hook(const std::string& name, Hook fn) { hooks_[name] = std::move(fn); }

void Room::runHook(const std::string& name) { runHook(name, Use{}); }

void Room::runHook(const std::string& name, const Use& use) {
    auto it = hooks_.find(name);
    // The load-time check found every hook the table names.
    if (it != hooks_.end() && it->second) it->second(use);
}

// The reference lets callers read and set the flag in place. Unlike holds(), which takes an
// unknown name as false, this throws.
bool& Room::flag(const std::string& name) {
    if (bool* f = flagNamed(name)) return *f;
    throw std::invalid_argument("the level has no flag \"" + name + "\"");
}

bool Room::holds(const std::string& condition) {
    // "a&!b": every part holds.
    if (auto amp = condition.find('&'); amp != std::string::npos)
        return holds(condition.substr(0, amp)) && holds(condition.substr(amp + 1));
    const bool negated = !condition.empty() && condition[0] == '!';
    const bool* f = flagNamed(negated ? condition.substr(1) : condition);
    // An unknown flag fails the part with or without the "!". For "!b" with b false, the test is
    // false != true, so the part holds.
    return f && (*f != negated);
}

void Room::flagsChanged() {
    // Collected first: following a flag may rebuild what it walks.
    std::vector<std::weak_ptr<rt::DisplayObject>> found;
    // Walks the whole tree below the room with a stack of its own. No follower runs during the
    // walk, so the raw container pointers stay good until it ends.
    std::vector<rt::Container*> open{this};
    while (!open.empty()) {
        rt::Container* c = open.back();
        open.pop_back();
        for (const auto& k : c->children()) {
            if (dynamic_cast<FollowsFlags*>(k.get())) found.push_back(k);
            if (auto* kc = k->asContainer()) open.push_back(kc);
        }
    }
    // An earlier follower may have destroyed an object or taken it off the stage. The weak pointer
    // and the stage test skip both cases.
    for (const auto& w : found)
        if (auto o = w.lock(); o && o->onStage())
            if (auto* f = dynamic_cast<FollowsFlags*>(o.get())) f->followFlags();
    // After the followers, so that hideWhen is applied to the children as they left them.
    if (table_)
        if (const RoomTable::View* v = table_->viewOf(currentLabel())) applyHidden(*v);
}

void Room::runRemovals() {
    if (!table_) return;
    // fix belongs to the use in progress. It is put back after the loop, so removing items here
    // cannot change that use's outcome.
    const bool keepFix = fix;
    for (const RoomTable::Removal& r : table_->removals) {
        bool& guard = flag(r.guard);
        // Each row reads its condition at its turn, so a guard set by an earlier row can satisfy a
        // later row's condition in the same run.
        if (guard || !holds(r.when)) continue;
        guard = true;
        for (int item : r.items) removeItem(item);
    }
    fix = keepFix;
}

// ---- Views ----

void Room::tableView(const RoomTable::View& v) {
    if (v.main) {
        mainView(v.label);
        // The destination is not bound to the listener; tableHotspot finds it again from the
        // pressed child's name.
        for (const auto& [hit, to] : v.hotspots)
            if (auto* h = armHotspot(hit)) h->on(rt::EventType::Press, this, &Room::tableHotspot);
    } else {
        closeView(v.label, v.back);
        for (const auto& [hit, to] : v.hotspots)
            if (auto* h = armHotspot(hit)) h->on(rt::EventType::Press, this, &Room::tableHotspot);
    }
    for (const RoomTable::Button& b : v.buttons)
        if (auto* o = kid(b.name)) {
            o->buttonMode = true;
            o->on(b.onPress ? rt::EventType::Press : rt::EventType::Tap, this, &Room::tableButton);
        }
    for (const RoomTable::Named& p : v.pickups) wirePickup(childAt(*this, p.name));
    for (const RoomTable::Named& t : v.targets) wireTarget(childAt(*this, t.name));
    applyHidden(v);
    if (!v.enter.empty()) runHook(v.enter);
}

// Runs on entering a view and again from flagsChanged. It only hides: a child whose condition no
// longer holds is not made visible here.
void Room::applyHidden(const RoomTable::View& v) {
    for (const RoomTable::Button& b : v.buttons)
        if (!b.hideWhen.empty() && holds(b.hideWhen)) show(b.name, false);
    for (const auto* list : {&v.pickups, &v.targets})
        for (const RoomTable::Named& n : *list)
            if (!n.hideWhen.empty() && holds(n.hideWhen))
                if (auto* o = childAt(*this, n.name)) o->visible = false;
}

// The name is looked up in the view now showing, so one hotspot name can lead to different places
// from different views.
void Room::tableHotspot(rt::Event& e) {
    const RoomTable::View* v = table_ ? table_->viewOf(currentLabel()) : nullptr;
    if (!v) return;
    for (const auto& [hit, to] : v->hotspots)
        if (hit == e.currentTarget->name) return gotoAndStop(to);
}

void Room::tableButton(rt::Event& e) {
    const RoomTable::View* v = table_ ? table_->viewOf(currentLabel()) : nullptr;
    if (!v) return;
    // The first button of that name decides, and the return ends the walk as soon as the view
    // changes.
    for (const RoomTable::Button& b : v->buttons)
        if (b.name == e.currentTarget->name) return gotoAndStop(b.to);
}

// ---- Use rules ----

void Room::useRules(int item, int target) {
    if (!table_) return;
    const std::string v = currentLabel();
    Icon* icon = stobj(item);
    // Rules are tried in the table's order and the first match ends the search, so a narrow rule
    // must stand before a broad one. If item 3 on target 2 has a rule with a condition and one
    // without, the one with the condition must come first.
    for (const RoomTable::Rule& r : table_->rules) {
        if (r.item != item) continue;
        if (std::find(r.targets.begin(), r.targets.end(), target) == r.targets.end()) continue;
        if (!r.view.empty() && r.view != v) continue;
        // A rule that asks for icon frames cannot match when the item has no icon in the bar.
        if (!r.iconFrames.empty() &&
            (!icon || std::find(r.iconFrames.begin(), r.iconFrames.end(), icon->currentFrame()) == r.iconFrames.end()))
            continue;
        bool ok = true;
        // Every entry must hold, and each may itself join flags with "&". An empty list passes.
        for (const std::string& c : r.when) ok = ok && holds(c);
        if (!ok) continue;
        // The match is settled before the first step, so flags that the steps change cannot bring
        // in another rule. Each step's own condition is still read at its turn.
        for (const RoomTable::Action& a : r.then) runStep(a, {item, target});
        return;
    }
}

void Room::runStep(const RoomTable::Action& a, const Use& use) {
    using A = RoomTable::Action;
    // Read when the step's turn comes, so a Set earlier in the same list already counts.
    if (!a.when.empty() && !holds(a.when)) return;
    // Finds the child only when Show or Hide asks for it. A missing child gives null, and the step
    // then does nothing.
    auto target = [this, &a]() -> rt::DisplayObject* {
        if (a.what.find('.') == std::string::npos) return kid(a.what);
        std::string parent = a.what.substr(0, a.what.rfind('.'));
        rt::Clip* c = clipAt(parent);
        return c ? c->getChildByName(a.what.substr(a.what.rfind('.') + 1)).get() : nullptr;
    };
    switch (a.kind) {
        // Set and Clear change the flag alone. After a use, hitobject calls flagsChanged once,
        // when the steps are done.
        case A::Set: flag(a.what) = true; break;
        case A::Clear: flag(a.what) = false; break;
        case A::Frame:
            // The value is cut to a whole frame number, so 2.9 goes to frame 2.
            if (auto* c = clipAt(a.what)) c->gotoAndStop(static_cast<int>(a.value));
            break;
        case A::Show:
            if (auto* o = target()) o->visible = true;
            break;
        case A::Hide:
            if (auto* o = target()) o->visible = false;
            break;
        case A::Removals: runRemovals(); break;
        case A::UseUp: removeItem(use.item); break;
        case A::Hook: runHook(a.what, use); break;
        case A::Later:
            // The name and the use are copied because the step may be gone when the delay ends.
            // The step's condition was tested above and is not read again then.
            later(a.value, [name = a.what, use](Room& r) { r.runHook(name, use); });
            break;
    }
}

// ---- The check against the content ----

void Room::checkTable() const {
    if (!table_) return;
    const rt::SymbolDef* def = symbol();
    if (!def) return;
    const RoomTable& t = *table_;
    auto fail = [&](const std::string& field, const std::string& what) {
        throw rt::ContentError(t.file, def->name, field, what);
    };
    // The flag lookups are not const. They are used here only to see whether a name is known, and
    // no flag is changed.
    auto self = const_cast<Room*>(this);
    auto isFlag = [&](const std::string& field, const std::string& cond) {
        for (const std::string& name : conditionFlags(cond))
            if (!self->flagNamed(name)) fail(field, "names no flag of the level: \"" + name + "\"");
    };
    // An empty hook name passes, but isFlag would look an empty name up. Callers therefore test an
    // optional condition for emptiness before passing it on.
    auto isHook = [&](const std::string& field, const std::string& name) {
        if (!name.empty() && !hooks_.count(name)) fail(field, "names no hook of the level: \"" + name + "\"");
    };
    // The view must be in the table, not just in the content, because the back targets, hotspots
    // and buttons checked with this lead between table views.
    auto isView = [&](const std::string& field, const std::string& label) {
        if (!t.viewOf(label)) fail(field, "names no view of the table: \"" + label + "\"");
    };
    auto isChild = [&](const std::string& field, const std::string& path, int frame) {
        if (!inContent(def, path, frame)) fail(field, "the content has no \"" + path + "\" there");
    };
    auto isItem = [&](const std::string& field, int item) {
        // cfg already holds the table's own config values here. With 8 icons, items 1 to 8 pass,
        // and 0 and 9 fail.
        if (item < 1 || item > cfg.icons) fail(field, "names no item of the bar: " + std::to_string(item));
    };
    for (const auto& [name, numbered] : t.flags) {
        std::size_t cut = numbered.find_first_of("0123456789");
        // The right-hand side must contain a digit and be known as a numbered flag: "bagOpen" may
        // name "a1" but not another plain name.
        if (cut == std::string::npos || !self->numberedFlag(numbered))
            fail("flags." + name, "names no numbered flag: \"" + numbered + "\"");
    }
    for (const RoomTable::View& v : t.views) {
        const std::string f = "views." + v.label;
        // Children are checked on this frame, so a hotspot that exists only on another view's
        // frame is an error.
        const int frame = frameOf(v.label);
        if (frame == 0) fail(f, "the content has no view \"" + v.label + "\"");
        // Only close views are given a back target when shown, so a main view's is not checked.
        if (!v.main) isView(f + ".back", v.back);
        for (const auto& [hit, to] : v.hotspots) {
            isChild(f + ".hotspots." + hit, hit, frame);
            isView(f + ".hotspots." + hit, to);
        }
        for (const RoomTable::Button& b : v.buttons) {
            isChild(f + ".buttons." + b.name, b.name, frame);
            isView(f + ".buttons." + b.name + ".to", b.to);
            if (!b.hideWhen.empty()) isFlag(f + ".buttons." + b.name + ".hideWhen", b.hideWhen);
        }
        for (const auto& [list, name] : {std::pair{&v.pickups, "pickups"}, std::pair{&v.targets, "targets"}})
            for (std::size_t i = 0; i < list->size(); ++i) {
                const std::string nf = f + "." + name + "[" + std::to_string(i) + "]";
                isChild(nf, (*list)[i].name, frame);
                if (!(*list)[i].hideWhen.empty()) isFlag(nf + ".hideWhen", (*list)[i].hideWhen);
            }
        isHook(f + ".enter", v.enter);
    }
    using A = RoomTable::Action;
    // Frame 0 accepts a child on any frame; another number ties the first name of its path to that
    // frame.
    auto areSteps = [&](const std::string& field, const std::vector<A>& steps, int frame) {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const A& a = steps[k];
            const std::string af = field + "[" + std::to_string(k) + "]";
            if (!a.when.empty()) isFlag(af + ".when", a.when);
            switch (a.kind) {
                case A::Set:
                case A::Clear: isFlag(af, a.what); break;
                case A::Frame:
                case A::Show:
                case A::Hide: isChild(af, a.what, frame); break;
                case A::Hook:
                case A::Later: isHook(af + ".hook", a.what); break;
                // Removals and UseUp name nothing that could be wrong.
                default: break;
            }
        }
    };
    for (std::size_t i = 0; i < t.panels.size(); ++i) {
        const RoomTable::Panel& p = t.panels[i];
        const std::string f = "panels[" + std::to_string(i) + "]";
        for (int item : p.items) isItem(f + ".items", item);
        isHook(f + ".onOpen", p.onOpen);
        isHook(f + ".onClose", p.onClose);
        if (!p.opensWhen.empty()) isFlag(f + ".opensWhen", p.opensWhen);
        if (!p.dropWhen.empty()) {
            // useRoomTable gives a drop only to rows of one item. Failing here keeps a drop on a
            // longer row from being silently passed over.
            if (p.items.size() != 1) fail(f + ".drop", "only a panel of one item drops it");
            isFlag(f + ".drop.when", p.dropWhen);
            // The guard is read through flag(), which would throw at a close during play; a wrong
            // name is caught here at load instead.
            isFlag(f + ".drop.guard", p.dropGuard);
        }
        // A panel is not tied to a view, so its steps may name children on any frame.
        areSteps(f + ".atOpen", p.atOpen, 0);
        areSteps(f + ".atClose", p.atClose, 0);
    }
    if (t.hasZoom) {
        const RoomTable::Zoom& z = t.zoom;
        const int room = frameOf(z.room);
        if (room == 0) fail("zoom.room", "the content has no view \"" + z.room + "\"");
        for (const RoomTable::ZoomHotspot& h : z.hotspots) {
            const std::string f = "zoom.hotspots." + h.name;
            // At least four characters, with only digits after "hit": "hit12" passes, while "hit"
            // and "hit1a" fail.
            if (h.name.size() < 4 || h.name.rfind("hit", 0) != 0 ||
                h.name.find_first_not_of("0123456789", 3) != std::string::npos)
                fail(f, "a hotspot is named hit<K>");
            isChild(f, h.name, room);
            if (!h.sets.empty()) isFlag(f + ".sets", h.sets);
            if (!h.when.empty()) isFlag(f + ".when", h.when);
        }
        for (const auto& [list, name] : {std::pair{&z.pickups, "pickups"}, std::pair{&z.targets, "targets"},
                                         std::pair{&z.pieces, "pieces"}})
            for (std::size_t i = 0; i < list->size(); ++i)
                isChild(std::string("zoom.") + name + "[" + std::to_string(i) + "]", (*list)[i], room);
        for (const auto& [label, back] : z.subViews) {
            const std::string f = "zoom.subViews." + label;
            // Sub-views are looked up in the content, since they need no entry among the table's
            // views. The back button must be on its own sub-view's frame.
            const int frame = frameOf(label);
            if (frame == 0) fail(f, "the content has no view \"" + label + "\"");
            isChild(f, back, frame);
        }
    }
    for (std::size_t i = 0; i < t.removals.size(); ++i) {
        const std::string f = "removals[" + std::to_string(i) + "]";
        isFlag(f + ".guard", t.removals[i].guard);
        isFlag(f + ".when", t.removals[i].when);
        for (int item : t.removals[i].items) isItem(f + ".items", item);
    }
    for (std::size_t i = 0; i < t.rules.size(); ++i) {
        const RoomTable::Rule& r = t.rules[i];
        const std::string f = "rules[" + std::to_string(i) + "]";
        isItem(f + ".item", r.item);
        if (!r.view.empty()) isView(f + ".view", r.view);
        // A rule for one view must find its children on that view's frame; a rule for any view
        // accepts them on any frame.
        const int frame = r.view.empty() ? 0 : frameOf(r.view);
        for (const std::string& c : r.when) isFlag(f + ".when", c);
        areSteps(f + ".then", r.then, frame);
    }
    // The flags the content's props name: a misspelt one would never hold.
    std::set<const rt::SymbolDef*> seen;
    std::vector<const rt::SymbolDef*> open{def};
    while (!open.empty()) {
        const rt::SymbolDef* s = open.back();
        open.pop_back();
        // A symbol can be placed many times. The set lets each be searched once and ends the walk
        // even if symbols contain each other.
        if (!seen.insert(s).second) continue;
        for (const rt::Placement& p : s->placements) {
            // Pushed before the filter below, so that symbols inside ordinary clips are searched
            // too.
            if (p.resolved) open.push_back(p.resolved);
            if (!p.props || !p.resolved || p.resolved->className != "FlagFrames") continue;
            for (const std::string& cond : FlagFrames::flagsIn(*p.props))
                for (const std::string& name : conditionFlags(cond))
                    if (!self->flagNamed(name))
                        throw rt::ContentError(s->file, s->name, p.name.empty() ? p.symbol : p.name,
                                               "its props name no flag of the level: \"" + name + "\"");
        }
    }
}

}  // namespace engine
