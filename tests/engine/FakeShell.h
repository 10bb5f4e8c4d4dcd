/*
 * Installs itself as the engine's shell port when built and takes the port down when destroyed, so
 * it must outlive the level that calls through it. Requests are appended to one list as text with
 * their arguments, in call order, while the clips and the level are handed back.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ShellPort.h"
#include "runtime/Clip.h"

// Stands in for the main timeline: records what the level asks of it.
struct FakeShell : engine::ShellPort {
    std::shared_ptr<rt::Clip> ophideClip = std::make_shared<rt::Clip>();
    std::shared_ptr<rt::Clip> optionsClip = std::make_shared<rt::Clip>();
    // Not owned; LevelFixture sets it after the level has started, so it is null during start-up.
    rt::Clip* level = nullptr;
    std::vector<std::string> calls;

    FakeShell() { engine::setShellPort(this); }
    ~FakeShell() override { engine::setShellPort(nullptr); }

    rt::DisplayObject* ophide() override { return ophideClip.get(); }
    rt::DisplayObject* options() override { return optionsClip.get(); }
    void interAdFun() override { calls.push_back("interAdFun"); }
    void startClock(int n) override { calls.push_back("startClock " + std::to_string(n)); }
    void scoreFunc(int n) override { calls.push_back("scoreFunc " + std::to_string(n)); }
    void incFunc() override { calls.push_back("incFunc"); }
    void gotoScreen(const std::string& label) override { calls.push_back("goto " + label); }
    rt::Clip* runningLevel() override { return level; }

    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
};
