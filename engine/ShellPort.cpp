/*
 * Hands out the port that levels reach the main timeline through: the installed one, else the
 * game's.
 */
#include "engine/ShellPort.h"

#include "engine/Room.h"

namespace engine {

ShellPort& gamePort();  // MainclassPort.cpp

namespace {
ShellPort* installed = nullptr;
}

ShellPort& shell() { return installed ? *installed : gamePort(); }

// The port is not owned here, so it must outlive its use or be taken back with nullptr.
void setShellPort(ShellPort* port) { installed = port; }

Room* runningRoom() { return runningLevelAs<Room>(); }

}  // namespace engine
