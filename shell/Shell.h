#pragma once
#include "runtime/Library.h"
#include "runtime/Runtime.h"

namespace shell {

// Every behaviour class of the shell's content, the main timeline "Mainclass"
// among them. The level classes are registered apart (levels/Levels.h).
void registerClasses(rt::ClassRegistry& classes);

// Lets scripts start a path at "bgClip", the running level.
void addPathRoots(rt::Runtime& runtime);

}  // namespace shell
