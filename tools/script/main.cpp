// tarrowen-script: plays the game (or a content fixture) without a window, on the
// virtual clock, one command a line.
#include "tools/script/DriverMain.h"
#include "tools/script/Game.h"

int main(int argc, char** argv) {
    return tool::driverMain(argc, argv, {tool::registerGame, tool::mountGame, tool::gameRoot()});
}
