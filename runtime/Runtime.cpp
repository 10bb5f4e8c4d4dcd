#include "runtime/Runtime.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace rt {

namespace {
// The runtimes alive, oldest first; the newest is current.
std::vector<Runtime*>& alive() {
    static std::vector<Runtime*> v;
    return v;
}
std::function<void(const std::string&)> debugSink;
}  // namespace

Runtime::Runtime() {
    alive().push_back(this);
    scheduler.setFrameHandler([this] { displayFrame(); });
}

Runtime::~Runtime() {
    scheduler.setFrameHandler({});
    // Objects left on the stage may hold timers' receivers; dropping the tree first
    // keeps their destructors from seeing a half-destroyed runtime.
    stage->removeChildren();
    std::erase(alive(), this);  // in any order: the newest left is current
}

Runtime& current() {
    if (alive().empty()) throw std::logic_error("no runtime is running");
    return *alive().back();
}

bool hasCurrent() { return !alive().empty(); }

std::shared_ptr<Clip> Runtime::start(const std::string& rootClassOrSymbol) {
    // On the stage before its first frame runs, as a document class would be.
    if (library.find(rootClassOrSymbol))
        return std::dynamic_pointer_cast<Clip>(library.create(rootClassOrSymbol, stage.get()));
    return library.createClass(rootClassOrSymbol, stage.get());
}

std::shared_ptr<Clip> Runtime::mainTimeline() const {
    auto first = stage->getChildAt(0);
    return first ? std::dynamic_pointer_cast<Clip>(first) : nullptr;
}

void Runtime::displayFrame() {
    stage->advanceTimelines();
    tweens.update();
}

Scheduler::Handle setTimeout(double ms, std::function<void()> fn) {
    return scheduler().setTimeout(ms, std::move(fn));
}
Scheduler::Handle setInterval(double ms, std::function<void()> fn) {
    return scheduler().setInterval(ms, std::move(fn));
}
void clearTimer(Scheduler::Handle h) { scheduler().clear(h); }

void reportContentError(const ContentError& e) {
    if (hasCurrent() && current().onContentError) {
        current().onContentError(e);
        return;
    }
    std::fprintf(stderr, "content error: %s\n", e.what());
    if (debugSink) debugSink(std::string("content error: ") + e.what());
}

void debugLog(const std::string& line) {
    if (debugSink) debugSink(line);
    else std::fprintf(stderr, "[debug] %s\n", line.c_str());
}

void setDebugSink(std::function<void(const std::string&)> sink) { debugSink = std::move(sink); }

}  // namespace rt
