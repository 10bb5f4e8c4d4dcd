// Where a player would press: plays a driver script on the game (every level
// open) and, at each line "locate NAME PATH", prints "NAME X Y", the stage point
// the driver would press for PATH. cpu.sh clicks the real window there.
// Usage: where SCRIPT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "levels/Levels.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "tools/script/Driver.h"
#include "tools/script/Game.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: where SCRIPT\n";
        return 2;
    }
    std::ifstream script(argv[1]);
    if (!script) {
        std::cerr << "where: cannot read " << argv[1] << "\n";
        return 2;
    }
    rt::Runtime runtime;
    rt::FakeServices fakes;
    tool::startGame(runtime, fakes, levels::kLevels);
    tool::Driver driver(runtime, fakes, std::cout, std::cerr);
    tool::attachGameCommands(driver, runtime);
    std::string pending, line;
    auto flush = [&] {
        std::istringstream in(pending);
        pending.clear();
        return driver.run(in, argv[1]) == 0;
    };
    while (std::getline(script, line)) {
        if (line.rfind("locate ", 0) != 0) {
            pending += line + "\n";
            continue;
        }
        if (!flush()) return 1;
        std::istringstream words(line.substr(7));
        std::string name, path;
        words >> name >> path;
        auto obj = driver.resolve(path);
        rt::Rect b = obj ? tool::visibleStageBounds(*obj) : rt::Rect{};
        rt::Rect stage = rt::Rect::of(0, 0, rt::Stage::kWidth, rt::Stage::kHeight);
        double l = std::max(b.x, 0.0), t = std::max(b.y, 0.0);
        double r = std::min(b.right(), stage.right()), btm = std::min(b.bottom(), stage.bottom());
        if (!obj || r <= l || btm <= t) {
            std::cerr << "where: nothing to press at " << path << "\n";
            return 1;
        }
        std::printf("%s %.0f %.0f\n", name.c_str(), (l + r) / 2, (t + btm) / 2);
    }
    return flush() ? 0 : 1;
}
