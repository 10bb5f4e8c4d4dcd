#include "tools/script/Game.h"

namespace tool {

// The shell and levels register here as they are built.
void registerGame(rt::Runtime&) {}

std::vector<std::filesystem::path> gameContent() { return {}; }

std::string gameRoot() { return "Mainclass"; }

void attachScreenshot(Driver&, rt::Runtime&) {}

}  // namespace tool
