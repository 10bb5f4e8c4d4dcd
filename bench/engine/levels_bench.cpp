// Every built level: loading its content when it is first built, building the
// level object; and a view change in level 2.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/ShellPort.h"
#include "levels/Levels.h"
#include "levels/level2/level2.h"
#include "runtime/DataDir.h"
#include "shell/Shell.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"

namespace {

struct NoShell : engine::ShellPort {
    rt::Clip* level = nullptr;
    rt::DisplayObject* ophide() override { return nullptr; }
    rt::DisplayObject* options() override { return nullptr; }
    void interAdFun() override {}
    void startClock(int) override {}
    void scoreFunc(int) override {}
    void incFunc() override {}
    void gotoScreen(const std::string&) override {}
    rt::Clip* runningLevel() override { return level; }
};

// The classes as the game registers them: the shell's, then the level list's.
void registerAll(rt::ClassRegistry& classes) {
    shell::registerClasses(classes);
    levels::registerLevels(classes);
}

struct Game {
    rt::Runtime rt;
    rt::FakeServices fakes;
    NoShell shell;
    Game() {
        rt.services = fakes.bundle();
        engine::setShellPort(&shell);
        registerAll(rt.classes);
        levels::mountContent(rt.library, rt::dataDir() / "content");
        rt.library.loadAll();
    }
    ~Game() { engine::setShellPort(nullptr); }
};

std::string levelClass(const benchmark::State& state) { return "level" + std::to_string(state.range(0)); }

void BuildLevel(benchmark::State& state) {
    Game g;
    const std::string name = levelClass(state);
    for (auto _ : state) {
        auto lv = g.rt.library.createClass(name, g.rt.stage.get());
        benchmark::DoNotOptimize(lv);
        g.rt.stage->removeChild(lv.get());
    }
}

// A level's content loads when the shell first builds the level: its folder
// parsed and linked against the shared pieces and the shell's.
void LoadLevelContent(benchmark::State& state) {
    const std::string name = levelClass(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = std::make_unique<rt::Runtime>();
        registerAll(rt->classes);
        levels::mountContent(rt->library, rt::dataDir() / "content");
        state.ResumeTiming();
        benchmark::DoNotOptimize(rt->library.findByClass(name));
        state.PauseTiming();
        rt.reset();
        state.ResumeTiming();
    }
}

void everyLevel(benchmark::internal::Benchmark* b) {
    for (const levels::Built& l : levels::built()) b->Arg(l.number);
}
BENCHMARK(BuildLevel)->Apply(everyLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLevelContent)->Apply(everyLevel)->Unit(benchmark::kMillisecond);

void ChangeView(benchmark::State& state) {
    Game g;
    auto lv = std::dynamic_pointer_cast<level2>(g.rt.library.createClass("level2", g.rt.stage.get()));
    g.shell.level = lv.get();
    g.rt.scheduler.advance(20);
    const char* views[] = {"zoom5", "bg1", "zoom21", "zoom13", "zoom10"};
    std::size_t i = 0;
    for (auto _ : state) {
        lv->gotoAndStop(views[i++ % 5]);
        g.rt.scheduler.runDue();
    }
}
BENCHMARK(ChangeView)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
