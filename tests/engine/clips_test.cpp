// The clip families set up by props: compartments, far copies, animated targets.
#include <gtest/gtest.h>

#include "TestRoom.h"
#include "engine/Clips.h"

namespace {

// Builds one holder with a clip of each family, presses or steps the clips, and compares their
// frames with the room's th flags. Flag numbers come from the props here, such as 30 for the
// drawer, while a pick-up's number is in its child name: thing7 goes with th[7] and slot 7. To
// test a starting state, a case sets flags first and then builds the holder again.
const char* kClips = R"({"symbols": {
  "Spot": {"children": [{"shape": {"rect": [0, 0, 50, 50]}}]},
  "Drawer": {"class": "Reveal", "frames": 2, "children": [
    {"symbol": "Spot", "name": "zs1", "frames": 1}, {"symbol": "Spot", "name": "thing7", "frames": 2}]},
  "Copy": {"class": "FarCopy", "frames": 3, "children": [{"symbol": "Spot", "name": "thing8", "mouseEnabled": true}]},
  "Board": {"class": "AnimatedTarget", "frames": 5, "children": [
    {"symbol": "Spot", "name": "hitstobj1", "frames": 1}, {"symbol": "Spot", "name": "thing9", "frames": 5, "x": 60}]},
  "Holder": {"children": [
    {"symbol": "Drawer", "name": "drawer", "props": {"zones": ["zs1"], "sets": ["th30"]}},
    {"symbol": "Copy", "name": "copy", "x": 100, "props": {"flag": "th31", "frame": 3}},
    {"symbol": "Board", "name": "board", "x": 200, "props": {"target": "hitstobj1", "done": "th32", "rest": 5, "stepMs": 100}}]}
}})";

struct Clips : ::testing::Test {
    RoomFixture f;
    std::shared_ptr<rt::DisplayObject> holder;
    Clips() { f.rt.library.loadText(kClips, "clips.clips.json"); }
    void build() {
        // A rebuild must take the old holder out first, or two sets of clips would sit in the
        // room.
        if (holder) f.room->removeChild(holder.get());
        holder = f.rt.library.create("Holder", f.room.get());
        holder->y = 200;
    }
    // Searches the current holder on each call; a pointer fetched before a rebuild belongs to the
    // old clips.
    rt::Clip* get(const char* name) { return holder->asContainer()->getChildByName(name)->asClip(); }
};

TEST_F(Clips, ARevealOpensByItsZoneSettingItsFlagAndOffersItsPickUp) {
    build();
    f.press(get("drawer")->getChildByName("zs1").get());
    EXPECT_TRUE(f.room->th[30]);
    EXPECT_EQ(get("drawer")->currentFrame(), 2);
    // thing7 is placed on frame 2 only, so this press depends on the drawer having opened.
    f.press(get("drawer")->getChildByName("thing7").get());
    EXPECT_TRUE(f.room->th[7]);
    EXPECT_TRUE(f.room->holdsSlot(7));
}

TEST_F(Clips, AFarCopyFollowsItsFlagHidesTakenItemsAndTakesNoPress) {
    build();
    EXPECT_EQ(get("copy")->currentFrame(), 1);
    f.room->th[31] = true;
    f.room->th[8] = true;
    build();
    EXPECT_EQ(get("copy")->currentFrame(), 3);
    EXPECT_FALSE(get("copy")->getChildByName("thing8")->visible);
    // The child asks for mouseEnabled in the symbol data, yet the copy as a whole must refuse the
    // mouse.
    EXPECT_FALSE(get("copy")->mouseEnabled);
}

TEST_F(Clips, AnAnimatedTargetPlaysToItsRestBlockingTheRoomAndRestsAtOnceWhenDone) {
    build();
    auto* board = dynamic_cast<engine::AnimatedTarget*>(get("board"));
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->getChildByName("hitstobj1")->hasListener(rt::EventType::Press));
    board->gotoAndStop(2);  // a use rule starts it
    EXPECT_TRUE(f.room->kid("panel_stop_mc")->visible);
    // At 100 ms a step, 250 ms gives two steps, from frame 2 to 4; the next 100 ms pass the 300 ms
    // mark and reach the rest frame, 5.
    f.rt.scheduler.advance(250);
    EXPECT_EQ(board->currentFrame(), 4);
    f.rt.scheduler.advance(100);
    EXPECT_EQ(board->currentFrame(), 5);
    EXPECT_FALSE(f.room->kid("panel_stop_mc")->visible);
    f.press(board->getChildByName("thing9").get());
    EXPECT_TRUE(f.room->th[9]);

    f.room->th[32] = true;
    build();
    EXPECT_EQ(get("board")->currentFrame(), 5);
}

}  // namespace
