#pragma once
// The level select paged as a player pages it: the strip shows two tiles a
// page, and a press of nextlevel (toward level 1) or prevlevel slides it one
// page in a second, losing presses made while it slides.
#include <cmath>
#include <string>

#include "runtime/Runtime.h"
#include "shell/FindPath.h"

namespace levelselect {

// Levels 1 and 2 stand on the page at strip x 60, every next pair 1000 further left.
inline int pageOf(int level) { return (level - 1) / 2; }

// The page the strip shows now, or -1 off the level select.
inline int shownPage(rt::Runtime& rt) {
    auto root = rt.mainTimeline();
    auto strip = root ? shell::findPath<rt::DisplayObject>(*root, "coml.comlevel") : nullptr;
    return strip ? static_cast<int>(std::lround((60 - strip->x) / 1000)) : -1;
}

// Script lines that page the strip from the page shown now to level n's tile.
inline std::string pageTo(rt::Runtime& rt, int level) {
    std::string lines;
    for (int page = shownPage(rt), want = pageOf(level); page >= 0 && page != want; page += page < want ? 1 : -1)
        lines += page > want ? "press nextlevel\nwait 1100\n" : "press prevlevel\nwait 1100\n";
    return lines;
}

}  // namespace levelselect
