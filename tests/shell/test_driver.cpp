// shell-test-driver: the driver playing the shell with stand-in levels whose
// exit buttons run the hand-off, so scripts can reach the end screens.
#include "shell/Shell.h"
#include "tests/shell/TestLevel.h"
#include "tools/script/DriverMain.h"

int main(int argc, char** argv) {
    tool::GameSetup game{[](rt::Runtime& runtime) {
                             shell::registerClasses(runtime.classes);
                             registerTestLevels(runtime.classes);
                             shell::addPathRoots(runtime);
                         },
                         [](rt::Library& library) {
                             library.load({TARROWEN_SOURCE_DIR "/shell/content",
                                           TARROWEN_SOURCE_DIR "/tests/shell/fixtures"});
                         },
                         "Mainclass"};
    return tool::driverMain(argc, argv, game);
}
