#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"

// A runtime with recording services and content given inline.
struct RuntimeFixture : ::testing::Test {
    rt::Runtime rt;
    rt::FakeServices fakes;

    RuntimeFixture() { rt.services = fakes.bundle(); }

    void load(const std::string& json) { rt.library.loadText(json, "test.clips.json"); }
    std::shared_ptr<rt::Clip> start(const std::string& root) {
        auto c = rt.start(root);
        EXPECT_TRUE(c) << "no root " << root;
        return c;
    }
};

// A shared log that test behaviour classes write to.
inline std::vector<std::string>& eventLog() {
    static std::vector<std::string> log;
    return log;
}
inline std::vector<std::string> takeLog() { return std::exchange(eventLog(), {}); }
