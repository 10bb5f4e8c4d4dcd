#pragma once
// The game as shipped, opened on level 7 from the level select, with a driver
// for script lines and a way to fire a listener on any object directly.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "levels/level7/Clips.h"
#include "levels/level7/level7.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "shell/Mainclass.h"
#include "tools/script/Driver.h"
#include "tools/script/Game.h"
#include "GameDriver.h"

struct Level7Fixture : ::testing::Test, GameDriver {
    Level7Fixture() {
        // Level 7 open, as a save that reached it says.
        shell::Mainclass::instance()->selectCnt = 7;
        run("frames 100\nwait 1000\nframes 1\npress play_btn\npress coml.comlevel.levl7\nwait 30");
    }
    // Script lines; fails the test with the driver's message when one does not hold.
    void run(const std::string& lines) { ASSERT_EQ(script(lines, "fixture"), 0) << err.str(); }
    void SetUp() override { ASSERT_TRUE(l7::lv()) << "level 7 did not start"; }
    level7& lv() { return *l7::lv(); }
    rt::DisplayObject* at(const std::string& path) { return driver->resolve("bgClip." + path).get(); }
    rt::Clip* clip(const std::string& path) { return dynamic_cast<rt::Clip*>(at(path)); }
    void fire(const std::string& path, rt::EventType type = rt::EventType::Press) {
        auto o = driver->resolve("bgClip." + path);
        ASSERT_TRUE(o) << path;
        rt::Event e;
        e.type = type;
        e.target = e.currentTarget = o;
        o->dispatchHere(e);
        rt.scheduler.runDue();
    }
    void wait(int ms) { run("wait " + std::to_string(ms)); }
    // Puts item n into the bar as a pick-up would.
    void give(int n) {
        lv().th[static_cast<std::size_t>(n)] = true;
        lv().addstorage(lv().stobj(n), n);
        lv().move_inv();
    }
    void use(int item, const std::string& target) {
        fire("storagedevice.stobj" + std::to_string(item));
        fire(target);
    }
};
