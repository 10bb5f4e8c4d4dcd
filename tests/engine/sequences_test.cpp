// Puzzles of presses and moves: the button order, node pairs, the pen trail.
#include <gtest/gtest.h>

#include "TestRoom.h"
#include "engine/OrderLock.h"
#include "engine/PairBoard.h"
#include "engine/PenTrail.h"

namespace {

// Builds two small locks and a drawing sheet from clip data, presses or drags their parts through
// the stage, and checks flags, frames and the room's label. Order3 and Pairs5 only fill in the
// engine's settings: a gate read from the room's th flags and an effect that sets th[39], so
// th[39] tells whether a lock has solved. The content names both classes, so the fixture registers
// them before a test creates a symbol. PenTrail is not a class of the content; its test wraps it
// around an existing clip.
struct Order3 : engine::OrderLock {
    Order3()
        : OrderLock({.buttons = 3,
                     .lock = {.gate = [](engine::Room& r) { return r.th[40]; },
                              .effectDelay = 0,
                              .view = "near",
                              .effect = [](engine::Room& r) { r.th[39] = true; },
                              .goTo = "bg1"}}) {}
};

// A pair row gives two nodes, a flag, a clip and the frame that clip goes to: nodes 1 and 2 set
// th31 and put m1 on frame 3. The pairs can supply two of the gate's three flags; th[40] is left
// to the test, which can so hold the solving back.
struct Pairs5 : engine::PairBoard {
    Pairs5()
        : PairBoard({.nodes = 5,
                     .pairs = {{1, 2, "th31", "m1", 3}, {3, 4, "th32", "m1", 4}, {2, 5, "", "m1", 6}},
                     .lock = {.gate = [](engine::Room& r) { return r.th[31] && r.th[32] && r.th[40]; },
                              .armDelay = 300,
                              .effectDelay = 0,
                              .effect = [](engine::Room& r) { r.th[39] = true; }}}) {}
};

// Parts are 40 wide and stand 60 apart, so a press on one cannot land on its neighbour. Nine
// frames leave room for the highest one a pair asks for, 6.
const char* kParts = R"({"symbols": {
  "Part": {"frames": 9, "children": [{"shape": {"rect": [0, 0, 40, 40]}}]},
  "Order": {"class": "Order3", "children": [
    {"symbol": "Part", "name": "s1", "x": 0}, {"symbol": "Part", "name": "s2", "x": 60}, {"symbol": "Part", "name": "s3", "x": 120}]},
  "Pairs": {"class": "Pairs5", "children": [
    {"symbol": "Part", "name": "s1", "x": 0}, {"symbol": "Part", "name": "s2", "x": 60}, {"symbol": "Part", "name": "s3", "x": 120},
    {"symbol": "Part", "name": "s4", "x": 180}, {"symbol": "Part", "name": "s5", "x": 240}, {"symbol": "Part", "name": "m1", "y": 100}]},
  // The pen lies above the zones, so the pointer dragging it stays over it.
  "Sheet": {"frames": 9, "children": [
    {"symbol": "Part", "name": "hit1", "x": 400, "y": 10}, {"symbol": "Part", "name": "pen", "x": 10, "y": 10}]}
}})";

struct Seq : ::testing::Test {
    RoomFixture f;
    Seq() {
        f.rt.classes.add<Order3>("Order3");
        f.rt.classes.add<Pairs5>("Pairs5");
        f.rt.library.loadText(kParts, "parts.clips.json");
        // Order3's lock names near as its view, so the room has to stand there before the buttons
        // are pressed.
        f.room->gotoAndStop("near");
    }
    std::shared_ptr<rt::Clip> make(const char* symbol) {
        auto c = std::dynamic_pointer_cast<rt::Clip>(f.rt.library.create(symbol, f.room.get()));
        c->y = 200;
        // Runs past Pairs5's armDelay of 300 before a test makes its first press.
        f.rt.scheduler.advance(310);
        return c;
    }
    void pressParts(rt::Clip& c, std::initializer_list<int> ks) {
        for (int k : ks) f.press(c.getChildByName("s" + std::to_string(k)).get());
    }
};

TEST_F(Seq, AButtonOutOfTurnReleasesAllAndTheOrderSolvesAtThePress) {
    auto lock = make("Order");
    // 1 and 2 are in turn, but the second 2 comes where 3 is due. It is not kept as a new start:
    // all three buttons are back on frame 1.
    pressParts(*lock, {1, 2, 2});
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(lock->getChildByName("s" + std::to_string(k))->asClip()->currentFrame(), 1);
    pressParts(*lock, {1, 2, 3});  // in order, but no gate: all stay pressed
    EXPECT_FALSE(f.room->th[39]);
    EXPECT_EQ(lock->getChildByName("s3")->asClip()->currentFrame(), 2);
    f.room->th[40] = true;
    pressParts(*lock, {1});  // counta is past the end: this press releases all
    // Begins with 1 again because the press above was spent on the release and did not count as
    // the first of the order.
    pressParts(*lock, {1, 2, 3});
    EXPECT_TRUE(f.room->th[39]);  // no delay
    // The move to bg1 also happens within the last press, as the scheduler is not advanced in
    // between.
    EXPECT_EQ(f.room->currentLabel(), "bg1");
}

TEST_F(Seq, PairsCountEitherWayGlowsClearAndTheGatesSolveOnAnyPress) {
    auto board = make("Pairs");
    // The row lists the nodes as 1, 2; pressing them the other way round must find the same pair.
    pressParts(*board, {2, 1});
    EXPECT_TRUE(f.room->th[31]);
    EXPECT_EQ(board->getChildByName("m1")->asClip()->currentFrame(), 3);
    EXPECT_FALSE(board->getChildByName("s1")->filters.empty());
    f.rt.scheduler.advance(700);
    EXPECT_TRUE(board->getChildByName("s1")->filters.empty());
    pressParts(*board, {2, 5});  // a line, no flag
    EXPECT_EQ(board->getChildByName("m1")->asClip()->currentFrame(), 6);
    pressParts(*board, {3, 3});  // the waiting node again: no pair
    EXPECT_FALSE(f.room->th[32]);
    pressParts(*board, {4, 3});
    EXPECT_TRUE(f.room->th[32]);
    EXPECT_FALSE(f.room->th[39]);  // the third gate is not set
    f.room->th[40] = true;
    pressParts(*board, {5});  // a first press solves once the gates hold
    EXPECT_TRUE(f.room->th[39]);
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::PairBoard>(board)->solved());
}

TEST_F(Seq, ThePenDrawsByMovesAndAZoneSendsItHome) {
    auto sheet = std::dynamic_pointer_cast<rt::Clip>(f.rt.library.create("Sheet", f.room.get()));
    sheet->gotoAndStop(2);
    // The first band reads as counts 21 to 30, frame 4: the sheet keeps frame 2 through count 20
    // and turns to 4 at 21.
    engine::PenTrail trail(*sheet, {.zones = {"hit1"}, .homeX = 10, .homeY = 10, .bands = {{21, 30, 4}, {36, 40, 5}}});
    trail.drawfun();
    auto* pen = sheet->getChildByName("pen").get();
    f.rt.stage->pointerDown(30, 30);
    // cout goes by moves, not by distance: twenty steps of 1 make 20, and the later leap from 60
    // to 400 adds only 1.
    for (int i = 1; i <= 20; ++i) f.rt.stage->pointerMove(30 + i, 30);
    EXPECT_EQ(sheet->currentFrame(), 2);
    f.rt.stage->pointerMove(52, 30);
    EXPECT_EQ(trail.cout, 21);
    EXPECT_EQ(sheet->currentFrame(), 4);
    f.rt.stage->pointerUp(52, 30);  // letting go does not end the drag
    f.rt.stage->pointerMove(60, 30);
    EXPECT_EQ(trail.cout, 22);
    f.rt.stage->pointerMove(400, 30);  // onto the zone: counted, then home
    EXPECT_EQ(trail.cout, 23);
    EXPECT_DOUBLE_EQ(pen->x, 10);
    f.rt.stage->pointerMove(30, 30);
    EXPECT_EQ(trail.cout, 23);  // not counted until a new press
}

}  // namespace
