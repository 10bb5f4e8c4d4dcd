/*
 * Runs a whole driver program: reads the options, builds a runtime on fake services, registers
 * classes, loads content, starts the root and plays the script from a file or standard input. Bad
 * options or an unreadable script give exit status 2, content and registration errors or an
 * unknown root give 3, and otherwise the status is the driver's own.
 */
#include "tools/script/DriverMain.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/FileStore.h"
#include "tools/script/Driver.h"
#include "tools/script/Game.h"

namespace fs = std::filesystem;

namespace tool {

namespace {
int usage() {
    std::cerr << "usage: tarrowen-script [--save-dir DIR] [--content DIR|FILE]... [--root SYMBOL] [SCRIPT|-]\n";
    return 2;
}
}  // namespace

int driverMain(int argc, char** argv, const GameSetup& game) {
    std::string saveDir, root, scriptPath = "-";
    std::vector<fs::path> content;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps i past the option's value, so the loop does not take it for a script; false when
        // the option is the last argument.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--save-dir") {
            if (!value(saveDir)) return usage();
        } else if (a == "--content") {
            if (!value(v)) return usage();
            content.push_back(v);
        } else if (a == "--root") {
            if (!value(root)) return usage();
        } else if (a == "-h" || a == "--help") {
            usage();
            return 0;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return usage();
        } else {
            // A lone - also lands here and means standard input; with several names the last one
            // wins.
            scriptPath = a;
        }
    }

    rt::Runtime runtime;
    rt::FakeServices fakes;
    runtime.services = fakes.bundle();
    std::unique_ptr<rt::FileStores> fileStores;
    if (!saveDir.empty()) {
        fileStores = std::make_unique<rt::FileStores>(saveDir, &fakes.log);
        if (fileStores->shared())
            std::cerr << "another copy of the game is using the save folder " << saveDir
                      << "; this one plays without saving\n";
        // Only the stores are replaced, so the other services remain the fakes. This has to follow
        // the bundle assignment, which would overwrite it.
        runtime.services.stores = fileStores.get();
    }

    if (root.empty()) root = game.root;
    try {
        if (game.registerClasses) game.registerClasses(runtime);
        // Folders given with --content take the place of the game's own content and are not added
        // to it; the classes are registered either way.
        if (!content.empty()) runtime.library.load(content);
        else if (game.mountContent) game.mountContent(runtime.library);
    } catch (const rt::ContentError& e) {
        std::cerr << "content error: " << e.what() << "\n";
        return 3;
    } catch (const rt::RegistryError& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 3;
    }

    // Declared out here because in points to it until the script ends.
    std::ifstream file;
    std::istream* in = &std::cin;
    if (scriptPath != "-") {
        file.open(scriptPath);
        if (!file) {
            std::cerr << "cannot open script " << scriptPath << "\n";
            return 2;
        }
        in = &file;
    }

    if (!runtime.start(root)) {
        std::cerr << "nothing to play: no symbol or class \"" << root << "\"\n";
        return 3;
    }
    // A level the game cannot open stops the script, as any content error does.
    runtime.onContentError = [](const rt::ContentError& e) { throw e; };
    runtime.scheduler.runDue();
    Driver driver(runtime, fakes, std::cout, std::cerr);
    // Fills in the driver's optional hooks, so it must come before run, or random would be
    // refused.
    attachGameCommands(driver, runtime);
    try {
        return driver.run(*in, scriptPath == "-" ? "stdin" : scriptPath);
    } catch (const rt::ContentError& e) {
        // A level's content loads when the level is first built.
        std::cerr << "content error: " << e.what() << "\n";
        return 3;
    }
}

}  // namespace tool
