#include "tools/script/Game.h"

#ifdef TARROWEN_HAS_RENDERER
#include "app/render/Screenshot.h"
#endif
#include <memory>
#include <random>

#include "levels/Levels.h"
#include "nature/randomNumber.h"
#include "runtime/DataDir.h"
#include "shell/Shell.h"
#include "tools/demo/Demo.h"

namespace tool {

// The game is the shell; the demo scene's classes stay registered so that its
// own scripts (run with --content and --root) still load.
void registerGame(rt::Runtime& runtime) {
    demo::registerClasses(runtime.classes);
    shell::registerClasses(runtime.classes);
    levels::registerLevels(runtime.classes);
    shell::addPathRoots(runtime);
}

void mountGame(rt::Library& library) {
    const std::filesystem::path data = rt::dataDir();
    if (data.empty()) throw rt::ContentError("share/tarrowen", "", "", "no data folder beside the program");
    levels::mountContent(library, data / "content");
    // Without its symbol the main timeline would be an empty clip: a screen
    // that never changes, with no word why.
    if (!library.findByClass(gameRoot()))
        throw rt::ContentError((data / "content" / "shell").string(), "", "",
                               "no symbol of class \"" + gameRoot() + "\": the file that defines it is missing");
}

std::string gameRoot() { return "Mainclass"; }

void startGame(rt::Runtime& runtime, rt::FakeServices& fakes, int openLevels) {
    runtime.services = fakes.bundle();
    if (openLevels > 0) fakes.stores.open("Tarrowen").setNumber("selectCnt", openLevels);
    registerGame(runtime);
    mountGame(runtime.library);
    runtime.start(gameRoot());
}

void attachGameCommands([[maybe_unused]] Driver& driver, [[maybe_unused]] rt::Runtime& runtime) {
    driver.seedRandom = [](unsigned seed) {
        auto rng = std::make_shared<std::mt19937>(seed);
        nature::randomNumber::setSource(
            [rng] { return std::uniform_real_distribution<double>(0.0, 1.0)(*rng); });
    };
#ifdef TARROWEN_HAS_RENDERER
    driver.screenshot = [&runtime](const std::string& file, std::string& error) {
        return app::renderStageToPng(*runtime.stage, file, error);
    };
#endif
}

}  // namespace tool
