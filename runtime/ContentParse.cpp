/*
 * Turns the JSON text of one content file into symbol definitions, and stops at the first fault
 * with a ContentError that names the file, symbol and field. parseContent first runs
 * DocumentReader, which builds the document while it watches for repeated keys and deep nesting. A
 * SymbolReader for each symbol then checks and converts its fields, using parseColor and
 * parsePathData for the small text formats; what those two throw is thrown again with the field's
 * name. One Pictures object serves all symbols of the file, so a picture named many times is read
 * once.
 */
#include "runtime/ContentParse.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "runtime/Library.h"
#include "runtime/SafeFile.h"

namespace rt {

namespace fs = std::filesystem;
using nlohmann::json;

// Gives 0xRRGGBB. The length is tested first, so s[0] exists when the # is looked at. Throws
// std::invalid_argument, which SymbolReader::color turns into an error with the field's name.
std::uint32_t parseColor(const std::string& s) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (s.size() != 4 && s.size() != 7) throw std::invalid_argument("a colour is \"#rgb\" or \"#rrggbb\"");
    if (s[0] != '#') throw std::invalid_argument("a colour starts with #");
    std::uint32_t v = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        int h = hex(s[i]);
        if (h < 0) throw std::invalid_argument("bad hexadecimal digit in colour \"" + s + "\"");
        v = v * 16 + static_cast<std::uint32_t>(h);
        // The short form doubles each digit: "#f80" goes 0xf, 0xff, 0xff8, 0xff88 and ends as
        // 0xff8800.
        if (s.size() == 4) v = v * 16 + static_cast<std::uint32_t>(h);
    }
    return v;
}

// Reads SVG-style path text into moves, lines, cubics and closes in absolute coordinates; H and V
// become lines, Q and T become cubics. A command letter stays in force for the numbers after it
// until another letter comes. Arcs and unknown letters are refused. Throws std::invalid_argument
// on a fault.
std::vector<PathCmd> parsePathData(const std::string& d) {
    std::vector<PathCmd> out;
    std::size_t i = 0;
    // Commas count as white space, so "1,2", "1 2" and "1 , 2" read alike.
    auto skip = [&] {
        while (i < d.size() && (std::isspace(static_cast<unsigned char>(d[i])) || d[i] == ',')) ++i;
    };
    auto number = [&]() -> double {
        skip();
        // In place: copying the rest of a long path for each number is quadratic.
        const char* first = d.data() + i;
        const char* last = d.data() + d.size();
        // from_chars accepts no leading plus sign, so it is stepped over. It also stops at the
        // first character that cannot continue the number, which lets "1-2" read as 1 and then -2.
        if (first != last && *first == '+') ++first;
        double v = 0;
        auto [end, ec] = std::from_chars(first, last, v);
        if (ec == std::errc::result_out_of_range || (ec == std::errc{} && !std::isfinite(v)))
            throw std::invalid_argument("number out of range at offset " + std::to_string(i));
        if (ec != std::errc{}) throw std::invalid_argument("number expected at offset " + std::to_string(i));
        i = static_cast<std::size_t>(end - d.data());
        return v;
    };
    auto atNumber = [&] {
        skip();
        return i < d.size() && (std::isdigit(static_cast<unsigned char>(d[i])) || d[i] == '-' ||
                                d[i] == '+' || d[i] == '.');
    };
    // cur is the pen, start the point that Z returns to, and lastCtrl the last control point in
    // absolute coordinates, which S and T mirror.
    Point cur{}, start{}, lastCtrl{};
    char prev = 0;
    char cmd = 0;
    while (true) {
        skip();
        if (i >= d.size()) break;
        // With no letter here, the command in force is repeated. cmd is 0 at the start and after
        // Z, where numbers alone have no command to belong to.
        if (std::isalpha(static_cast<unsigned char>(d[i]))) cmd = d[i++];
        else if (!cmd) throw std::invalid_argument("path must start with a command");
        bool rel = std::islower(static_cast<unsigned char>(cmd));
        char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        // Both numbers are read before cur is touched, so a relative pair is measured from the
        // pen's place before this command. In C, S and Q the pairs share that same origin, since
        // cur moves only after the last of them.
        auto pt = [&] {
            double px = number(), py = number();
            return rel ? Point{cur.x + px, cur.y + py} : Point{px, py};
        };
        PathCmd c;
        switch (up) {
            case 'M':
                c.op = PathCmd::Move;
                c.p[0] = pt();
                cur = start = c.p[0];
                out.push_back(c);
                // "m 1 1 2 0" therefore moves to (1, 1) and draws a line to (3, 1); as a repeated
                // move it would draw nothing.
                cmd = rel ? 'l' : 'L';  // further pairs are lines
                break;
            case 'L':
                c.op = PathCmd::Line;
                c.p[0] = pt();
                cur = c.p[0];
                out.push_back(c);
                break;
            case 'H': {
                double v = number();
                cur.x = rel ? cur.x + v : v;
                out.push_back(PathCmd{PathCmd::Line, {cur}});
                break;
            }
            case 'V': {
                double v = number();
                cur.y = rel ? cur.y + v : v;
                out.push_back(PathCmd{PathCmd::Line, {cur}});
                break;
            }
            case 'C': {
                c.op = PathCmd::Cubic;
                c.p[0] = pt();
                c.p[1] = pt();
                c.p[2] = pt();
                lastCtrl = c.p[1];
                cur = c.p[2];
                out.push_back(c);
                break;
            }
            case 'S': {
                c.op = PathCmd::Cubic;
                // Only a preceding C or S leaves a cubic control point to mirror. With the pen at
                // (10, 0) and lastCtrl (8, 3) the first control is (12, -3); otherwise it is the
                // pen itself.
                bool smooth = prev == 'C' || prev == 'S';
                c.p[0] = smooth ? Point{2 * cur.x - lastCtrl.x, 2 * cur.y - lastCtrl.y} : cur;
                c.p[1] = pt();
                c.p[2] = pt();
                lastCtrl = c.p[1];
                cur = c.p[2];
                out.push_back(c);
                break;
            }
            case 'Q':
            case 'T': {
                Point q;
                if (up == 'Q') q = pt();
                else q = (prev == 'Q' || prev == 'T') ? Point{2 * cur.x - lastCtrl.x, 2 * cur.y - lastCtrl.y} : cur;
                Point e = pt();
                c.op = PathCmd::Cubic;
                // A quadratic equals the cubic whose controls lie two thirds of the way from each
                // end to q. From (0, 0) with q (3, 3) to (6, 0) they are (2, 2) and (4, 2).
                c.p[0] = Point{cur.x + 2.0 / 3 * (q.x - cur.x), cur.y + 2.0 / 3 * (q.y - cur.y)};
                c.p[1] = Point{e.x + 2.0 / 3 * (q.x - e.x), e.y + 2.0 / 3 * (q.y - e.y)};
                c.p[2] = e;
                // The quadratic's own control is kept, not the cubic's, because a following T
                // mirrors that one.
                lastCtrl = q;
                cur = e;
                out.push_back(c);
                break;
            }
            case 'Z':
                out.push_back(PathCmd{PathCmd::Close, {}});
                // A relative command after Z is measured from the start of the closed subpath.
                // Clearing cmd then makes a letter necessary for whatever follows.
                cur = start;
                cmd = 0;
                break;
            default: throw std::invalid_argument(std::string("unknown path command '") + cmd + "'");
        }
        prev = up;
        // Catches a stray character right behind a command's numbers. atNumber() comes first
        // because it skips separators, so i then stands on the character to judge.
        if (cmd && !atNumber() && i < d.size() && !std::isalpha(static_cast<unsigned char>(d[i])))
            throw std::invalid_argument("unexpected character at offset " + std::to_string(i));
    }
    if (out.empty()) throw std::invalid_argument("empty path");
    // Drawing before any move has no starting point, so "L 1 1" is refused even though the command
    // itself was read.
    if (out.front().op != PathCmd::Move) throw std::invalid_argument("path must start with M");
    return out;
}

namespace {

// The pictures one content file names: each file's place resolved and its ids
// read once, however many placements name it.
class Pictures {
public:
    explicit Pictures(const fs::path& root) : root_(root) {}

    // Holds the outcome of one lookup, good or bad, so a missing file is also looked for only
    // once.
    struct Entry {
        fs::path full;
        bool inside = false;
        std::string fault;  // why it cannot be drawn; empty when it can
        std::set<std::string> ids;
    };
    // Looks up by the text as written, so two spellings of one file make two entries. The returned
    // reference stays good, because inserting into a map leaves its other elements in place.
    const Entry& at(const std::string& rel) {
        auto it = entries_.find(rel);
        if (it != entries_.end()) return it->second;
        std::error_code ec;
        if (!rootKnown_) {
            canonicalRoot_ = fs::weakly_canonical(root_, ec);
            rootKnown_ = true;
        }
        Entry e;
        // A file's folder is resolved once: the pictures of a file lie in a few.
        // Only a name that is itself a link is resolved whole.
        const fs::path joined = root_ / rel;
        auto dir = dirs_.find(joined.parent_path());
        // A folder that cannot be resolved is stored as an empty path, and the test below then
        // resolves the whole name instead.
        if (dir == dirs_.end())
            dir = dirs_.emplace(joined.parent_path(), fs::weakly_canonical(joined.parent_path(), ec)).first;
        e.full = dir->second / joined.filename();
        std::error_code missing;
        // symlink_status looks at the name itself without following it, which is how a link is
        // told from the file it points to.
        fs::file_status st = fs::symlink_status(e.full, missing);
        // A last part of ".." or "." must be resolved as well, since the comparison with the root
        // would take it for an ordinary name.
        if (ec || dir->second.empty() || fs::is_symlink(st) || joined.filename() == ".." ||
            joined.filename() == ".") {
            e.full = fs::weakly_canonical(joined, ec);
            st = fs::status(e.full, missing);
        }
        // Compares whole path parts, not characters: for root /c/art, /c/art/a.svg runs through
        // all parts of the root and is inside, while /c/artful/a.svg differs at "artful".
        auto [r, f] = std::mismatch(canonicalRoot_.begin(), canonicalRoot_.end(), e.full.begin(), e.full.end());
        e.inside = !ec && r == canonicalRoot_.end();
        // Under the limits of a content file: a plain file of a sane size.
        std::string text;
        // A file outside is not opened. It takes the Missing branch, so its fault text means
        // something only after inside has been tested, as svgPicture does.
        switch (e.inside ? readRegularFile(e.full, text, e.fault, kMaxPictureBytes) : ReadResult::Missing) {
            case ReadResult::Missing: e.fault = "missing file " + e.full.string(); break;
            case ReadResult::Refused: e.fault = e.full.string() + " " + e.fault; break;
            case ReadResult::Read: e.ids = idsOf(text); break;
        }
        return entries_.emplace(rel, std::move(e)).first->second;
    }

private:
    // Every id="…" (or id='…') attribute of the file.
    static std::set<std::string> idsOf(const std::string& text) {
        std::set<std::string> ids;
        for (auto at = text.find("id="); at != std::string::npos; at = text.find("id=", at + 3)) {
            // The character before must be white space, so "grid=" and "xml:id=" do not count.
            if (at == 0 || !std::isspace(static_cast<unsigned char>(text[at - 1])) || at + 3 >= text.size()) continue;
            const char q = text[at + 3];
            if (q != '"' && q != '\'') continue;
            auto end = text.find(q, at + 4);
            // For a space followed by id="f3", at is 1 and end is 7, so 7 - 1 - 4 = 2 characters
            // are taken.
            if (end != std::string::npos) ids.insert(text.substr(at + 4, end - at - 4));
        }
        return ids;
    }

    fs::path root_, canonicalRoot_;
    bool rootKnown_ = false;
    std::map<std::string, Entry> entries_;
    std::map<fs::path, fs::path> dirs_;
};

// Reads one symbol; every error names the field it is about.
class SymbolReader {
public:
    SymbolReader(const std::string& file, Pictures& pictures, const std::string& symbol)
        : file_(file), pictures_(pictures), symbol_(symbol) {}

    // Does not return, which is why the checks below need no else after a call to it.
    [[noreturn]] void fail(const std::string& field, const std::string& what) const {
        throw ContentError(file_, symbol_, field, what);
    }

    // Refuses misspelt fields instead of ignoring them. It also proves that j is an object, which
    // the contains() and find() calls after it count on.
    void onlyKeys(const json& j, const std::string& field, std::initializer_list<const char*> keys) const {
        if (!j.is_object()) fail(field, "must be an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool ok = false;
            for (const char* k : keys) ok = ok || it.key() == k;
            if (!ok) fail(join(field, it.key()), "unknown field");
        }
    }
    // The top level has an empty path, so "" and "clip" give "clip", while "children[0]" and "x"
    // give "children[0].x".
    static std::string join(const std::string& a, const std::string& b) { return a.empty() ? b : a + "." + b; }

    double num(const json& j, const std::string& field) const {
        if (!j.is_number()) fail(field, "must be a number");
        double v = j.get<double>();
        if (!std::isfinite(v)) fail(field, "must be finite");
        return v;
    }
    // The name of a field is only made when it is to be told.
    double num(const json& o, const char* key, const std::string& field, double dflt) const {
        auto it = o.find(key);
        if (it == o.end()) return dflt;
        if (it->is_number() && std::isfinite(it->get<double>())) return it->get<double>();
        // Reached only with a value that is no finite number, so this call is bound to throw, now
        // with the full name.
        return num(*it, join(field, key));
    }
    int integer(const json& j, const std::string& field) const {
        // A number written with a point, such as 2.0, is held as floating point and refused here.
        if (!j.is_number_integer()) fail(field, "must be a whole number");
        // Read as itself: an unsigned beyond the signed range must not wrap into it.
        if (j.is_number_unsigned() ? j.get<unsigned long long>() > 1000000 : j.get<long long>() > 1000000 ||
                                                                                j.get<long long>() < -1000000)
            fail(field, "out of range");
        return static_cast<int>(j.get<long long>());
    }
    bool boolean(const json& o, const char* key, const std::string& field, bool dflt) const {
        auto it = o.find(key);
        if (it == o.end()) return dflt;
        if (!it->is_boolean()) fail(join(field, key), "must be true or false");
        return it->get<bool>();
    }
    std::string str(const json& j, const std::string& field) const {
        if (!j.is_string()) fail(field, "must be a text");
        return j.get<std::string>();
    }
    std::uint32_t color(const json& j, const std::string& field) const {
        try {
            return parseColor(str(j, field));
        } catch (const std::invalid_argument& e) {
            fail(field, e.what());
        }
    }
    Paint paint(const json& j, const std::string& field) const {
        if (j.is_string()) return Paint{color(j, field), 1};
        onlyKeys(j, field, {"color", "alpha"});
        if (!j.contains("color")) fail(join(field, "color"), "missing");
        Paint p{color(j["color"], join(field, "color")), num(j, "alpha", field, 1)};
        if (p.alpha < 0 || p.alpha > 1) fail(join(field, "alpha"), "must be from 0 to 1");
        return p;
    }
    std::vector<double> numbers(const json& j, const std::string& field, std::size_t n) const {
        if (!j.is_array() || j.size() != n) fail(field, "must be a list of " + std::to_string(n) + " numbers");
        std::vector<double> v;
        v.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            const json& e = j[i];
            v.push_back(e.is_number() && std::isfinite(e.get<double>()) ? e.get<double>()
                                                                        : num(e, field + "[" + std::to_string(i) + "]"));
        }
        return v;
    }
    std::vector<Point> points(const json& j, const std::string& field, std::size_t min) const {
        if (!j.is_array() || j.size() < min)
            fail(field, "must be a list of at least " + std::to_string(min) + " [x, y] points");
        std::vector<Point> v;
        v.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            const json& xy = j[i];
            auto plain = [](const json& n) { return n.is_number() && std::isfinite(n.get<double>()); };
            // Anything but a pair of finite numbers falls through to numbers(), which throws with
            // the exact place, such as polygon[1][0].
            if (xy.is_array() && xy.size() == 2 && plain(xy[0]) && plain(xy[1])) {
                v.push_back(Point{xy[0].get<double>(), xy[1].get<double>()});
                continue;
            }
            auto p = numbers(xy, field + "[" + std::to_string(i) + "]", 2);  // tells what is wrong
            v.push_back(Point{p[0], p[1]});
        }
        return v;
    }

    // "art/door.svg#f3": a file of the content folder (the path is relative to
    // it, wherever the content file lies in it), and optionally one
    // element of it by id (a frame of an animated clip).
    void svgPicture(const std::string& ref, const std::string& field, ShapePrimitive& p) const {
        std::string rel = ref, id;
        // Splits at the first #: "art/door.svg#f3" gives the file art/door.svg and the id f3. With
        // no # the id stays empty and the whole picture is meant.
        if (auto hash = ref.find('#'); hash != std::string::npos) {
            rel = ref.substr(0, hash);
            id = ref.substr(hash + 1);
            if (id.empty()) fail(field, "empty id after #");
        }
        if (rel.empty()) fail(field, "no file");
        // Joining an absolute path to the root would drop the root, so it is refused before the
        // lookup.
        if (fs::path(rel).is_absolute()) fail(field, "must be relative to the content folder");
        const Pictures::Entry& e = pictures_.at(rel);
        // Tested before the fault, since an entry that lies outside also carries a "missing file"
        // text.
        if (!e.inside) fail(field, "\"" + rel + "\" lies outside the content folder");
        if (!e.fault.empty()) fail(field, e.fault);
        if (!id.empty() && !e.ids.count(id))
            fail(field, e.full.filename().string() + " has no element with id \"" + id + "\"");
        p.svgFile = e.full.string();
        p.svgId = id;
    }

    // Each kind found fills p and raises kinds. A second kind may overwrite the first, which does
    // not matter because the count is checked before p is returned.
    ShapePrimitive primitive(const json& j, const std::string& field) const {
        onlyKeys(j, field, {"rect", "roundRect", "ellipse", "polygon", "line", "path", "svg", "x", "y",
                            "width", "height", "fill", "stroke", "lineWidth"});
        ShapePrimitive p;
        int kinds = 0;
        using K = ShapePrimitive::Kind;
        if (j.contains("rect")) {
            ++kinds;
            auto v = numbers(j["rect"], join(field, "rect"), 4);
            p.kind = K::Rect;
            p.x = v[0], p.y = v[1], p.w = v[2], p.h = v[3];
        }
        if (j.contains("roundRect")) {
            ++kinds;
            auto v = numbers(j["roundRect"], join(field, "roundRect"), 5);
            p.kind = K::RoundRect;
            p.x = v[0], p.y = v[1], p.w = v[2], p.h = v[3], p.radius = v[4];
        }
        if (j.contains("ellipse")) {
            ++kinds;
            auto v = numbers(j["ellipse"], join(field, "ellipse"), 4);
            p.kind = K::Ellipse;
            p.x = v[0], p.y = v[1], p.w = v[2], p.h = v[3];
        }
        if (j.contains("polygon")) {
            ++kinds;
            p.kind = K::Polygon;
            p.points = points(j["polygon"], join(field, "polygon"), 3);
        }
        if (j.contains("line")) {
            ++kinds;
            p.kind = K::Line;
            p.points = points(j["line"], join(field, "line"), 2);
        }
        if (j.contains("path")) {
            ++kinds;
            p.kind = K::Path;
            try {
                p.path = parsePathData(str(j["path"], join(field, "path")));
            } catch (const std::invalid_argument& e) {
                fail(join(field, "path"), e.what());
            }
        }
        if (j.contains("svg")) {
            ++kinds;
            p.kind = K::Svg;
            std::string ref = str(j["svg"], join(field, "svg"));
            svgPicture(ref, join(field, "svg"), p);
            // The picture's own size is not read from the file, so the drawn size must be given.
            if (!j.contains("width") || !j.contains("height")) fail(join(field, "svg"), "needs width and height");
            p.x = num(j, "x", field, 0);
            p.y = num(j, "y", field, 0);
            p.w = num(j["width"], join(field, "width"));
            p.h = num(j["height"], join(field, "height"));
            if (p.w <= 0 || p.h <= 0) fail(join(field, "width"), "picture size must be positive");
        } else {
            // The other kinds carry their position and size in their own number lists, so these
            // fields would have no effect on them.
            for (const char* k : {"x", "y", "width", "height"})
                if (j.contains(k)) fail(join(field, k), "only pictures (svg) take a position and size");
        }
        if (kinds != 1) fail(field, "needs exactly one of rect, roundRect, ellipse, polygon, line, path, svg");
        if (p.kind != K::Svg && (p.w < 0 || p.h < 0)) fail(field, "negative size");
        if (j.contains("fill")) p.fill = paint(j["fill"], join(field, "fill"));
        if (j.contains("stroke")) p.stroke = paint(j["stroke"], join(field, "stroke"));
        p.lineWidth = num(j, "lineWidth", field, 1);
        if (p.lineWidth < 0) fail(join(field, "lineWidth"), "must not be negative");
        // Leaves nothing unpainted by accident: a kind other than a picture or a line gets an
        // opaque black fill if it has neither paint. A line without a stroke gets a black one,
        // even when a fill was given.
        if (p.kind != K::Svg && p.kind != K::Line && !p.fill && !p.stroke) p.fill = Paint{0, 1};
        if (p.kind == K::Line && !p.stroke) p.stroke = Paint{0, 1};
        return p;
    }

    // One object counts as a list of one. An empty list is refused, so a ShapeDef from here has at
    // least one primitive.
    std::shared_ptr<ShapeDef> shape(const json& j, const std::string& field) const {
        auto def = std::make_shared<ShapeDef>();
        if (j.is_object()) {
            def->primitives.push_back(primitive(j, field));
        } else if (j.is_array()) {
            if (j.empty()) fail(field, "has no primitives");
            for (std::size_t i = 0; i < j.size(); ++i)
                def->primitives.push_back(primitive(j[i], field + "[" + std::to_string(i) + "]"));
        } else {
            fail(field, "must be a primitive or a list of them");
        }
        return def;
    }

    std::shared_ptr<TextDef> text(const json& j, const std::string& field) const {
        auto t = std::make_shared<TextDef>();
        if (j.is_string()) {
            // A bare string sets only the text; the rest stays as TextDef initialises it, without
            // passing through the defaults below.
            t->text = j.get<std::string>();
            return t;
        }
        onlyKeys(j, field, {"text", "size", "color", "align", "width", "height", "bold", "wrap", "font"});
        if (j.contains("text")) t->text = str(j["text"], join(field, "text"));
        t->size = num(j, "size", field, 20);
        if (t->size <= 0) fail(join(field, "size"), "must be positive");
        if (j.contains("color")) t->color = color(j["color"], join(field, "color"));
        if (j.contains("align")) {
            std::string a = str(j["align"], join(field, "align"));
            if (a == "left") t->align = TextDef::Left;
            else if (a == "center") t->align = TextDef::Center;
            else if (a == "right") t->align = TextDef::Right;
            else fail(join(field, "align"), "must be left, center or right");
        }
        t->width = num(j, "width", field, 100);
        t->height = num(j, "height", field, 30);
        if (t->width < 0 || t->height < 0) fail(field, "negative box");
        t->bold = boolean(j, "bold", field, false);
        t->wrap = boolean(j, "wrap", field, false);
        if (j.contains("font")) t->font = str(j["font"], join(field, "font"));
        return t;
    }

    GlowFilter glow(const json& j, const std::string& field) const {
        onlyKeys(j, field, {"color", "alpha", "blurX", "blurY", "strength", "quality", "inner", "knockout"});
        // An empty object is enough for a glow: white, alpha 1, blur 6 by 6, strength 2, quality
        // 1.
        std::uint32_t c = j.contains("color") ? color(j["color"], join(field, "color")) : 0xFFFFFF;
        int q = j.contains("quality") ? integer(j["quality"], join(field, "quality")) : 1;
        return GlowFilter(c, num(j, "alpha", field, 1), num(j, "blurX", field, 6), num(j, "blurY", field, 6),
                          num(j, "strength", field, 2), q, boolean(j, "inner", field, false),
                          boolean(j, "knockout", field, false));
    }

    // A label is looked up in s, so s must have its labels before a placement is read; 0 stands
    // for an unknown one. A number is not held against the clip's length here; placement() does
    // that once both ends are known.
    int frameRef(const json& j, const std::string& field, const SymbolDef& s) const {
        if (j.is_string()) {
            int f = s.frameOfLabel(j.get<std::string>());
            if (!f) fail(field, "no label \"" + j.get<std::string>() + "\"");
            return f;
        }
        return integer(j, field);
    }

    Placement placement(const json& j, const std::string& field, SymbolDef& s, bool framesGiven) const {
        onlyKeys(j, field, {"symbol", "shape", "text", "include", "name", "frames", "x", "y", "scaleX", "scaleY",
                            "rotation", "alpha", "visible", "mouseEnabled", "glow", "props"});
        Placement p;
        int kinds = 0;
        if (j.contains("include")) {
            ++kinds;
            p.include = str(j["include"], join(field, "include"));
            if (p.include.empty()) fail(join(field, "include"), "empty");
            // Even fields that other placements take, such as x or name, are refused beside an
            // include rather than silently dropped.
            for (auto it = j.begin(); it != j.end(); ++it)
                if (it.key() != "include" && it.key() != "frames")
                    fail(join(field, it.key()), "an include takes only \"frames\"");
        }
        if (j.contains("symbol")) {
            ++kinds;
            p.symbol = str(j["symbol"], join(field, "symbol"));
            if (p.symbol.empty()) fail(join(field, "symbol"), "empty");
        }
        if (j.contains("shape")) {
            ++kinds;
            p.shape = shape(j["shape"], join(field, "shape"));
        }
        if (j.contains("text")) {
            ++kinds;
            p.text = text(j["text"], join(field, "text"));
        }
        if (kinds != 1) fail(field, "needs exactly one of symbol, shape, text, include");
        if (j.contains("name")) p.name = str(j["name"], join(field, "name"));
        p.from = 1;
        // Without "frames" a placement stays for the whole clip, which works only because read()
        // settles totalFrames before it calls here.
        p.to = s.totalFrames;
        if (j.contains("frames")) {
            const json& f = j["frames"];
            std::string ff = join(field, "frames");
            if (f.is_array()) {
                if (f.size() != 2) fail(ff, "must be [from, to], a frame or a label");
                p.from = frameRef(f[0], ff + "[0]", s);
                p.to = frameRef(f[1], ff + "[1]", s);
            } else {
                p.from = p.to = frameRef(f, ff, s);
            }
            // With 10 frames, [4, 12] runs past the end and [7, 3] is backwards; both are refused.
            // A single frame 5 becomes the span 5..5.
            if (p.from < 1 || p.to > s.totalFrames || p.from > p.to)
                fail(ff, "span " + std::to_string(p.from) + ".." + std::to_string(p.to) +
                             " is outside frames 1.." + std::to_string(s.totalFrames));
        } else if (!framesGiven) {
            p.to = s.totalFrames;
        }
        p.x = num(j, "x", field, 0);
        p.y = num(j, "y", field, 0);
        p.scaleX = num(j, "scaleX", field, 1);
        p.scaleY = num(j, "scaleY", field, 1);
        p.rotation = num(j, "rotation", field, 0);
        p.alpha = num(j, "alpha", field, 1);
        if (p.alpha < 0 || p.alpha > 1) fail(join(field, "alpha"), "must be from 0 to 1");
        p.visible = boolean(j, "visible", field, true);
        p.mouseEnabled = boolean(j, "mouseEnabled", field, true);
        if (j.contains("glow")) p.filters.push_back(glow(j["glow"], join(field, "glow")));
        if (j.contains("props")) {
            // Exactly one kind is present by now and an include has refused props already, so an
            // empty symbol name means a shape or a text.
            if (p.symbol.empty()) fail(join(field, "props"), "only a symbol's instance takes props");
            p.props = props(j["props"], join(field, "props"));
        }
        return p;
    }

    // Values only; whether the class takes them is checked when the library links.
    std::shared_ptr<Props> props(const json& j, const std::string& field) const {
        if (!j.is_object()) fail(field, "must map names to values");
        auto out = std::make_shared<Props>();
        for (auto it = j.begin(); it != j.end(); ++it) {
            std::string f = join(field, it.key());
            const json& v = it.value();
            PropValue pv;
            // Whole numbers are stored as double too, which is the type Clip::propInt looks for. A
            // list takes its type from its first element, so ["a", 1] fails at [1].
            if (v.is_boolean()) pv.v = v.get<bool>();
            else if (v.is_number()) pv.v = num(v, f);
            else if (v.is_string()) pv.v = v.get<std::string>();
            else if (v.is_array() && !v.empty() && v[0].is_string()) {
                std::vector<std::string> list;
                for (std::size_t i = 0; i < v.size(); ++i) list.push_back(str(v[i], f + "[" + std::to_string(i) + "]"));
                pv.v = std::move(list);
            } else if (v.is_array()) {
                // An empty list lands here and is stored as numbers; Clip::propTexts then finds no
                // list of texts and returns an empty one as well.
                std::vector<double> list;
                for (std::size_t i = 0; i < v.size(); ++i) list.push_back(num(v[i], f + "[" + std::to_string(i) + "]"));
                pv.v = std::move(list);
            } else {
                fail(f, "must be a number, true or false, a text, or a list of numbers or texts");
            }
            (*out)[it.key()] = std::move(pv);
        }
        return out;
    }

    // The order of steps matters for a clip: frames, then labels, then the length implied by the
    // children, and only then the placements, because each step uses what the earlier ones
    // settled.
    std::shared_ptr<SymbolDef> read(const json& j) const {
        auto s = std::make_shared<SymbolDef>();
        s->name = symbol_;
        s->file = file_;
        onlyKeys(j, "", {"class", "frames", "labels", "children", "shape", "text", "clip"});
        if (j.contains("class")) {
            s->className = str(j["class"], "class");
            if (s->className.empty()) fail("class", "empty");
        }
        // Shape and text exclude each other and the clip fields, so the early returns below cannot
        // drop a given field unnoticed.
        int kinds = (j.contains("shape") ? 1 : 0) + (j.contains("text") ? 1 : 0);
        if (kinds > 1 || (kinds == 1 && (j.contains("children") || j.contains("frames") || j.contains("labels") ||
                                         j.contains("class") || j.contains("clip"))))
            fail("", "a symbol is a clip (frames, labels, children, class, clip), a shape or a text");
        if (j.contains("shape")) {
            s->kind = SymbolDef::ShapeKind;
            s->shape = shape(j["shape"], "shape");
            return s;
        }
        if (j.contains("text")) {
            s->kind = SymbolDef::TextKind;
            s->text = text(j["text"], "text");
            return s;
        }
        s->kind = SymbolDef::ClipKind;
        if (j.contains("clip")) {
            // [x, y, width, height] in the clip's own space: its children show only inside.
            auto v = numbers(j["clip"], "clip", 4);
            if (v[2] < 0 || v[3] < 0) fail("clip", "negative size");
            s->clip = Rect::of(v[0], v[1], v[2], v[3]);
        }
        // Remembered, because without an explicit count labels and children may lengthen the clip,
        // while with one they must fit into it.
        bool framesGiven = j.contains("frames");
        s->totalFrames = framesGiven ? integer(j["frames"], "frames") : 1;
        if (s->totalFrames < 1 || s->totalFrames > 100000) fail("frames", "must be from 1 to 100000");
        if (j.contains("labels")) {
            const json& l = j["labels"];
            if (!l.is_object()) fail("labels", "must map label names to frames");
            std::set<int> used;
            for (auto it = l.begin(); it != l.end(); ++it) {
                std::string f = "labels." + it.key();
                if (it.key().empty()) fail(f, "empty label");
                int fr = integer(it.value(), f);
                // A label on frame 12 makes the clip at least 12 frames long, so the range test
                // below then fails only for frames under 1.
                if (!framesGiven) s->totalFrames = std::max(s->totalFrames, fr);
                if (fr < 1 || fr > s->totalFrames) fail(f, "frame " + std::to_string(fr) + " is outside frames 1.." + std::to_string(s->totalFrames));
                // A frame holds one label, so asking for the label of a frame has one answer.
                if (!used.insert(fr).second) fail(f, "frame " + std::to_string(fr) + " already has a label");
                s->labels.emplace_back(it.key(), fr);
            }
            // The document lists keys by name, not by frame: closed on 5 comes before open on 1
            // until this sort. No two frames are equal, so the result has one possible order.
            std::sort(s->labels.begin(), s->labels.end(),
                      [](const auto& a, const auto& b) { return a.second < b.second; });
        }
        if (j.contains("children")) {
            const json& c = j["children"];
            if (!c.is_array()) fail("children", "must be a list");
            if (!framesGiven) {
                // Without "frames" the clip is as long as its latest span.
                for (std::size_t i = 0; i < c.size(); ++i) {
                    // Malformed children are passed over here; placement() meets them again and
                    // reports them.
                    if (!c[i].is_object() || !c[i].contains("frames")) continue;
                    const json& f = c[i]["frames"];
                    // Only the end of a span can lengthen the clip: [3, 8] gives 8 and a plain 5
                    // gives 5. A label is skipped, as its frame has been counted already.
                    const json& last = f.is_array() && !f.empty() ? f.back() : f;
                    if (last.is_number_integer())
                        s->totalFrames = std::max(s->totalFrames, integer(last, "children[" + std::to_string(i) + "].frames"));
                }
                if (s->totalFrames > 100000) fail("frames", "must be from 1 to 100000");
            }
            for (std::size_t i = 0; i < c.size(); ++i)
                s->placements.push_back(placement(c[i], "children[" + std::to_string(i) + "]", *s, framesGiven));
        }
        return s;
    }

private:
    std::string file_;
    // Held by reference and shared by the readers of all symbols in the file, so it must outlive
    // them.
    Pictures& pictures_;
    std::string symbol_;
};

}  // namespace

namespace {

// Builds the document as the parser reads it, and on the way finds two equal
// keys (JSON keeps the last; here a label or symbol given twice is a fault of
// the file), nesting deeper than any content needs, and every JSON error, each
// with the symbol and field where it stands. One pass, linear in the text.
class DocumentReader : public nlohmann::json_sax<json> {
public:
    DocumentReader(std::string file, json& doc) : file_(std::move(file)), dom_(doc) {}

    // The value events share this pattern: the position is brought up to date first, so an error
    // names the right place, and then the event goes on to dom_, which builds the document.
    bool null() override { return value() && dom_.null(); }
    bool boolean(bool v) override { return value() && dom_.boolean(v); }
    bool number_integer(number_integer_t v) override { return value() && dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) override { return value() && dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) override { return value() && dom_.number_float(v, s); }
    bool string(string_t& v) override { return value() && dom_.string(v); }
    bool binary(binary_t& v) override { return value() && dom_.binary(v); }
    bool start_object(std::size_t n) override { return open(false) && dom_.start_object(n); }
    bool start_array(std::size_t n) override { return open(true) && dom_.start_array(n); }
    bool end_object() override { return close() && dom_.end_object(); }
    bool end_array() override { return close() && dom_.end_array(); }
    bool key(string_t& k) override {
        Level& l = levels_.back();
        const bool fresh = l.add(k);
        // Set even for a repeated key, because where() reads it to name the field at fault.
        l.key = k;
        if (!fresh) {
            // Two open levels with "symbols" above mean that k is itself a symbol's name, so it is
            // reported as the symbol rather than as a field.
            if (levels_.size() == 2 && !levels_[0].array && name(levels_[0]) == "symbols")
                fail(k, "", "symbol defined twice");
            auto [symbol, field] = where();
            fail(symbol, field, "given twice");
        }
        return dom_.key(k);
    }
    bool parse_error(std::size_t, const std::string&, const json::exception& e) override {
        // The value being read when it failed.
        if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
        auto [symbol, field] = where();
        fail(symbol, field, std::string("not valid JSON: ") + e.what());
    }

private:
    // Stands for one open object or array. Its index or key says which child is being read, and
    // the stack of levels spells out the path.
    struct Level {
        bool array = false;
        long index = -1;  // arrays: the element being read
        std::string key;  // objects: the key being read
        // The keys read so far: most objects have a few, looked through;
        // past that many they go into a set.
        std::vector<std::string> few;
        std::unordered_set<std::string> many;
        static constexpr std::size_t kFew = 16;
        // False when it was read before.
        bool add(const std::string& k) {
            if (!many.empty()) return many.insert(k).second;
            if (std::find(few.begin(), few.end(), k) != few.end()) return false;
            if (few.size() < kFew) {
                few.push_back(k);
                return true;
            }
            // The 17th different key moves the 16 before it into the set, so a big object does not
            // search a growing list for each key.
            many.insert(few.begin(), few.end());
            few.clear();
            return many.insert(k).second;
        }
    };
    static const std::string& name(const Level& l) { return l.key; }

    // Steps to the next element when inside an array; starting from -1, the first value gets index
    // 0. It returns true so that it can stand before && in the events.
    bool value() {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
        return true;
    }
    bool open(bool array) {
        // The new object or array is itself a value of the one around it, so that index must move
        // before the new level is pushed.
        value();
        // Tested before the push, so kMaxJsonDepth levels may be open and one more is refused.
        if (levels_.size() >= kMaxJsonDepth) {
            auto [symbol, field] = where();
            fail(symbol, field, "nested more than " + std::to_string(kMaxJsonDepth) + " deep");
        }
        levels_.emplace_back();
        levels_.back().array = array;
        return true;
    }
    bool close() {
        levels_.pop_back();
        return true;
    }
    // The symbol and the field a position lies in, as the loader names them:
    // "symbols" then the symbol's name, then its field path.
    std::pair<std::string, std::string> where() const {
        // The levels symbols, door, children, element 2 and x give the symbol "door" and the field
        // "children[2].x". Outside that pattern the symbol stays empty and the path begins at the
        // top-level key.
        std::string symbol, field;
        std::size_t i = 0;
        if (levels_.size() >= 2 && !levels_[0].array && name(levels_[0]) == "symbols" && !levels_[1].array) {
            symbol = name(levels_[1]);
            i = 2;
        } else if (!levels_.empty() && !levels_[0].array) {
            field = name(levels_[0]);
            i = 1;
        }
        for (; i < levels_.size(); ++i) {
            const Level& l = levels_[i];
            if (l.array) {
                if (l.index >= 0) field += "[" + std::to_string(l.index) + "]";
            } else if (!name(l).empty()) {
                field += (field.empty() ? "" : ".") + name(l);
            }
        }
        return {symbol, field};
    }
    [[noreturn]] void fail(const std::string& symbol, const std::string& field, const std::string& what) const {
        throw ContentError(file_, symbol, field, what);
    }

    std::string file_;
    std::vector<Level> levels_;
    nlohmann::detail::json_sax_dom_parser<json> dom_;
};

}  // namespace

std::vector<std::shared_ptr<SymbolDef>> parseContent(const std::string& text, const std::string& file,
                                                     const fs::path& root) {
    json doc;
    DocumentReader reader(file, doc);
    try {
        // The returned flag can be ignored, because the reader throws on a fault instead of
        // returning false.
        json::sax_parse(text, &reader, json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    } catch (const json::exception& e) {
        // The reader reports every fault the parser finds; this is a backstop.
        throw ContentError(file, "", "", std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) throw ContentError(file, "", "", "the document must be an object");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "symbols") throw ContentError(file, "", it.key(), "unknown field");
    if (!doc.contains("symbols") || !doc["symbols"].is_object())
        throw ContentError(file, "", "symbols", "must map symbol names to symbols");
    std::vector<std::shared_ptr<SymbolDef>> out;
    Pictures pictures(root);
    // Symbols come out in the order of their names, as the document keeps its keys sorted. The
    // first fault throws, so no partial list is returned.
    for (auto it = doc["symbols"].begin(); it != doc["symbols"].end(); ++it) {
        if (it.key().empty()) throw ContentError(file, "", "symbols", "a symbol has an empty name");
        SymbolReader r(file, pictures, it.key());
        out.push_back(r.read(it.value()));
    }
    return out;
}

}  // namespace rt
