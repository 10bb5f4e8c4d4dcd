// The script driver on the demo scene: commands, failures and their messages.
#include <sstream>
#include <string>
#include <vector>

#include "Fixture.h"
#include "tools/demo/Demo.h"
#include "runtime/Shape.h"
#include "tools/script/Driver.h"

namespace {
// The demo scene running on fake services, with one driver that lives as long as the test. out and
// err are declared before driver because members are built in that order and the driver is handed
// both streams. The base is built earlier still, so rt and fakes are ready by then.
struct DriverTest : RuntimeFixture {
    std::ostringstream out, err;
    tool::Driver driver{rt, fakes, out, err};
    DriverTest() {
        demo::registerClasses(rt.classes);
        rt.library.load({TARROWEN_SOURCE_DIR "/tools/demo"});
        start("Demo");
    }
    // Feeds the text to the driver under the name t.script, which opens each error message.
    // Driver, scene and streams carry over from one call to the next: a screen opened by one run
    // is still open in the following one, and err has to be cleared before an exact comparison.
    int run(const std::string& script) {
        std::istringstream in(script);
        return driver.run(in, "t.script");
    }
};
}  // namespace

TEST_F(DriverTest, FailuresNameTheLineAndStop) {
    // A number outside the range gets the range message, even 3000000000, which does not fit a
    // 32-bit int. Text that gives no finite number gets the usage line: soon, nan, inf, and 1e400,
    // which overflows a double.
    struct Case {
        const char* script;
        int status;
        const char* message;
    } cases[] = {
        {"expect screen home\n\nexpect screen room\nexpect screen home\n", 1,
         "t.script:3: expect screen: wanted room, got home"},
        {"# comment\nfly away\n", 2, "t.script:2: unknown command 'fly'"},
        {"expect nothing.here visible true\n", 1, "t.script:1: expect nothing.here visible: no object at nothing.here"},
        {"press nothing\n", 1, "t.script:1: press nothing: no object at nothing"},
        {"expect title_txt frame 1\n", 2, "t.script:1: expect title_txt: unknown property frame for this object"},
        {"wait soon\n", 2, "t.script:1: usage: wait MS"},
        {"wait 1e15\n", 2, "t.script:1: wait 1e15: from 0 to 3600000 ms at a time"},
        {"wait -1\n", 2, "t.script:1: wait -1: from 0 to 3600000 ms at a time"},
        {"wait nan\n", 2, "t.script:1: usage: wait MS"},
        {"wait inf\n", 2, "t.script:1: usage: wait MS"},
        {"frames 3000000000\n", 2, "t.script:1: frames 3000000000: a whole number from 0 to 216000"},
        {"frames 216001\n", 2, "t.script:1: frames 216001: a whole number from 0 to 216000"},
        {"frames 1.5\n", 2, "t.script:1: frames 1.5: a whole number from 0 to 216000"},
        {"frames -1\n", 2, "t.script:1: frames -1: a whole number from 0 to 216000"},
        {"frames 1e400\n", 2, "t.script:1: usage: frames N"},
        {"expect title_txt text Tarrowen  # trailing comment\nexpect title_txt text \"Tarrowen \"\n", 1,
         "t.script:2: expect title_txt text: wanted Tarrowen , got Tarrowen"},
        {"screenshot x.png\n", 2, "t.script:1: screenshot: this driver was built without the renderer"},
    };
    for (const auto& c : cases) {
        rt::Runtime fresh;
        rt::FakeServices f;
        fresh.services = f.bundle();
        demo::registerClasses(fresh.classes);
        fresh.library.load({TARROWEN_SOURCE_DIR "/tools/demo"});
        fresh.start("Demo");
        std::ostringstream o, e;
        tool::Driver d(fresh, f, o, e);
        std::istringstream in(c.script);
        EXPECT_EQ(d.run(in, "t.script"), c.status) << c.script;
        EXPECT_EQ(e.str(), std::string(c.message) + "\n") << c.script;
    }
}

TEST_F(DriverTest, PressGoesThroughHitTestingSoAHiddenButtonIsMissed) {
    EXPECT_EQ(run("tap go_btn\nexpect screen room\n"), 0);
    EXPECT_EQ(run("tap back_btn\nexpect screen home\n"), 0);
    // Cover the button: the press lands on the cover, nothing happens.
    auto cover = std::make_shared<rt::Clip>();
    auto shape = std::make_shared<rt::Shape>();
    rt::ShapePrimitive p;
    p.w = 1147;
    p.h = 659;
    p.fill = rt::Paint{0, 1};
    shape->addPrimitive(p);
    cover->addChild(shape);
    rt.mainTimeline()->addChild(cover);
    // The tap succeeds with status 0 although the button never hears it; the unchanged screen is
    // what shows the miss.
    EXPECT_EQ(run("tap go_btn\nexpect screen home\n"), 0) << err.str();
}

// No player can press what lies wholly off the screen: every command that
// presses or points by path refuses it, naming the path and the point. Partly on
// the stage, it is pressed in the middle of the part that shows.
TEST_F(DriverTest, WhatLiesWhollyOffTheStageCannotBePressedByPath) {
    auto go = driver.resolve("go_btn");
    ASSERT_TRUE(go);
    const rt::Rect b = go->stageBounds();
    // b.x - go->x is the distance from the object's own x to its left edge, so subtracting it
    // places the edge and not the origin. The four places are one unit off the stage: left edge at
    // 1148, right edge at -1, top edge at 660, bottom edge at -1.
    struct Place {
        double x, y;
    } offStage[] = {{1147 + 1 - (b.x - go->x), go->y}, {-b.width - 1 - (b.x - go->x), go->y},
                    {go->x, 659 + 1 - (b.y - go->y)}, {go->x, -b.height - 1 - (b.y - go->y)}};
    for (const Place& at : offStage) {
        go->x = at.x;
        go->y = at.y;
        const rt::Rect off = go->stageBounds();
        std::ostringstream centre;
        centre << "(" << off.x + off.width / 2 << ", " << off.y + off.height / 2 << ")";
        for (const char* line : {"press go_btn", "tap go_btn", "over go_btn", "drag go_btn 100 100"}) {
            std::string cmd = line;
            err.str("");
            // Going on to the second line would add a message of its own, as the screen is still
            // home. The exact comparison of err therefore also proves that the refusal ends the
            // script.
            EXPECT_EQ(run(cmd + "\nexpect screen room\n"), 2) << cmd << " at " << centre.str();
            EXPECT_EQ(err.str(), "t.script:1: " + cmd.substr(0, cmd.find(' ')) +
                                     " go_btn: go_btn lies outside the stage: its centre is at " + centre.str() + "\n");
        }
        EXPECT_EQ(rt.mainTimeline()->currentLabel(), "home");
    }
    // A sliver on the stage is enough, and the press lands on it.
    go->x = 1147 - 4 - (b.x - go->x);
    // The last place above left the button over the top edge, so y has to come back too. x was at
    // its starting value there, so the offset just used was right: the left edge is at 1143, and
    // the strip up to 1147 shows.
    go->y = 300;
    err.str("");
    EXPECT_EQ(run("tap go_btn\nexpect screen room\n"), 0) << err.str();
}

// The first services prints two calls and empties the record, the second prints nothing, and the
// third prints only the hide made since.
TEST_F(DriverTest, ServicesPrintsAndForgetsTheCalls) {
    rt.services.advertA->showInterstitial();
    rt.services.music->playLoop();
    EXPECT_EQ(run("services\nservices\nadvert hide\nservices\n"), 0);
    EXPECT_EQ(out.str(), "advertA interstitial\nmusic play\nadvertA hidden\n");
    EXPECT_EQ(run("advert hide\n"), 1);
}

// The recording adverts share one screen as a phone's do: one interstitial at a
// time, kept up until `advert hide`, the game deactivated while it shows; the
// script's own deactivate and activate (the application leaving and coming
// back) never wake the game under an interstitial.
TEST_F(DriverTest, AnInterstitialKeepsTheGameInactiveUntilHidden) {
    // Each step adds one segment to the heard string, empty when the stage heard nothing. In the
    // second case B's interstitial finds the game already inactive, hiding it does not wake the
    // game while the script's own deactivate stands, and the final activate does:
    // deactivate|||activate.
    struct Case {
        std::vector<std::string> steps;  // script lines; "A" and "B" ask that service for an interstitial
        const char* heard;               // what the stage heard at each step
    } cases[] = {
        {{"A", "deactivate", "activate", "advert hide"}, "deactivate|||activate"},
        {{"deactivate", "B", "advert hide", "activate"}, "deactivate|||activate"},
        {{"deactivate", "A", "activate", "advert hide"}, "deactivate|||activate"},
        {{"B", "A", "advert hide", "A", "advert hide"}, "deactivate||activate|deactivate|activate"},
    };
    for (const Case& c : cases) {
        rt::Runtime fresh;
        rt::FakeServices f;
        fresh.services = f.bundle();
        std::string heard, step;
        for (auto t : {rt::EventType::Activate, rt::EventType::Deactivate})
            fresh.stage->addListener(t, rt::ListenerKey::named(nullptr, "t"),
                                     [&step, t](rt::Event&) { step += rt::eventTypeName(t); });
        std::ostringstream o, e;
        tool::Driver d(fresh, f, o, e);
        for (const std::string& line : c.steps) {
            step.clear();
            if (line == "A") f.advertA.showInterstitial();
            else if (line == "B") f.advertB.showInterstitial();
            else {
                std::istringstream in(line + "\n");
                // Every script line is a run of its own, so what keeps the game inactive must be
                // remembered between runs.
                EXPECT_EQ(d.run(in, "t.script"), 0) << e.str();
            }
            heard += step + "|";
        }
        heard.pop_back();
        EXPECT_EQ(heard, c.heard) << c.steps.front() << " " << c.steps[1];
        EXPECT_TRUE(fresh.stage->active());
    }
}

TEST_F(DriverTest, ASecondInterstitialIsRefusedWhileOneShows) {
    std::vector<std::string> order;
    // Would add a second entry if a refused request also reported itself as shown.
    fakes.advertB.onShown = [&] { order.push_back("B shown"); };
    rt.services.advertB->showInterstitial();
    rt.services.advertA->showInterstitial();
    rt.services.advertB->showInterstitial();
    EXPECT_EQ(run("advert hide\nservices\n"), 0);
    // A refusal names the service that holds the screen, even when that service is the one asking.
    EXPECT_EQ(out.str(), "advertB interstitial\nadvertA interstitial refused: advertB showing\n"
                         "advertB interstitial refused: advertB showing\nadvertB hidden\n");
    EXPECT_EQ(order, std::vector<std::string>{"B shown"});
    EXPECT_FALSE(fakes.advertA.showing());
    EXPECT_EQ(run("advert hide\n"), 1) << "closing one revealed nothing under it";
}

TEST_F(DriverTest, DumpShowsTheTree) {
    EXPECT_EQ(run("dump go_btn\nprint title_txt text\n"), 0);
    EXPECT_EQ(out.str(), "go_btn [Button] frame=1 visible=true alpha=1 x=473 y=360\n  (unnamed) visible=true alpha=1 x=0 y=0\n"
                         "title_txt text Tarrowen\n");
}

TEST_F(DriverTest, DragMovesThePointerInStepsAndReleases) {
    EXPECT_EQ(run("tap go_btn\n"), 0);
    auto box = rt.mainTimeline()->getChildByName("lamp");
    double seen = 0;
    box->addListener(rt::EventType::Press, rt::ListenerKey::named(nullptr, "d"), [&](rt::Event&) { box->startDrag(); });
    rt.stage->addListener(rt::EventType::Release, rt::ListenerKey::named(nullptr, "r"), [&](rt::Event& e) {
        seen = e.stageX;
        box->stopDrag();
    });
    EXPECT_EQ(run("drag lamp 100 100\n"), 0) << err.str();
    EXPECT_EQ(seen, 100);
    // The lamp starts at x 300 and is pressed at 380. The drag keeps that gap of 80, so with the
    // pointer at 100 the lamp ends at 20.
    EXPECT_DOUBLE_EQ(box->x, 300 + (100 - 380));
}
