#pragma once
#include <filesystem>
#include <vector>

#include "runtime/Library.h"

namespace levels {

constexpr int kLevels = 7;

// A level built into the game (levels/CMakeLists.txt lists them).
struct Built {
    int number;
    void (*registerClasses)(rt::ClassRegistry&);
};
const std::vector<Built>& built();

// Registers the room engine's classes and "level1" .. "level7": a built level's
// classes, or an empty room for a level not built yet, so the host never fails.
void registerLevels(rt::ClassRegistry& classes);

// Mounts the content under `contentRoot` (the data folder's content/): the
// shell's and the shared room pieces now, each built level's own namespace
// "levelN" (falling back on the room pieces, then the shell's) when the shell
// first builds that level.
void mountContent(rt::Library& library, const std::filesystem::path& contentRoot);

}  // namespace levels
