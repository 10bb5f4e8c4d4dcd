#include "tools/script/Game.h"

#include "tools/demo/Demo.h"

namespace tool {

// Until the shell is built, the game is the runtime's demo scene.
void registerGame(rt::Runtime& runtime) { demo::registerClasses(runtime.classes); }

std::vector<std::filesystem::path> gameContent() { return {TARROWEN_SOURCE_DIR "/tools/demo"}; }

std::string gameRoot() { return "Demo"; }

void attachScreenshot(Driver&, rt::Runtime&) {}

}  // namespace tool
