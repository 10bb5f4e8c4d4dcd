#pragma once
// Level 2 running on its own, content loaded, for its clips' tests.
#include <gtest/gtest.h>

#include "ShippedLevel.h"

#include "engine/FakeShell.h"
#include "levels/Levels.h"
#include "levels/level2/level2.h"
#include "runtime/DataDir.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "shell/Shell.h"

struct Level2 : ShippedLevel<level2> {
    Level2() : ShippedLevel("level2") {}
    // Item 10 in the bar, coloured (2 A, 3 B, 4 C).
    void colouredDropper(int colour) {
        give(10);
        lv->stobj(10)->getChildByName("obj10")->asClip()->gotoAndStop(colour);
    }
    void pourInto(int target) {
        press(lv->stobj(10));
        press(lv->clipAt("bott")->getChildByName("hitstobj" + std::to_string(target)).get());
    }
};
