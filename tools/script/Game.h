#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "tools/script/Driver.h"

namespace tool {

// What the driver plays when no fixture is given: the game's classes, its content
// (from the data folder beside the program) and main timeline class.
void registerGame(rt::Runtime& runtime);
void mountGame(rt::Library& library);
std::string gameRoot();

// The whole game started on recording services, as the driver plays it;
// `openLevels` above 0 stores that many levels open first, as after playing them.
void startGame(rt::Runtime& runtime, rt::FakeServices& fakes, int openLevels = 0);

// Gives the driver the game's own commands: the shuffle seed, and the
// screenshot where the renderer is built.
void attachGameCommands(Driver& driver, rt::Runtime& runtime);

}  // namespace tool
