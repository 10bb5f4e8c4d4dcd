// Level 2's views as a player sees them: the main view's small copies show
// what their close views show, every lock a close view shows is reachable
// from it, and the back button's place on the main view holds nothing.
#include <cctype>
#include <string>
#include <vector>

#include "ViewChecks.h"
#include "engine/Clips.h"
#include "level2/Level2Fixture.h"

namespace {

int frameAt(level2& l, const std::string& path) {
    rt::Clip* c = l.clipAt(path);
    return c ? c->currentFrame() : 0;
}

// The fills of the table's small copy, left to right bottle by bottle: the
// colour shown in each ('.' for an empty bottle).
std::string fills(level2& l) {
    static const char* colours[3][3] = {{"b", "y", "r"}, {"b", "r", "y"}, {"y", "b", "r"}};
    rt::Clip* table = l.clipAt("bottles");
    if (!table) return "?";
    std::string out;
    int bottle = 0;
    for (const auto& k : table->children()) {
        rt::Container* b = k->asContainer();
        if (!b || dynamic_cast<engine::FlagFrames*>(k.get())) continue;
        char shown = '.';
        int layer = 0;
        for (const auto& f : b->children())
            if (auto* fill = dynamic_cast<engine::FlagFrames*>(f.get())) {
                if (fill->currentFrame() == 2) shown = colours[bottle][layer][0];
                ++layer;
            }
        out += shown;
        ++bottle;
    }
    return out;
}

struct CopyCase {
    const char* flag;
    const char* path;  // on the main view
    int frame;
};

TEST_F(Level2, TheMainViewsSmallCopiesFollowTheirFlags) {
    const CopyCase cases[] = {
        {"open1", "cup.cu1", 2},  {"open2", "cup.cu2", 2},  {"open3", "cup1.cu1", 2}, {"open6", "cup1.cu2", 2},
        {"open7", "cup1.cu3", 2}, {"open4", "frame", 2},    {"open11", "bottles", 2},
    };
    for (const CopyCase& c : cases) {
        lv->gotoAndStop("zoom15");
        lv->backfun();
        ASSERT_EQ(lv->currentLabel(), "bg1");
        EXPECT_EQ(frameAt(*lv, c.path), 1) << c.path << " before " << c.flag;
        *lv->flagNamed(c.flag) = true;
        lv->gotoAndStop("zoom15");
        lv->backfun();
        EXPECT_EQ(frameAt(*lv, c.path), c.frame) << c.path << " after " << c.flag;
    }
}

TEST_F(Level2, TheTablesBottlesShowTheColourEachCameToRestWith) {
    EXPECT_EQ(fills(*lv), "...");
    lv->pv[6] = true;   // bottle 1 red
    lv->pv[8] = true;   // bottle 2 blue
    lv->gotoAndStop("zoom15");
    lv->backfun();
    EXPECT_EQ(fills(*lv), "rb.");
    lv->pv[6] = false;
    lv->pv[4] = lv->pv[14] = true;  // bottle 1 yellow, bottle 3 yellow
    lv->gotoAndStop("zoom15");
    lv->backfun();
    EXPECT_EQ(fills(*lv), "yby");
    // Opened, the table shows its drawer and what lies in it until it is taken.
    lv->open[11] = true;
    lv->gotoAndStop("zoom15");
    lv->backfun();
    EXPECT_TRUE(lv->clipAt("bottles")->getChildByName("thing8")->visible);
    lv->th[8] = true;
    lv->gotoAndStop("zoom15");
    lv->backfun();
    EXPECT_FALSE(lv->clipAt("bottles")->getChildByName("thing8")->visible);
}

// A fill ends while the player is back in the room: the room's copy of the
// table shows it at once, and opens with the rack on the last right fill.
TEST_F(Level2, TheRoomsTableFollowsAFillThatEndsWhileItShows) {
    lv->flag("letterOpen") = true;
    lv->flag("bottle2Blue") = lv->flag("bottle3Yellow") = true;
    lv->gotoAndStop("zoom21");
    colouredDropper(2);  // A: red in the first bottle
    pourInto(13);
    lv->backfun();
    ASSERT_EQ(lv->currentLabel(), "bg1");
    EXPECT_EQ(fills(*lv), ".by");
    EXPECT_EQ(frameAt(*lv, "bottles"), 1);
    rt.scheduler.advance(300);
    EXPECT_TRUE(lv->flag("rackOpen"));
    EXPECT_EQ(frameAt(*lv, "bottles"), 2);
}

TEST_F(Level2, TheChestsTopLockLeadsToItsViewUntilSolved) {
    lv->gotoAndStop("zoom10");
    rt::DisplayObject* lead = lv->kid("zss31");
    ASSERT_NE(lead, nullptr);
    ASSERT_TRUE(lead->visible);
    // It covers the top drawer's front, lock plate and all.
    rt::Rect drawer = lv->clipAt("cup1.cu1")->stageBounds(), zone = lead->stageBounds();
    EXPECT_LE(zone.x, drawer.x + 1);
    EXPECT_GE(zone.x + zone.width, drawer.x + drawer.width - 1);
    press(lead);
    EXPECT_EQ(lv->currentLabel(), "zoom8");
    lv->open[3] = true;
    lv->gotoAndStop("zoom10");
    EXPECT_FALSE(lv->kid("zss31")->visible);
    EXPECT_EQ(frameAt(*lv, "cup1.cu1"), 2);
}

TEST_F(Level2, TheClothHangsOnTheBoardsRailUntilTaken) {
    lv->gotoAndStop("zoom16");
    rt::DisplayObject* cloth = lv->kid("thing14");
    ASSERT_NE(cloth, nullptr);
    EXPECT_TRUE(cloth->visible);
    press(cloth);
    EXPECT_TRUE(lv->th[14]);
    EXPECT_TRUE(lv->holdsSlot(14));
    // Taken from the rail, it is gone from its hook and from the room too.
    lv->gotoAndStop("zoom14");
    EXPECT_FALSE(lv->kid("thing14")->visible);
    lv->gotoAndStop("bg1");
    rt.scheduler.advance(20);
    EXPECT_FALSE(lv->kid("thing14")->visible);
    lv->gotoAndStop("zoom16");
    EXPECT_FALSE(lv->kid("thing14")->visible);
}

// A player who taps back once too often taps the main view where it was.
TEST_F(Level2, NothingOnTheMainViewLiesUnderTheBackButtonsPlace) {
    ASSERT_EQ(lv->currentLabel(), "bg1");
    const rt::Rect back = lv->kid("back_btn")->stageBounds();
    ASSERT_GT(back.width, 0);
    std::vector<std::string> live;
    for (int k = 1; k <= 14; ++k) live.push_back("hit" + std::to_string(k));
    live.push_back("thing13");
    for (const std::string& name : live) {
        rt::DisplayObject* o = lv->kid(name);
        ASSERT_NE(o, nullptr) << name;
        const rt::Rect r = o->stageBounds();
        const bool apart = r.x >= back.x + back.width || r.x + r.width <= back.x || r.y >= back.y + back.height ||
                           r.y + r.height <= back.y;
        EXPECT_TRUE(apart) << name;
    }
}

// A lock solved, and the player back on the view that shows what it opens
// before its result: the compartment opens there at once and its button goes.
struct LandsCase {
    const char* name;
    const char* gate;
    std::vector<const char*> route;  // views shown in turn, the lock's last
    std::vector<std::pair<std::string, int>> presses;
    const char* landing;
    const char* compartment;
    const char* button;
};

void PrintTo(const LandsCase& c, std::ostream* os) { *os << c.name; }

struct LockLands : Level2, ::testing::WithParamInterface<LandsCase> {};

TEST_P(LockLands, TheCompartmentOpensAtOnce) {
    const LandsCase& c = GetParam();
    lv->flag(c.gate) = true;
    for (const char* v : c.route) {
        lv->gotoAndStop(v);
        rt.scheduler.advance(120);
    }
    for (const auto& [path, times] : c.presses)
        for (int i = 0; i < times; ++i) press(lv->clipAt(path));
    lv->backfun();
    ASSERT_EQ(lv->currentLabel(), c.landing);
    rt.scheduler.advance(300);
    ASSERT_EQ(lv->currentLabel(), c.landing);
    EXPECT_EQ(frameAt(*lv, c.compartment), 2);
    EXPECT_FALSE(lv->kid(c.button)->visible);
}

INSTANTIATE_TEST_SUITE_P(
    Level2, LockLands,
    ::testing::Values(
        LandsCase{"so1", "boardWiped", {"zoom5", "zoom6"}, {{"so1.s1", 3}, {"so1.s2", 4}, {"so1.s3", 1}}, "zoom5",
                  "cup.cu1", "zss1"},
        LandsCase{"so2", "picturesIn", {"zoom5", "zoom7"}, {{"so2.s1", 2}, {"so2.s2", 1}}, "zoom5", "cup.cu2",
                  "zss2"},
        LandsCase{"so3", "orbDone", {"zoom9", "zoom8"}, {{"so3.s2", 1}, {"so3.s3", 2}, {"so3.s4", 3}}, "zoom9",
                  "cup1.cu1", "zss3"},
        LandsCase{"so4", "pageInBook", {"zoom12", "zoom13"},
                  {{"so4.s1", 1}, {"so4.s2", 1}, {"so4.s3", 1}, {"so4.s6", 1}, {"so4.s9", 1}, {"so4.s10", 1},
                   {"so4.s11", 2}, {"so4.s12", 2}, {"so4.s13", 2}, {"so4.s14", 2}, {"so4.s15", 2}, {"so4.s16", 2}},
                  "zoom12", "frame", "zss4"}),
    [](const ::testing::TestParamInfo<LandsCase>& p) { return std::string(p.param.name); });

// What a player must see whole on a view: pick-ups, pieces, targets, hotspots,
// sub-view buttons and the locks' parts, inside the stage, above the bar's strip.
bool mustShow(const std::string& n) {
    for (const char* p : {"thing", "hit", "zss", "zs", "so", "bot"})
        if (n.rfind(p, 0) == 0) return true;
    auto numbered = [&n](const char* p) {
        const std::size_t k = std::string(p).size();
        return n.rfind(p, 0) == 0 && n.size() > k && std::isdigit(static_cast<unsigned char>(n[k]));
    };
    return numbered("s") || numbered("cu");  // a lock's switch or dial, a compartment
}

TEST_F(Level2, EveryViewShowsItsThingsWholeAboveTheBar) {
    for (bool opened : {false, true}) {
        if (opened)
            for (const char* f : {"leftDoorOpen", "rightDoorOpen", "topDrawerOpen", "safeOpen", "middleDrawerOpen",
                                  "bottomDrawerOpen", "rackOpen", "boardWiped", "paintingFreed", "pageInBook"})
                lv->flag(f) = true;
        for (int f = 1; f <= lv->totalFrames(); ++f) {
            lv->gotoAndStop(f);
            rt.scheduler.advance(3000);
            std::vector<std::string> out;
            viewcheck::notWhole(*lv, mustShow, out);
            for (const std::string& o : out) ADD_FAILURE() << lv->currentFrameLabel() << ": " << o;
        }
    }
}

// Each of the ten panels, unfolded, lies whole on the stage above the bar.
TEST_F(Level2, EveryPanelOpensWholeAboveTheBar) {
    for (const engine::Room::PanelRow& row : lv->panelTable) {
        give(row.items[0]);
        press(lv->stobj(row.items[0]));
        rt.scheduler.advance(600);
        ASSERT_TRUE(lv->panelvar1) << row.panel;
        EXPECT_TRUE(viewcheck::withinRoom(lv->panel(row.panel)->stageBounds())) << row.panel;
        press(lv->clipAt("panel" + std::to_string(row.panel) + "_mc.close" + std::to_string(row.panel) + "_mc"));
        rt.scheduler.advance(600);
        ASSERT_FALSE(lv->panelvar1) << row.panel;
    }
}

}  // namespace
