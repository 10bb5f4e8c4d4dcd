#include "app/render/DisplayList.h"

#include <algorithm>
#include <unordered_map>

namespace app {

std::uint64_t Item::id() const {
    // User-space pointers fit in 48 bits.
    auto p = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(obj));
    return p ^ (static_cast<std::uint64_t>(kind) << 56) ^ (static_cast<std::uint64_t>(filter) << 48);
}

void damage(const DisplayList& before, const DisplayList& now, Region& out) {
    std::unordered_map<std::uint64_t, std::size_t> old;
    old.reserve(before.items.size() * 2);
    for (std::size_t i = 0; i < before.items.size(); ++i) old.emplace(before.items[i].id(), i);

    std::vector<char> matched(before.items.size(), 0);
    // Old indices of the unchanged items, in the new painting order.
    std::vector<std::size_t> order, at;
    for (std::size_t i = 0; i < now.items.size(); ++i) {
        const Item& n = now.items[i];
        auto it = old.find(n.id());
        if (it == old.end()) {
            out.add(n.box);
            continue;
        }
        const Item& o = before.items[it->second];
        matched[it->second] = 1;
        if (o.key != n.key || o.box != n.box) {
            out.add(o.box);
            out.add(n.box);
            continue;
        }
        order.push_back(it->second);
        at.push_back(i);
    }
    for (std::size_t i = 0; i < before.items.size(); ++i)
        if (!matched[i]) out.add(before.items[i].box);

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
        if (kept[k]) continue;
        // Only where it overlaps something does the order show.
        const IRect& box = now.items[at[k]].box;
        for (std::size_t i = 0; i < now.items.size(); ++i)
            if (i != at[k] && now.items[i].box.intersects(box)) {
                out.add(box);
                break;
            }
    }
    out.clip(now.canvas);
}

}  // namespace app
