#pragma once
#include "engine/TileLock.h"

namespace l1 {

// Level 1's four tile locks: their tiles, answers, gates and results.
engine::TileLockSetup rLockSetup();
engine::TileLockSetup gLockSetup();
engine::TileLockSetup qLockSetup();
engine::TileLockSetup fLockSetup();

}  // namespace l1
