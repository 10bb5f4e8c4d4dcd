/*
 * Integer box arithmetic and a small set of boxes telling which pixels need drawing. A box put
 * into the set first absorbs those it overlaps or nearly fills out, and past the limit the
 * cheapest pair is joined, so the stored boxes stay non-empty, disjoint and at most kMaxBoxes in
 * number. A box may therefore cover pixels that were not asked for, but added pixels are lost only
 * by clip() or clear().
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace app {

// A box of whole device pixels, [x0, x1) x [y0, y1).
struct IRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    std::int64_t area() const { return empty() ? 0 : static_cast<std::int64_t>(width()) * height(); }
    // Strict comparisons: boxes that only share an edge have no pixel in common and do not
    // intersect.
    bool intersects(const IRect& o) const { return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool contains(const IRect& o) const { return o.empty() || (x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1); }
    IRect intersection(const IRect& o) const {
        IRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        return r.empty() ? IRect{} : r;
    }
    IRect united(const IRect& o) const {
        // An empty box must not stretch the union with its corners; bounds() relies on this to
        // start from a zero box.
        if (empty()) return o;
        if (o.empty()) return *this;
        return IRect{std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    IRect moved(int dx, int dy) const { return IRect{x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
    bool operator==(const IRect&) const = default;
};

// The part of the canvas to draw again: a few boxes. Boxes that meet, or whose
// union costs little more than the two, are merged, so a frame draws a handful
// of boxes however many objects changed.
class Region {
public:
    static constexpr std::size_t kMaxBoxes = 8;

    void add(const IRect& r) {
        if (r.empty()) return;
        IRect box = r;
        // Swallow every box the new one meets or nearly covers, again and again.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < boxes_.size(); ++i) {
                IRect u = boxes_[i].united(box);
                // Two 10 x 10 boxes two pixels apart have a union of 22 x 10 = 220, within 200 * 5
                // / 4 = 250, and merge; six apart gives 260 and they stay separate.
                if (boxes_[i].intersects(box) || u.area() <= (boxes_[i].area() + box.area()) * 5 / 4) {
                    box = u;
                    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
                    merged = true;
                    // The grown box may now meet boxes already passed, so the scan starts over.
                    break;
                }
            }
        }
        boxes_.push_back(box);
        while (boxes_.size() > kMaxBoxes) mergeCheapestPair();
    }
    void clip(const IRect& to) {
        std::vector<IRect> kept;
        for (const IRect& b : boxes_)
            if (IRect c = b.intersection(to); !c.empty()) kept.push_back(c);
        boxes_ = std::move(kept);
    }
    void clear() { boxes_.clear(); }
    bool empty() const { return boxes_.empty(); }
    const std::vector<IRect>& boxes() const { return boxes_; }
    IRect bounds() const {
        IRect r;
        for (const IRect& b : boxes_) r = r.united(b);
        return r;
    }
    bool intersects(const IRect& r) const {
        for (const IRect& b : boxes_)
            if (b.intersects(r)) return true;
        return false;
    }
    std::int64_t area() const {
        std::int64_t a = 0;
        for (const IRect& b : boxes_) a += b.area();
        return a;
    }

private:
    void mergeCheapestPair() {
        std::size_t bi = 0, bj = 1;
        // Disjoint boxes never give a negative extra, which leaves -1 free to mean no pair yet.
        std::int64_t best = -1;
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
                std::int64_t extra = boxes_[i].united(boxes_[j]).area() - boxes_[i].area() - boxes_[j].area();
                if (best < 0 || extra < best) best = extra, bi = i, bj = j;
            }
        IRect u = boxes_[bi].united(boxes_[bj]);
        // bj is the larger index; erasing it first leaves bi valid.
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bj));
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bi));
        add(u);
    }

    std::vector<IRect> boxes_;
};

}  // namespace app
