/*
 * Answers geometry questions about vector primitives, looks up frame labels, and checks that
 * symbols can be built. Bounds and hit tests share one outline: paths are flattened to straight
 * pieces first, and a stroke reaches half its width to either side. A hit test asks whether the
 * point is in the fill and, failing that, whether it is near enough to the line. checkSymbolGraph
 * walks the resolved placements and throws ContentError for a symbol that contains itself, nests
 * too deep or builds too many objects.
 */
#include "runtime/Symbol.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "runtime/Library.h"

namespace rt {

namespace {

// Distance to the segment, not to the endless line through it. For a (0,0), b (10,0) and p (13,4),
// t is 1.3, is clamped to 1, and the distance is 5, measured from b.
double segDistance(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // A segment of no length gives t = 0, the distance to its one point, instead of a division by
    // zero.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

// Even-odd rule over closed rings.
bool insideRings(Point p, const std::vector<std::vector<Point>>& rings) {
    bool in = false;
    for (const auto& ring : rings) {
        std::size_t n = ring.size();
        // j starts at the last point, so the edge that closes the ring is counted without
        // repeating the first point.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point &a = ring[i], &b = ring[j];
            // An edge counts only if exactly one end lies beyond p.y. Level edges therefore never
            // reach the division, and a corner shared by two edges is not counted twice. A point
            // inside two nested rings flips twice and is outside, which makes holes.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                in = !in;
        }
    }
    return in;
}

// Gives one list of points for each Move; a path that starts without one begins at the initial
// cur.
std::vector<std::vector<Point>> flatten(const std::vector<PathCmd>& path) {
    std::vector<std::vector<Point>> rings;
    Point cur{};
    for (const PathCmd& c : path) {
        switch (c.op) {
            case PathCmd::Move:
                rings.push_back({c.p[0]});
                cur = c.p[0];
                break;
            case PathCmd::Line:
                if (rings.empty()) rings.push_back({cur});
                rings.back().push_back(c.p[0]);
                cur = c.p[0];
                break;
            case PathCmd::Cubic: {
                if (rings.empty()) rings.push_back({cur});
                // Twelve straight pieces stand for the curve, the last ending on c.p[2]. Halfway,
                // at i = 6, the four points weigh 1/8, 3/8, 3/8 and 1/8. cur must stay the start
                // point until the loop is done.
                for (int i = 1; i <= 12; ++i) {
                    double t = i / 12.0, u = 1 - t;
                    Point q{u * u * u * cur.x + 3 * u * u * t * c.p[0].x + 3 * u * t * t * c.p[1].x +
                                t * t * t * c.p[2].x,
                            u * u * u * cur.y + 3 * u * u * t * c.p[0].y + 3 * u * t * t * c.p[1].y +
                                t * t * t * c.p[2].y};
                    rings.back().push_back(q);
                }
                cur = c.p[2];
                break;
            }
            case PathCmd::Close:
                // Adds no point; it only takes the current point back to the start of the ring.
                if (!rings.empty() && !rings.back().empty()) cur = rings.back().front();
                break;
        }
    }
    return rings;
}

}  // namespace

Rect ShapePrimitive::bounds() const {
    Rect r;
    switch (kind) {
        case Kind::Rect:
        case Kind::RoundRect:
        case Kind::Svg: r = Rect::of(x, y, w, h); break;
        // For an ellipse x, y is the centre and w, h are the radii: x 50 with w 20 spans 30 to 70.
        case Kind::Ellipse: r = Rect::of(x - w, y - h, 2 * w, 2 * h); break;
        case Kind::Polygon:
        case Kind::Line:
            for (Point p : points) r.include(p);
            break;
        case Kind::Path:
            for (const auto& ring : flatten(path))
                for (Point p : ring) r.include(p);
            break;
    }
    // Half the line lies outside the outline: a 10 by 10 rectangle at 0,0 with a line of 4 becomes
    // 14 by 14 at -2,-2.
    if (stroke && !r.empty() && kind != Kind::Svg) {
        double h2 = lineWidth / 2;
        r = Rect::of(r.x - h2, r.y - h2, r.width + lineWidth, r.height + lineWidth);
    }
    return r;
}

bool ShapePrimitive::hit(Point p) const {
    double half = stroke ? lineWidth / 2 : 0;
    // An outline without a fill is hit on its line only, not inside it.
    double inset = std::max(half, 0.5);
    switch (kind) {
        case Kind::Svg: return bounds().contains(p);
        case Kind::Rect: {
            if (!bounds().contains(p)) return false;
            if (fill) return true;
            // With no fill and a line of 4 on a rectangle at 0,0, the inset is 2: at half height,
            // x = 1 is a hit and x = 3 is not.
            return !(p.x > x + inset && p.x < x + w - inset && p.y > y + inset && p.y < y + h - inset);
        }
        case Kind::RoundRect: {
            if (!bounds().contains(p)) return false;
            // Limited to half the shorter side, so the corners cannot overlap and the ranges given
            // to clamp below stay in order.
            double rad = std::min({radius, w / 2, h / 2});
            // The nearest point of the rectangle left after taking the radius off each side; the
            // distance to it serves for corners and straight edges alike. With a 100 by 40 box at
            // 0,0, radius 10 and a line of 2, the point (2,2) is about 11.3 from (10,10), beyond
            // 11, so it misses.
            double cx = std::clamp(p.x, x + rad, x + w - rad), cy = std::clamp(p.y, y + rad, y + h - rad);
            double dx = p.x - cx, dy = p.y - cy;
            double d = std::sqrt(dx * dx + dy * dy);
            if (d > rad + half) return false;
            if (fill) return true;
            // Inside the straight middle, or well inside a corner's curve: not on the line.
            bool inner = p.x > x + inset && p.x < x + w - inset && p.y > y + inset && p.y < y + h - inset &&
                         (d == 0 || d < rad - inset);
            return !inner;
        }
        case Kind::Ellipse: {
            double rx = w + half, ry = h + half;
            if (rx <= 0 || ry <= 0) return false;
            double dx = (p.x - x) / rx, dy = (p.y - y) / ry;
            if (dx * dx + dy * dy > 1) return false;
            if (fill) return true;
            // The inner edge of the line: radii of 20 with a line of 4 are hit from 18 to 22 from
            // the centre. When no inner ellipse is left, the line covers everything.
            double irx = w - inset, iry = h - inset;
            if (irx <= 0 || iry <= 0) return true;
            double ix = (p.x - x) / irx, iy = (p.y - y) / iry;
            return ix * ix + iy * iy >= 1;
        }
        case Kind::Polygon:
            if (fill && insideRings(p, {points})) return true;
            [[fallthrough]];
        case Kind::Line: {
            // Thin lines, and fills without a stroke, can still be hit within half a unit of the
            // edge.
            double reach = std::max(half, 0.5);
            for (std::size_t i = 1; i < points.size(); ++i)
                if (segDistance(p, points[i - 1], points[i]) <= reach) return true;
            // The points do not repeat the first one, so a polygon's closing edge is tested apart;
            // a Line stays open.
            if (kind == Kind::Polygon && points.size() > 2 &&
                segDistance(p, points.back(), points.front()) <= reach)
                return true;
            return false;
        }
        case Kind::Path: {
            auto rings = flatten(path);
            if (fill && insideRings(p, rings)) return true;
            double reach = std::max(half, 0.5);
            for (const auto& ring : rings)
                for (std::size_t i = 1; i < ring.size(); ++i)
                    if (segDistance(p, ring[i - 1], ring[i]) <= reach) return true;
            return false;
        }
    }
    return false;
}

Rect ShapeDef::bounds() const {
    Rect r;
    for (const auto& p : primitives) r.include(p.bounds());
    return r;
}

// Returns 0 when no label matches; if a name occurs twice, the first entry wins.
int SymbolDef::frameOfLabel(const std::string& label) const {
    for (const auto& [l, f] : labels)
        if (l == label) return f;
    return 0;
}

std::string SymbolDef::labelAt(int frame) const {
    for (const auto& [l, f] : labels)
        if (f == frame) return l;
    return "";
}

// The label in force at a frame: with "a" at 1 and "b" at 10, frame 7 gives "a". The labels need
// not be sorted, and of two on the same frame the first is kept.
std::string SymbolDef::currentLabelAt(int frame) const {
    std::string best;
    int bestFrame = 0;
    for (const auto& [l, f] : labels)
        if (f <= frame && f > bestFrame) {
            best = l;
            bestFrame = f;
        }
    return best;
}

// Placements must be resolved before this runs. The walk is depth first with its own stack, so
// deep nesting cannot exhaust the call stack, and a symbol used in many places is measured once.
void checkSymbolGraph(const std::vector<const SymbolDef*>& symbols) {
    struct Info {
        enum State { New, Visiting, Done } state = New;
        int depth = 0;           // 1 for a symbol that holds no symbol
        std::uint64_t objects = 0;  // itself and all it builds, capped just past the limit
    };
    std::unordered_map<const SymbolDef*, Info> info;
    struct Step {
        const SymbolDef* s;
        std::size_t next;  // the placement to look at next
    };
    std::vector<Step> stack;
    auto childField = [](std::size_t i) { return "children[" + std::to_string(i) + "].symbol"; };
    for (const SymbolDef* root : symbols) {
        if (info[root].state != Info::New) continue;
        info[root].state = Info::Visiting;
        stack.push_back({root, 0});
        while (!stack.empty()) {
            const SymbolDef* s = stack.back().s;
            const std::size_t i = stack.back().next;
            if (i < s->placements.size()) {
                // Moved on before the push below, which may relocate the stack's elements; on
                // return the walk continues with the following placement.
                ++stack.back().next;
                const SymbolDef* c = s->placements[i].resolved;
                if (!c) continue;
                Info& ci = info[c];
                // A symbol still being visited is on the current path, so meeting it again closes
                // a loop. One that is Done is merely shared, which is allowed.
                if (ci.state == Info::Visiting)
                    throw ContentError(s->file, s->name, childField(i),
                                       "\"" + c->name + "\" contains \"" + s->name + "\" again");
                if (ci.state == Info::New) {
                    ci.state = Info::Visiting;
                    stack.push_back({c, 0});
                }
                continue;
            }
            // All its children are done: its own depth and size.
            Info& si = info[s];
            si.depth = 1;
            si.objects = 1;
            std::size_t deepest = 0;
            for (std::size_t k = 0; k < s->placements.size(); ++k) {
                const SymbolDef* c = s->placements[k].resolved;
                const Info* ci = c ? &info[c] : nullptr;
                // Keeps the first of the deepest children for the error message: child depths 1,
                // 3, 3 give depth 4 and name index 1.
                if (ci && ci->depth + 1 > si.depth) {
                    si.depth = ci->depth + 1;
                    deepest = k;
                }
                // An unresolved placement counts as one object: two copies of a 3-object symbol
                // and one unresolved placement make 1 + 3 + 3 + 1 = 8. Capping at each step keeps
                // the sum from overflowing while still showing that the limit was passed.
                si.objects = std::min(si.objects + (ci ? ci->objects : 1), kMaxSymbolObjects + 1);
            }
            if (si.depth > kMaxSymbolDepth)
                throw ContentError(s->file, s->name, childField(deepest),
                                   "symbols nested more than " + std::to_string(kMaxSymbolDepth) + " deep");
            if (si.objects > kMaxSymbolObjects)
                throw ContentError(s->file, s->name, "children",
                                   "builds more than " + std::to_string(kMaxSymbolObjects) + " objects");
            si.state = Info::Done;
            stack.pop_back();
        }
    }
}

}  // namespace rt
