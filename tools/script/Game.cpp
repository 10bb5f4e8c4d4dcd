#include "tools/script/Game.h"

#ifdef TARROWEN_HAS_RENDERER
#include "app/render/Screenshot.h"
#endif
#include "levels/level2/level2.h"
#include "shell/Levels.h"
#include "shell/Shell.h"
#include "tools/demo/Demo.h"

namespace tool {

// The game is the shell; the demo scene's classes stay registered so that its
// own scripts (run with --content and --root) still load.
void registerGame(rt::Runtime& runtime) {
    demo::registerClasses(runtime.classes);
    shell::registerClasses(runtime.classes);
    shell::registerPlaceholderLevels(runtime.classes);
    level2::registerClasses(runtime.classes);  // after the placeholders: replaces "level2"
    shell::addPathRoots(runtime);
}

std::vector<std::filesystem::path> gameContent() {
    return {TARROWEN_SOURCE_DIR "/shell/content", level2::contentDir()};
}

std::string gameRoot() { return "Mainclass"; }

void attachScreenshot([[maybe_unused]] Driver& driver, [[maybe_unused]] rt::Runtime& runtime) {
#ifdef TARROWEN_HAS_RENDERER
    driver.screenshot = [&runtime](const std::string& file, std::string& error) {
        return app::renderStageToPng(*runtime.stage, file, error);
    };
#endif
}

}  // namespace tool
