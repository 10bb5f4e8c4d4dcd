/*
 * Turns a room's JSON text into a RoomTable and checks it while reading, so a fault ends in a
 * ContentError and no half-filled table is returned. parse builds the JSON under a depth limit,
 * refuses unknown sections, then walks each section, handing nested shapes to helpers such as
 * action, steps, zoomOf and configOf. They share one Reader, which holds the file and symbol names
 * and adds the faulty field's path to the error. Config fields become setters for a RoomConfig,
 * while the other sections are stored as values. viewOf and panelOf search the finished table.
 */
#include "engine/RoomTable.h"

#include <nlohmann/json.hpp>
#include <set>

#include "runtime/ContentParse.h"
#include "runtime/Library.h"

namespace engine {

namespace {

using nlohmann::json;

// Reads one document field by field; every fault names the field it lies in.
class Reader {
public:
    Reader(std::string file, std::string symbol) : file_(std::move(file)), symbol_(std::move(symbol)) {}

    // Being noreturn, it lets callers use a value straight after its check, with no else branch.
    // An empty field stands for the document as a whole.
    [[noreturn]] void fail(const std::string& field, const std::string& what) const {
        throw rt::ContentError(file_, symbol_, field, what);
    }
    // Refuses keys outside known, so a misspelt "hideWen" is an error instead of a setting
    // silently dropped. Absent keys pass: callers test the required ones with contains. The object
    // is returned so a caller can check and bind it in one expression.
    const json& object(const json& j, const std::string& field, const std::set<std::string>& known) const {
        if (!j.is_object()) fail(field, "must be an object");
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!known.count(it.key())) fail(join(field, it.key()), "unknown field");
        return j;
    }
    std::string text(const json& j, const std::string& field) const {
        // Empty text is refused, which leaves "" free to mean "not given" in the table's fields.
        if (!j.is_string() || j.get<std::string>().empty()) fail(field, "must be a name");
        return j.get<std::string>();
    }
    int integer(const json& j, const std::string& field) const {
        // A number written with a fraction part is refused even when whole: 3 passes, 3.0 does
        // not.
        if (!j.is_number_integer()) fail(field, "must be a whole number");
        return j.get<int>();
    }
    double number(const json& j, const std::string& field) const {
        // Takes both kinds, so 2 and 2.5 are equally good here.
        if (!j.is_number()) fail(field, "must be a number");
        return j.get<double>();
    }
    bool flag(const json& j, const std::string& field) const {
        if (!j.is_boolean()) fail(field, "must be true or false");
        return j.get<bool>();
    }
    // One whole number or a list of them.
    std::vector<int> integers(const json& j, const std::string& field) const {
        std::vector<int> out;
        // The short form 4 and the list [4] give the same result. An empty list passes and yields
        // no numbers, so a caller that needs one must test for it.
        if (j.is_array()) {
            for (std::size_t i = 0; i < j.size(); ++i) out.push_back(integer(j[i], at(field, i)));
        } else {
            out.push_back(integer(j, field));
        }
        return out;
    }
    std::vector<std::string> texts(const json& j, const std::string& field) const {
        std::vector<std::string> out;
        // As in integers, an entry's index goes into its path, so a fault in the second name of
        // "rules[0].when" is reported at "rules[0].when[1]".
        if (j.is_array()) {
            for (std::size_t i = 0; i < j.size(); ++i) out.push_back(text(j[i], at(field, i)));
        } else {
            out.push_back(text(j, field));
        }
        return out;
    }
    // The top level has an empty path, so its keys are named "flags" and not ".flags".
    static std::string join(const std::string& a, const std::string& b) { return a.empty() ? b : a + "." + b; }
    static std::string at(const std::string& a, std::size_t i) { return a + "[" + std::to_string(i) + "]"; }

private:
    std::string file_, symbol_;
};

// A name, or {"name": .., "hideWhen": ..}.
std::vector<RoomTable::Named> namedList(const Reader& r, const json& j, const std::string& field) {
    if (!j.is_array()) r.fail(field, "must be a list");
    std::vector<RoomTable::Named> out;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string f = Reader::at(field, i);
        if (j[i].is_string()) {
            // A bare name gets an empty hideWhen, the same as an object that leaves the key out,
            // so later code sees one shape.
            out.push_back({r.text(j[i], f), ""});
            continue;
        }
        const json& o = r.object(j[i], f, {"name", "hideWhen"});
        if (!o.contains("name")) r.fail(f, "needs a name");
        out.push_back({r.text(o["name"], f + ".name"), o.contains("hideWhen") ? r.text(o["hideWhen"], f + ".hideWhen") : ""});
    }
    return out;
}

// Reads one step, its verb deciding which fields of the result are filled. {"later": 700, "hook":
// "open"} gives kind Later, value 700 and what "open"; {"frame": "door", "to": 2} gives kind
// Frame, what "door" and value 2. An optional "when" is kept as text and not evaluated here.
RoomTable::Action action(const Reader& r, const json& j, const std::string& field) {
    using A = RoomTable::Action;
    // A new verb needs a row here and its key in the set passed to r.object below, or it is
    // refused as unknown.
    static const std::map<std::string, A::Kind> verbs = {
        {"set", A::Set},   {"clear", A::Clear},       {"frame", A::Frame}, {"show", A::Show},
        {"hide", A::Hide}, {"removals", A::Removals}, {"useUp", A::UseUp}, {"hook", A::Hook},
        {"later", A::Later}};
    r.object(j, field, {"set", "clear", "frame", "to", "show", "hide", "removals", "useUp", "hook", "later", "when"});
    A a;
    if (j.contains("when")) a.when = r.text(j["when"], Reader::join(field, "when"));
    int found = 0;
    for (const auto& [verb, kind] : verbs) {
        // "hook" is passed over because a "later" step carries it as its argument. It is taken as
        // a step of its own after the loop, when no other verb was found.
        if (!j.contains(verb) || verb == "hook") continue;
        ++found;
        a.kind = kind;
        const std::string f = Reader::join(field, verb);
        if (kind == A::Removals || kind == A::UseUp) {
            // These verbs have no argument, so true is their one accepted value; false would be a
            // step that does nothing.
            if (!r.flag(j[verb], f)) r.fail(f, "must be true");
        } else if (kind == A::Later) {
            a.value = r.number(j[verb], f);
            // Zero is allowed and still goes through the delayed kind.
            if (a.value < 0) r.fail(f, "must not be negative");
            if (!j.contains("hook")) r.fail(field, "a delayed step names its hook");
            a.what = r.text(j["hook"], Reader::join(field, "hook"));
        } else {
            a.what = r.text(j[verb], f);
        }
    }
    if (found == 0 && j.contains("hook")) {
        ++found;
        a.kind = A::Hook;
        a.what = r.text(j["hook"], Reader::join(field, "hook"));
    }
    // {"set": "a", "clear": "b"} counts 2 and an object holding just "when" counts 0; both are
    // refused.
    if (found != 1) r.fail(field, "must hold exactly one step");
    // Tested after the count, when kind is settled. value then holds the frame number, the same
    // field that keeps the delay of a Later step.
    if (a.kind == A::Frame) {
        if (!j.contains("to")) r.fail(field, "a frame step names the frame it goes \"to\"");
        a.value = r.integer(j["to"], Reader::join(field, "to"));
    } else if (j.contains("to")) {
        r.fail(Reader::join(field, "to"), "only a frame step takes \"to\"");
    }
    return a;
}

std::vector<RoomTable::Action> steps(const Reader& r, const json& j, const std::string& field) {
    // An empty list is refused too: a row without steps leaves the key out.
    if (!j.is_array() || j.empty()) r.fail(field, "must be a list of steps");
    std::vector<RoomTable::Action> out;
    for (std::size_t k = 0; k < j.size(); ++k) out.push_back(action(r, j[k], Reader::at(field, k)));
    return out;
}

std::vector<std::string> paths(const Reader& r, const json& j, const std::string& field) {
    // Unlike texts, a single bare name is not accepted here, while an empty list is.
    if (!j.is_array()) r.fail(field, "must be a list");
    std::vector<std::string> out;
    for (std::size_t i = 0; i < j.size(); ++i) out.push_back(r.text(j[i], Reader::at(field, i)));
    return out;
}

// The zoom form's room: "hotspots" (hit<K> -> a factor, or {"factor", "sets",
// "when", "whenFactor"}; {} keeps the previous zoom's factor), "pickups",
// "targets", "pieces" and "subViews" (label -> its back button).
RoomTable::Zoom zoomOf(const Reader& r, const json& j) {
    RoomTable::Zoom z;
    r.object(j, "zoom", {"room", "hotspots", "pickups", "targets", "pieces", "subViews"});
    if (j.contains("room")) z.room = r.text(j["room"], "zoom.room");
    if (j.contains("hotspots")) {
        const json& hs = j["hotspots"];
        if (!hs.is_object()) r.fail("zoom.hotspots", "must map hotspots to their zoom");
        // The json type keeps object keys sorted, so hotspots arrive in key order and not as
        // written: "hit10" comes before "hit2".
        for (auto it = hs.begin(); it != hs.end(); ++it) {
            const std::string f = "zoom.hotspots." + it.key();
            RoomTable::ZoomHotspot h;
            h.name = it.key();
            // A bare number is short for an object with a factor: "hit3": 2.5 equals "hit3":
            // {"factor": 2.5}.
            if (it.value().is_number()) {
                h.hasFactor = true;
                h.factor = r.number(it.value(), f);
            } else {
                const json& o = r.object(it.value(), f, {"factor", "sets", "when", "whenFactor"});
                if (o.contains("factor")) h.hasFactor = true, h.factor = r.number(o["factor"], f + ".factor");
                if (o.contains("sets")) h.sets = r.text(o["sets"], f + ".sets");
                // The two contains results differ when exactly one key is present, so both or
                // neither pass.
                if (o.contains("when") != o.contains("whenFactor")) r.fail(f, "\"when\" and \"whenFactor\" come together");
                if (o.contains("when")) {
                    h.when = r.text(o["when"], f + ".when");
                    h.whenFactor = r.number(o["whenFactor"], f + ".whenFactor");
                }
            }
            // Tests just the factors the document gave. {} sets neither hasFactor nor when and
            // passes, which is how a hotspot can ask for the previous zoom's factor; a given 0 or
            // -1 fails.
            if ((h.hasFactor && h.factor <= 0) || (!h.when.empty() && h.whenFactor <= 0))
                r.fail(f, "a zoom factor must be above 0");
            z.hotspots.push_back(std::move(h));
        }
    }
    if (j.contains("pickups")) z.pickups = paths(r, j["pickups"], "zoom.pickups");
    if (j.contains("targets")) z.targets = paths(r, j["targets"], "zoom.targets");
    if (j.contains("pieces")) z.pieces = paths(r, j["pieces"], "zoom.pieces");
    if (j.contains("subViews")) {
        const json& sv = j["subViews"];
        if (!sv.is_object()) r.fail("zoom.subViews", "must map sub-views to their back buttons");
        for (auto it = sv.begin(); it != sv.end(); ++it)
            z.subViews.emplace_back(it.key(), r.text(it.value(), "zoom.subViews." + it.key()));
    }
    return z;
}

// "config": each field of Room::Config by its name, read as its kind.
using Setter = std::function<void(RoomConfig&)>;
using Field = std::function<Setter(const Reader&, const json&, const std::string&)>;

// Ties a RoomConfig member to the function that reads it. The result works in two stages: called
// with JSON it reads and checks, then returns a setter that stores the value. field(&C::icons,
// count) given 12 yields a setter doing c.icons = 12.
template <class T, class Read>
Field field(T RoomConfig::*member, Read read) {
    return [member, read](const Reader& r, const json& j, const std::string& f) -> Setter {
        // Read now and not inside the setter, so a bad value fails during parsing with its field
        // named. The setter holds its own copy and does not need the JSON any more.
        T value = read(r, j, f);
        return [member, value](RoomConfig& c) { c.*member = value; };
    };
}

// A whole number from 0 up, for sizes, numbers and slots in the config.
int count(const Reader& r, const json& j, const std::string& f) {
    const int n = r.integer(j, f);
    if (n < 0) r.fail(f, "must not be negative");
    return n;
}
// The cast relies on count having refused negatives; -1 would otherwise become a huge length.
std::size_t prefix(const Reader& r, const json& j, const std::string& f) { return static_cast<std::size_t>(count(r, j, f)); }
// Like yesNo and name, a free function over a Reader method, because field calls its reader as
// read(r, j, f).
double number(const Reader& r, const json& j, const std::string& f) { return r.number(j, f); }
bool yesNo(const Reader& r, const json& j, const std::string& f) { return r.flag(j, f); }
// A name that may be empty ("countText": "" shows no count).
std::string anyText(const Reader& r, const json& j, const std::string& f) {
    if (!j.is_string()) r.fail(f, "must be text");
    return j.get<std::string>();
}
std::string name(const Reader& r, const json& j, const std::string& f) { return r.text(j, f); }
std::vector<double> delays(const Reader& r, const json& j, const std::string& f) {
    // A single number must still be written as a list, and the list must hold at least one delay.
    if (!j.is_array() || j.empty()) r.fail(f, "must be a list of numbers");
    std::vector<double> out;
    for (std::size_t i = 0; i < j.size(); ++i) {
        out.push_back(r.number(j[i], Reader::at(f, i)));
        // Zero passes. The path carries the index, so a bad second delay is reported at
        // "config.exitDelays[1]".
        if (out.back() < 0) r.fail(Reader::at(f, i), "must not be negative");
    }
    return out;
}
std::array<int, 3> threeSlots(const Reader& r, const json& j, const std::string& f) {
    // The size is tested before indexing because [] on a const array does not check its range.
    if (!j.is_array() || j.size() != 3) r.fail(f, "must be a list of three slots");
    return {count(r, j[0], Reader::at(f, 0)), count(r, j[1], Reader::at(f, 1)), count(r, j[2], Reader::at(f, 2))};
}
// Looks a text up among an enum's written names. The match is exact, so "Slide" is not "slide",
// and a failed name is quoted in the error.
template <class E>
E oneOf(const Reader& r, const json& j, const std::string& f, const std::map<std::string, E>& names) {
    const std::string n = r.text(j, f);
    auto it = names.find(n);
    if (it == names.end()) r.fail(f, "no such choice \"" + n + "\"");
    return it->second;
}
// A form added to the enum needs its name here before a document can choose it.
RoomConfig::PanelForm panelForm(const Reader& r, const json& j, const std::string& f) {
    using P = RoomConfig::PanelForm;
    return oneOf<P>(r, j, f, {{"unfold", P::Unfold}, {"instant", P::Instant}, {"slide", P::Slide}});
}
RoomConfig::Arrows arrows(const Reader& r, const json& j, const std::string& f) {
    using A = RoomConfig::Arrows;
    return oneOf<A>(r, j, f, {{"memo", A::Memo}, {"perPage", A::PerPage}});
}
// The fields left out keep their defaults, as in C++.
RoomConfig::StartPlay startPlay(const Reader& r, const json& j, const std::string& f) {
    // The setter replaces the whole StartPlay. A field left out therefore takes StartPlay's
    // default, even if the RoomConfig being changed held another value before.
    r.object(j, f, {"delayMs", "eachShowing", "arrowsAsDrawn", "hidesStop"});
    RoomConfig::StartPlay s;
    if (j.contains("delayMs")) s.delayMs = r.number(j["delayMs"], f + ".delayMs");
    if (s.delayMs < 0) r.fail(f + ".delayMs", "must not be negative");
    if (j.contains("eachShowing")) s.eachShowing = r.flag(j["eachShowing"], f + ".eachShowing");
    if (j.contains("arrowsAsDrawn")) s.arrowsAsDrawn = r.flag(j["arrowsAsDrawn"], f + ".arrowsAsDrawn");
    if (j.contains("hidesStop")) s.hidesStop = r.flag(j["hidesStop"], f + ".hidesStop");
    return s;
}

// Returns one setter for each field present and none for those left out, so running them over a
// RoomConfig leaves its other members untouched.
std::vector<Setter> configOf(const Reader& r, const json& j) {
    using C = RoomConfig;
    // Maps the JSON key to its member and reader, and is also the list of accepted keys: a new
    // config member without a row here is refused as an unknown field.
    static const std::map<std::string, Field> fields = {
        {"level", field(&C::level, count)},
        {"icons", field(&C::icons, count)},
        {"glowSlots", field(&C::glowSlots, count)},
        {"startGlowSlots", field(&C::startGlowSlots, count)},
        {"slotGlow", field(&C::slotGlow, yesNo)},
        {"pageCap", field(&C::pageCap, count)},
        {"checkoutAfterRaise", field(&C::checkoutAfterRaise, yesNo)},
        {"arrows", field(&C::arrows, arrows)},
        {"passSlots", field(&C::passSlots, threeSlots)},
        {"takenMax", field(&C::takenMax, count)},
        {"thingPrefix", field(&C::thingPrefix, prefix)},
        {"targetPrefix", field(&C::targetPrefix, prefix)},
        {"piecePrefix", field(&C::piecePrefix, prefix)},
        {"pieceFamily", field(&C::pieceFamily, name)},
        {"countedItem", field(&C::countedItem, count)},
        {"countedPieces", field(&C::countedPieces, count)},
        {"countText", field(&C::countText, anyText)},
        {"panelForm", field(&C::panelForm, panelForm)},
        {"panelOpenX", field(&C::panelOpenX, number)},
        {"panelOpenY", field(&C::panelOpenY, number)},
        {"panelParkX", field(&C::panelParkX, number)},
        {"panelParkY", field(&C::panelParkY, number)},
        {"panelOpenTime", field(&C::panelOpenTime, number)},
        {"panelCloseTime", field(&C::panelCloseTime, number)},
        {"compactOnOpen", field(&C::compactOnOpen, yesNo)},
        {"panelName", field(&C::panelName, name)},
        {"closeName", field(&C::closeName, name)},
        {"start", field(&C::start, startPlay)},
        {"exitDelays", field(&C::exitDelays, delays)},
        {"endScreen", field(&C::endScreen, name)},
        {"exitTellsStore", field(&C::exitTellsStore, yesNo)},
    };
    if (!j.is_object()) r.fail("config", "must map fields to values");
    std::vector<Setter> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto f = fields.find(it.key());
        if (f == fields.end()) r.fail("config." + it.key(), "unknown field");
        out.push_back(f->second(r, it.value(), "config." + it.key()));
    }
    return out;
}

}  // namespace

// Either returns a fully read table or throws. Names of flags, views and hooks are kept as text
// here, with no check that they exist.
RoomTable RoomTable::parse(const std::string& text, const std::string& file, const std::string& symbol) {
    Reader r(file, symbol);
    json doc;
    // Nested deeper than any content needs: refused before it is built.
    auto depth = [&r](int d, json::parse_event_t, json&) {
        // A depth equal to the limit still passes. Returning true tells the parser to keep the
        // value; a refusal leaves by throwing.
        if (d > static_cast<int>(rt::kMaxJsonDepth)) r.fail("", "nested more than " + std::to_string(rt::kMaxJsonDepth) + " deep");
        return true;
    };
    try {
        doc = json::parse(text, depth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const json::exception& e) {
        // Rethrown as a ContentError so that broken syntax and bad fields reach the caller as one
        // kind of error. No field is named because none has been read yet.
        r.fail("", std::string("not valid JSON: ") + e.what());
    }
    // Each section is optional, so {} is a valid document.
    r.object(doc, "", {"config", "flags", "views", "zoom", "panels", "removals", "rules"});
    RoomTable t;
    t.file = file;
    if (doc.contains("config")) t.config = configOf(r, doc["config"]);
    // Tested before the loop below, which relies on having keys to read.
    if (doc.contains("flags") && !doc["flags"].is_object()) r.fail("flags", "must map names to numbered flags");
    if (doc.contains("flags"))
        for (auto it = doc["flags"].begin(); it != doc["flags"].end(); ++it)
            t.flags[it.key()] = r.text(it.value(), "flags." + it.key());
    if (doc.contains("views")) {
        const json& vs = doc["views"];
        if (!vs.is_object()) r.fail("views", "must map labels to views");
        // Views are stored in the sorted order of their labels, not the order written, so nothing
        // should depend on which comes first.
        for (auto it = vs.begin(); it != vs.end(); ++it) {
            const std::string f = "views." + it.key();
            const json& v = r.object(it.value(), f, {"main", "back", "hotspots", "buttons", "pickups", "targets", "enter"});
            View view;
            view.label = it.key();
            if (v.contains("main")) view.main = r.flag(v["main"], f + ".main");
            if (v.contains("back")) view.back = r.text(v["back"], f + ".back");
            // True means the two agree where they must differ. A main view with a back target
            // compares true with true, and a view with neither compares false with false; both are
            // refused.
            if (view.main == !view.back.empty()) r.fail(f, "a view is either main or has a back target");
            if (v.contains("hotspots")) {
                const json& h = v["hotspots"];
                if (!h.is_object()) r.fail(f + ".hotspots", "must map hotspots to views");
                for (auto hit = h.begin(); hit != h.end(); ++hit)
                    view.hotspots.emplace_back(hit.key(), r.text(hit.value(), f + ".hotspots." + hit.key()));
            }
            if (v.contains("buttons")) {
                const json& b = v["buttons"];
                if (!b.is_object()) r.fail(f + ".buttons", "must map buttons to views");
                for (auto bit = b.begin(); bit != b.end(); ++bit) {
                    const std::string bf = f + ".buttons." + bit.key();
                    Button button;
                    button.name = bit.key();
                    // "b1": "hall" is short for "b1": {"to": "hall"}; the object form is needed to
                    // add hideWhen or press.
                    if (bit.value().is_string()) {
                        button.to = r.text(bit.value(), bf);
                    } else {
                        const json& o = r.object(bit.value(), bf, {"to", "hideWhen", "press"});
                        if (!o.contains("to")) r.fail(bf, "needs the view it goes \"to\"");
                        button.to = r.text(o["to"], bf + ".to");
                        if (o.contains("hideWhen")) button.hideWhen = r.text(o["hideWhen"], bf + ".hideWhen");
                        if (o.contains("press")) button.onPress = r.flag(o["press"], bf + ".press");
                    }
                    view.buttons.push_back(button);
                }
            }
            if (v.contains("pickups")) view.pickups = namedList(r, v["pickups"], f + ".pickups");
            if (v.contains("targets")) view.targets = namedList(r, v["targets"], f + ".targets");
            if (v.contains("enter")) view.enter = r.text(v["enter"], f + ".enter");
            t.views.push_back(std::move(view));
        }
    }
    if (doc.contains("zoom")) {
        // Tells an empty "zoom" section from one that is absent, which t.zoom alone could not.
        t.hasZoom = true;
        t.zoom = zoomOf(r, doc["zoom"]);
    }
    // Null for an absent section, so the loops below are skipped. The pointer leads into doc,
    // which lives until parse returns.
    auto list = [&](const char* name) -> const json* {
        if (!doc.contains(name)) return nullptr;
        if (!doc[name].is_array()) r.fail(name, "must be a list");
        return &doc[name];
    };
    if (const json* ps = list("panels"))
        for (std::size_t i = 0; i < ps->size(); ++i) {
            const std::string f = Reader::at("panels", i);
            const json& p = r.object((*ps)[i], f, {"items", "panel", "keepOnOpen", "keepOnClose", "onOpen", "onClose", "removals",
                                                   "opensWhen", "drop", "atOpen", "atClose"});
            Panel row;
            // Required keys are tested first because [] on a const object needs the key to be
            // there.
            if (!p.contains("items") || !p.contains("panel")) r.fail(f, "needs its items and its panel number");
            row.items = r.integers(p["items"], f + ".items");
            row.panel = r.integer(p["panel"], f + ".panel");
            if (p.contains("keepOnOpen")) row.keepOnOpen = r.flag(p["keepOnOpen"], f + ".keepOnOpen");
            if (p.contains("keepOnClose")) row.keepOnClose = r.flag(p["keepOnClose"], f + ".keepOnClose");
            if (p.contains("onOpen")) row.onOpen = r.text(p["onOpen"], f + ".onOpen");
            if (p.contains("onClose")) row.onClose = r.text(p["onClose"], f + ".onClose");
            if (p.contains("removals")) row.removals = r.flag(p["removals"], f + ".removals");
            if (p.contains("opensWhen")) row.opensWhen = r.text(p["opensWhen"], f + ".opensWhen");
            // Condition and guard are accepted together or not at all, so dropWhen is not filled
            // without a dropGuard.
            if (p.contains("drop")) {
                const json& d = r.object(p["drop"], f + ".drop", {"when", "guard"});
                if (!d.contains("when") || !d.contains("guard")) r.fail(f + ".drop", "needs when and guard");
                row.dropWhen = r.text(d["when"], f + ".drop.when");
                row.dropGuard = r.text(d["guard"], f + ".drop.guard");
            }
            // Leaving the key out gives no steps; writing it with an empty list is an error,
            // because steps refuses one.
            if (p.contains("atOpen")) row.atOpen = steps(r, p["atOpen"], f + ".atOpen");
            if (p.contains("atClose")) row.atClose = steps(r, p["atClose"], f + ".atClose");
            t.panels.push_back(std::move(row));
        }
    if (const json* rs = list("removals"))
        for (std::size_t i = 0; i < rs->size(); ++i) {
            const std::string f = Reader::at("removals", i);
            const json& o = r.object((*rs)[i], f, {"guard", "when", "items"});
            // {"guard": "fr1", "when": "bagOpen", "items": 4} gives a row with items {4}; a list
            // there names several.
            if (!o.contains("guard") || !o.contains("when") || !o.contains("items")) r.fail(f, "needs guard, when and items");
            t.removals.push_back({r.text(o["guard"], f + ".guard"), r.text(o["when"], f + ".when"),
                                  r.integers(o["items"], f + ".items")});
        }
    if (const json* rs = list("rules"))
        for (std::size_t i = 0; i < rs->size(); ++i) {
            // Rows keep the order written, and it matters: the first rule that fits is the one
            // applied, so a narrow rule belongs above a general one.
            const std::string f = Reader::at("rules", i);
            const json& o = r.object((*rs)[i], f, {"item", "target", "view", "when", "iconFrame", "then"});
            if (!o.contains("item") || !o.contains("target") || !o.contains("then")) r.fail(f, "needs item, target and then");
            Rule rule;
            rule.item = r.integer(o["item"], f + ".item");
            // One item but one or more targets: "target": [1, 2] makes a single rule for both.
            rule.targets = r.integers(o["target"], f + ".target");
            if (o.contains("view")) rule.view = r.text(o["view"], f + ".view");
            // One condition or a list; the texts are stored as written and left for later
            // evaluation.
            if (o.contains("when")) rule.when = r.texts(o["when"], f + ".when");
            if (o.contains("iconFrame")) rule.iconFrames = r.integers(o["iconFrame"], f + ".iconFrame");
            rule.then = steps(r, o["then"], f + ".then");
            t.rules.push_back(std::move(rule));
        }
    return t;
}

// Null when no view has the label. The pointer leads into views and holds while that vector is not
// changed.
const RoomTable::View* RoomTable::viewOf(const std::string& label) const {
    for (const View& v : views)
        if (v.label == label) return &v;
    return nullptr;
}

// Finds the row by one of its items, not by panel number. If two rows list the same item, the
// earlier one is returned.
const RoomTable::Panel* RoomTable::panelOf(int item) const {
    for (const Panel& p : panels)
        for (int i : p.items)
            if (i == item) return &p;
    return nullptr;
}

}  // namespace engine
