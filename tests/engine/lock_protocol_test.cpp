// What every lock family shares, checked once for dial locks and tile locks:
// the gate, the blocker, the advert at the press or with the effect, the delayed
// effect and its jump, solving once, a level gone before the effect.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TestRoom.h"
#include "engine/DialLock.h"
#include "engine/TileLock.h"

namespace {

const char* kParts = R"({"symbols": {
  "Part": {"frames": 3, "children": [{"shape": {"rect": [0, 0, 50, 50]}}]},
  "Dials": {"class": "ProtoDial", "children": [
    {"symbol": "Part", "name": "s1", "x": 0}, {"symbol": "Part", "name": "s2", "x": 100}]},
  "Tiles": {"children": [
    {"symbol": "Part", "name": "r1", "x": 0}, {"symbol": "Part", "name": "r2", "x": 100}]}
}})";

// The setup under test, read by the dial widget's constructor.
engine::LockSetup& current() {
    static engine::LockSetup s;
    return s;
}

struct ProtoDial : engine::DialLock {
    ProtoDial() : DialLock({.positions = {3, 3}, .answer = {2, 3}, .lock = current()}) {}
};

// Both families with answer 2, 3 on two parts of three frames.
struct Protocol : ::testing::TestWithParam<const char*> {
    RoomFixture f;
    std::shared_ptr<rt::DisplayObject> holder;
    std::unique_ptr<engine::TileLock> tiles;

    void make(engine::LockSetup setup) {
        setup.view = "near";
        setup.effect = [](engine::Room& r) { r.th[39] = true; };
        current() = setup;
        f.rt.classes.add<ProtoDial>("ProtoDial");
        f.rt.library.loadText(kParts, "parts.clips.json");
        f.room->gotoAndStop("near");
        if (std::string(GetParam()) == "dial") {
            holder = f.rt.library.create("Dials", f.room.get());
            f.rt.scheduler.advance(setup.armDelay + 10);
        } else {
            holder = f.rt.library.create("Tiles", f.room.get());
            tiles = std::make_unique<engine::TileLock>(
                engine::TileLockSetup{.letter = "r", .tiles = 2, .faces = 3, .answer = {2, 3}, .lock = setup});
            tiles->arm(*holder->asContainer(), *f.room);
        }
        holder->y = 200;
    }
    rt::Clip* part(int k) {
        const char* p = std::string(GetParam()) == "dial" ? "s" : "r";
        return holder->asContainer()->getChildByName(p + std::to_string(k))->asClip();
    }
    // From fresh: one press on the first, two on the second; the last shows the answer.
    void solveByPresses() {
        f.press(part(1));
        f.press(part(2));
        f.press(part(2));
    }
    int adverts() const { return f.shell.count("interAdFun"); }
};

TEST_P(Protocol, WithoutTheGateTheAnswerDoesNothing) {
    make({.gate = [](engine::Room& r) { return r.th[40]; }, .goTo = "bg1"});
    solveByPresses();
    f.rt.scheduler.advance(1000);
    EXPECT_FALSE(f.room->th[39]);
    EXPECT_EQ(adverts(), 0);
    EXPECT_EQ(f.room->currentLabel(), "near");
}

TEST_P(Protocol, TheEffectComesAfterItsDelayOnceAndJumpsFromItsView) {
    make({.gate = [](engine::Room& r) { return r.th[40]; }, .effectDelay = 300, .blocker = true, .goTo = "bg1"});
    f.room->th[40] = true;
    solveByPresses();
    EXPECT_EQ(adverts(), 1);  // at the press
    EXPECT_TRUE(f.room->kid("panel_stop_mc")->visible);
    f.rt.scheduler.advance(290);
    EXPECT_FALSE(f.room->th[39]);
    f.rt.scheduler.advance(20);
    EXPECT_TRUE(f.room->th[39]);
    EXPECT_FALSE(f.room->kid("panel_stop_mc")->visible);
    EXPECT_EQ(f.room->currentLabel(), "bg1");
    // Solved once: the parts take no more presses.
    f.room->th[39] = false;
    f.press(part(1));
    f.rt.scheduler.advance(400);
    EXPECT_EQ(part(1)->currentFrame(), 2);
    EXPECT_FALSE(f.room->th[39]);
    EXPECT_EQ(adverts(), 1);
}

TEST_P(Protocol, TheAdvertCanComeWithTheEffect) {
    make({.advert = engine::LockSetup::Advert::InEffect});
    solveByPresses();
    EXPECT_EQ(adverts(), 0);
    f.rt.scheduler.advance(310);
    EXPECT_EQ(adverts(), 1);
}

TEST_P(Protocol, LeavingTheViewKeepsTheFlagsButNotTheJump) {
    make({.goTo = "near"});
    solveByPresses();
    f.room->gotoAndStop("bg1");
    f.rt.scheduler.advance(310);
    EXPECT_TRUE(f.room->th[39]);
    EXPECT_EQ(f.room->currentLabel(), "bg1");
}

TEST_P(Protocol, AJumpFromAnyViewFollowsThePlayer) {
    make({.goTo = "near", .jumpFromAnyView = true});
    solveByPresses();
    f.room->gotoAndStop("bg1");
    f.rt.scheduler.advance(310);
    EXPECT_TRUE(f.room->th[39]);
    EXPECT_EQ(f.room->currentLabel(), "near");
}

TEST_P(Protocol, ALevelGoneBeforeTheEffectIsLeftAlone) {
    make({.goTo = "bg1"});
    solveByPresses();
    f.shell.level = nullptr;  // the shell has moved on
    f.rt.scheduler.advance(400);
    EXPECT_FALSE(f.room->th[39]);
    EXPECT_EQ(f.room->currentLabel(), "near");
}

INSTANTIATE_TEST_SUITE_P(Families, Protocol, ::testing::Values("dial", "tile"),
                         [](const auto& family) { return std::string(family.param); });

// ---- What only tile locks do ----

struct Tiles : ::testing::Test {
    RoomFixture f;
    std::shared_ptr<rt::DisplayObject> holder;
    engine::TileLock lock{{.letter = "r",
                           .tiles = 2,
                           .faces = 3,
                           .answer = {2, 3},
                           .lock = {.gate = [](engine::Room& r) { return r.th[40]; },
                                    .effectDelay = 500,
                                    .advert = engine::LockSetup::Advert::None,
                                    .view = "near",
                                    .effect = [](engine::Room& r) { r.th[39] = true; }}}};
    Tiles() {
        f.rt.classes.add<ProtoDial>("ProtoDial");
        f.rt.library.loadText(kParts, "parts.clips.json");
        visit();
    }
    // Each visit builds the tiles anew on face 1 and arms them; the counter stays.
    void visit() {
        if (holder) f.room->removeChild(holder.get());
        holder = f.rt.library.create("Tiles", f.room.get());
        holder->y = 200;
        lock.arm(*holder->asContainer(), *f.room);
    }
    rt::Clip* tile(int k) { return holder->asContainer()->getChildByName("r" + std::to_string(k))->asClip(); }
    void press(int k, int times = 1) {
        for (int i = 0; i < times; ++i) f.press(tile(k));
    }
};

TEST_F(Tiles, FacesWrapFromTheLastToTheFirst) {
    press(1, 3);
    EXPECT_EQ(tile(1)->currentFrame(), 1);
}

TEST_F(Tiles, TheGateSetAfterTheAnswerNeedsATileStepsAllRound) {
    press(1, 1);
    press(2, 2);  // 2, 3: the answer, no gate
    f.rt.scheduler.advance(600);
    EXPECT_FALSE(f.room->th[39]);
    f.room->th[40] = true;
    press(2, 2);
    EXPECT_FALSE(lock.solved());
    press(2, 1);  // back on its answer: the counter passes 2 exactly
    EXPECT_TRUE(lock.solved());
    f.rt.scheduler.advance(500);
    EXPECT_TRUE(f.room->th[39]);
    EXPECT_EQ(f.shell.count("interAdFun"), 0);
}

TEST_F(Tiles, ANewVisitStartsTheStreakAfresh) {
    // Tiles on 1, 3: tile 2 matches, the counter ends at 1.
    press(2, 2);
    EXPECT_EQ(lock.count, 1);
    f.room->th[40] = true;
    visit();  // fresh tiles on 1, 1
    // Tile 1 on its answer, tile 2 not: a carried count would open it here.
    press(1);
    EXPECT_FALSE(lock.solved());
    EXPECT_EQ(lock.count, 0);
}

TEST(TileGate, AGateOnEveryMatchCountsTilesAsMismatchesWithoutIt) {
    RoomFixture f;
    f.rt.classes.add<ProtoDial>("ProtoDial");
    f.rt.library.loadText(kParts, "parts.clips.json");
    auto holder = f.rt.library.create("Tiles", f.room.get());
    holder->y = 200;
    engine::TileLock lock{{.letter = "r",
                           .tiles = 2,
                           .faces = 3,
                           .answer = {2, 1},
                           .gateEveryMatch = true,
                           .lock = {.gate = [](engine::Room& r) { return r.th[40]; }}}};
    lock.arm(*holder->asContainer(), *f.room);
    auto* r1 = holder->asContainer()->getChildByName("r1").get();
    f.press(r1);  // 2, 1: the answer
    EXPECT_EQ(lock.count, 0);
    f.room->th[40] = true;
    f.press(r1);
    f.press(r1);
    f.press(r1);  // round to 2 again
    EXPECT_TRUE(lock.solved());
}

}  // namespace
