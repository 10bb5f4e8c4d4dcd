// The desktop services: adverts, the rating prompt, links and music.
#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "app/services/DesktopAdverts.h"
#include "app/services/DesktopBrowser.h"
#include "app/services/DesktopMusic.h"
#include "app/services/DesktopNotices.h"
#include "app/services/DesktopRating.h"
#include "app/services/Overlays.h"
#include "runtime/Runtime.h"
#include "runtime/SafeFile.h"
#include "runtime/TextField.h"
#include "tarrowen/Settings.h"

namespace fs = std::filesystem;

namespace {

// Drives the desktop services through one Overlays object and checks what they leave behind:
// callbacks, debug lines, opened links and files. Each test gets a new fixture with an empty
// scratch folder, a browser whose opener only records addresses in `opened`, and a debug sink that
// fills `debug`. A service puts a panel on `overlays`, the test closes it with tap or the back
// key, and the service's state is then compared. Tests of the rating prompt build it several times
// over the same file, since a second object reads what the first one kept. The music test uses
// SDL's mixer instead.
struct Services : ::testing::Test {
    app::Overlays overlays;
    std::vector<std::string> opened, debug;
    app::DesktopBrowser browser{[this](const std::string& url) {
        opened.push_back(url);
        return true;
    }};
    fs::path dir;

    void SetUp() override {
        // The sink captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed; a later debug line would otherwise write into a dead vector.
        rt::setDebugSink([this](const std::string& l) { debug.push_back(l); });
        // The process id and the test's name keep test programs that run at the same time out of
        // each other's folders.
        dir = fs::temp_directory_path() /
              ("tarrowen-app-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Process ids are reused, so a folder left by a run that ended early may already have this
        // name; a stale answer in it would change what the prompt does.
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
        // An empty rectangle means the panel has no such button. The ASSERT returns from tap only,
        // so the calling test carries on after the failure.
        ASSERT_FALSE(r.empty()) << "no button " << button;
        overlays.pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        overlays.pointerUp(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Each call makes a new prompt over the same file and for version 2.1, which is how a test
    // plays the next run of the game. The fixture's overlays and browser are shared between them,
    // so a dialog left open by one prompt is still up for the next.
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
    // The second request is dropped while the first panel is up, so onShown has still run once
    // only.
    b.showInterstitial();  // one at a time
    EXPECT_EQ(events, std::vector<std::string>{"shown"});
    // A press elsewhere on the screen must leave the interstitial up; only its button or the back
    // key takes it down.
    overlays.pointerDown(500, 300);  // not the close button
    overlays.pointerUp(500, 300);
    EXPECT_TRUE(b.showing());
    tap(1, 0);
    EXPECT_FALSE(b.showing());
    EXPECT_FALSE(overlays.modal());
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden"}));
    // Closing must also clear the state that refuses a second request, so a new interstitial can
    // show and adds a third event.
    b.showInterstitial();
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Services, AdvertAShowsABannerForGoodAndInterstitials) {
    app::DesktopAdvertA a(overlays);
    a.start(std::string(tarrowen::settings::kAdvertAPublisherId));
    a.showBanner();
    // Asking for the banner again is harmless: it is logged a second time, and the banner stays
    // showing.
    a.showBanner();
    EXPECT_TRUE(overlays.bannerShowing());
    // The banner must not be modal, or it would block the game for as long as it is up, which is
    // for good.
    EXPECT_FALSE(overlays.modal());
    a.showInterstitial();
    EXPECT_TRUE(a.showing());
    // The back key answers true because it had something to close. It takes the interstitial and
    // leaves the banner, which it must not count as a dialog.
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
    // Collects the switches between active and inactive in order, so a doubled or missing one
    // shows up as a wrong list.
    overlays.screen().onChange = [&](bool active) { game.push_back(active ? "activate" : "deactivate"); };
    app::DesktopAdvertA a(overlays);
    app::DesktopAdvertB b(overlays);
    int shown = 0;
    b.onShown = [&] { ++shown; };

    a.showInterstitial();
    b.showInterstitial();
    // The service that already shows is refused in the same way as the other one, and the log
    // names it as the one showing.
    a.showInterstitial();
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(b.showing());
    // A refused request must add no panel to the layer, not even one hidden beneath the first.
    EXPECT_EQ(overlays.layer().children().size(), 1u);
    EXPECT_EQ(game, std::vector<std::string>{"deactivate"});
    EXPECT_TRUE(overlays.backKey());
    EXPECT_FALSE(overlays.modal()) << "nothing was stacked under it";
    EXPECT_EQ(game, (std::vector<std::string>{"deactivate", "activate"}));

    // The same again with the roles swapped, so that neither service has priority over the other.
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
    // The second round adds one deactivate and one activate to the first two; the refused requests
    // add none.
    EXPECT_EQ(game.size(), 4u);
}

TEST_F(Services, RatingAnswersAreKeptInThePromptsOwnFile) {
    struct Case {
        std::size_t button;
        bool rated, asksAgain, opensStore;
    };
    // Button 0 rates: the version is recorded and the store page opens. Button 1 puts the question
    // off, so nothing is remembered and the prompt asks again. Button 2 ends the asking without
    // counting as a rating.
    const Case cases[] = {{0, true, false, true}, {1, false, true, false}, {2, false, false, false}};
    for (const Case& c : cases) {
        // Each case begins with no answer on disk; the one kept by the case before would stop the
        // prompt from showing.
        fs::remove(dir / "rating-prompt.txt");
        opened.clear();
        {
            // The inner block destroys this prompt before the next is made, so the answer can
            // reach `again` through the file alone.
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
        // After "Ask Me Later" the second prompt is still up. The overlays outlive this loop pass,
        // so it has to be closed or the next case would start with a dialog in the way.
        if (overlays.modal()) overlays.backKey();
        EXPECT_EQ(opened, c.opensStore ? std::vector<std::string>{std::string(tarrowen::settings::kStorePageUrl)}
                                       : std::vector<std::string>{})
            << "button " << c.button;
    }
    // Writing goes through a temporary, and none may remain once the answer is in place.
    for (auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "rating-prompt.txt");
}

TEST_F(Services, RatingCountsForThisVersionOnly) {
    std::ofstream(dir / "rating-prompt.txt") << "rated=2.0\n";
    auto r = rating();
    EXPECT_FALSE(r->ratedThisVersion());
    // The stream is a temporary object, closed at the end of the statement, so the line is on disk
    // before the new prompt reads it. `r` has already read 2.0, hence the second object.
    std::ofstream(dir / "rating-prompt.txt") << "rated=2.1\n";
    EXPECT_TRUE(rating()->ratedThisVersion());
}

// The prompt's file is one of ours: read only when it is a plain file, written
// whole through a temporary of its own, never through a link planted beside it.
TEST_F(Services, RatingFileIsNeverReadOrWrittenThroughWhatWasPlanted) {
    struct Case {
        const char* what;
        const char* at;  // rating-prompt.txt or its temporary
        bool midRun;     // planted after the prompt read its file
        std::function<void(const fs::path& at, const fs::path& victim)> plant;
    } cases[] = {
        {"temporary linked outside", "rating-prompt.txt.tmp", false,
         [](const fs::path& a, const fs::path& v) { fs::create_symlink(v, a); }},
        {"temporary linked outside, mid-run", "rating-prompt.txt.tmp", true,
         [](const fs::path& a, const fs::path& v) { fs::create_symlink(v, a); }},
        {"temporary as a dangling link", "rating-prompt.txt.tmp", false,
         [](const fs::path& a, const fs::path& v) { fs::create_symlink(v.string() + ".new", a); }},
        {"file linked outside", "rating-prompt.txt", false,
         [](const fs::path& a, const fs::path& v) { fs::create_symlink(v, a); }},
        {"file as a FIFO", "rating-prompt.txt", false,
         [](const fs::path& a, const fs::path&) { ASSERT_EQ(::mkfifo(a.c_str(), 0600), 0); }},
        {"file linked to /dev/zero", "rating-prompt.txt", false,
         [](const fs::path& a, const fs::path&) { fs::create_symlink("/dev/zero", a); }},
    };
    for (const Case& c : cases) {
        // Clears what the last case planted. Removing a link this way removes the link itself and
        // not what it points to.
        fs::remove_all(dir);
        fs::create_directories(dir / "outside");
        const fs::path victim = dir / "outside" / "victim";
        // The victim holds an answer that would count for version 2.1, so a prompt that followed
        // the link would give itself away by reporting a rating.
        std::ofstream(victim) << "rated=2.1\n";
        if (!c.midRun) c.plant(dir / c.at, victim);
        ::alarm(20);  // a read that hangs ends the test run
        // Opening a FIFO that has no writer blocks, and /dev/zero never comes to an end, so
        // reading either as an ordinary file would not return.
        auto r = rating();
        ::alarm(0);
        EXPECT_FALSE(r->ratedThisVersion()) << c.what;  // the victim's answer is not ours
        // Planted between the read and the write, so a check made only when the prompt starts is
        // not enough to pass.
        if (c.midRun) c.plant(dir / c.at, victim);
        r->show("Rate This App", "Please rate my app!");
        tap(r->panel(), 2);  // never ask again: written
        std::string written, why;
        // readRegularFile takes plain files only, so Read also proves that a link or FIFO at this
        // name has been replaced and not written into.
        EXPECT_EQ(rt::readRegularFile(dir / "rating-prompt.txt", written, why), rt::ReadResult::Read) << c.what;
        EXPECT_EQ(written, "never=1\n") << c.what;
        std::ifstream in(victim);
        std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, "rated=2.1\n") << c.what;
        // Writing through the dangling link would have created its target, so that file must not
        // exist.
        EXPECT_FALSE(fs::exists(victim.string() + ".new")) << c.what;
        EXPECT_TRUE(rating()->neverAsk()) << c.what;
    }
}

TEST_F(Services, RatingDialogShowsItsTitleMessageAndCaptions) {
    auto r = rating();
    r->show("Rate This App", "Please rate my app!");
    std::vector<std::string> texts;
    // Visits the tree depth first and children in order, so the texts come out as title, message,
    // then buttons. It is a std::function because the lambda calls itself.
    std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& o) {
        if (auto* t = const_cast<rt::DisplayObject&>(o).asTextField()) texts.push_back(t->text);
        if (auto* c = o.asContainer())
            for (auto& k : c->children()) walk(*k);
    };
    walk(overlays.layer());
    // The message is the one given to show, not the one given to create, which differs.
    EXPECT_EQ(texts, (std::vector<std::string>{"Rate This App", "Please rate my app!", "Rate Now", "Ask Me Later",
                                               "Don't ask again"}));
}

TEST_F(Services, BrowserOpensOnlyTheBuiltInLinks) {
    namespace s = tarrowen::settings;
    struct Case {
        std::string url;
        bool opens;
    };
    // An address must match a built-in one in full: the store page with something added is
    // refused, and so is the same page with its scheme changed to http.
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
    // A fixed count, so a link cannot join the allowed list without this test being changed too.
    EXPECT_EQ(app::DesktopBrowser::allowedUrls().size(), 25u);
}

// With SDL's dummy sound device the loop really plays, so a second playLoop can
// be seen not to restart it.
TEST_F(Services, MusicLoopsOnceAndStops) {
    // Starts SDL without any subsystem.
    ASSERT_EQ(SDL_Init(0), 0);
    app::DesktopMusic music(app::musicLoopFile());
    ASSERT_TRUE(music.audible()) << "loop missing or no dummy sound device: " << SDL_GetError();
    music.playLoop();
    EXPECT_TRUE(music.playing());
    // Playing for 400 ms should bring the position past 0.2 s, with the other half left as slack
    // for a slow start of the device.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    // Asks the mixer itself, so playing() is not taken at its word.
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    double before = music.position();
    EXPECT_GT(before, 0.2);
    music.playLoop();
    // A restarted tune would be back near 0, below the 0.2 s or more already reached.
    EXPECT_GE(music.position(), before) << "asked again, the tune went back to its start";
    music.stopAll();
    EXPECT_FALSE(music.playing());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    SDL_Quit();
}

}  // namespace

// A word to the player: a dialog of its title, message and one button, over
// the game until that button (or the back key) closes it.
TEST_F(Services, NoticeIsADialogClosedByItsOneButton) {
    app::DesktopNotices notices(overlays);
    notices.tell("level 6 ", "This level cannot be opened.", "back");
    ASSERT_TRUE(overlays.showing(notices.panel()));
    std::vector<std::string> texts;
    std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& o) {
        if (auto* t = const_cast<rt::DisplayObject&>(o).asTextField()) texts.push_back(t->text);
        if (auto* c = o.asContainer())
            for (auto& k : c->children()) walk(*k);
    };
    walk(overlays.layer());
    EXPECT_EQ(texts, (std::vector<std::string>{"level 6 ", "This level cannot be opened.", "back"}));
    // Buttons count from 0, so an empty rectangle at 1 shows that there is just the one.
    EXPECT_TRUE(overlays.buttonRect(notices.panel(), 1).empty());
    tap(notices.panel(), 0);
    EXPECT_FALSE(overlays.modal());
    // The same object can tell again after its dialog was closed, and this time the back key does
    // the closing.
    notices.tell("t", "m", "b");
    EXPECT_TRUE(overlays.backKey());
    EXPECT_FALSE(overlays.modal());
}

// On a folder another copy holds, the answers are read and never written, and
// nothing there is moved or removed.
TEST_F(Services, RatingOnAnotherCopysFolderReadsButNeverWrites) {
    std::ofstream(dir / "rating-prompt.txt") << "never=1\n";
    // Looks like a temporary that the other copy is still writing; a prompt that tidied up such
    // leftovers would destroy it.
    const fs::path othersTmp = dir / "rating-prompt.txt.tmp-1";
    std::ofstream(othersTmp) << "mid-write";
    app::DesktopRating r(overlays, browser, dir / "rating-prompt.txt", "2.1",
                         std::string(tarrowen::settings::kStorePageUrl), /*readOnly=*/true);
    r.create("", "t", "m", "a", "b", "c", 0, 6, 0);
    EXPECT_TRUE(r.neverAsk());
    // With the answer gone the next prompt has a reason to ask, which gives it something it would
    // normally write.
    fs::remove(dir / "rating-prompt.txt");
    app::DesktopRating fresh(overlays, browser, dir / "rating-prompt.txt", "2.1",
                             std::string(tarrowen::settings::kStorePageUrl), /*readOnly=*/true);
    fresh.show("t", "m");
    ASSERT_TRUE(overlays.modal());
    tap(fresh.panel(), 2);  // never again: an answer it would keep
    // The answer still holds in memory for this run, though it is not kept on disk.
    EXPECT_TRUE(fresh.neverAsk());
    EXPECT_FALSE(fs::exists(dir / "rating-prompt.txt"));
    EXPECT_TRUE(fs::exists(othersTmp));
}
