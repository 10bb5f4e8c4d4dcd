#pragma once
#include "runtime/Library.h"

namespace shell {

// The level classes the host builds by name, "level1" .. "level7". A level not
// yet built is an empty clip, so the host never fails.
void registerPlaceholderLevels(rt::ClassRegistry& classes);

}  // namespace shell
