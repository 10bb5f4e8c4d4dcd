// Level 3's widgets and rules on the level's own content: sol1's two stages, the
// row-lighting board, item 11 on a door target that is not the door.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "ShippedLevel.h"

#include "engine/FakeShell.h"
#include "levels/Levels.h"
#include "levels/level3/Clips.h"
#include "levels/level3/level3.h"
#include "runtime/DataDir.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "shell/Shell.h"

namespace {

struct Level3 : ShippedLevel<level3> {
    Level3() : ShippedLevel("level3") {}
    // Arrives at `view` and lets its widget arm.
    void at(const std::string& view) {
        lv->gotoAndStop("zoom7");  // away first: the view's widget is built afresh
        lv->gotoAndStop(view);
        rt.scheduler.advance(100);
    }
};

// ---- sol1 ----
struct Sol1 : Level3 {
    rt::Clip* dial(int k) { return lv->clipAt("sol1.s" + std::to_string(k)); }
    rt::Clip* wheel(int k) { return lv->clipAt("sol1.s" + std::to_string(k) + ".s"); }
    void presses(int k, int n) {
        for (int i = 0; i < n; ++i) press(dial(k));
    }
    sol1* lock() { return dynamic_cast<sol1*>(lv->clipAt("sol1")); }
    void outerAnswer() {  // 2 1 3 from the rest frames
        presses(1, 1);
        presses(3, 2);
    }
};

TEST_F(Sol1, TheOuterAnswerSwitchesOnlyOnceZoom1WasSeen) {
    struct Case {
        bool seen;
        bool inner;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        lv->flag("wallBoxSeen") = c.seen;
        at("zoom3");  // a fresh lock
        outerAnswer();
        EXPECT_EQ(lock()->okvar(), c.inner) << "seen " << c.seen;
        EXPECT_EQ(dial(3)->currentFrame(), 3);
        EXPECT_EQ(wheel(3)->currentFrame(), 1);  // the switching press steps no wheel
        press(dial(3));
        // Unseen: the outer dial goes on; seen: its wheel leaves its rest frame.
        EXPECT_EQ(dial(3)->currentFrame(), c.inner ? 3 : 1);
        EXPECT_EQ(wheel(3)->currentFrame(), c.inner ? 2 : 1);
    }
}

TEST_F(Sol1, WheelsRunTwoToElevenAndWrapToTwoThenSolve) {
    lv->flag("wallBoxSeen") = true;
    at("zoom3");
    outerAnswer();
    const int steps[] = {1, 9, 10, 11};  // wheel 1 from rest: 2, 10, 11, then 2 again
    const int frames[] = {2, 10, 11, 2};
    int done = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        presses(1, steps[i] - done);
        done = steps[i];
        EXPECT_EQ(wheel(1)->currentFrame(), frames[i]) << "after " << done << " presses";
        EXPECT_EQ(wheel(2)->currentFrame(), 1);  // never another dial's wheel
    }
    presses(1, 2);  // 2 -> 4
    presses(2, 5);  // 1 -> 6
    presses(3, 4);  // 1 -> 5
    EXPECT_TRUE(lock()->solved());
    EXPECT_TRUE(lv->kid("panel_stop_mc")->visible);
    EXPECT_EQ(shell.count("interAdFun"), 0);  // with the effect, not at the press
    rt.scheduler.advance(300);
    EXPECT_TRUE(lv->flag("leftLockOpen"));
    EXPECT_EQ(lv->currentLabel(), "zoom2");
    EXPECT_FALSE(lv->kid("panel_stop_mc")->visible);
    EXPECT_EQ(shell.count("interAdFun"), 1);
}

// ---- the board ----
struct Board : Level3 {
    Board() { at("zoom53"); }
    sol4* board() { return dynamic_cast<sol4*>(lv->clipAt("sol4")); }
    void tap(int k) { press(board()->tile(k)); }
    int lit(int row) {
        int n = 0;
        for (int i = 1; i <= 5; ++i) n += board()->tile(row * 5 + i)->currentFrame() == 2;
        return n;
    }
};

TEST_F(Board, RowsPutOutAndRelitAsTheyShould) {
    struct Case {
        const char* what;
        std::vector<int> tiles;  // pressed in turn, no time between
        double after;            // then this long
        std::array<int, 4> counts, lit;
    };
    const Case cases[] = {
        {"the first press puts nothing out", {1}, 200, {1, 0, 0, 0}, {1, 0, 0, 0}},
        {"alternating rows never fill either", {1, 6, 2, 7, 3, 8, 4, 9, 5, 10}, 200, {0, 1, 0, 0}, {0, 1, 0, 0}},
        {"a row filled is left alone", {1, 2, 3, 4, 5, 6}, 200, {5, 1, 0, 0}, {5, 1, 0, 0}},
        // Put out by 6, pressed again within 100 ms: the counted tile stays lit.
        {"a tile relit before the put-out shows stays lit", {1, 2, 6, 1}, 200, {1, 0, 0, 0}, {1, 0, 0, 0}},
        {"a row put out still shows lit for 100 ms", {1, 2, 6}, 50, {0, 1, 0, 0}, {2, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        at("zoom53");  // a fresh board
        for (int k : c.tiles) tap(k);
        rt.scheduler.advance(c.after);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(board()->count(r), c.counts[static_cast<std::size_t>(r)]) << c.what << ", row " << r + 1;
            EXPECT_EQ(lit(r), c.lit[static_cast<std::size_t>(r)]) << c.what << ", row " << r + 1;
        }
    }
}

TEST_F(Board, TwentyPressesRowByRowSolveOnce) {
    tap(1);
    rt.scheduler.advance(0);
    for (int k = 2; k <= 20; ++k) tap(k);
    tap(20);
    EXPECT_TRUE(board()->solved());
    EXPECT_TRUE(lv->kid("panel_stop_mc")->visible);
    rt.scheduler.advance(500);
    EXPECT_TRUE(lv->flag("boardLit"));
    EXPECT_EQ(lv->currentLabel(), "zoom4");
    EXPECT_EQ(shell.count("interAdFun"), 1);
}

TEST_F(Board, PressesBeforeArmingDoNothing) {
    lv->gotoAndStop("bg1");
    lv->gotoAndStop("zoom53");
    tap(1);
    EXPECT_EQ(board()->count(0), 0);
    rt.scheduler.advance(100);
    tap(1);
    EXPECT_EQ(board()->count(0), 1);
}

// A lock whose effect lands on the view the player is already on shows it there
// at once: the compartment or the hatch open, the way to the lock gone.
TEST_F(Level3, ALockLandingOnTheViewShownShowsItAtOnce) {
    struct Case {
        const char* lock;
        std::vector<std::pair<int, int>> presses;  // part, times
        const char* lands;                          // the view shown when the effect lands
        const char* opened;                         // frame 2 there
        const char* button;                         // hidden there
    };
    lv->flag("wallBoxSeen") = true;
    for (int k = 1; k <= 5; ++k) lv->flag("spot" + std::to_string(k) + "Filled") = true;
    lv->flag("blindCut") = true;
    std::vector<std::pair<int, int>> rows;
    for (int k = 1; k <= 20; ++k) rows.push_back({k, 1});
    const Case cases[] = {
        {"sol1", {{1, 1}, {3, 2}, {1, 3}, {2, 5}, {3, 4}}, "zoom2", "cup.cu1", "zss1"},
        {"sol2", {{1, 1}, {2, 3}, {3, 2}}, "zoom12", "cup.cu3", "zss3"},
        {"sol4", rows, "zoom4", "ff", "zss2"},
    };
    for (const Case& c : cases) {
        const std::string view = std::string(c.lock) == "sol1" ? "zoom3" : std::string(c.lock) == "sol2" ? "zoom13" : "zoom53";
        lv->gotoAndStop("zoom7");
        lv->gotoAndStop(view);
        rt.scheduler.advance(100);
        for (auto [part, times] : c.presses)
            for (int i = 0; i < times; ++i)
                press(std::string(c.lock) == "sol4" ? lv->clipAt("sol4.puz.s" + std::to_string(part))
                                                    : lv->clipAt(std::string(c.lock) + ".s" + std::to_string(part)));
        lv->gotoAndStop(c.lands);  // left before the effect
        rt.scheduler.runDue();
        EXPECT_EQ(lv->clipAt(c.opened)->currentFrame(), 1) << c.lock;
        rt.scheduler.advance(500);
        EXPECT_EQ(lv->currentLabel(), c.lands) << c.lock;
        EXPECT_EQ(lv->clipAt(c.opened)->currentFrame(), 2) << c.lock;
        EXPECT_FALSE(lv->kid(c.button)->visible) << c.lock;
    }
}

// ---- item 11 ----
TEST_F(Level3, ItemElevenFitsOnlyTheDoorThatSteps) {
    struct Case {
        const char* view;
        const char* target;
        bool used;
    };
    const Case cases[] = {{"zoom52", "exit.hitstobj9", false}, {"zoom55", "place4.hitstobj9", true}};
    give(11);
    for (const Case& c : cases) {
        lv->gotoAndStop(c.view);
        rt.scheduler.runDue();
        press(lv->stobj(11));
        press(lv->clipAt(c.target));
        EXPECT_EQ(lv->flag("knobOn"), c.used) << c.view;
        EXPECT_EQ(lv->holdsSlot(11), !c.used) << c.view;
        EXPECT_EQ(lv->kid("back_btn")->visible, !c.used) << c.view;
    }
    EXPECT_EQ(lv->clipAt("place4")->currentFrame(), 2);
}

// ---- the spots and the cup ----
TEST_F(Level3, TheFifthSpotLeavesTheSpentDropperOutOfTheBar) {
    give(1);
    give(2);
    give(3);
    lv->flag("dropperDipped") = true;
    for (int k = 1; k <= 4; ++k) lv->flag("spot" + std::to_string(k) + "Filled") = true;
    lv->stobj(3)->getChildByName("obj3")->asClip()->gotoAndStop(2);
    press(lv->stobj(2));
    rt.scheduler.advance(520);
    press(lv->stobj(3));
    press(lv->clipAt("panel2_mc.hitstobj15"));
    EXPECT_TRUE(lv->fr[1]);
    EXPECT_FALSE(lv->holdsSlot(3));
    EXPECT_FALSE(lv->holdsSlot(1));
    EXPECT_EQ(shell.count("interAdFun"), 1);
    rt.scheduler.advance(900);
    EXPECT_EQ(lv->clipAt("panel2_mc.glass.p5")->currentFrame(), 5);
    EXPECT_FALSE(lv->stobj(3)->visible);
    EXPECT_TRUE(lv->clipAt("panel2_mc.glass.clue")->visible);
}

// ---- the copies on the main view ----
struct Copy {
    const char* path;
    const char* flag;  // set, it shows `frame`; unset, frame 1
    int frame;
};
const Copy mainViewCopies[] = {
    {"door", "knobOn", 7},          {"latch", "latchLifted", 2},    {"latch", "latchOpen", 3},
    {"latch.knob", "knobOn", 2},    {"sta", "latchLifted", 2},      {"pll", "winchTurned", 2},
    {"pll2", "trayUp", 3},          {"place1", "shelfBoxOpen", 7},  {"paint1", "blindCut", 7},
    {"ff", "boardLit", 2},          {"clockv", "clockSet", 2},      {"clockv.small", "smallHandOn", 2},
    {"clockv.big", "bigHandOn", 2}, {"place2", "musicBoxOpen", 8},  {"cup.cu1", "leftLockOpen", 2},
    {"cup.cu3", "rightLockOpen", 2}, {"cup.cu2", "middleDoorOpen", 6},
};

TEST_F(Level3, EachCopyOnTheMainViewShowsItsFlagWhenBuilt) {
    for (const Copy& c : mainViewCopies)
        for (bool on : {false, true}) {
            lv->flag(c.flag) = on;
            lv->gotoAndStop("zoom7");  // away and back: the copies are built afresh
            lv->gotoAndStop("bg1");
            rt.scheduler.runDue();
            rt::Clip* copy = lv->clipAt(c.path);
            ASSERT_NE(copy, nullptr) << c.path;
            EXPECT_EQ(copy->currentFrame(), on ? c.frame : 1) << c.path << " with " << c.flag << " " << on;
            lv->flag(c.flag) = false;
        }
}

TEST_F(Level3, TheTrayCopiesShowItsLastFrameOnceTheKnobIsUp) {
    lv->flag("winchTurned") = lv->flag("trayUp") = true;
    lv->th[11] = true;
    lv->gotoAndStop("zoom7");
    lv->gotoAndStop("bg1");
    for (const char* path : {"pll", "pll2"}) {
        EXPECT_EQ(lv->clipAt(path)->currentFrame(), 3) << path;
        EXPECT_FALSE(lv->clipAt(path)->getChildByName("thing11")->visible) << path;
    }
}

// The door down the passage is a picture: a press there, even with the knob
// selected, leads to the door's view and uses nothing.
TEST_F(Level3, TheDoorCopyTakesNoPress) {
    give(11);
    lv->gotoAndStop("zoom7");
    lv->gotoAndStop("bg1");
    rt.scheduler.advance(20);
    press(lv->stobj(11));
    press(lv->clipAt("door"));
    EXPECT_EQ(lv->currentLabel(), "zoom55");
    EXPECT_FALSE(lv->flag("knobOn"));
    EXPECT_TRUE(lv->holdsSlot(11));
}

TEST_F(Level3, NoHotspotOfTheMainViewLiesUnderTheBackButtonsPlace) {
    lv->gotoAndStop("zoom1");  // the back button shows here, where it stands on every view
    const rt::Rect back = lv->kid("back_btn")->stageBounds();
    lv->gotoAndStop("bg1");
    for (int k = 1; k <= 12; ++k) {
        const rt::Rect h = lv->kid("hit" + std::to_string(k))->stageBounds();
        const bool overlap = h.x < back.x + back.width && back.x < h.x + h.width && h.y < back.y + back.height &&
                             back.y < h.y + h.height;
        EXPECT_FALSE(overlap) << "hit" << k;
    }
}

// The clock takes its hands anywhere on its face, not only at the hub.
TEST_F(Level3, TheClockTakesAHandAnywhereOnItsFace) {
    give(9);
    lv->gotoAndStop("zoom15");
    rt.scheduler.runDue();
    const rt::Rect face = lv->clipAt("clock")->stageBounds();
    press(lv->stobj(9));
    rt.stage->pointerDown(face.x + face.width * 0.2, face.y + face.height * 0.75);
    rt.stage->pointerUp(face.x + face.width * 0.2, face.y + face.height * 0.75);
    rt.scheduler.runDue();
    EXPECT_TRUE(lv->flag("smallHandOn"));
    EXPECT_TRUE(lv->clipAt("clock.small")->visible);
}

// What follows a flag catches up the moment it changes on the view that shows it.
TEST_F(Level3, ObjectsFollowAFlagThatChangesWhileTheyShow) {
    lv->flag("leftLockOpen") = true;
    lv->gotoAndStop("zoom2");
    rt.scheduler.runDue();
    EXPECT_EQ(lv->clipAt("cup.cu1")->currentFrame(), 2);
    press(lv->clipAt("cup.cu1")->getChildByName("thing8").get());
    EXPECT_TRUE(lv->th[8]);
    EXPECT_EQ(lv->clipAt("cup.cu1")->currentFrame(), 3);  // open and empty at once

    lv->flag("knobOn") = true;
    lv->gotoAndStop("zoom1");
    rt.scheduler.runDue();
    EXPECT_TRUE(lv->kid("sta")->visible);
    EXPECT_EQ(lv->clipAt("latch.knob")->currentFrame(), 2);
    press(lv->clipAt("latch")->getChildByName("zs8").get());
    EXPECT_TRUE(lv->flag("latchLifted"));
    EXPECT_FALSE(lv->kid("sta")->visible);
}

// Before the knob is on the door the latch shows the empty knob plate and takes no tap.
TEST_F(Level3, TheLatchWaitsForTheDoorsKnob) {
    lv->gotoAndStop("zoom1");
    rt.scheduler.runDue();
    EXPECT_EQ(lv->clipAt("latch.knob")->currentFrame(), 1);
    press(lv->clipAt("latch")->getChildByName("zs8").get());
    EXPECT_FALSE(lv->flag("latchLifted"));
    EXPECT_EQ(lv->clipAt("latch")->currentFrame(), 1);
}

// What a player must reach or read lies on the stage, above the bar: every
// pick-up, target, hotspot, sub-view button and lock part of every view, shut
// and opened.
TEST_F(Level3, EverythingToTapLiesInsideTheStageAboveTheBar) {
    const rt::Rect room{0, 0, 1147, 569};
    auto tappable = [](const std::string& n) {
        for (const char* prefix : {"thing", "hitstobj", "zss", "hit", "zs", "s"})
            if (n.rfind(prefix, 0) == 0 && n.size() > std::string(prefix).size() &&
                std::isdigit(static_cast<unsigned char>(n[std::string(prefix).size()])))
                return true;
        return false;
    };
    const char* skip[] = {"storagedevice", "panel1_mc", "panel2_mc"};  // the bar and the parked panels
    for (bool opened : {false, true}) {
        for (const char* f : {"use1", "use2", "use3", "use4", "use5", "use6", "use7", "use8", "use9", "open1", "open2",
                              "open3", "open4", "open8"})
            lv->flag(f) = opened;
        for (int frame = 1; frame <= lv->totalFrames(); ++frame) {
            lv->gotoAndStop(frame == 1 ? 2 : 1);
            lv->gotoAndStop(frame);
            rt.scheduler.advance(100);
            if (lv->currentFrame() != frame) continue;  // a view that leads on at once
            std::vector<rt::DisplayObject*> open{lv.get()};
            while (!open.empty()) {
                rt::DisplayObject* o = open.back();
                open.pop_back();
                if (!o->visible || std::find(std::begin(skip), std::end(skip), o->name) != std::end(skip)) continue;
                if (o != lv.get() && tappable(o->name)) {
                    const rt::Rect b = o->stageBounds();
                    EXPECT_TRUE(b.x >= room.x && b.y >= room.y && b.x + b.width <= room.width &&
                                b.y + b.height <= room.height)
                        << lv->currentLabel() << ": " << o->name << " at " << b.x << "," << b.y << " " << b.width
                        << "x" << b.height << (opened ? " (opened)" : "");
                }
                if (auto* c = o->asContainer())
                    for (const auto& k : c->children()) open.push_back(k.get());
            }
        }
    }
}

// The cupboard's keyhole, a target inside the cupboard, takes the key on its
// view and is gone there once the key has turned.
TEST_F(Level3, TheKeyholeTakesTheKeyAndIsGoneOnLaterVisits) {
    give(4);
    lv->gotoAndStop("zoom17");
    rt.scheduler.runDue();
    press(lv->stobj(4));
    press(lv->clipAt("cup.hitstobj6"));
    EXPECT_TRUE(lv->flag("middleDoorOpen"));
    rt.scheduler.advance(800);
    EXPECT_EQ(lv->clipAt("cup.cu2")->currentFrame(), 6);
    lv->gotoAndStop("bg1");
    lv->gotoAndStop("zoom17");
    rt.scheduler.runDue();
    EXPECT_FALSE(lv->clipAt("cup.hitstobj6")->visible);
    EXPECT_EQ(lv->clipAt("cup.cu2")->currentFrame(), 6);
}

TEST_F(Level3, EveryViewWithTheCupOpensBothCompartments) {
    lv->flag("leftLockOpen") = lv->flag("rightLockOpen") = true;
    for (const char* v : {"zoom2", "zoom5", "zoom12", "zoom17", "zoom54", "bg1"}) {
        lv->gotoAndStop(v);
        rt.scheduler.runDue();
        EXPECT_EQ(lv->clipAt("cup.cu1")->currentFrame(), 2) << v;
        EXPECT_EQ(lv->clipAt("cup.cu3")->currentFrame(), 2) << v;
    }
}

}  // namespace
