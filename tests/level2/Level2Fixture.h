#pragma once
// Level 2 running on its own, content loaded, for its clips' tests.
#include <gtest/gtest.h>

#include "engine/FakeShell.h"
#include "levels/Levels.h"
#include "levels/level2/level2.h"
#include "runtime/DataDir.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "shell/Shell.h"

struct Level2 : ::testing::Test {
    rt::Runtime rt;
    rt::FakeServices fakes;
    FakeShell shell;
    std::shared_ptr<level2> lv;

    Level2() {
        rt.services = fakes.bundle();
        shell::registerClasses(rt.classes);
        engine::registerClasses(rt.classes);
        level2::registerClasses(rt.classes);
        levels::mountContent(rt.library, rt::dataDir() / "content");
        lv = std::dynamic_pointer_cast<level2>(rt.start("level2"));
        shell.level = lv.get();
        rt.scheduler.advance(20);
    }
    void press(rt::DisplayObject* o) {
        auto b = o->stageBounds();
        rt.stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        rt.stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        rt.scheduler.runDue();
    }
    // Item n taken into the bar.
    void give(int n) {
        lv->th[static_cast<std::size_t>(n)] = true;
        lv->addstorage(lv->stobj(n), n);
        lv->move_inv();
    }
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
