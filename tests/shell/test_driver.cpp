// shell-test-driver: the driver playing the shell with stand-in levels whose
// exit buttons run the hand-off, so scripts can reach the end screens.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "runtime/FileStore.h"
#include "shell/Mainclass.h"
#include "shell/Shell.h"
#include "tests/shell/TestLevel.h"
#include "tools/script/Driver.h"
#include "tools/script/Game.h"

int main(int argc, char** argv) {
    std::string saveDir, scriptPath;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--save-dir" && i + 1 < argc) saveDir = argv[++i];
        else scriptPath = a;
    }
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "usage: shell-test-driver [--save-dir DIR] SCRIPT\n";
        return 2;
    }
    rt::Runtime runtime;
    rt::FakeServices fakes;
    runtime.services = fakes.bundle();
    std::unique_ptr<rt::FileStores> files;
    if (!saveDir.empty()) {
        files = std::make_unique<rt::FileStores>(saveDir, &fakes.log);
        runtime.services.stores = files.get();
    }
    shell::registerClasses(runtime.classes);
    registerTestLevels(runtime.classes);
    runtime.pathRoots["bgClip"] = [&runtime]() -> std::shared_ptr<rt::DisplayObject> {
        auto* m = dynamic_cast<shell::Mainclass*>(runtime.mainTimeline().get());
        return m ? m->bgClip : nullptr;
    };
    try {
        runtime.library.load({TARROWEN_SOURCE_DIR "/shell/content", TARROWEN_SOURCE_DIR "/tests/shell/fixtures"});
    } catch (const rt::ContentError& e) {
        std::cerr << "content error: " << e.what() << "\n";
        return 3;
    }
    runtime.start("Mainclass");
    runtime.scheduler.runDue();
    tool::Driver driver(runtime, fakes, std::cout, std::cerr);
    tool::attachScreenshot(driver, runtime);
    return driver.run(script, scriptPath);
}
