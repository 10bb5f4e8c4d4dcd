#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/Runtime.h"

namespace tool {

// What a driver program plays unless --content and --root say otherwise.
struct GameSetup {
    std::function<void(rt::Runtime&)> registerClasses;
    std::function<void(rt::Library&)> mountContent;
    std::string root;
};

// The whole driver program: options, services, content, then the script.
int driverMain(int argc, char** argv, const GameSetup& game);

}  // namespace tool
