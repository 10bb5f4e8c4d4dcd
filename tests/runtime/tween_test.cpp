#include <limits>

#include "Fixture.h"
#include "runtime/Clip.h"
#include "runtime/Shape.h"

namespace {
struct Tweens : RuntimeFixture {
    std::shared_ptr<rt::Clip> box = std::make_shared<rt::Clip>();
    Tweens() { rt.stage->addChild(box); }
};
}  // namespace

TEST_F(Tweens, LandsExactlyOnTheTargetAndThenCompletes) {
    box->x = 0.1;
    int done = 0;
    rt.tweens.to(box, 0.5, {{rt::Prop::X, 940.3}, {rt::Prop::Alpha, 0}}, [&] { ++done; });
    rt.scheduler.advance(250);
    EXPECT_GT(box->x, 470);  // ease-out: past halfway at half time
    EXPECT_LT(box->x, 940.3);
    EXPECT_EQ(done, 0);
    rt.scheduler.advance(260);
    EXPECT_EQ(box->x, 940.3);  // exact, for code that compares with ==
    EXPECT_EQ(box->alpha, 0);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(rt.tweens.isTweening(box.get()));
}

TEST_F(Tweens, NewTweenTakesOverADrivenProperty) {
    int firstDone = 0;
    rt.tweens.to(box, 1, {{rt::Prop::X, 100}, {rt::Prop::Y, 50}}, [&] { ++firstDone; });
    rt.scheduler.advance(100);
    rt.tweens.to(box, 0.2, {{rt::Prop::X, -10}});
    rt.scheduler.advance(1200);
    EXPECT_EQ(box->x, -10);
    EXPECT_EQ(box->y, 50);  // the first tween kept y
    EXPECT_EQ(firstDone, 1);
}

TEST_F(Tweens, WidthTweenDrivesTheScale) {
    box->addChild(std::make_shared<rt::Clip>());
    auto shape = std::make_shared<rt::Shape>();
    rt::ShapePrimitive p;
    p.w = 50;
    p.h = 10;
    shape->addPrimitive(p);
    box->addChild(shape);
    rt.tweens.to(box, 0.1, {{rt::Prop::Width, 200}, {rt::Prop::ScaleY, 0}});
    rt.scheduler.advance(200);
    EXPECT_DOUBLE_EQ(box->scaleX, 4);
    EXPECT_EQ(box->scaleY, 0);
}

TEST_F(Tweens, KillStopsWithoutCompletingAndLeavingTheStageEndsIt) {
    int done = 0;
    rt.tweens.to(box, 1, {{rt::Prop::X, 100}}, [&] { ++done; });
    rt.scheduler.advance(100);
    rt.tweens.killTweensOf(box.get());
    double at = box->x;
    rt.scheduler.advance(2000);
    EXPECT_EQ(box->x, at);
    rt.tweens.to(box, 1, {{rt::Prop::X, 100}}, [&] { ++done; });
    rt.stage->removeChild(box.get());
    rt.scheduler.advance(2000);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(rt.tweens.count(), 0u);
}

TEST_F(Tweens, ATweenedChildWhoseParentIsDroppedEndsItsTween) {
    auto holder = std::make_shared<rt::Clip>();
    auto inner = std::make_shared<rt::Clip>();
    holder->addChild(inner);
    box->addChild(holder);
    rt.tweens.to(inner, 1, {{rt::Prop::X, 100}});
    rt.tweens.pulse(inner, 1, {{rt::Prop::Alpha, 0}});
    box->removeChild(holder.get());
    holder.reset();  // only the tweens hold the child now
    EXPECT_EQ(inner->parent(), nullptr);
    rt.scheduler.advance(100);
    EXPECT_EQ(rt.tweens.count(), 0u);
}

TEST_F(Tweens, PulseGoesBackAndForthWithAPauseUntilKilled) {
    box->alpha = 1;
    rt.tweens.pulse(box, 0.5, {{rt::Prop::Alpha, 0}}, 1.0);
    rt.scheduler.advance(500);
    EXPECT_NEAR(box->alpha, 0, 0.05);
    rt.scheduler.advance(500);
    EXPECT_NEAR(box->alpha, 1, 0.05);
    rt.scheduler.advance(900);  // in the pause
    EXPECT_EQ(box->alpha, 1);
    rt.scheduler.advance(600);  // the next pulse has begun
    EXPECT_LT(box->alpha, 0.5);
    rt.tweens.killTweensOf(box.get());
    EXPECT_EQ(rt.tweens.count(), 0u);
}

TEST_F(Tweens, CompletionMayStartTheNextTween) {
    rt.tweens.to(box, 0.1, {{rt::Prop::X, 10}}, [&] { rt.tweens.to(box, 0.1, {{rt::Prop::X, 20}}); });
    rt.scheduler.advance(500);
    EXPECT_EQ(box->x, 20);
}

// Display frames change nothing while no clip on the stage plays and no tween
// runs: the window may then sleep until the next timer (or input).
TEST_F(Tweens, FramesAreIdleWhileNothingPlaysAndTheNextTimerIsKnown) {
    auto inner = std::make_shared<rt::Clip>();
    auto off = std::make_shared<rt::Clip>();
    box->addChild(inner);
    EXPECT_TRUE(rt.framesIdle());
    EXPECT_EQ(rt.scheduler.nextTimerDue(), std::numeric_limits<double>::infinity());

    inner->play();  // deep in the tree
    EXPECT_FALSE(rt.framesIdle());
    inner->stop();
    off->play();  // not on the stage
    EXPECT_TRUE(rt.framesIdle());

    rt.tweens.to(box, 0.2, {{rt::Prop::X, 50}});
    EXPECT_FALSE(rt.framesIdle());
    rt.scheduler.advance(250);
    EXPECT_TRUE(rt.framesIdle());

    // A pulse counts only while what it pulses shows on the stage.
    auto arrow = std::make_shared<rt::Shape>();
    rt::ShapePrimitive p;
    p.w = p.h = 20;
    p.fill = rt::Paint{0xffffff, 1};
    arrow->addPrimitive(p);
    box->addChild(arrow);
    auto pulse = rt.tweens.pulse(arrow, 0.5, {{rt::Prop::ScaleX, 1.2}}, 0.2);
    EXPECT_FALSE(rt.framesIdle());
    box->y = 1500;  // a panel parked below the stage
    EXPECT_TRUE(rt.framesIdle());
    box->y = 0;
    arrow->visible = false;
    EXPECT_TRUE(rt.framesIdle());
    box->visible = true;
    rt.tweens.to(arrow, 0.2, {{rt::Prop::Y, 5}});  // any other tween counts, seen or not
    EXPECT_FALSE(rt.framesIdle());
    rt.tweens.kill(pulse);
    rt.scheduler.advance(250);
    EXPECT_TRUE(rt.framesIdle());

    const double now = rt.scheduler.now();
    auto late = rt.scheduler.setTimeout(900, [] {});
    rt.scheduler.setInterval(400, [] {});
    EXPECT_EQ(rt.scheduler.nextTimerDue(), now + 400);
    rt.scheduler.advance(450);  // the interval ran once: next at 800
    EXPECT_EQ(rt.scheduler.nextTimerDue(), now + 800);
    rt.scheduler.clear(late);
    EXPECT_EQ(rt.scheduler.nextTimerDue(), now + 800);
}
