// Level 2's clips where the walkthrough cannot reach: leaving a view while its
// timers run.
#include "level2/Level2Fixture.h"

namespace {

// Target 13 with colour 2 ends as pv[6]. The dropper stays hidden while the fill runs, so its
// return and the flag must both survive the view being left.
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

// With bottles 2 and 3 preset, pouring A into bottle 1 completes the set; open[13] must be true
// too, or the rack stays shut.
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

// Without open[13] the rack rests on frame 1 though bottle 3 already shows its colour. The view is
// left and re-entered because the check is made on arrival.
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

// Frame 1 carries no colour, so no fill starts: bottle 2 stays on frame 1 and the dropper is never
// hidden.
TEST_F(Level2, CleanDropperOnABottleOnlyLosesTheSelection) {
    lv->gotoAndStop("zoom21");
    colouredDropper(1);
    pourInto(14);
    EXPECT_EQ(lv->clipAt("bott.bot2")->currentFrame(), 1);
    EXPECT_TRUE(lv->stobj(10)->visible);
    EXPECT_FALSE(lv->dummy);
}

// Leaving zoom17 with use[2] set awards item 12; th[12] is set by then, and the second exit must
// leave bar position 2 untouched.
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
