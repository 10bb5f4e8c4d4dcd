#pragma once
#include <functional>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "shell/Mainclass.h"
#include "shell/Shell.h"
#include "tests/shell/TestLevel.h"
#include "tools/script/Driver.h"

// The shell on recording services with stand-in levels. Set up the store with
// seed() before start().
struct ShellFixture : ::testing::Test {
    rt::Runtime rt;
    rt::FakeServices fakes;
    shell::Mainclass* main = nullptr;

    // ownLevel: a level whose class the test registers itself, by ownClass.
    explicit ShellFixture(int ownLevel = 0, const std::function<void(rt::ClassRegistry&)>& ownClass = {}) {
        rt.services = fakes.bundle();
        shell::registerClasses(rt.classes);
        registerTestLevels(rt.classes, ownLevel);
        if (ownClass) ownClass(rt.classes);
        rt.library.load({TARROWEN_SOURCE_DIR "/shell/content", TARROWEN_SOURCE_DIR "/tests/shell/fixtures"});
    }

    rt::MemoryStore& store() { return static_cast<rt::MemoryStore&>(fakes.stores.open("Tarrowen")); }

    void start() {
        rt.start("Mainclass");
        rt.scheduler.runDue();
        main = shell::Mainclass::instance();
        ASSERT_NE(main, nullptr);
    }

    // Runs driver commands; fails the test on the first that does not hold.
    void play(const std::string& commands) {
        std::ostringstream out, err;
        tool::Driver d(rt, fakes, out, err);
        std::istringstream in(commands);
        EXPECT_EQ(d.run(in, "test"), 0) << err.str();
    }

    void toHome() { play("frames 100\nwait 1000\nframes 1\nwait 1\n"); }

    // The service calls since the last take, one a line.
    std::vector<std::string> calls() { return fakes.log.take(); }
    int count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};
