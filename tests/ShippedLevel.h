#pragma once
// A shipped level on its own in a test: the shell's and the engine's classes and
// the level's, the game's content from the data folder, the level built and
// named the running level, its start of play done.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Bar.h"
#include "engine/FakeShell.h"
#include "levels/Levels.h"
#include "runtime/DataDir.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "shell/Shell.h"

template <class Level, class Shell = FakeShell>
struct ShippedLevel : ::testing::Test {
    rt::Runtime rt;
    rt::FakeServices fakes;
    Shell shell;
    std::shared_ptr<Level> lv;

    explicit ShippedLevel(const std::string& name) {
        rt.services = fakes.bundle();
        shell::registerClasses(rt.classes);
        engine::registerClasses(rt.classes);
        Level::registerClasses(rt.classes);
        levels::mountContent(rt.library, rt::dataDir() / "content");
        lv = std::dynamic_pointer_cast<Level>(rt.start(name));
        shell.level = lv.get();
        rt.scheduler.advance(20);
    }
    // Down and up at the centre of what the object covers, through hit-testing.
    void press(rt::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        auto b = o->stageBounds();
        rt.stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        rt.stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        rt.scheduler.runDue();
    }
    // Taps across `b` on a 7 x 5 grid, `check(x, y)` after each; stops at the
    // first fatal failure.
    template <class Check>
    void tapAcross(const rt::Rect& b, Check check) {
        for (int i = 0; i <= 6; ++i)
            for (int j = 0; j <= 4; ++j) {
                const double x = b.x + b.width * i / 6, y = b.y + b.height * j / 4;
                rt.stage->pointerDown(x, y);
                rt.stage->pointerUp(x, y);
                rt.scheduler.advance(20);
                check(x, y);
                if (::testing::Test::HasFatalFailure()) return;
            }
    }
    // Item n taken into the bar, as its pick-up would.
    void give(int n) {
        lv->th[static_cast<std::size_t>(n)] = true;
        lv->addstorage(lv->stobj(n), n);
        lv->move_inv();
    }
};
