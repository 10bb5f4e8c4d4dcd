/*
 * Turns the list from built() into registered classes and mounted content, pairing the two by the
 * name "level" plus the number. Numbers up to kLevels that the list lacks get a plain clip and no
 * content of their own.
 */
#include "levels/Levels.h"

#include <string>

#include "engine/Bar.h"
#include "runtime/Clip.h"

namespace levels {

namespace {
bool isBuilt(int n) {
    for (const Built& b : built())
        if (b.number == n) return true;
    return false;
}
}  // namespace

void registerLevels(rt::ClassRegistry& classes) {
    // The room engine's own classes once, then each level's.
    engine::registerClasses(classes);
    for (const Built& b : built()) b.registerClasses(classes);
    // With only 1 and 3 in the list, level2 and level4 to level7 become bare clips.
    for (int n = 1; n <= kLevels; ++n)
        if (!isBuilt(n)) classes.add("level" + std::to_string(n), [] { return std::make_shared<rt::Clip>(); });
}

void mountContent(rt::Library& library, const std::filesystem::path& contentRoot) {
    library.mount("shell", {contentRoot / "shell"});
    library.mount("engine", {contentRoot / "engine"}, {"shell"});
    for (const Built& b : built()) {
        const std::string name = "level" + std::to_string(b.number);
        library.mount(name, {contentRoot / name}, {"engine"}, name);
    }
}

}  // namespace levels
