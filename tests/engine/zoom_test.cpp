// The zoom-view form on its fixture: zooming in and out, the hotspot table, the
// picture's wiring, the sub-view, start of play, the sliding panel, and the
// check of the table's zoom against the content.
#include <gtest/gtest.h>

#include "ZoomTestRoom.h"
#include "runtime/Library.h"

namespace {

// Plays a small test room by pressing its clips and moving the game clock forward by hand, then
// reads the display tree and the room's public flags. Most tests stop the clock just short of an
// expected change and again just past it, which pins down when it happens as well as what happens.
// gtest builds a new fixture for each test, so zoom factors, flags and held items do not carry
// over. The table checks at the end work the other way round: they alter the text in gZoomTable
// before a fixture is built and expect the construction itself to throw.
struct Zoom : ::testing::Test {
    ZoomFixture f;
    // Folds the three hotspots into "all" and "any", which agree only when the three are alike.
    // With hit1 and hit2 shown and hit3 hidden, all is false and any is true: that fails the test,
    // and the call still returns false.
    bool hotspotsShown() {
        bool all = true, any = false;
        for (int k = 1; k <= 3; ++k) {
            bool v = f.kid("hit" + std::to_string(k))->visible;
            all = all && v;
            any = any || v;
        }
        EXPECT_EQ(all, any) << "hotspots half shown";
        return all;
    }
};

TEST_F(Zoom, AHotspotZoomsThePictureOntoItselfAndTheBackButtonWaits) {
    f.press(f.kid("hit1"));  // at (200, 100), factor 4
    EXPECT_TRUE(f.kid("stop_mc")->visible);
    EXPECT_FALSE(hotspotsShown());
    // 990 ms and then 1010 ms after the press: the back button must come, and the blocker go,
    // between those two moments.
    f.rt.scheduler.advance(990);
    EXPECT_FALSE(f.kid("vback_btn")->visible);
    f.rt.scheduler.advance(20);
    EXPECT_TRUE(f.kid("vback_btn")->visible);
    EXPECT_FALSE(f.kid("stop_mc")->visible);
    f.rt.scheduler.advance(40);  // the tween's last display frame
    EXPECT_DOUBLE_EQ(f.picture()->scaleX, 4);
    EXPECT_DOUBLE_EQ(f.picture()->scaleY, 4);
    // The hotspot's place now shows at the centre of the view.
    rt::Point centre = f.picture()->localToGlobal(rt::Point{200, 100});
    // Half of the 1147 by 659 stage. At factor 4 the point (200, 100) lies 800 and 400 from the
    // picture's origin, so with an unshifted parent the picture itself stands at (-226.5, -70.5).
    EXPECT_NEAR(centre.x, 573.5, 1e-9);
    EXPECT_NEAR(centre.y, 329.5, 1e-9);
}

TEST_F(Zoom, FactorsComeFromTheTableItsFlagsAndTheLastZoom) {
    struct Case {
        const char* press;
        bool gap3;
        double factor;
    };
    // hit3 has no row: the previous zoom's factor, or 3 since the room showed.
    for (const Case& c : {Case{"hit1", false, 4}, Case{"hit2", false, 5}, Case{"hit2", true, 8}, Case{"hit3", false, 3}}) {
        // Each case needs its own room, because hit3 takes over the factor of the zoom before it:
        // in a shared room the last case would get 8 instead of 3.
        ZoomFixture g;
        // hit2's row has two factors, 5 as a rule and 8 while its condition holds.
        g.room->gap[3] = c.gap3;
        g.press(g.kid(c.press));
        g.rt.scheduler.advance(1100);
        EXPECT_DOUBLE_EQ(g.picture()->scaleX, c.factor) << c.press << " gap3 " << c.gap3;
        // Checks both directions: hit2 sets its flag, and the other two leave it alone.
        EXPECT_EQ(g.room->gap[2], std::string(c.press) == "hit2") << c.press;
    }
    // The other half of hit3's rule: after a zoom by 4 and a return, hit3 zooms by 4 again, not by
    // the starting 3.
    f.press(f.kid("hit1"));
    f.rt.scheduler.advance(1100);
    f.press(f.kid("vback_btn"));
    // Long enough for the zoom-out to finish and the hotspots to be back before the next press.
    f.rt.scheduler.advance(600);
    f.press(f.kid("hit3"));
    f.rt.scheduler.advance(1100);
    EXPECT_DOUBLE_EQ(f.picture()->scaleX, 4);
}

TEST_F(Zoom, BackReturnsToTheRecordedScaleAndTheHotspotsComeAtTheEnd) {
    f.picture()->scaleX = 1;  // as authored
    f.press(f.kid("hit2"));
    f.rt.scheduler.advance(1100);
    f.press(f.kid("vback_btn"));
    EXPECT_FALSE(f.kid("vback_btn")->visible);
    EXPECT_FALSE(f.kid("stop_mc")->visible);  // the bar takes input while it zooms out
    // The zoom-out is checked at 480 ms and at 520 ms, so hotspots that came back at its start or
    // halfway would fail here.
    f.rt.scheduler.advance(480);
    EXPECT_FALSE(hotspotsShown());
    f.rt.scheduler.advance(40);
    EXPECT_TRUE(hotspotsShown());
    EXPECT_DOUBLE_EQ(f.picture()->x, 0);
    EXPECT_DOUBLE_EQ(f.picture()->y, 0);
    // The way back ends on the scale the room recorded in sx and sy, whatever scale the test gave
    // the picture beforehand.
    EXPECT_DOUBLE_EQ(f.picture()->scaleX, f.room->sx);
    EXPECT_DOUBLE_EQ(f.picture()->scaleY, f.room->sy);
}

TEST_F(Zoom, BackDuringTheZoomInCancelsItsSettlingStep) {
    f.press(f.kid("hit1"));
    f.rt.scheduler.advance(300);
    f.room->pbackfunk();  // as the back button would, were stop_mc not up
    // 1800 ms after the press, well past the moment near 1000 ms when the zoom-in would have shown
    // the back button. Left pending, that step would put the button up over a room already zoomed
    // out.
    f.rt.scheduler.advance(1500);
    EXPECT_FALSE(f.kid("vback_btn")->visible);
    EXPECT_TRUE(hotspotsShown());
}

TEST_F(Zoom, BackarKeepsTheBlockerUpToTheEnd) {
    f.press(f.kid("hit1"));
    f.rt.scheduler.advance(1100);
    // Zooms out as the back button does, but stop_mc is still up afterwards, whereas a press on
    // vback_btn leaves it hidden from the start.
    f.room->backar();
    f.rt.scheduler.advance(600);
    EXPECT_TRUE(f.kid("stop_mc")->visible);
    EXPECT_DOUBLE_EQ(f.picture()->scaleX, f.room->sx);
}

TEST_F(Zoom, ASubViewAndBackShowTheRoomUnzoomedAndTheClockStartsOnce) {
    f.press(f.kid("hit1"));
    f.rt.scheduler.advance(1100);
    // The first visit leaves from a picture zoomed by 4; the later ones show that repeated returns
    // change nothing more.
    for (int visit = 0; visit < 3; ++visit) {
        f.room->gotoAndStop("s2");
        f.rt.scheduler.advance(20);
        f.press(f.kid("vback_btn1"));
        f.rt.scheduler.advance(20);
    }
    EXPECT_EQ(f.room->currentLabel(), "bg1");
    // No zoom-out was played, so returning to the room view must itself put the picture back to
    // scale 1 at x 0.
    EXPECT_DOUBLE_EQ(f.picture()->scaleX, 1);
    EXPECT_DOUBLE_EQ(f.picture()->x, 0);
    EXPECT_TRUE(hotspotsShown());
    EXPECT_FALSE(f.kid("vback_btn")->visible);
    // The room view has been shown again after each of three visits, yet the clock was started a
    // single time.
    EXPECT_EQ(f.shell.count("startClock 6"), 1);
}

TEST_F(Zoom, APanelSlidesInAndOutItsStepsAtTheClickAndDropsItsItemOnce) {
    // Puts item 1 in the bar with its icon, so that a press on the icon can open the panel.
    f.room->addstorage(f.room->stobj(1), 1);
    f.room->move_inv();
    f.press(f.room->stobj(1));
    EXPECT_TRUE(f.room->panelvar1);
    EXPECT_FALSE(f.room->dummy);
    EXPECT_FALSE(f.room->stobj(1)->visible);
    EXPECT_FALSE(f.room->pos(1)->filters.empty());  // its slot keeps its glow
    EXPECT_TRUE(f.kid("panel_stop_mc")->visible);
    // Just past the slide's end; the two numbers below are the panel's resting place.
    f.rt.scheduler.advance(520);
    EXPECT_DOUBLE_EQ(f.room->panel(1)->x, 554.75);
    EXPECT_DOUBLE_EQ(f.room->panel(1)->y, 425.05);

    // Finds the button inside the panel at each call; the panel keeps ownership, and the raw
    // pointer is used for this press alone.
    auto close = [&] { f.press(f.room->panel(1)->getChildByName("close1").get()); };
    close();
    // At the click, while it slides away.
    EXPECT_FALSE(f.room->panelvar1);
    EXPECT_FALSE(f.kid("panel_stop_mc")->visible);
    EXPECT_TRUE(f.room->stobj(1)->visible);  // item 5 still lies in it
    f.rt.scheduler.advance(520);
    // Far below the 659-high stage, so the panel is out of sight again.
    EXPECT_DOUBLE_EQ(f.room->panel(1)->y, 1600.25);

    // The table drops the panel's item when th5 holds. The first close came without it and gave
    // the icon back; this second round must use the item up.
    f.room->th[5] = true;
    f.press(f.room->stobj(1));
    f.rt.scheduler.advance(520);
    close();
    // a1 is the guard named in the drop row; once it is set, the drop has been done.
    EXPECT_TRUE(f.room->a[1]);
    EXPECT_FALSE(f.room->stobj(1)->visible);
    EXPECT_FALSE(f.room->holdsSlot(1));
    // Despite its name, free is 1 while a slot is held, so 0 means the slot is empty again.
    EXPECT_EQ(f.room->pos(1)->free, 0);
}

TEST_F(Zoom, ThePicturesPickUpAndTargetAreWiredFromTheTable) {
    f.press(f.kid("hit2"));
    f.rt.scheduler.advance(1100);
    // The table names this clip by its path inside the picture, so it is looked up in baseImage
    // and not among the room's own children.
    auto* thing = f.room->clipAt("baseImage")->getChildByName("thing5").get();
    f.press(thing);
    EXPECT_TRUE(f.room->holdsSlot(5));
    EXPECT_FALSE(thing->visible);
    // Using an item takes two presses, first its icon in the bar and then the target in the
    // picture.
    f.press(f.room->stobj(5));
    f.press(f.room->clipAt("baseImage")->getChildByName("hitstobj2").get());
    EXPECT_EQ(f.room->uses, 1);
}

TEST_F(Zoom, APanelsCloseStepsRunWhileTheirFlagHolds) {
    f.room->addstorage(f.room->stobj(1), 1);
    f.room->move_inv();
    // Ends at the click on the close button without waiting for the slide, since the close steps
    // are due at that click.
    auto openAndClose = [&] {
        f.press(f.room->stobj(1));
        f.rt.scheduler.advance(520);
        f.press(f.room->panel(1)->getChildByName("close1").get());
    };
    openAndClose();
    EXPECT_EQ(f.room->stobj(1)->currentFrame(), 1);
    // flag() gives back a reference, so the assignment changes the room's own flag. The close step
    // on the icon depends on it: frame 1 after the first round, frame 2 after this one.
    f.room->flag("boxOpen") = true;
    openAndClose();
    EXPECT_EQ(f.room->stobj(1)->currentFrame(), 2);
}

TEST_F(Zoom, APanelWithAFlagToOpenStaysShutUntilItHolds) {
    f.room->addstorage(f.room->stobj(2), 2);
    f.room->move_inv();
    f.press(f.room->stobj(2));
    EXPECT_FALSE(f.room->panelvar1);
    EXPECT_EQ(f.room->panelState(2), engine::Room::PanelState::Closed);
    // The refused press must not run the panel's opening steps either; this flag is what they
    // would set.
    EXPECT_FALSE(f.room->gap[2]);
    f.room->flag("boxOpen") = true;
    f.press(f.room->stobj(2));
    EXPECT_EQ(f.room->panelState(2), engine::Room::PanelState::Open);
    EXPECT_TRUE(f.room->gap[2]);  // its opening step
}

// A name of the table's zoom or panels that the content or the level lacks
// stops the level from loading, naming the file, the symbol and the field.
struct ZoomBroken {
    // Words for the case, which also become the test's name.
    const char* what;
    // The text to look for in the table and, in the next field, what replaces it; an empty
    // replacement cuts the text out.
    const char* from;
    const char* to;
    // The path the error must give to the faulty entry, such as zoom.hotspots.hit9.
    const char* field;
};

class ZoomTableCheck : public ::testing::TestWithParam<ZoomBroken> {};

TEST_P(ZoomTableCheck, AMissingNameIsAContentError) {
    std::string table = kZoomTable;
    const std::string from = GetParam().from;
    // Stops a case whose text is no longer in the table, which would otherwise damage nothing.
    ASSERT_NE(table.find(from), std::string::npos) << from;
    // Replaces the first match only, so each case's text must be long enough to hit the intended
    // row first.
    table.replace(table.find(from), from.size(), GetParam().to);
    // Must be set before the fixture below is built, since the table is read during its
    // construction.
    gZoomTable = table;
    try {
        ZoomFixture f;
        // Put back before FAIL() leaves the function, and likewise in the handler: the global
        // outlives this test, and later ones need the whole table.
        gZoomTable = kZoomTable;
        FAIL() << "loaded";
    } catch (const rt::ContentError& e) {
        gZoomTable = kZoomTable;
        EXPECT_EQ(e.file, "room.json");
        EXPECT_EQ(e.symbol, "Zoom");
        EXPECT_EQ(e.field, GetParam().field) << e.what();
    }
}

// In the first case "hit1": 4 becomes "hit9": 4, and the error must name zoom.hotspots.hit9.
// Cutting out whenFactor leaves a condition with no factor to choose, so there the whole row is
// named.
INSTANTIATE_TEST_SUITE_P(
    Names, ZoomTableCheck,
    ::testing::Values(
        ZoomBroken{"hotspot", R"("hit1": 4)", R"("hit9": 4)", "zoom.hotspots.hit9"},
        ZoomBroken{"hotspot not numbered", R"("hit1": 4)", R"("hot1": 4)", "zoom.hotspots.hot1"},
        ZoomBroken{"hotspot's flag", R"("sets": "seen2")", R"("sets": "seen3")", "zoom.hotspots.hit2.sets"},
        ZoomBroken{"hotspot's condition", R"("when": "solved3")", R"("when": "seen2&solve3")", "zoom.hotspots.hit2.when"},
        ZoomBroken{"second factor alone", R"(, "whenFactor": 8)", "", "zoom.hotspots.hit2"},
        ZoomBroken{"pick-up", R"("baseImage.thing5")", R"("baseImage.thing6")", "zoom.pickups[0]"},
        ZoomBroken{"target", R"("baseImage.hitstobj2")", R"("hitstobj2")", "zoom.targets[0]"},
        ZoomBroken{"sub-view", R"({"s2": "vback_btn1"})", R"({"s3": "vback_btn1"})", "zoom.subViews.s3"},
        ZoomBroken{"sub-view's back button", R"({"s2": "vback_btn1"})", R"({"s2": "vback_btn2"})", "zoom.subViews.s2"},
        ZoomBroken{"room view", R"("zoom": {)", R"("zoom": {"room": "bg2",)", "zoom.room"},
        ZoomBroken{"panel's drop flag", R"("when": "th5")", R"("when": "th50")", "panels[0].drop.when"},
        ZoomBroken{"panel's drop guard", R"("guard": "a1")", R"("guard": "a9")", "panels[0].drop.guard"},
        ZoomBroken{"panel's close step", R"("frame": "storagedevice.stobj1")", R"("frame": "storagedevice.stobj11")",
                   "panels[0].atClose[0]"},
        ZoomBroken{"close step's flag", R"({"when": "boxOpen")", R"({"when": "boxOpened")", "panels[0].atClose[0].when"},
        ZoomBroken{"panel's opening flag", R"("opensWhen": "boxOpen")", R"("opensWhen": "boxOpn")", "panels[1].opensWhen"},
        ZoomBroken{"open step's flag", R"({"set": "seen2"})", R"({"set": "seen9"})", "panels[1].atOpen[0]"}),
    [](const ::testing::TestParamInfo<ZoomBroken>& p) {
        // gtest takes only letters, digits and underscores in a name, so "sub-view's back button"
        // becomes "sub_view_s_back_button". Two cases must not end up with the same name.
        std::string n = p.param.what;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

}  // namespace
