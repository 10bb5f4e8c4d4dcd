// Every level's content as shipped loads and links (the game loads a level's
// folder only when the level is first built, so a fault would show late).
#include <gtest/gtest.h>

#include "levels/Levels.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "tools/script/Game.h"

TEST(ShippedContent, EveryBuiltLevelLoadsAndHasItsLevelSymbol) {
    rt::Runtime rt;
    rt::FakeServices fakes;
    rt.services = fakes.bundle();
    tool::registerGame(rt);
    tool::mountGame(rt.library);
    for (const levels::Built& b : levels::built())
        EXPECT_FALSE(rt.library.loaded("level" + std::to_string(b.number)));
    ASSERT_NO_THROW(rt.library.loadAll());
    for (const levels::Built& b : levels::built()) {
        const std::string name = "level" + std::to_string(b.number);
        const rt::SymbolDef* def = rt.library.findByClass(name);
        ASSERT_TRUE(def) << name;
        EXPECT_EQ(def->space, name);
        // Its code's views are all in its content.
        EXPECT_NO_THROW(rt.library.createClass(name, rt.stage.get())) << name;
    }
}
