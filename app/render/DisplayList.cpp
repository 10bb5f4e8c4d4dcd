#include "app/render/DisplayList.h"

#include <algorithm>
#include <unordered_map>

namespace app {

std::uint64_t Item::id() const {
    // User-space pointers fit in 48 bits.
    auto p = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(obj));
    return p ^ (static_cast<std::uint64_t>(kind) << 56) ^ (static_cast<std::uint64_t>(filter) << 48);
}

namespace {

// The part of `box` left outside `cover` where that is one rectangle (the cover
// takes a whole side of it, or all of it); `box` itself otherwise.
IRect outside(const IRect& box, const IRect& cover) {
    if (!box.intersects(cover)) return box;
    if (cover.contains(box)) return IRect{};
    const bool spansX = cover.x0 <= box.x0 && cover.x1 >= box.x1, spansY = cover.y0 <= box.y0 && cover.y1 >= box.y1;
    if (spansX && cover.y0 <= box.y0) return IRect{box.x0, cover.y1, box.x1, box.y1};
    if (spansX && cover.y1 >= box.y1) return IRect{box.x0, box.y0, box.x1, cover.y0};
    if (spansY && cover.x0 <= box.x0) return IRect{cover.x1, box.y0, box.x1, box.y1};
    if (spansY && cover.x1 >= box.x1) return IRect{box.x0, box.y0, cover.x0, box.y1};
    return box;
}

}  // namespace

void damage(const DisplayList& before, const DisplayList& now, Region& out, const SolidBox& solid) {
    std::unordered_map<std::uint64_t, std::size_t> old;
    old.reserve(before.items.size() * 2);
    for (std::size_t i = 0; i < before.items.size(); ++i) old.emplace(before.items[i].id(), i);

    // Boxes to paint again, each with the new painting place of what changed
    // there (none: a thing gone, or moved in the order).
    constexpr std::size_t kNowhere = SIZE_MAX;
    std::vector<std::pair<IRect, std::size_t>> boxes;
    std::vector<char> matched(before.items.size(), 0), same(now.items.size(), 0);
    // Old indices of the unchanged items, in the new painting order.
    std::vector<std::size_t> order, at;
    for (std::size_t i = 0; i < now.items.size(); ++i) {
        const Item& n = now.items[i];
        auto it = old.find(n.id());
        if (it == old.end()) {
            boxes.emplace_back(n.box, i);
            continue;
        }
        const Item& o = before.items[it->second];
        matched[it->second] = 1;
        if (o.key != n.key || o.box != n.box) {
            boxes.emplace_back(o.box, i);
            boxes.emplace_back(n.box, i);
            continue;
        }
        if (!n.redo.empty()) boxes.emplace_back(n.redo, i);
        order.push_back(it->second);
        at.push_back(i);
    }
    for (std::size_t i = 0; i < before.items.size(); ++i)
        if (!matched[i]) boxes.emplace_back(before.items[i].box, kNowhere);

    // Unchanged items that changed places in the painting order: those outside
    // the longest run that kept its order are painted again where they lie.
    std::vector<std::size_t> tails, tailAt, prev(order.size(), SIZE_MAX);
    for (std::size_t k = 0; k < order.size(); ++k) {
        auto pos = static_cast<std::size_t>(std::lower_bound(tails.begin(), tails.end(), order[k]) - tails.begin());
        if (pos == tails.size()) {
            tails.push_back(order[k]);
            tailAt.push_back(k);
        } else {
            tails[pos] = order[k];
            tailAt[pos] = k;
        }
        prev[k] = pos > 0 ? tailAt[pos - 1] : SIZE_MAX;
    }
    std::vector<char> kept(order.size(), 0);
    for (std::size_t k = tailAt.empty() ? SIZE_MAX : tailAt.back(); k != SIZE_MAX; k = prev[k]) kept[k] = 1;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (kept[k]) {
            same[at[k]] = 1;
            continue;
        }
        // Only where it overlaps something does the order show.
        const IRect& box = now.items[at[k]].box;
        for (std::size_t i = 0; i < now.items.size(); ++i)
            if (i != at[k] && now.items[i].box.intersects(box)) {
                boxes.emplace_back(box, kNowhere);
                break;
            }
    }

    // What changed under an unchanged opaque thing above it (a room under the
    // item bar) shows the same pixels as before there.
    // Only what meets the changes is asked.
    IRect changed;
    for (const auto& b : boxes) changed = changed.united(b.first);
    std::vector<std::pair<std::size_t, IRect>> covers;
    if (solid)
        for (std::size_t i = 0; i < now.items.size(); ++i)
            if (same[i] && now.items[i].box.intersects(changed))
                if (IRect c = solid(now.items[i]); c.area() >= 64 * 64) covers.emplace_back(i, c);
    for (auto [box, i] : boxes) {
        if (i != kNowhere)
            for (const auto& [j, c] : covers)
                if (j > i) box = outside(box, c);
        out.add(box);
    }
    out.clip(now.canvas);
}

}  // namespace app
