// SDL events become the game's input at stage coordinates; the overlays take
// what falls on them.
#include <gtest/gtest.h>

#include <vector>

#include "app/Input.h"
#include "app/services/Overlays.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"

namespace {

// Hand-made SDL events go through a real Input into a small scene, and what the scene's listeners
// hear is compared with an expected list of strings. The fixture's listeners append to one shared
// log, which each check empties, so a check sees just what happened since the one before. Overlays
// sit between the two: an interstitial or banner can swallow an event or change whether the game
// counts as active. Expected coordinates are in stage units, 1147 by 659, whatever the window
// size.
const char* kScene = R"({"symbols": {
  "Scene": {"children": [{"symbol": "Btn", "name": "btn", "x": 100, "y": 100}]},
  "Btn": {"children": [{"shape": {"rect": [0, 0, 100, 50], "fill": "#336699"}}]}
}})";

SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the position must go into the member that matches the type. The
    // zeroed event leaves `which` at 0, so it does not pass for a mouse event made from touch.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}
// SDL gives finger positions as fractions of the window, 0 to 1, not pixels, so callers divide by
// the window size first.
SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return e;
}
SDL_Event window(Uint8 ev) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = ev;
    return e;
}

struct InputTest : ::testing::Test {
    rt::Runtime rt;
    rt::FakeServices fakes;
    app::Overlays overlays;
    // Built from the stage and the overlays, so it must stay declared after both: members are
    // initialised in declaration order.
    app::Input input{*rt.stage, overlays};
    std::shared_ptr<rt::Clip> scene;
    std::vector<std::string> heard;
    // Equal to the stage size, so by default window pixels and stage units are the same numbers. A
    // test that changes them must do so before feeding events, since feed() reads them on each
    // call.
    int winW = 1147, winH = 659;

    void SetUp() override {
        rt.services = fakes.bundle();
        rt.library.loadText(kScene, "scene.clips.json");
        scene = rt.start("Scene");
        // The button spans x 100 to 200 and y 100 to 150, which is why 150,120 serves as a hit
        // throughout and 1000,600 as a miss.
        auto btn = scene->getChildByName("btn");
        for (auto t : {rt::EventType::Press, rt::EventType::Tap, rt::EventType::Over, rt::EventType::Out})
            btn->addListener(t, rt::ListenerKey::named(this, rt::eventTypeName(t)), [this, t](rt::Event& e) {
                // The casts cut the fraction off rather than round, so a stage y of 627.6 is
                // logged as 627.
                heard.push_back(std::string(rt::eventTypeName(t)) + " " + std::to_string(int(e.stageX)) + "," +
                                std::to_string(int(e.stageY)));
            });
        for (auto t : {rt::EventType::BackKey, rt::EventType::Activate, rt::EventType::Deactivate})
            rt.stage->addListener(t, rt::ListenerKey::named(this, rt::eventTypeName(t)),
                                  [this, t](rt::Event&) { heard.push_back(rt::eventTypeName(t)); });
    }
    app::Input::Result feed(const SDL_Event& e) { return input.handle(e, winW, winH); }
    // Hands over the log and leaves it empty; a second call straight after returns nothing.
    std::vector<std::string> take() { return std::exchange(heard, {}); }
};

TEST_F(InputTest, ExactFitMapsEachAxisOnItsOwn) {
    struct Case {
        int w, h, x, y;
        double sx, sy;
    };
    // Each axis is scaled by stage size over window size: x 300 in a window 2294 wide gives 300 *
    // 1147 / 2294 = 150, while y stays 120 because the height is unchanged.
    const Case cases[] = {
        {1147, 659, 150, 120, 150, 120},
        {2294, 659, 300, 120, 150, 120},
        {1147, 1318, 150, 240, 150, 120},
        {1920, 1080, 1920, 1080, 1147, 659},
        {800, 600, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        rt::Point p = app::toStage(c.x, c.y, c.w, c.h);
        EXPECT_NEAR(p.x, c.sx, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(p.y, c.sy, 1e-9) << c.w << "x" << c.h;
    }
}

TEST_F(InputTest, MouseInAStretchedWindowTapsAtStageCoordinates) {
    winW = 2294;
    feed(mouse(SDL_MOUSEMOTION, 300, 120));
    feed(mouse(SDL_MOUSEBUTTONDOWN, 300, 120));
    // The release is 10 pixels from the press but still on the button, at stage 155,125, so it
    // counts as a tap and carries the release position.
    feed(mouse(SDL_MOUSEBUTTONUP, 310, 125));
    feed(mouse(SDL_MOUSEMOTION, 1000, 600));
    EXPECT_EQ(take(), (std::vector<std::string>{"over 150,120", "press 150,120", "tap 155,125", "out 500,600"}));
}

// The window of the stage with the banner's strip below it: the stage 1:1 at
// its top, banner or not, and a press in the strip never reaches the game.
TEST_F(InputTest, AWindowWithTheStripBelowShowsTheStageOneToOne) {
    app::Overlays strip(true);
    // A second Input on the same stage, so the fixture's listeners still hear what it sends. The
    // window height is passed by hand as 709, the stage's 659 plus a strip of 50.
    app::Input below{*rt.stage, strip};
    EXPECT_EQ(strip.screenHeight(), 709);
    for (bool banner : {false, true}) {
        if (banner) strip.showBanner("advert");
        EXPECT_EQ(strip.gameHeight(), 659) << banner;
        below.handle(mouse(SDL_MOUSEMOTION, 150, 120), 1147, 709);
        below.handle(mouse(SDL_MOUSEBUTTONDOWN, 150, 120), 1147, 709);
        below.handle(mouse(SDL_MOUSEBUTTONUP, 150, 120), 1147, 709);
        // Moving off the button also resets the hover, so the second pass of the loop starts with
        // an "over" again.
        below.handle(mouse(SDL_MOUSEMOTION, 1000, 600), 1147, 709);
        EXPECT_EQ(take(), (std::vector<std::string>{"over 150,120", "press 150,120", "tap 150,120", "out 1000,600"}))
            << banner;
        below.handle(mouse(SDL_MOUSEBUTTONDOWN, 150, 690), 1147, 709);
        below.handle(mouse(SDL_MOUSEBUTTONUP, 150, 690), 1147, 709);
        EXPECT_TRUE(take().empty()) << banner;
    }
}

TEST_F(InputTest, FirstFingerIsThePointerOthersAreIgnored) {
    feed(finger(SDL_FINGERDOWN, 150.f / 1147, 120.f / 659, 7));
    // The second finger goes down and up while the first is held. If it counted, its release would
    // end the first finger's press away from the button and the tap would be lost.
    feed(finger(SDL_FINGERDOWN, 0.9f, 0.9f, 8));
    feed(finger(SDL_FINGERUP, 0.9f, 0.9f, 8));
    feed(finger(SDL_FINGERUP, 150.f / 1147, 120.f / 659, 7));
    auto got = take();
    // Over, press and tap: a finger arrives without a motion event, so its press brings the "over"
    // with it.
    ASSERT_EQ(got.size(), 3u);
    // Dividing and multiplying back in floats can land just under 150 or 120, and the cut to int
    // then logs 149 or 119.
    EXPECT_EQ(got[1].rfind("press 149,119", 0) == 0 || got[1].rfind("press 150,120", 0) == 0, true) << got[1];
    EXPECT_EQ(got[2].substr(0, 3), "tap");
}

TEST_F(InputTest, MouseEventsMadeFromTouchAreNotCountedTwice) {
    SDL_Event e = mouse(SDL_MOUSEBUTTONDOWN, 150, 120);
    // SDL marks the mouse events it makes from touch with this id. The same touch also arrives as
    // finger events, so taking both would press twice.
    e.button.which = SDL_TOUCH_MOUSEID;
    feed(e);
    EXPECT_TRUE(take().empty());
}

TEST_F(InputTest, BackKeysAndApplicationEvents) {
    feed(key(SDLK_ESCAPE));
    feed(key(SDLK_AC_BACK));
    // An ordinary key adds nothing to the log.
    feed(key(SDLK_a));
    feed(window(SDL_WINDOWEVENT_FOCUS_LOST));
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    feed(bg);  // already inactive: not told twice
    feed(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(take(), (std::vector<std::string>{"back", "back", "deactivate", "activate"}));
    EXPECT_EQ(feed(window(SDL_WINDOWEVENT_CLOSE)), app::Input::Result::Quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(feed(quit), app::Input::Result::Quit);
}

TEST_F(InputTest, AnInterstitialTakesEveryInputUntilClosed) {
    int closed = 0;
    int id = overlays.showInterstitial("advertA", "advert", [&] { ++closed; });
    EXPECT_EQ(take(), std::vector<std::string>{"deactivate"});
    // These land on the game's button but not on the close button, so the game hears nothing and
    // the interstitial stays open.
    feed(mouse(SDL_MOUSEMOTION, 150, 120));
    feed(mouse(SDL_MOUSEBUTTONDOWN, 150, 120));
    feed(mouse(SDL_MOUSEBUTTONUP, 150, 120));
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(overlays.showing(id));

    rt::Rect close = overlays.buttonRect(id, 0);
    // The rectangle can be used as window coordinates as it is, because the window here has the
    // size of the stage.
    int cx = int(close.x + close.width / 2), cy = int(close.y + close.height / 2);
    feed(mouse(SDL_MOUSEBUTTONDOWN, cx, cy));
    feed(mouse(SDL_MOUSEBUTTONUP, cx, cy));
    EXPECT_FALSE(overlays.showing(id));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(take(), std::vector<std::string>{"activate"});

    feed(mouse(SDL_MOUSEBUTTONDOWN, 150, 120));
    feed(mouse(SDL_MOUSEBUTTONUP, 150, 120));
    // The "over" comes first because the earlier motion was swallowed: the stage had not yet seen
    // the pointer on the button.
    EXPECT_EQ(take(), (std::vector<std::string>{"over 150,120", "press 150,120", "tap 150,120"}));
}

// The player taps the close button twice in quick succession: the second tap
// falls on the banner's strip, never on a control of the game, wherever the game
// put one (here a button over the whole game, as close as it gets to the strip).
TEST_F(InputTest, ASecondTapOnTheCloseButtonReachesNothing) {
    overlays.showBanner("advert");
    auto btn = scene->getChildByName("btn");
    // The 100 by 50 button scaled by 11.47 and 13.18 becomes 1147 by 659, the whole stage, so a
    // tap that leaked through anywhere would be logged.
    btn->x = 0, btn->y = 0, btn->scaleX = 11.47, btn->scaleY = 13.18;
    // Shown once just to learn where the close button lies, then dismissed; take() drops the
    // activity events this causes.
    int id = overlays.showInterstitial("advertA", "advert", [] {});
    rt::Rect close = overlays.buttonRect(id, 0);
    EXPECT_GE(close.y, overlays.gameHeight());
    EXPECT_LE(close.bottom(), 659);
    overlays.dismiss(id);
    take();
    // Nine points, near the corners, the edge middles and the centre, since a leak might show only
    // at the rim of the close button.
    for (double fx : {0.02, 0.5, 0.98})
        for (double fy : {0.02, 0.5, 0.98}) {
            int x = int(close.x + close.width * fx), y = int(close.y + close.height * fy);
            id = overlays.showInterstitial("advertA", "advert", [] {});
            ASSERT_TRUE(overlays.showing(id));
            // The first round closes the interstitial and the second falls on what is then there.
            // The log must hold only the change of activity, without even an "over".
            for (int tap = 0; tap < 2; ++tap) {
                feed(mouse(SDL_MOUSEMOTION, x, y));
                feed(mouse(SDL_MOUSEBUTTONDOWN, x, y));
                feed(mouse(SDL_MOUSEBUTTONUP, x, y));
            }
            EXPECT_FALSE(overlays.modal());
            EXPECT_EQ(take(), (std::vector<std::string>{"deactivate", "activate"})) << x << "," << y;
        }
}

// The window losing and regaining the focus while an interstitial shows: the
// game stays inactive until the interstitial closes, and is told once each way.
TEST_F(InputTest, FocusComingBackUnderAnInterstitialKeepsTheGameInactive) {
    // Two things keep the game inactive here, the lost focus and the interstitial, and it becomes
    // active only once both are gone. The steps end them in either order: first the focus returns
    // under the interstitial, then the interstitial closes without the focus.
    feed(window(SDL_WINDOWEVENT_FOCUS_LOST));
    int id = overlays.showInterstitial("advertB", "advert", [] {});
    feed(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(take(), std::vector<std::string>{"deactivate"});
    feed(window(SDL_WINDOWEVENT_FOCUS_LOST));
    overlays.dismiss(id);
    EXPECT_TRUE(take().empty());
    feed(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(take(), std::vector<std::string>{"activate"});
}

TEST_F(InputTest, BackKeyClosesTheInterstitialNotTheGame) {
    int closed = 0;
    overlays.showInterstitial("advertA", "advert", [&] { ++closed; });
    // The interstitial uses up this key, so no "back" is logged; the next Escape finds nothing
    // open and reaches the stage.
    feed(key(SDLK_ESCAPE));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(take(), (std::vector<std::string>{"deactivate", "activate"}));
    feed(key(SDLK_ESCAPE));
    EXPECT_EQ(take(), std::vector<std::string>{"back"});
}

// A press the game took, then an advert opens: the release must not tap what
// lies under the advert.
TEST_F(InputTest, PressStartedInTheGameIsNotATapUnderAnAdvert) {
    feed(mouse(SDL_MOUSEBUTTONDOWN, 150, 120));
    overlays.showInterstitial("advertA", "advert", [] {});
    feed(mouse(SDL_MOUSEBUTTONUP, 150, 120));
    EXPECT_EQ(take(), (std::vector<std::string>{"over 150,120", "press 150,120", "deactivate"}));
}

TEST_F(InputTest, TheBannerTakesItsStripAndTheGameFitsAboveIt) {
    overlays.showBanner("advert");
    // The game is drawn in the 609 units above the strip: a button at the very
    // bottom of the stage stays reachable, just above the banner.
    scene->getChildByName("btn")->y = 609;
    // With the banner up the game ends at window y 609, so 640 is in the strip.
    feed(mouse(SDL_MOUSEBUTTONDOWN, 150, 640));
    feed(mouse(SDL_MOUSEBUTTONUP, 150, 640));
    EXPECT_TRUE(take().empty());
    // The button's stage span of 609 to 659 is squeezed by 609 / 659 to about 563 to 609 in the
    // window, so 580 hits it.
    feed(mouse(SDL_MOUSEBUTTONDOWN, 150, 580));
    feed(mouse(SDL_MOUSEBUTTONUP, 150, 580));
    auto heard = take();
    // Stops the test here on an empty log, as back() on an empty vector is undefined.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "tap 150,627");  // 580 * 659 / 609
}

}  // namespace
