// A lock whose effect lands on the view the level already shows shows it at
// once: the player solves the lock and goes back to the view its effect lands
// on before the effect runs; when it runs, that view is right without being
// left and entered again. One row a lock; each level adds its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/FakeShell.h"
#include "engine/Room.h"
#include "levels/Levels.h"
#include "runtime/DataDir.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "shell/Shell.h"

namespace {

struct Press {
    std::string path;
    int times = 1;
};

struct Shows {
    std::string path;
    int frame = 0;        // 0: not tested
    bool visible = true;
};

struct LockLands {
    const char* name;
    int level;
    std::vector<std::string> flags;  // set first, by name
    std::vector<int> items;          // in the bar
    std::vector<std::string> route;  // views shown in turn, the lock's last
    std::vector<Press> presses;      // the answer, by paths from the level
    std::string landing;             // back from the lock's view reaches it
    double effectMs;                 // the lock's delay, and a little more
    std::vector<Shows> shows;        // at once, on the landing view
    double armMs = 0;                // the lock takes presses this long after its view shows
};

void PrintTo(const LockLands& l, std::ostream* os) { *os << l.name; }

class Lands : public ::testing::TestWithParam<LockLands> {
protected:
    rt::Runtime rt;
    rt::FakeServices fakes;
    FakeShell shell;
    std::shared_ptr<engine::Room> lv;

    void SetUp() override {
        rt.services = fakes.bundle();
        shell::registerClasses(rt.classes);
        levels::registerLevels(rt.classes);
        levels::mountContent(rt.library, rt::dataDir() / "content");
        lv = std::dynamic_pointer_cast<engine::Room>(rt.start("level" + std::to_string(GetParam().level)));
        ASSERT_TRUE(lv);
        shell.level = lv.get();
        rt.scheduler.advance(20);
    }
    rt::DisplayObject* at(const std::string& path) {
        if (auto* c = lv->clipAt(path)) return c;
        return lv->kid(path);
    }
    void press(const std::string& path) {
        rt::DisplayObject* o = at(path);
        ASSERT_NE(o, nullptr) << path;
        auto b = o->stageBounds();
        rt.stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        rt.stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        rt.scheduler.runDue();
    }
};

TEST_P(Lands, TheEffectShowsAtOnceOnTheViewAlreadyShowing) {
    const LockLands& row = GetParam();
    for (const std::string& f : row.flags) lv->flag(f) = true;
    for (int n : row.items) {
        lv->th[static_cast<std::size_t>(n)] = true;
        lv->addstorage(lv->stobj(n), n);
        lv->move_inv();
    }
    for (const std::string& v : row.route) {
        lv->goView(v);
        rt.scheduler.advance(10);
    }
    rt.scheduler.advance(row.armMs);
    for (const Press& p : row.presses)
        for (int i = 0; i < p.times; ++i) press(p.path);
    lv->backfun();
    ASSERT_EQ(lv->currentLabel(), row.landing);
    rt.scheduler.advance(row.effectMs);
    ASSERT_EQ(lv->currentLabel(), row.landing);
    for (const Shows& s : row.shows) {
        rt::DisplayObject* o = at(s.path);
        ASSERT_NE(o, nullptr) << s.path;
        EXPECT_EQ(o->visible, s.visible) << s.path;
        if (s.frame != 0) {
            ASSERT_NE(o->asClip(), nullptr) << s.path;
            EXPECT_EQ(o->asClip()->currentFrame(), s.frame) << s.path;
        }
    }
}

// Level 5's ring-and-lamp lock: rings to their symbols, then lamps to their counts.
std::vector<Press> ringsAndLamps() {
    std::vector<Press> out;
    const int rings[] = {5, 2, 1, 3, 4}, lamps[] = {4, 2, 3, 3, 1};
    for (int k = 1; k <= 5; ++k) out.push_back({"puzzlea3.rhit" + std::to_string(k), rings[k - 1] - 1});
    for (int k = 1; k <= 5; ++k) out.push_back({"puzzlea3.rhit" + std::to_string(k), lamps[k - 1]});
    return out;
}

// Level 5's board lock: both dials to 4, then the cells to the answer.
std::vector<Press> boardLock() {
    std::vector<Press> out = {{"blueboard.brd_hit"}, {"blueboard.brd_hit1"}};
    out.push_back({"blueboard.puzzlea4.hm1", 3});
    out.push_back({"blueboard.puzzlea4.hm2", 3});
    const int cells[] = {4, 4, 3, 2, 2, 2, 3, 4, 5, 4, 4, 5, 5};
    for (int k = 1; k <= 13; ++k) out.push_back({"blueboard.puzzlea4.y" + std::to_string(k), cells[k - 1] - 1});
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Locks, Lands,
    ::testing::Values(
        LockLands{"level5_bag", 5, {"coloursRight"}, {1, 2, 15}, {"z3", "z4"},
                  {{"puzzlea1.c1", 2}, {"puzzlea1.c3"}}, "z3", 150,
                  {{"bag_mc", 2}, {"zss1", 0, false}}},
        LockLands{"level5_brown_drawer", 5, {"noteClueShown"}, {8}, {"z13", "z8", "z15"},
                  {{"puzzlea2.s1"}, {"puzzlea2.s2", 5}, {"puzzlea2.s3", 3}}, "z8", 150,
                  {{"brwndraw.brwndraw1", 2}, {"zss5", 0, false}}},
        LockLands{"level5_box", 5, {"paste1Peel5", "paste2Peel2", "paste3Peel3", "paste4Peel4", "paste5Peel1"}, {},
                  {"z6", "z7"}, ringsAndLamps(), "z6", 250, {{"boxx_mc", 2}, {"zss3", 0, false}}},
        LockLands{"level5_board_seen_from_the_room", 5, {"boardClueShown"}, {}, {"z12"}, boardLock(), "bg1", 150,
                  {{"blueboard", 3}}},
        LockLands{"level4_cupboard", 4, {}, {6}, {"s9", "s10"},
                  {{"puzzled1.z1"}, {"puzzled1.z2", 5}, {"puzzled1.z3"}}, "s9", 350,
                  {{"cupboard1.cups", 2}, {"zss1", 0, false}}, 300},
        LockLands{"level4_gramophone_box_seen_from_the_room", 4, {"recordPlayed"}, {17}, {"s21"},
                  {{"puzzled4.z1", 5}, {"puzzled4.z2", 3}, {"puzzled4.z3"}}, "bg1", 350,
                  {{"gramophone", 11}, {"gramophone.grambox", 2}, {"gramophone.colorbutt", 0, false}}, 300},
        // the six buttons open the cupboard at the press; back from its view is the room
        LockLands{"level4_cupboard2_seen_from_the_room", 4, {"buttonsSeen"}, {}, {"s12", "s13"},
                  {{"puzzled2.s1"}, {"puzzled2.s2"}, {"puzzled2.s3"}, {"puzzled2.s4"}, {"puzzled2.s5"}, {"puzzled2.s6"}},
                  "bg1", 50, {{"cupboard2.colorscup", 2}, {"cupboard2.l6", 2}}, 100},
        // Level 1's tile drawers open 500 ms after the solving press.
        LockLands{"level1_desk_middle_drawer", 1, {"chestOpen"}, {}, {"zoom3", "dzoom2"},
                  {{"r1", 3}, {"r2", 2}, {"r3"}}, "zoom3", 550, {{"rdrawer", 2}}},
        LockLands{"level1_desk_left_drawer", 1, {"paletteDone"}, {2}, {"zoom3", "dzoom1"},
                  {{"g1"}, {"g2", 3}, {"g4", 2}}, "zoom3", 550, {{"gdrawer", 2}, {"storagedevice.stobj2", 0, false}}},
        LockLands{"level1_table_drawer", 1, {"paperRubbed"}, {8}, {"zoom2", "dzoom4"},
                  {{"q1", 2}, {"q3", 3}, {"q4"}}, "zoom2", 550, {{"qdrawer", 2}, {"storagedevice.stobj8", 0, false}}},
        LockLands{"level1_cabinet_drawer", 1, {"catFed"}, {}, {"zoom1", "dzoom5"}, {{"f1", 2}, {"f3"}}, "zoom1", 550,
                  {{"fdrawer", 2}}},
        // the four pencils, each in the slot the roll gives; the holder opens 700 ms after the last
        LockLands{"level1_pencil_holder", 1, {"rollOpen"}, {9, 10, 11, 12, 17}, {"zoom3", "dzoom3"},
                  {{"storagedevice.stobj10"}, {"pencil1.pehit1"}, {"storagedevice.stobj12"}, {"pencil2.pehit2"},
                   {"storagedevice.stobj9"}, {"pencil3.pehit3"}, {"storagedevice.stobj11"}, {"pencil4.pehit4"}},
                  "zoom3", 750, {{"pdrawer", 2}}},
        // Level 2's dial locks and the switch board open 300 ms after the solving press.
        LockLands{"level2_sideboard_left_door", 2, {"boardWiped"}, {}, {"zoom5", "zoom6"},
                  {{"so1.s1", 3}, {"so1.s2", 4}, {"so1.s3"}}, "zoom5", 350, {{"cup.cu1", 2}, {"zss1", 0, false}}, 100},
        LockLands{"level2_sideboard_right_door", 2, {"picturesIn"}, {9}, {"zoom5", "zoom7"},
                  {{"so2.s1", 2}, {"so2.s2"}}, "zoom5", 350,
                  {{"cup.cu2", 2}, {"zss2", 0, false}, {"storagedevice.stobj9", 0, false}}, 100},
        LockLands{"level2_chest_top_drawer", 2, {"orbDone"}, {1}, {"zoom9", "zoom8"},
                  {{"so3.s2"}, {"so3.s3", 2}, {"so3.s4", 3}}, "zoom9", 350, {{"cup1.cu1", 2}, {"zss3", 0, false}}, 100},
        LockLands{"level2_safe", 2, {"pageInBook"}, {2}, {"zoom12", "zoom13"},
                  {{"so4.s1"}, {"so4.s2"}, {"so4.s3"}, {"so4.s6"}, {"so4.s9"}, {"so4.s10"}, {"so4.s11", 2},
                   {"so4.s12", 2}, {"so4.s13", 2}, {"so4.s14", 2}, {"so4.s15", 2}, {"so4.s16", 2}},
                  "zoom12", 350, {{"frame", 2}, {"zss4", 0, false}}}),
    [](const ::testing::TestParamInfo<LockLands>& p) { return std::string(p.param.name); });

}  // namespace
