#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "tools/script/Driver.h"

namespace tool {

// What the driver plays when no fixture is given: the game's classes, content
// folders and main timeline class.
void registerGame(rt::Runtime& runtime);
std::vector<std::filesystem::path> gameContent();
std::string gameRoot();

// Gives the driver its screenshot command where the renderer is built.
void attachScreenshot(Driver& driver, rt::Runtime& runtime);

}  // namespace tool
