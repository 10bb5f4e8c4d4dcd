#pragma once
// Level 1 on its own, with the shell's part recorded.
#include <gtest/gtest.h>

#include <cctype>

#include "ShippedLevel.h"

#include "engine/FakeShell.h"
#include "levels/Levels.h"
#include "levels/level1/level1.h"
#include "runtime/DataDir.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "shell/Shell.h"

// The level is the running level from its building on, as the shell's level
// host makes it, until the test leaves it.
struct Level1Shell : FakeShell {
    bool left = false;
    rt::Clip* runningLevel() override {
        if (left || !rt::hasCurrent()) return nullptr;
        auto first = rt::current().stage->getChildAt(0);
        return first ? first->asClip() : nullptr;
    }
};

struct Level1 : ShippedLevel<level1, Level1Shell> {
    // The start of play also takes the level on from its empty first frame to "bg".
    Level1() : ShippedLevel("level1") {}
    using ShippedLevel::press;
    void press(const std::string& path) { press(find(path)); }
    rt::DisplayObject* find(const std::string& path) {
        auto dot = path.rfind('.');
        if (dot == std::string::npos) return lv->kid(path);
        rt::Clip* c = lv->clipAt(path.substr(0, dot));
        return c ? c->getChildByName(path.substr(dot + 1)).get() : nullptr;
    }
    void give(int item) {
        lv->th[static_cast<std::size_t>(item)] = true;
        lv->addstorage(lv->stobj(item), item);
        lv->move_inv();
    }
    // The items in slots 1, 2, ... up to the first empty one.
    std::vector<int> bar() {
        std::vector<int> v;
        for (int k = 1; k <= 30 && lv->pos(k)->free == 1; ++k) v.push_back(lv->pos(k)->objectId);
        return v;
    }
    // Every held slot's icon stands on it; no empty slot comes before a held one.
    void expectTidyBar() {
        bool gap = false;
        for (int k = 1; k <= 30; ++k) {
            engine::Slot* s = lv->pos(k);
            if (s->free == 0) {
                gap = true;
                continue;
            }
            EXPECT_FALSE(gap) << "slot " << k << " held after an empty one";
            engine::Icon* icon = lv->stobj(s->objectId);
            ASSERT_NE(icon, nullptr) << "slot " << k;
            EXPECT_EQ(icon->refid, k);
            EXPECT_EQ(icon->x, s->x);
        }
    }
};

// A readable test name from a case's name.
template <class T>
std::string caseName(const ::testing::TestParamInfo<T>& p) {
    std::string s = p.param.name;
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
}
