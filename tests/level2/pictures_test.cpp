// Level 2's pictures that follow state the frames alone do not carry: the
// switch board's power, and which window of the framed box holds which piece.
#include "level2/Level2Fixture.h"

namespace {

int frameOf(rt::Clip* c) { return c ? c->currentFrame() : 0; }

TEST_F(Level2, TheSwitchBoardLooksDeadUntilItIsArmed) {
    lv->gotoAndStop("zoom13");
    rt.scheduler.advance(1);
    EXPECT_EQ(frameOf(lv->clipAt("so4.power")), 1);
    press(lv->clipAt("so4.s1"));
    EXPECT_EQ(frameOf(lv->clipAt("so4.s1")), 1);
    // Armed only when built: the page put in during the visit changes nothing yet.
    lv->use[5] = true;
    rt.scheduler.advance(1);
    EXPECT_EQ(frameOf(lv->clipAt("so4.power")), 1);
    lv->gotoAndStop("zoom12");
    lv->gotoAndStop("zoom13");
    rt.scheduler.advance(1);
    EXPECT_EQ(frameOf(lv->clipAt("so4.power")), 2);
    press(lv->clipAt("so4.s1"));
    EXPECT_EQ(frameOf(lv->clipAt("so4.s1")), 2);
}

TEST_F(Level2, EachPieceGoesInItsOwnWindowWhateverTheOrder) {
    for (int n : {9, 17, 18, 19}) give(n);
    // The panels were built before the level ran, so their targets wait unwired.
    lv->wireTarget(lv->clipAt("panel9_mc.hitstobj6"));
    press(lv->stobj(9));
    rt.scheduler.advance(520);
    rt::Clip* box = lv->clipAt("panel9_mc.paintt1");
    auto* icon = dynamic_cast<rt::Clip*>(lv->stobj(9)->getChildByName("obj9").get());
    ASSERT_TRUE(box && icon);
    auto windows = [&](rt::Clip* c) {
        std::string w;
        for (int n = 17; n <= 19; ++n) {
            auto* p = dynamic_cast<rt::Clip*>(c->getChildByName("piece" + std::to_string(n)).get());
            w += p && p->currentFrame() == 2 ? 'x' : '.';
        }
        return w;
    };
    auto use = [&](int n) {
        press(lv->stobj(n));
        press(lv->clipAt("panel9_mc.hitstobj6"));
        rt.scheduler.advance(900);
    };
    EXPECT_EQ(windows(box), "...");
    use(19);  // the circle first: the right-hand window, though it is the first stage
    EXPECT_EQ(box->currentFrame(), 5);
    EXPECT_EQ(windows(box), "..x");
    EXPECT_EQ(windows(icon), "..x");
    use(17);
    EXPECT_EQ(windows(box), "x.x");
    use(18);
    EXPECT_EQ(box->currentFrame(), 13);
    EXPECT_EQ(windows(box), "xxx");
    EXPECT_EQ(windows(icon), "xxx");
    EXPECT_TRUE(lv->lll[1]);
}

}  // namespace
