// Runtime costs: one display frame of a large tree, and building a big clip.
#include <benchmark/benchmark.h>

#include <sstream>

#include "runtime/ContentParse.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"

namespace {

// 22 rooms of 10 frames, 20 of them playing and tweened, each with 90 shapes
// on every frame and one that changes with the frame: about 2,000 objects.
std::string bigTree() {
    std::ostringstream o;
    o << R"({"symbols": {"Room": {"frames": 10, "children": [)";
    for (int i = 0; i < 99; ++i) {
        if (i) o << ",";
        // Most of a room stands on every frame; one shape in ten changes with it.
        std::string span = i % 10 == 0 ? "[" + std::to_string(1 + i / 10) + ", " + std::to_string(1 + i / 10) + "]" : "[1, 10]";
        o << R"({"shape": {"rect": [)" << i * 3 << ", " << i * 2 << R"(, 20, 20], "fill": "#808080"}, "frames": )" << span << "}";
    }
    o << R"(]}, "Tree": {"children": [)";
    for (int i = 0; i < 22; ++i) o << (i ? "," : "") << R"({"symbol": "Room", "name": "r)" << i << R"(", "x": )" << (i % 5) * 220 << R"(, "y": )" << (i / 5) * 160 << "}";
    o << "]}}}";
    return o.str();
}

// 300 placements over 20 frames, 15 new ones on each frame.
std::string bigClip() {
    std::ostringstream o;
    o << R"({"symbols": {"Item": {"children": [{"shape": {"roundRect": [0, 0, 30, 30, 5]}}]}, "Big": {"frames": 20, "children": [)";
    for (int i = 0; i < 300; ++i) {
        if (i) o << ",";
        int f = 1 + i / 15;
        if (i % 3 == 0) o << R"({"symbol": "Item", "name": "it)" << i << R"(", "frames": [)" << f << ", 20], \"x\": " << i << "}";
        else if (i % 3 == 1) o << R"({"shape": {"ellipse": [0, 0, 10, 10]}, "frames": [)" << f << ", " << f << "]}";
        else o << R"({"text": {"text": "label", "size": 14}, "frames": [)" << f << ", 20]}";
    }
    o << "]}}}";
    return o.str();
}

void BM_DisplayFrame2000Objects(benchmark::State& state) {
    rt::Runtime runtime;
    runtime.library.loadText(bigTree(), "bench.clips.json");
    auto tree = runtime.start("Tree");
    int objects = 0;
    std::function<void(rt::Container&)> count = [&](rt::Container& c) {
        for (auto& k : c.children()) {
            ++objects;
            if (auto* kc = k->asContainer()) count(*kc);
        }
    };
    count(*tree);
    for (int i = 0; i < 20; ++i) {
        auto room = tree->child<rt::Clip>("r" + std::to_string(i));
        room->play();
        runtime.tweens.pulse(room, 0.5, {{rt::Prop::X, room->x + 40}, {rt::Prop::Alpha, 0.5}}, 0.2);
    }
    double y = 0;
    for (auto _ : state) {
        runtime.scheduler.frames(1);
        y = y > 600 ? 0 : y + 7;
        benchmark::DoNotOptimize(runtime.stage->hitTarget(500, y));
    }
    state.counters["objects"] = objects;
}
BENCHMARK(BM_DisplayFrame2000Objects)->Unit(benchmark::kMicrosecond);

void BM_BuildClip20Frames300Placements(benchmark::State& state) {
    rt::Runtime runtime;
    runtime.library.loadText(bigClip(), "bench.clips.json");
    for (auto _ : state) {
        auto c = runtime.library.createAs<rt::Clip>("Big");
        benchmark::DoNotOptimize(c.get());
    }
}
BENCHMARK(BM_BuildClip20Frames300Placements)->Unit(benchmark::kMicrosecond);

// Walking the clip through all of its frames: the frame-change cost.
void BM_StepThrough20Frames(benchmark::State& state) {
    rt::Runtime runtime;
    runtime.library.loadText(bigClip(), "bench.clips.json");
    auto c = runtime.library.createAs<rt::Clip>("Big");
    runtime.stage->addChild(c);
    for (auto _ : state) {
        for (int f = 2; f <= 20; ++f) c->gotoAndStop(f);
        c->gotoAndStop(1);
    }
}
BENCHMARK(BM_StepThrough20Frames)->Unit(benchmark::kMicrosecond);

// One file of n symbols in chains of 50, each holding the next: the time per
// symbol must stay flat as n grows (it grew with n once).
void BM_LoadSymbolsInChains(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::ostringstream o;
    o << R"({"symbols": {)";
    for (int i = 0; i < n; ++i) {
        o << (i ? "," : "") << "\"S" << i << R"(": {"children": [)";
        if ((i + 1) % 50 != 0 && i + 1 < n) o << R"({"symbol": "S)" << i + 1 << R"("}, )";
        o << R"({"shape": {"rect": [0, 0, 1, 1]}}]})";
    }
    o << "}}";
    const std::string doc = o.str();
    for (auto _ : state) {
        rt::Runtime runtime;
        runtime.library.loadText(doc, "bench.clips.json");
        benchmark::DoNotOptimize(runtime.library.size());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LoadSymbolsInChains)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

// A path of n segments: time per segment must stay flat too.
void BM_ParseLongPath(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::ostringstream o;
    o << "M 0 0";
    for (int i = 0; i < n; ++i) o << " L " << i % 500 << "." << i % 7 << " " << (i * 3) % 400;
    const std::string d = o.str();
    for (auto _ : state) benchmark::DoNotOptimize(rt::parsePathData(d).size());
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ParseLongPath)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
