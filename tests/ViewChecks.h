#pragma once
// Checks of a level's views as a player sees them, shared by the levels' tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/Room.h"

namespace viewcheck {

// The room above the bar's strip.
inline bool withinRoom(const rt::Rect& b) {
    return b.x >= -0.5 && b.y >= -0.5 && b.x + b.width <= 1147.5 && b.y + b.height <= 569.5;
}

// The paths of the visible objects below `c` that `mustShow` names and that
// do not lie whole in the room; the bar and the parked panels are left out.
inline void notWhole(rt::Container& c, const std::function<bool(const std::string&)>& mustShow,
                     std::vector<std::string>& out, const std::string& path = "") {
    for (const auto& k : c.children()) {
        if (!k->visible) continue;
        if (k->name == "storagedevice" || k->name.rfind("panel", 0) == 0 || k->name == "name_mc") continue;
        const std::string p = path.empty() ? k->name : path + "." + k->name;
        if (!k->name.empty() && mustShow(k->name)) {
            const rt::Rect b = k->stageBounds();
            if (b.width > 0 && !withinRoom(b)) out.push_back(p);
        }
        if (auto* kc = k->asContainer()) notWhole(*kc, mustShow, out, p);
    }
}

}  // namespace viewcheck
