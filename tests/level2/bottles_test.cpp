// Level 2's clips where the walkthrough cannot reach: leaving a view while its
// timers run.
#include <gtest/gtest.h>

#include "engine/FakeShell.h"
#include "levels/Levels.h"
#include "levels/level2/level2.h"
#include "runtime/DataDir.h"
#include "shell/Shell.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"

namespace {

struct Level2 : ::testing::Test {
    rt::Runtime rt;
    rt::FakeServices fakes;
    FakeShell shell;
    std::shared_ptr<level2> lv;

    Level2() {
        rt.services = fakes.bundle();
        shell::registerClasses(rt.classes);
        engine::registerClasses(rt.classes);
        level2::registerClasses(rt.classes);
        levels::mountContent(rt.library, rt::dataDir() / "content");
        lv = std::dynamic_pointer_cast<level2>(rt.start("level2"));
        shell.level = lv.get();
        rt.scheduler.advance(20);
    }
    void press(rt::DisplayObject* o) {
        auto b = o->stageBounds();
        rt.stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        rt.stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        rt.scheduler.runDue();
    }
    // Item 10 in the bar, coloured (2 A, 3 B, 4 C).
    void colouredDropper(int colour) {
        lv->th[10] = true;
        lv->addstorage(lv->stobj(10), 10);
        lv->move_inv();
        lv->stobj(10)->getChildByName("obj10")->asClip()->gotoAndStop(colour);
    }
    void pourInto(int target) {
        press(lv->stobj(10));
        press(lv->clipAt("bott")->getChildByName("hitstobj" + std::to_string(target)).get());
    }
};

TEST_F(Level2, AFillWhoseViewWasLeftStillGivesTheDropperBack) {
    lv->gotoAndStop("zoom21");
    colouredDropper(2);
    pourInto(13);
    EXPECT_FALSE(lv->stobj(10)->visible);
    lv->backfun();  // away before the fill ends
    EXPECT_EQ(lv->currentLabel(), "bg1");
    rt.scheduler.advance(300);
    EXPECT_TRUE(lv->stobj(10)->visible);
    EXPECT_TRUE(lv->pv[6]);
}

TEST_F(Level2, TheLastFillAwayFromTheRackStillOpensIt) {
    lv->open[13] = true;
    lv->pv[8] = lv->pv[14] = true;  // bottles 2 and 3 already right
    lv->gotoAndStop("zoom21");
    colouredDropper(2);
    pourInto(13);
    lv->backfun();
    rt.scheduler.advance(300);
    EXPECT_TRUE(lv->open[11]);
    EXPECT_EQ(shell.count("interAdFun"), 1);
    lv->gotoAndStop("zoom21");
    EXPECT_EQ(lv->clipAt("bott")->currentFrame(), 2);
}

TEST_F(Level2, RightColoursWaitForTheLetter) {
    lv->pv[6] = lv->pv[8] = lv->pv[14] = true;
    lv->gotoAndStop("zoom21");
    EXPECT_EQ(lv->clipAt("bott")->currentFrame(), 1);
    EXPECT_EQ(lv->clipAt("bott.bot3")->currentFrame(), 5);
    lv->open[13] = true;
    lv->backfun();
    lv->gotoAndStop("zoom21");
    EXPECT_EQ(lv->clipAt("bott")->currentFrame(), 2);
    EXPECT_TRUE(lv->fr[7] && lv->fr[8]);
}

TEST_F(Level2, CleanDropperOnABottleOnlyLosesTheSelection) {
    lv->gotoAndStop("zoom21");
    colouredDropper(1);
    pourInto(14);
    EXPECT_EQ(lv->clipAt("bott.bot2")->currentFrame(), 1);
    EXPECT_TRUE(lv->stobj(10)->visible);
    EXPECT_FALSE(lv->dummy);
}

TEST_F(Level2, BackAwardGivesTheLetterOnce) {
    lv->use[2] = true;
    lv->gotoAndStop("zoom17");
    lv->backfun();
    EXPECT_TRUE(lv->th[12]);
    EXPECT_TRUE(lv->holdsSlot(12));
    lv->gotoAndStop("zoom17");
    lv->backfun();
    EXPECT_EQ(lv->pos(2)->free, 0);
}

}  // namespace
