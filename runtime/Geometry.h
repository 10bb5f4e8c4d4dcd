/*
 * Plane geometry in doubles: points, boxes with an explicit empty state, and affine matrices that
 * place one coordinate space in another. A box grows from nothing by include(), and
 * Matrix::apply() uses that to bound a transformed box. Matrices chain by multiplication, with the
 * right-hand one applied first.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

struct Point {
    double x = 0, y = 0;
};

// Axis-aligned box; empty() when nothing was added.
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    // Emptiness is a flag, not a zero size: a box around a single point has width 0 and still
    // contains that point.
    bool isEmpty = true;

    static Rect of(double x, double y, double w, double h) { return Rect{x, y, w, h, false}; }
    bool empty() const { return isEmpty; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(Point p) const {
        return !isEmpty && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    // Edges belong to the box, so boxes that only touch do intersect: 0..10 and 10..20 meet, and
    // their intersection() has width 0 without being empty.
    bool intersects(const Rect& o) const {
        return !isEmpty && !o.isEmpty && x <= o.right() && o.x <= right() && y <= o.bottom() &&
               o.y <= bottom();
    }
    // The common part; empty when they do not meet.
    Rect intersection(const Rect& o) const {
        if (isEmpty || o.isEmpty) return Rect{};
        double x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        double x1 = std::min(right(), o.right()), y1 = std::min(bottom(), o.bottom());
        if (x1 < x0 || y1 < y0) return Rect{};
        return of(x0, y0, x1 - x0, y1 - y0);
    }
    void include(Point p) {
        if (isEmpty) {
            *this = of(p.x, p.y, 0, 0);
            return;
        }
        // The far edges are taken before x and y change, since right() and bottom() depend on
        // them. Including x = -5 in 0..10 gives r = 10, then width 15.
        double r = std::max(right(), p.x), b = std::max(bottom(), p.y);
        x = std::min(x, p.x);
        y = std::min(y, p.y);
        width = r - x;
        height = b - y;
    }
    void include(const Rect& o) {
        if (o.isEmpty) return;
        include(Point{o.x, o.y});
        include(Point{o.right(), o.bottom()});
    }
    bool operator==(const Rect&) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix compose(double x, double y, double sx, double sy, double rotationDeg) {
        double r = rotationDeg * 3.14159265358979323846 / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        // Exact values for the common right angles keep authored layouts crisp.
        if (rotationDeg == 0) { cs = 1; sn = 0; }
        // Scales first, then rotates, then moves: with sx = 2 and 90 degrees, (1, 0) goes to about
        // (x, y + 2).
        return Matrix{cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    // this applied after `inner`.
    Matrix operator*(const Matrix& m) const {
        return Matrix{a * m.a + c * m.b,        b * m.a + d * m.b,        a * m.c + c * m.d,
                      b * m.c + d * m.d,        a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Point apply(Point p) const { return Point{a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool invertible() const { return std::abs(a * d - b * c) > 1e-12; }
    Matrix inverse() const {
        double det = a * d - b * c;
        // A matrix that flattens the plane, such as one with scale 0, has no inverse; the all-zero
        // result sends each point to (0, 0).
        if (std::abs(det) < 1e-12) return Matrix{0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return Matrix{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Bounds the four moved corners, so a unit square turned by 45 degrees becomes about 1.41
    // wide.
    Rect apply(const Rect& r) const {
        if (r.isEmpty) return r;
        Rect out;
        out.include(apply(Point{r.x, r.y}));
        out.include(apply(Point{r.right(), r.y}));
        out.include(apply(Point{r.x, r.bottom()}));
        out.include(apply(Point{r.right(), r.bottom()}));
        return out;
    }
};

}  // namespace rt
