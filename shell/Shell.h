#pragma once
#include "runtime/Library.h"

namespace shell {

// Every behaviour class of the shell's content, the main timeline "Mainclass"
// among them. The level classes are registered apart (Levels.h).
void registerClasses(rt::ClassRegistry& classes);

}  // namespace shell
