#pragma once
// The whole game as shipped on its recording services, driven by script lines
// as a player would play it.
#include <memory>
#include <sstream>
#include <string>

#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "tools/script/Driver.h"
#include "tools/script/Game.h"

struct GameDriver {
    rt::Runtime rt;
    rt::FakeServices fakes;
    std::ostringstream out, err;
    std::unique_ptr<tool::Driver> driver;

    GameDriver() {
        tool::startGame(rt, fakes);
        rt.scheduler.runDue();
        driver = std::make_unique<tool::Driver>(rt, fakes, out, err);
        tool::attachGameCommands(*driver, rt);
    }
    // Runs script lines: the driver's exit status, its words in `err`.
    int script(const std::string& lines, const std::string& name = "test") {
        std::istringstream in(lines);
        err.str("");
        return driver->run(in, name);
    }
};
