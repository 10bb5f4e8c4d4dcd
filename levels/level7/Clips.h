#pragma once
// Level 7's clips with behaviour of their own and its locks.
#include "runtime/Clip.h"
#include "runtime/Library.h"

class level7;

namespace l7 {
// The running level 7, or nullptr.
level7* lv();
void registerClips(rt::ClassRegistry& classes);
void registerLocks(rt::ClassRegistry& classes);
// Sets frame `f` of `c` when it exists.
void setFrame(rt::Clip* c, int f);
}  // namespace l7
