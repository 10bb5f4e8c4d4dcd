/*
 * Gives the room its shared helpers: finding children by built names, resolving flag names to the
 * bools behind them, wiring presses, blocking input and delaying effects. A child lookup that
 * fails yields null, so a frame without that child is tolerated. Flag names pass through
 * flagNamed, which tries the room table's names before numberedFlag parses the name; readState and
 * wirePiece both depend on that path.
 */
#include "engine/Room.h"

#include "engine/Clips.h"
#include "engine/ShellPort.h"
#include "runtime/Runtime.h"

namespace engine {

// Reads digits from index prefix up to the first other character: "hit12b" with prefix 3 gives 12.
// A name with no digit there, or shorter than prefix, gives 0, the same as a written 0.
int numberAfter(const std::string& name, std::size_t prefix) {
    int n = 0;
    bool any = false;
    for (std::size_t i = prefix; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        n = n * 10 + (name[i] - '0');
        any = true;
    }
    return any ? n : 0;
}

void registerClasses(rt::ClassRegistry& classes) {
    using T = rt::PropType;
    classes.add<Slot>("Slot");
    classes.add<Icon>("Icon");
    classes.add<Reveal>("Reveal", {{"zones", T::Texts}, {"sets", T::Texts}, {"openWhen", T::Text}});
    classes.add<FarCopy>("FarCopy", {{"flag", T::Text}, {"frame", T::Integer}});
    classes.add<FlagFrames>("FlagFrames", FlagFrames::schema());
    // A copy, so stepMs is added for AnimatedTarget alone.
    rt::PropSchema animated = RestingTarget::schema();
    animated["stepMs"] = T::Number;
    classes.add<AnimatedTarget>("AnimatedTarget", animated);
}

rt::DisplayObject* Room::kid(const std::string& name) const { return getChildByName(name).get(); }

void Room::show(const std::string& name, bool on) {
    if (auto* o = kid(name)) o->visible = on;
}

rt::Container* Room::storagedevice() const {
    // Looked up each time: a pointer kept past its frame could outlive the bar.
    auto* o = kid("storagedevice");
    return o ? o->asContainer() : nullptr;
}

Slot* Room::pos(int k) const {
    auto* bar = storagedevice();
    // Slots run from 1 to 30; 0 or 31 gives null before a name is built.
    if (!bar || k < 1 || k > 30) return nullptr;
    return dynamic_cast<Slot*>(bar->getChildByName("pos" + std::to_string(k)).get());
}

Icon* Room::stobj(int n) const {
    auto* bar = storagedevice();
    if (!bar || n < 1) return nullptr;
    return dynamic_cast<Icon*>(bar->getChildByName("stobj" + std::to_string(n)).get());
}

std::string Room::numbered(const std::string& pattern, int n) const {
    std::string s = pattern;
    // Only the first % is replaced: "panel%" with 2 gives "panel2", and a pattern without one
    // comes back unchanged.
    if (auto at = s.find('%'); at != std::string::npos) s.replace(at, 1, std::to_string(n));
    return s;
}

rt::Clip* Room::panel(int k) const { return kidAs<rt::Clip>(numbered(cfg.panelName, k)); }

const Room::PanelRow* Room::panelRowOf(int item) const {
    for (const PanelRow& r : panelTable)
        for (int i : r.items)
            if (i == item) return &r;
    return nullptr;
}

rt::Clip* Room::clipAt(const std::string& path) const {
    const rt::Container* cur = this;
    rt::DisplayObject* obj = nullptr;
    std::size_t start = 0;
    // The <= lets an empty path or a trailing dot reach the empty-part test: "a." starts its
    // second pass at 2 with no name left and gives null.
    while (start <= path.size()) {
        std::size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!cur || part.empty()) return nullptr;
        obj = cur->getChildByName(part).get();
        if (!obj) return nullptr;
        cur = obj->asContainer();
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return obj ? obj->asClip() : nullptr;
}

// Reasons form a set, not a count: raising Panel twice needs one release, and lifting Animation
// leaves the blocker up while Panel is in.
void Room::block(Block why, bool on) {
    if (on) blocks_.insert(why);
    else blocks_.erase(why);
    show("panel_stop_mc", !blocks_.empty());
}

void Room::later(double ms, std::function<void(Room&)> fn) {
    // Needs a shared_ptr owner already, so it cannot be called from a constructor.
    auto self = std::static_pointer_cast<Room>(shared_from_this());
    rt::setTimeout(ms, [self, fn = std::move(fn)] {
        if (!self->running()) return;
        fn(*self);
        self->flagsChanged();
    });
}

bool Room::jumpFrom(const std::string& from, const std::string& to) {
    if (currentLabel() != from) return false;
    goView(to);
    return true;
}

bool* Room::flagNamed(const std::string& name) {
    // A name of the table stands for one numbered flag.
    if (table_)
        if (auto it = table_->flags.find(name); it != table_->flags.end()) return numberedFlag(it->second);
    // A name missing from the table is read as numbered itself; a table entry's value is not
    // looked up in the table again.
    return numberedFlag(name);
}

bool* Room::numberedFlag(const std::string& name) {
    // A numbered flag: a family's prefix and a number in its range, written plainly.
    std::size_t cut = name.find_first_of("0123456789");
    if (cut == std::string::npos || cut == 0) return nullptr;
    const std::string family = name.substr(0, cut);
    const int n = numberAfter(name, cut);
    // Writing n back rejects other spellings: "th07" gives 7, and "7" is not "07"; "th7x" fails
    // too.
    if (std::to_string(n) != name.substr(cut)) return nullptr;
    // With th's 41 entries "th40" is the last to resolve and "th41" gives null.
    auto in = [n](bool* data, std::size_t size) {
        return n >= 0 && static_cast<std::size_t>(n) < size ? data + n : nullptr;
    };
    if (family == "th") return in(th.data(), th.size());
    if (family == "fr") return in(fr.data(), fr.size());
    if (family == "g") return in(g.data(), g.size());
    // A level's families come last, so one added as "g" would not hide the engine's own.
    if (auto it = families_.find(family); it != families_.end()) return in(it->second.first, it->second.second);
    return nullptr;
}

std::string Room::setFlags() const {
    std::string out;
    auto add = [&out](const std::string& family, const bool* data, std::size_t size) {
        for (std::size_t n = 0; n < size; ++n)
            if (data[n]) out += family + std::to_string(n) + " ";
    };
    add("th", th.data(), th.size());
    add("fr", fr.data(), fr.size());
    add("g", g.data(), g.size());
    for (const auto& [family, flags] : families_) add(family, flags.first, flags.second);
    return out;
}

bool Room::readState(const std::string& name, std::string& value) const {
    auto flag = [&](bool b) { value = b ? "true" : "false"; };
    auto number = [&](int n) { value = std::to_string(n); };
    if (name == "scount1") return number(scount1), true;
    if (name == "gcout") return number(gcout), true;
    if (name == "gvarr") return flag(gvarr), true;
    if (name == "panelvar1") return flag(panelvar1), true;
    if (name == "gamestart") return flag(gamestart), true;
    if (name == "selected") return number(dummy ? dummy->id : 0), true;
    // flagNamed hands out a writable pointer and so is not const; here the flag is just read.
    if (const bool* f = const_cast<Room*>(this)->flagNamed(name)) return flag(*f), true;
    return false;
}

void Room::hideOphide() {
    // From the exit's last frame on, the options button stays covered.
    if (exiting) return;
    if (auto* o = shell().ophide()) o->visible = false;
}

void Room::showOphide() {
    if (auto* o = shell().ophide()) o->visible = true;
}

void Room::interAdFun() { shell().interAdFun(); }

void Room::wirePickup(rt::DisplayObject* thing) {
    if (!thing) return;
    thing->buttonMode = true;
    thing->on(rt::EventType::Press, this, &Room::addstoragefunction);
    int n = numberAfter(thing->name, cfg.thingPrefix);
    // An item already taken stays hidden when its view is wired again; a number of 0 or past th
    // leaves the thing as it is.
    if (n >= 1 && n < static_cast<int>(th.size()) && th[static_cast<std::size_t>(n)]) thing->visible = false;
}

void Room::wireTarget(rt::DisplayObject* target) {
    if (!target) return;
    target->buttonMode = true;
    target->on(rt::EventType::Press, this, &Room::hitobject);
}

void Room::wirePiece(rt::DisplayObject* piece) {
    if (!piece) return;
    piece->buttonMode = true;
    piece->on(rt::EventType::Press, this, &Room::addfun1);
    const int n = numberAfter(piece->name, cfg.piecePrefix);
    // Joined as a flag name, so family "g" and piece 4 test "g4"; an unknown family leaves the
    // piece in sight.
    if (const bool* f = flagNamed(cfg.pieceFamily + std::to_string(n)); f && *f) piece->visible = false;
}

}  // namespace engine
