#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "tools/script/Driver.h"

namespace tool {

// What the driver plays when no fixture is given: the game's classes, its content
// (from the data folder beside the program) and main timeline class.
void registerGame(rt::Runtime& runtime);
void mountGame(rt::Library& library);
std::string gameRoot();

// Gives the driver the game's own commands: the shuffle seed, and the
// screenshot where the renderer is built.
void attachGameCommands(Driver& driver, rt::Runtime& runtime);

}  // namespace tool
