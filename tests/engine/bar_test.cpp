// The bar's arrow rules, gap closing and removals, driven through the stage so
// that the blockers take the presses they cover.
#include <gtest/gtest.h>

#include <sstream>

#include "TestRoom.h"

namespace {

// An arrow at alpha 1 goes with a hidden blocker; the two dim values, 0.5 and 0.58, both go with a
// visible one.
struct Arrows {
    // Counted from 0: page 1 shows slots 6 to 10.
    int page;
    double next;
    bool nhit;
    double prev;
    bool phit;
};

struct Case {
    // "take N" puts items up to N in the bar; "use N" spends item N; "next",
    // "prev" press the arrows.
    const char* steps;
    Arrows want;
};

void run(RoomFixture& f, const std::string& steps) {
    std::istringstream in(steps);
    std::string w;
    // Highest item picked up so far. "take" names a total, so in "take 15 next next take 16" the
    // second take adds item 16 alone; "use" does not lower it.
    int taken = 0;
    while (in >> w) {
        if (w == "take") {
            int n;
            in >> n;
            f.take(taken + 1, n);
            taken = n;
        } else if (w == "use") {
            int n;
            in >> n;
            f.room->removeItem(n);
        } else {
            // The press lands on the arrow's centre, where its blocker also stands, so a visible
            // blocker takes it and the page stays. Words other than "next" press the previous
            // arrow.
            f.press(f.room->kid(w == "next" ? "next_inv" : "prev_inv"));
        }
    }
}

void expectArrows(RoomFixture& f, const Arrows& w) {
    EXPECT_EQ(f.room->scount1, w.page);
    EXPECT_DOUBLE_EQ(f.nextAlpha(), w.next);
    EXPECT_EQ(f.nextBlocked(), w.nhit);
    EXPECT_DOUBLE_EQ(f.room->kid("prev_inv")->alpha, w.prev);
    EXPECT_EQ(f.room->kid("phit")->visible, w.phit);
}

// GoogleTest finds this by argument lookup and prints the steps in place of the struct's raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.steps << '"'; }

// "take 7 next prev" shows as take7_next_prev.
std::string caseName(const ::testing::TestParamInfo<Case>& param) {
    // GoogleTest wants unique names of letters, digits and underscores. A space before a digit is
    // dropped and other spaces become underscores; looking at c[1] is in bounds, since the last
    // character is followed by the terminating null.
    std::string name;
    for (const char* c = param.param.steps; *c; ++c)
        if (*c != ' ') name += *c;
        else if (c[1] < '0' || c[1] > '9') name += '_';
    return name.empty() ? std::string("empty") : name;
}

class ArrowRules : public ::testing::TestWithParam<Case> {};

TEST_P(ArrowRules, PageAndArrows) {
    RoomFixture f;
    run(f, GetParam().steps);
    expectArrows(f, GetParam().want);
}

// The next arrow depends on the path as well as the page: with 16 items, page 2 is dim after "take
// 16 next next", but lit when item 16 is picked up while page 2 is already showing.
INSTANTIATE_TEST_SUITE_P(
    Table, ArrowRules,
    ::testing::Values(
        Case{"", {0, 0.58, true, 0.58, true}},
        Case{"take 4", {0, 0.58, true, 0.58, true}},
        Case{"take 5", {0, 0.5, true, 0.58, true}},
        Case{"take 6", {0, 1, false, 0.58, true}},
        Case{"take 5 next", {0, 0.5, true, 0.58, true}},  // the blocker takes it
        Case{"take 7 next", {1, 0.5, true, 1, false}},
        Case{"take 7 next prev", {0, 1, false, 0.5, true}},
        Case{"take 11 next", {1, 1, false, 1, false}},
        Case{"take 11 next next", {2, 0.58, true, 1, false}},
        Case{"take 16 next next", {2, 0.58, true, 1, false}},
        Case{"take 16 next next next", {2, 0.58, true, 1, false}},
        Case{"take 15 next next take 16", {2, 1, false, 1, false}},
        Case{"take 15 next next take 16 next", {3, 0.58, true, 1, false}},
        // Nothing enables next on page 3: pages 4 and 5 are never reached.
        Case{"take 15 next next take 20 next next", {3, 0.58, true, 1, false}},
        Case{"take 15 next next take 16 next prev", {2, 1, false, 1, false}},
        Case{"take 15 next next take 16 next prev prev prev", {0, 1, false, 0.5, true}}),
    caseName);

// The zoom form's rule: the page shown alone decides, nothing remembered.
class PerPageArrowRules : public ::testing::TestWithParam<Case> {};

TEST_P(PerPageArrowRules, PageAndArrows) {
    RoomFixture f;
    // Set before the first step, so that the whole sequence runs under this rule.
    f.room->cfg.arrows = engine::Room::Config::Arrows::PerPage;
    run(f, GetParam().steps);
    expectArrows(f, GetParam().want);
}

// Thirty slots at five a page make pages 0 to 5, so a sixth press of a lit next arrow stays on
// page 5. Going back from page 2 to page 1 with 11 items lights next again, because slot 11 is
// held.
INSTANTIATE_TEST_SUITE_P(
    Table, PerPageArrowRules,
    ::testing::Values(
        Case{"", {0, 0.58, true, 0.58, true}},
        Case{"take 5", {0, 0.5, true, 0.58, true}},
        Case{"take 6", {0, 1, false, 0.58, true}},
        Case{"take 6 use 2", {0, 0.5, true, 0.58, true}},  // using one of six turns it off
        Case{"take 6 next", {1, 0.5, true, 1, false}},
        Case{"take 11 next", {1, 1, false, 1, false}},
        Case{"take 11 next next", {2, 0.5, true, 1, false}},
        Case{"take 21 next next next", {3, 1, false, 1, false}},
        // Pages 4 and 5 keep the arrow as it came: page 5 is reached with 26-30 empty.
        Case{"take 21 next next next next", {4, 1, false, 1, false}},
        Case{"take 21 next next next next next", {5, 1, false, 1, false}},
        Case{"take 21 next next next next next next", {5, 1, false, 1, false}},
        Case{"take 6 next prev", {0, 1, false, 0.5, true}},
        Case{"take 11 next next prev", {1, 1, false, 1, false}}),
    caseName);

TEST(Paging, NextParksEarlierSlotsAndShowsTheNextFive) {
    RoomFixture f;
    f.take(1, 7);
    // xpos is indexed by slot number from 1. Items 6 and 7 open page 1, so they must land in the
    // columns of slots 1 and 2.
    double x1 = f.room->xpos[1], x2 = f.room->xpos[2];
    f.press(f.room->kid("next_inv"));
    for (int k = 1; k <= 5; ++k) {
        // Parking moves a slot and its icon together, to a height above the stage.
        EXPECT_DOUBLE_EQ(f.room->pos(k)->y, -428.6) << k;
        EXPECT_DOUBLE_EQ(f.room->stobj(k)->y, -428.6) << k;
    }
    EXPECT_DOUBLE_EQ(f.room->stobj(6)->x, x1);
    EXPECT_DOUBLE_EQ(f.room->stobj(7)->x, x2);
    f.press(f.room->kid("prev_inv"));
    for (int k = 1; k <= 30; ++k) EXPECT_DOUBLE_EQ(f.room->pos(k)->x, f.room->xpos[static_cast<std::size_t>(k)]) << k;
}

TEST(Paging, PickUpIntoAnEarlierPageGoesToItsParkedSlot) {
    RoomFixture f;
    f.take(1, 7);
    f.press(f.room->kid("next_inv"));
    // Items 1 to 3 remain, so the first empty slot is 4. It belongs to page 0 while page 1 is
    // showing, so item 8 must be parked out of sight until the page is turned back.
    for (int n : {4, 5, 6, 7}) f.room->removeItem(n);
    f.take(8, 8);
    EXPECT_EQ(f.room->stobj(8)->refid, 4);
    EXPECT_DOUBLE_EQ(f.room->stobj(8)->y, -428.6);
    f.press(f.room->kid("prev_inv"));
    EXPECT_DOUBLE_EQ(f.room->stobj(8)->x, f.room->xpos[4]);
    EXPECT_DOUBLE_EQ(f.room->stobj(8)->y, f.room->ypos[4]);
}

TEST(GapClosing, RemovalMovesTheItemsBehindForward) {
    RoomFixture f;
    f.take(1, 7);
    f.room->removeItem(3);
    for (int k = 1; k <= 6; ++k) {
        // With item 3 gone, slots 1 and 2 keep their items and slots 3 to 6 hold items 4 to 7.
        int want = k < 3 ? k : k + 1;
        EXPECT_EQ(f.room->pos(k)->objectId, want) << k;
        // Despite its name, free is 1 for a held slot and 0 for an empty one.
        EXPECT_EQ(f.room->pos(k)->free, 1) << k;
        // The link runs both ways, objectId from slot to item and refid from item to slot, so
        // closing a gap has to update both.
        EXPECT_EQ(f.room->stobj(want)->refid, k);
        EXPECT_DOUBLE_EQ(f.room->stobj(want)->x, f.room->pos(k)->x);
    }
    EXPECT_EQ(f.room->pos(7)->free, 0);
    EXPECT_FALSE(f.room->stobj(3)->visible);
    EXPECT_TRUE(f.room->fix);
    EXPECT_DOUBLE_EQ(f.nextAlpha(), 1);  // slot 6 still held
}

TEST(GapClosing, RemovingAnItemNoLongerHeldLeavesTheOthers) {
    RoomFixture f;
    f.take(1, 3);
    f.room->removeItem(1);  // items 2, 3 close up into slots 1, 2
    // Going by the slot number alone would throw out item 2 here.
    f.room->removeItem(1);  // its old slot now holds item 2
    EXPECT_EQ(f.room->pos(1)->objectId, 2);
    EXPECT_EQ(f.room->pos(2)->objectId, 3);
}

TEST(Removals, OneShotRunsOnceAndOnlyWhenItsFlagHolds) {
    RoomFixture f;
    f.take(1, 5);
    // A call whose flag is false removes nothing and does not use up the one shot, so the next
    // call with the same number still works.
    EXPECT_FALSE(f.room->freeOnce(8, false, {2, 4}));
    EXPECT_TRUE(f.room->holdsSlot(2));
    EXPECT_TRUE(f.room->freeOnce(8, true, {2, 4}));
    EXPECT_FALSE(f.room->freeOnce(8, true, {2, 4}));
    EXPECT_TRUE(f.room->fr[8]);
    // Items 1, 3 and 5 close up into slots 1 to 3, leaving slots 4 and 5 empty.
    EXPECT_EQ(f.room->pos(1)->objectId, 1);
    EXPECT_EQ(f.room->pos(2)->objectId, 3);
    EXPECT_EQ(f.room->pos(3)->objectId, 5);
    EXPECT_EQ(f.room->pos(4)->free, 0);
}

TEST(CountedItem, LaterPiecesOnlyRaiseTheCount) {
    RoomFixture f;
    f.room->cfg.countedItem = 20;
    // Two pieces starting at item 20 make items 20 and 21 one counted item.
    f.room->cfg.countedPieces = 2;
    f.take(1, 2);
    for (int n : {20, 21}) {
        auto piece = std::make_shared<rt::Clip>();
        // The event carries just this clip, so the number in its name tells which piece was picked
        // up.
        piece->name = "thing" + std::to_string(n);
        rt::Event e;
        e.currentTarget = piece;
        f.room->addfun1(e);
        EXPECT_FALSE(piece->visible);
    }
    EXPECT_EQ(f.room->stobj(20)->refid, 3);
    // Items 1 and 2 fill two slots and item 20 the third; item 21 takes none, so slot 4 stays
    // empty.
    EXPECT_EQ(f.room->pos(4)->free, 0);
    EXPECT_TRUE(f.room->g[20] && f.room->g[21] && f.room->gvarr);
    EXPECT_EQ(f.room->gcout, 2);
}

TEST(Bar, FullBarPlacesNothing) {
    RoomFixture f;
    // Marks the slots held without putting items in them, which is enough for the search for an
    // empty slot.
    for (int k = 1; k <= 30; ++k) f.room->pos(k)->free = 1;
    f.room->addstorage(f.room->stobj(1), 1);
    // One past the last slot means that none was found, and refid 0 that the item has no slot.
    EXPECT_EQ(f.room->space, 31);
    EXPECT_EQ(f.room->stobj(1)->refid, 0);
}

TEST(BarPassSlots, ThePageSlotTableDecidesWhenTheNextArrowLights) {
    struct Row {
        std::array<int, 3> slots;
        int items;
        double next;  // the engine's slot 5 lights it and the empty slot 6 puts it out at once
    };
    // No page is turned, so the first table entry is the one that differs. With five items, entry
    // 6 leaves the arrow at its starting 0.58, while entry 5 ends at 0.5; with six items both
    // light it.
    for (const Row& r : {Row{{5, 11, 16}, 5, 0.5}, Row{{6, 11, 16}, 5, 0.58}, Row{{5, 11, 16}, 6, 1}, Row{{6, 11, 16}, 6, 1}}) {
        RoomFixture f;
        f.room->cfg.passSlots = r.slots;
        f.take(1, r.items);
        EXPECT_DOUBLE_EQ(f.nextAlpha(), r.next) << r.slots[0] << " with " << r.items;
        EXPECT_EQ(f.nextBlocked(), r.next != 1);
    }
}

}  // namespace
