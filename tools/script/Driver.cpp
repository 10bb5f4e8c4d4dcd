/*
 * Turns script lines into pointer, key and clock calls on a running game and checks the display
 * tree against expected values. Each line is split into words and matched to a command; a path in
 * it is resolved to a display object, whose visible area gives the point to press or whose
 * properties are read. Commands that act on the stage then settle, so work already due runs before
 * the next line. The first line that does not succeed ends the run, and its kind of failure
 * becomes the exit status.
 */
#include "tools/script/Driver.h"

#include <cmath>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "runtime/TextField.h"

namespace tool {

namespace {

// One wait or one run of frames plays at most an hour of the game, so a slip of
// the keyboard cannot keep the driver busy for ever.
constexpr double kMaxWaitMs = 3600000;
// Matches the limit above at 60 frames a second: 3600 s times 60.
constexpr double kMaxFrames = 216000;

// Splits at any run of blanks and knows nothing of quotes, so a value that may hold spaces has to
// be taken from the line with restAfter instead.
std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

// Whole numbers print without a decimal point, so 100.0 gives 100; others keep ten significant
// digits, which hides rounding noise: 0.1 + 0.2 gives 0.3. The 1e15 limit keeps the cast within
// long long and sends infinity to the second branch.
std::string fmtNumber(double v) {
    if (v == std::floor(v) && std::abs(v) < 1e15) {
        std::ostringstream o;
        o << static_cast<long long>(v);
        return o.str();
    }
    std::ostringstream o;
    o << std::setprecision(10) << v;
    return o.str();
}

// The rest of the line after the first n words, unquoted when it is "quoted".
std::string restAfter(const std::string& line, int n) {
    // Walks over the words instead of joining them again, so blanks inside the value survive: with
    // n = 3, the line expect a.txt text "level 1 " yields level 1 with its last space.
    std::size_t i = 0;
    for (int k = 0; k < n; ++k) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    }
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    std::string r = line.substr(i);
    // The closing quote must be the very last character of the line for the quotes to come off; a
    // value without quotes loses its trailing blanks instead.
    if (r.size() >= 2 && r.front() == '"' && r.back() == '"') {
        std::string u;
        for (std::size_t k = 1; k + 1 < r.size(); ++k) {
            // A backslash is dropped and the character after it taken as it is, so \" gives a
            // quote and \n the letter n. One standing right before the closing quote has nothing
            // to escape and is kept.
            if (r[k] == '\\' && k + 2 < r.size()) ++k;
            u += r[k];
        }
        return u;
    }
    while (!r.empty() && std::isspace(static_cast<unsigned char>(r.back()))) r.pop_back();
    return r;
}

// The whole string must be a finite number: 12px stops short of the end, inf and nan fail the
// finite test, and an empty or out-of-range string makes stod throw. On false, v may still have
// been overwritten.
bool parseNumber(const std::string& s, double& v) {
    try {
        std::size_t used = 0;
        v = std::stod(s, &used);
        return used == s.size() && std::isfinite(v);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// A container counts by its children alone, so hidden children do not widen the area, and an
// object that is itself hidden gives an empty rectangle. Clip rectangles are in their container's
// own coordinates and are brought to the stage before cutting. The recursion has already cut the
// children by the same ancestors; cutting again changes nothing.
rt::Rect visibleStageBounds(const rt::DisplayObject& obj) {
    rt::Rect r;
    if (!obj.visible) return r;
    if (const rt::Container* c = obj.asContainer()) {
        for (const auto& k : c->children()) r.include(visibleStageBounds(*k));
    } else {
        r = obj.stageBounds();
    }
    // Cut by every clipping container it lies in, itself included.
    for (const rt::DisplayObject* a = &obj; a && !r.empty(); a = a->parent())
        if (const rt::Container* c = a->asContainer(); c && c->clipRect)
            r = r.intersection(c->concatenatedMatrix().apply(*c->clipRect));
    return r;
}

bool readProp(const rt::DisplayObject* obj, const std::string& prop, std::string& value) {
    // Comes before the null check because it is the one property a missing object can answer.
    if (prop == "exists") {
        value = obj ? "true" : "false";
        return true;
    }
    if (!obj) return false;
    // The cast serves the asClip and asTextField calls below; nothing is written through the
    // pointer.
    auto* o = const_cast<rt::DisplayObject*>(obj);
    // A property that does not suit the object's type, such as frame on a text field, falls
    // through to readState, which has the last word on whether it is known.
    if (prop == "visible") value = obj->visible ? "true" : "false";
    else if (prop == "alpha") value = fmtNumber(obj->alpha);
    else if (prop == "x") value = fmtNumber(obj->x);
    else if (prop == "y") value = fmtNumber(obj->y);
    else if (prop == "scaleX") value = fmtNumber(obj->scaleX);
    else if (prop == "scaleY") value = fmtNumber(obj->scaleY);
    else if (prop == "rotation") value = fmtNumber(obj->rotation);
    else if (prop == "frame" && o->asClip()) value = std::to_string(o->asClip()->currentFrame());
    else if (prop == "label" && o->asClip()) value = o->asClip()->currentLabel();
    else if (prop == "text" && o->asTextField()) value = o->asTextField()->text;
    else return obj->readState(prop, value);
    return true;
}

// Indents two spaces a level and lists hidden objects too, marked visible=false, so a dump shows
// why a press found nothing.
std::string dumpTree(const rt::DisplayObject& obj, int depth) {
    std::ostringstream o;
    auto* d = const_cast<rt::DisplayObject*>(&obj);
    o << std::string(static_cast<std::size_t>(depth) * 2, ' ') << (obj.name.empty() ? "(unnamed)" : obj.name);
    if (!obj.symbolName().empty()) o << " [" << obj.symbolName() << "]";
    if (rt::Clip* c = d->asClip()) {
        o << " frame=" << c->currentFrame();
        if (!c->currentLabel().empty()) o << " label=" << c->currentLabel();
    }
    o << " visible=" << (obj.visible ? "true" : "false") << " alpha=" << fmtNumber(obj.alpha)
      << " x=" << fmtNumber(obj.x) << " y=" << fmtNumber(obj.y);
    if (rt::TextField* t = d->asTextField()) o << " text=\"" << t->text << "\"";
    o << "\n";
    if (const rt::Container* c = obj.asContainer())
        for (const auto& k : c->children()) o << dumpTree(*k, depth + 1);
    return o.str();
}

// Keeps references only: the runtime, the services and both streams must outlive the driver.
Driver::Driver(rt::Runtime& runtime, rt::FakeServices& fakes, std::ostream& out, std::ostream& err)
    : rt_(runtime), fakes_(fakes), out_(out), err_(err) {}

std::shared_ptr<rt::DisplayObject> Driver::resolve(const std::string& path) const {
    auto main = rt_.mainTimeline();
    if (!main) return nullptr;
    // Special only as the whole path; in a longer path, root is looked up like any other first
    // name.
    if (path == "root") return main;
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(path);
    while (std::getline(in, part, '.')) parts.push_back(part);
    if (parts.empty()) return nullptr;
    std::shared_ptr<rt::DisplayObject> cur;
    // Registered roots come first and so hide a child of the main timeline with the same name. The
    // function is called on each lookup, so the path follows whatever object it returns at that
    // moment.
    if (auto it = rt_.pathRoots.find(parts[0]); it != rt_.pathRoots.end()) cur = it->second();
    else cur = main->getChildByName(parts[0]);
    // A missing name or a parent that is no container makes cur null, which ends the walk and is
    // the answer.
    for (std::size_t i = 1; cur && i < parts.size(); ++i) {
        rt::Container* c = cur->asContainer();
        cur = c ? c->getChildByName(parts[i]) : nullptr;
    }
    return cur;
}

// Sets x and y only on Ok and why only otherwise, so callers can pass the result straight on to
// fail.
Driver::Result Driver::centreOf(const std::string& path, double& x, double& y, std::string& why) const {
    auto obj = resolve(path);
    if (!obj) {
        why = "no object at " + path;
        return Result::Failed;
    }
    rt::Rect b = visibleStageBounds(*obj);
    if (b.empty()) {
        why = path + " has nothing visible to press";
        return Result::Failed;
    }
    // A player can press only what lies on the screen.
    rt::Rect stage = rt::Rect::of(0, 0, rt_.stage->stageWidth, rt_.stage->stageHeight);
    if (!b.intersects(stage)) {
        why = path + " lies outside the stage: its centre is at (" + fmtNumber(b.x + b.width / 2) + ", " +
              fmtNumber(b.y + b.height / 2) + ")";
        return Result::Error;
    }
    // Takes the centre of the part on the stage, so the point can be pressed: an object from x -40
    // to 100 is pressed at 50, not at 30.
    double l = std::max(b.x, 0.0), t = std::max(b.y, 0.0);
    double r = std::min(b.right(), stage.right()), btm = std::min(b.bottom(), stage.bottom());
    x = (l + r) / 2;
    y = (t + btm) / 2;
    return Result::Ok;
}

// Hands back the kind it was given, so a command can report and leave in one return statement.
Driver::Result Driver::fail(int number, const std::string& message, Result kind) {
    err_ << scriptName_ << ":" << number << ": " << message << "\n";
    return kind;
}

// The exit check comes after the result of the line: a line that fails while the game closes still
// counts as a failure, and lines left after a clean exit are not run.
int Driver::run(std::istream& script, const std::string& scriptName) {
    scriptName_ = scriptName;
    std::string text;
    int number = 0;
    while (std::getline(script, text)) {
        ++number;
        Result r = line(text, number);
        if (r == Result::Failed) return 1;
        if (r == Result::Error) return 2;
        if (fakes_.device.exited) return 0;  // the game ended the application
    }
    return 0;
}

Driver::Result Driver::line(const std::string& raw, int n) {
    std::string text = raw;
    if (auto hash = text.find('#'); hash != std::string::npos) {
        // A '#' inside a quoted value is part of it.
        auto quote = text.find('"');
        // Only the first quote is looked at: in press a # say "hi" the hash comes first and the
        // rest is cut, while a line whose quote comes first is kept whole.
        if (quote == std::string::npos || hash < quote) text = text.substr(0, hash);
    }
    auto w = words(text);
    if (w.empty()) return Result::Ok;
    const std::string& cmd = w[0];
    // The count includes the command word itself, so need(2) means one argument.
    auto need = [&](std::size_t count) { return w.size() == count; };
    auto usage = [&](const std::string& u) { return fail(n, "usage: " + u, Result::Error); };
    double a = 0, b = 0;
    std::string why;

    if (cmd == "wait") {
        if (!need(2) || !parseNumber(w[1], a)) return usage("wait MS");
        if (a < 0 || a > kMaxWaitMs)
            return fail(n, "wait " + w[1] + ": from 0 to " + fmtNumber(kMaxWaitMs) + " ms at a time", Result::Error);
        rt_.scheduler.advance(a);
    } else if (cmd == "frames") {
        if (!need(2) || !parseNumber(w[1], a)) return usage("frames N");
        // Fractions are refused because the cast below would quietly turn 2.5 into 2.
        if (a < 0 || a > kMaxFrames || a != std::floor(a))
            return fail(n, "frames " + w[1] + ": a whole number from 0 to " + fmtNumber(kMaxFrames), Result::Error);
        rt_.scheduler.frames(static_cast<int>(a));
    } else if (cmd == "press" || cmd == "tap") {
        if (!need(2)) return usage(cmd + " PATH");
        // The result kind goes through unchanged: a missing or invisible object is a failed check,
        // one off the stage a script error.
        if (Result c = centreOf(w[1], a, b, why); c != Result::Ok) return fail(n, cmd + " " + w[1] + ": " + why, c);
        rt_.stage->pointerMove(a, b);
        rt_.stage->pointerDown(a, b);
        // Settling between down and up lets the press take effect before the release arrives. A
        // plain press leaves the pointer down until a later release.
        settle();
        if (cmd == "tap") {
            rt_.stage->pointerUp(a, b);
            settle();
        }
    } else if (cmd == "release") {
        if (!need(1)) return usage("release");
        // Lets go at the pointer's last position, so press, move and release in a row make a drag
        // by hand.
        rt_.stage->pointerUp(rt_.stage->pointer().x, rt_.stage->pointer().y);
        settle();
    } else if (cmd == "pressxy" || cmd == "tapxy" || cmd == "move") {
        // Raw coordinates are not checked against the stage or any object, unlike those worked out
        // from a path.
        if (!need(3) || !parseNumber(w[1], a) || !parseNumber(w[2], b)) return usage(cmd + " X Y");
        rt_.stage->pointerMove(a, b);
        settle();
        if (cmd != "move") {
            rt_.stage->pointerDown(a, b);
            settle();
        }
        if (cmd == "tapxy") {
            rt_.stage->pointerUp(a, b);
            settle();
        }
    } else if (cmd == "drag") {
        double tx = 0, ty = 0;
        if (!need(4) || !parseNumber(w[2], tx) || !parseNumber(w[3], ty)) return usage("drag PATH X Y");
        if (Result c = centreOf(w[1], a, b, why); c != Result::Ok) return fail(n, "drag " + w[1] + ": " + why, c);
        rt_.stage->pointerMove(a, b);
        rt_.stage->pointerDown(a, b);
        settle();
        const int steps = 8;
        // Moves in eight equal steps with a frame after each, so code that follows the pointer
        // frame by frame can keep up: from x 100 to 180 it visits 110, 120 and so on, ending
        // exactly on 180.
        for (int i = 1; i <= steps; ++i) {
            rt_.stage->pointerMove(a + (tx - a) * i / steps, b + (ty - b) * i / steps);
            rt_.scheduler.frames(1);
        }
        rt_.stage->pointerUp(tx, ty);
        settle();
    } else if (cmd == "over") {
        if (!need(2)) return usage("over PATH");
        if (Result c = centreOf(w[1], a, b, why); c != Result::Ok) return fail(n, "over " + w[1] + ": " + why, c);
        rt_.stage->pointerMove(a, b);
        settle();
    } else if (cmd == "out") {
        if (!need(2)) return usage("out PATH");
        // The path is only checked to exist; the pointer leaves the stage as a whole, whichever
        // object is named.
        if (!resolve(w[1])) return fail(n, "out " + w[1] + ": no object at " + w[1]);
        rt_.stage->pointerLeave();
        settle();
    } else if (cmd == "key") {
        if (!need(2) || w[1] != "back") return usage("key back");
        rt_.stage->backKey();
        settle();
    } else if (cmd == "deactivate" || cmd == "activate") {
        if (!need(1)) return usage(cmd);
        // The application leaving and coming back: the game is not activated
        // again while an interstitial still covers the screen.
        fakes_.screen.setAway(cmd == "deactivate");
        settle();
    } else if (cmd == "expect") {
        // Taken before any path lookup, so the word screen here means the main timeline's label
        // and not an object of that name.
        if (w.size() >= 2 && w[1] == "screen") {
            if (w.size() != 3) return usage("expect screen LABEL");
            auto main = rt_.mainTimeline();
            std::string got = main ? main->currentLabel() : "";
            if (got != w[2]) return fail(n, "expect screen: wanted " + w[2] + ", got " + (got.empty() ? "(none)" : got));
            return Result::Ok;
        }
        // Three words are enough for text alone: expect a.txt text, with no value, asks for an
        // empty text.
        if (w.size() < 4 && !(w.size() == 3 && w[2] == "text")) return usage("expect PATH PROP VALUE");
        std::string want = restAfter(text, 3);
        auto obj = resolve(w[1]);
        std::string got;
        // Lets expect PATH exists false hold for an object that is not there.
        if (!obj && w[2] != "exists") return fail(n, "expect " + w[1] + " " + w[2] + ": no object at " + w[1]);
        if (!readProp(obj.get(), w[2], got))
            return fail(n, "expect " + w[1] + ": unknown property " + w[2] + " for this object", Result::Error);
        double wn = 0, gn = 0;
        // Two numbers match within a millionth of the wanted value, or within 0.000001 when that
        // value is below 1: wanting 500 accepts 500.0004. Anything else must match to the letter.
        bool same = (parseNumber(want, wn) && parseNumber(got, gn)) ? std::abs(wn - gn) <= 1e-6 * std::max(1.0, std::abs(wn))
                                                                    : want == got;
        if (!same) return fail(n, "expect " + w[1] + " " + w[2] + ": wanted " + want + ", got " + got);
    } else if (cmd == "print") {
        if (!need(3)) return usage("print PATH PROP");
        auto obj = resolve(w[1]);
        std::string got;
        if (!obj && w[2] != "exists") return fail(n, "print " + w[1] + ": no object at " + w[1]);
        if (!readProp(obj.get(), w[2], got)) return fail(n, "print: unknown property " + w[2], Result::Error);
        out_ << w[1] << " " << w[2] << " " << got << "\n";
    } else if (cmd == "dump") {
        if (w.size() > 2) return usage("dump [PATH]");
        std::shared_ptr<rt::DisplayObject> obj = w.size() == 2 ? resolve(w[1]) : rt_.mainTimeline();
        if (!obj) return fail(n, "dump: no object at " + (w.size() == 2 ? w[1] : std::string("root")));
        out_ << dumpTree(*obj);
    } else if (cmd == "services") {
        if (!need(1)) return usage("services");
        for (const auto& l : fakes_.log.take()) out_ << l << "\n";
    } else if (cmd == "advert") {
        if (!need(2) || w[1] != "hide") return usage("advert hide");
        // The second hide is tried only when the first returns false, so one command hides at most
        // one advert.
        if (!fakes_.advertB.hide() && !fakes_.advertA.hide()) return fail(n, "advert hide: no advert is showing");
        settle();
    } else if (cmd == "random") {
        // A fixed source for the shuffles, so a walkthrough can solve shuffled puzzles.
        if (!need(3) || w[1] != "seed" || !parseNumber(w[2], a) || a < 0 || a > 4294967295.0 || a != std::floor(a))
            return usage("random seed N");
        // Both this hook and the screenshot one are empty until set from outside, and calling an
        // empty std::function would throw.
        if (!seedRandom) return fail(n, "random: this driver has no shuffle to seed", Result::Error);
        seedRandom(static_cast<unsigned>(a));
    } else if (cmd == "screenshot") {
        if (!need(2)) return usage("screenshot FILE.png");
        if (!screenshot) return fail(n, "screenshot: this driver was built without the renderer", Result::Error);
        if (!screenshot(w[1], why)) return fail(n, "screenshot: " + why, Result::Error);
    } else {
        // An unknown word is an error and not skipped, so a misspelt expect cannot pass unnoticed.
        return fail(n, "unknown command '" + cmd + "'", Result::Error);
    }
    return Result::Ok;
}

}  // namespace tool
