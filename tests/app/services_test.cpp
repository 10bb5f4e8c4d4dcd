// The desktop services: adverts, the rating prompt, links and music.
#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "app/services/DesktopAdverts.h"
#include "app/services/DesktopBrowser.h"
#include "app/services/DesktopMusic.h"
#include "app/services/DesktopRating.h"
#include "app/services/Overlays.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "tarrowen/Settings.h"

namespace fs = std::filesystem;

namespace {

struct Services : ::testing::Test {
    app::Overlays overlays;
    std::vector<std::string> opened, debug;
    app::DesktopBrowser browser{[this](const std::string& url) {
        opened.push_back(url);
        return true;
    }};
    fs::path dir;

    void SetUp() override {
        rt::setDebugSink([this](const std::string& l) { debug.push_back(l); });
        dir = fs::temp_directory_path() /
              ("tarrowen-app-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        rt::setDebugSink({});
        fs::remove_all(dir);
    }
    // Presses and releases the middle of a panel's button, as a player would.
    void tap(int panel, std::size_t button) {
        rt::Rect r = overlays.buttonRect(panel, button);
        ASSERT_FALSE(r.empty()) << "no button " << button;
        overlays.pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        overlays.pointerUp(r.x + r.width / 2, r.y + r.height / 2);
    }
    std::unique_ptr<app::DesktopRating> rating() {
        auto r = std::make_unique<app::DesktopRating>(overlays, browser, dir / "rating-prompt.txt", "2.1",
                                                      std::string(tarrowen::settings::kStorePageUrl));
        r->create("", "Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                  "Don't ask again", 0, 6, 0);
        return r;
    }
};

TEST_F(Services, AdvertBReportsShownAndHiddenOnce) {
    app::DesktopAdvertB b(overlays);
    std::vector<std::string> events;
    b.onShown = [&] { events.push_back("shown"); };
    b.onHidden = [&] { events.push_back("hidden"); };
    b.showInterstitial();
    EXPECT_TRUE(b.showing());
    EXPECT_TRUE(overlays.modal());
    b.showInterstitial();  // one at a time
    EXPECT_EQ(events, std::vector<std::string>{"shown"});
    overlays.pointerDown(500, 300);  // not the close button
    overlays.pointerUp(500, 300);
    EXPECT_TRUE(b.showing());
    tap(1, 0);
    EXPECT_FALSE(b.showing());
    EXPECT_FALSE(overlays.modal());
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden"}));
    b.showInterstitial();
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Services, AdvertAShowsABannerForGoodAndInterstitials) {
    app::DesktopAdvertA a(overlays);
    a.start(std::string(tarrowen::settings::kAdvertAPublisherId));
    a.showBanner();
    a.showBanner();
    EXPECT_TRUE(overlays.bannerShowing());
    EXPECT_FALSE(overlays.modal());
    a.showInterstitial();
    EXPECT_TRUE(a.showing());
    EXPECT_TRUE(overlays.backKey());
    EXPECT_FALSE(a.showing());
    EXPECT_TRUE(overlays.bannerShowing());
    EXPECT_EQ(debug, (std::vector<std::string>{"advertA start 0123456789abcdef0123456789abcdef", "advertA banner",
                                               "advertA banner", "advertA interstitial", "advertA hidden"}));
}

// The two services share one screen: whichever asks while the other's
// interstitial shows is refused (and says so), so closing one never reveals
// another; the game is inactive exactly while one shows.
TEST_F(Services, OneInterstitialAtATimeWithTheGameInactiveMeanwhile) {
    std::vector<std::string> game;
    overlays.screen().onChange = [&](bool active) { game.push_back(active ? "activate" : "deactivate"); };
    app::DesktopAdvertA a(overlays);
    app::DesktopAdvertB b(overlays);
    int shown = 0;
    b.onShown = [&] { ++shown; };

    a.showInterstitial();
    b.showInterstitial();
    a.showInterstitial();
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(b.showing());
    EXPECT_EQ(overlays.layer().children().size(), 1u);
    EXPECT_EQ(game, std::vector<std::string>{"deactivate"});
    EXPECT_TRUE(overlays.backKey());
    EXPECT_FALSE(overlays.modal()) << "nothing was stacked under it";
    EXPECT_EQ(game, (std::vector<std::string>{"deactivate", "activate"}));

    b.showInterstitial();
    a.showInterstitial();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(a.showing());
    EXPECT_TRUE(overlays.backKey());
    EXPECT_FALSE(overlays.modal());
    EXPECT_EQ(debug, (std::vector<std::string>{"advertA interstitial", "advertB interstitial refused: advertA showing",
                                               "advertA interstitial refused: advertA showing", "advertA hidden",
                                               "advertB interstitial", "advertA interstitial refused: advertB showing",
                                               "advertB hidden"}));
    EXPECT_EQ(game.size(), 4u);
}

TEST_F(Services, RatingAnswersAreKeptInThePromptsOwnFile) {
    struct Case {
        std::size_t button;
        bool rated, asksAgain, opensStore;
    };
    const Case cases[] = {{0, true, false, true}, {1, false, true, false}, {2, false, false, false}};
    for (const Case& c : cases) {
        fs::remove(dir / "rating-prompt.txt");
        opened.clear();
        {
            auto r = rating();
            EXPECT_FALSE(r->ratedThisVersion());
            r->show("Rate This App", "Please rate my app!");
            ASSERT_TRUE(overlays.showing(r->panel()));
            tap(r->panel(), c.button);
            EXPECT_FALSE(overlays.modal()) << "button " << c.button << " closes the dialog";
        }
        auto again = rating();  // the next run of the game
        EXPECT_EQ(again->ratedThisVersion(), c.rated) << "button " << c.button;
        again->show("Rate This App", "Please rate my app!");
        EXPECT_EQ(overlays.showing(again->panel()), c.asksAgain) << "button " << c.button;
        if (overlays.modal()) overlays.backKey();
        EXPECT_EQ(opened, c.opensStore ? std::vector<std::string>{std::string(tarrowen::settings::kStorePageUrl)}
                                       : std::vector<std::string>{})
            << "button " << c.button;
    }
    for (auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "rating-prompt.txt");
}

TEST_F(Services, RatingCountsForThisVersionOnly) {
    std::ofstream(dir / "rating-prompt.txt") << "rated=2.0\n";
    auto r = rating();
    EXPECT_FALSE(r->ratedThisVersion());
    std::ofstream(dir / "rating-prompt.txt") << "rated=2.1\n";
    EXPECT_TRUE(rating()->ratedThisVersion());
}

TEST_F(Services, RatingDialogShowsItsTitleMessageAndCaptions) {
    auto r = rating();
    r->show("Rate This App", "Please rate my app!");
    std::vector<std::string> texts;
    std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& o) {
        if (auto* t = const_cast<rt::DisplayObject&>(o).asTextField()) texts.push_back(t->text);
        if (auto* c = o.asContainer())
            for (auto& k : c->children()) walk(*k);
    };
    walk(overlays.layer());
    EXPECT_EQ(texts, (std::vector<std::string>{"Rate This App", "Please rate my app!", "Rate Now", "Ask Me Later",
                                               "Don't ask again"}));
}

TEST_F(Services, BrowserOpensOnlyTheBuiltInLinks) {
    namespace s = tarrowen::settings;
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {std::string(s::kStorePageUrl), true},
        {std::string(s::kWalkthroughUrls[0]), true},
        {std::string(s::kWalkthroughUrls[6]), true},
        {std::string(s::kMoreGamesUrls[16]), true},
        {std::string(s::kStorePageUrl) + "/../evil", false},
        {"http" + std::string(s::kStorePageUrl).substr(5), false},
        {"https://example.org/", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) {
        opened.clear();
        browser.open(c.url);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    }
    EXPECT_EQ(app::DesktopBrowser::allowedUrls().size(), 25u);
}

// With SDL's dummy sound device the loop really plays, so a second playLoop can
// be seen not to restart it.
TEST_F(Services, MusicLoopsOnceAndStops) {
    ASSERT_EQ(SDL_Init(0), 0);
    app::DesktopMusic music(app::musicLoopFile());
    ASSERT_TRUE(music.audible()) << "loop missing or no dummy sound device: " << SDL_GetError();
    music.playLoop();
    EXPECT_TRUE(music.playing());
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    double before = music.position();
    EXPECT_GT(before, 0.2);
    music.playLoop();
    EXPECT_GE(music.position(), before) << "asked again, the tune went back to its start";
    music.stopAll();
    EXPECT_FALSE(music.playing());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    SDL_Quit();
}

}  // namespace
