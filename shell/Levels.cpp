#include "shell/Levels.h"

#include "runtime/Clip.h"

namespace shell {

void registerPlaceholderLevels(rt::ClassRegistry& classes) {
    // Each entry gives way to the level's own class once it is built.
    auto empty = [] { return std::make_shared<rt::Clip>(); };
    classes.add("level1", empty);
    classes.add("level2", empty);
    classes.add("level3", empty);
    classes.add("level4", empty);
    classes.add("level5", empty);
    classes.add("level6", empty);
    classes.add("level7", empty);
}

}  // namespace shell
