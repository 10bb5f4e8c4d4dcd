// tarrowen: the game in a window. Plays the game's main timeline (or a content
// fixture given by --content/--root) with the desktop services.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Input.h"
#include "app/Window.h"
#include "app/render/Canvas.h"
#include "app/services/DesktopAdverts.h"
#include "app/services/DesktopBrowser.h"
#include "app/services/DesktopDevice.h"
#include "app/services/DesktopMusic.h"
#include "app/services/DesktopNotices.h"
#include "app/services/DesktopRating.h"
#include "app/services/Overlays.h"
#include "runtime/FileStore.h"
#include "runtime/Runtime.h"
#include "tarrowen/Settings.h"
#include "tools/script/Game.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    bool windowed = false;
    std::string saveDir, root, screenshot;
    std::vector<fs::path> content;
    double afterMs = 1000;
};

int usage() {
    std::cerr << "usage: tarrowen [--windowed] [--save-dir DIR] [--content DIR|FILE]... [--root SYMBOL]\n"
                 "                [--screenshot FILE.png [--after MS]]\n";
    return 2;
}

// A count of milliseconds: a finite number, 0 or more, and nothing else.
bool parseMs(const char* text, double& ms) {
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (end == text || *end || !std::isfinite(v) || v < 0) return false;
    ms = v;
    return true;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--windowed") o.windowed = true;
        else if (a == "--save-dir" && hasValue) o.saveDir = argv[++i];
        else if (a == "--content" && hasValue) o.content.emplace_back(argv[++i]);
        else if (a == "--root" && hasValue) o.root = argv[++i];
        else if (a == "--screenshot" && hasValue) o.screenshot = argv[++i];
        else if (a == "--after" && hasValue) {
            if (!parseMs(argv[++i], o.afterMs)) {
                std::cerr << "tarrowen: --after \"" << argv[i] << "\": milliseconds, a finite number of 0 or more\n";
                return false;
            }
        } else return false;
    }
    return true;
}

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// A stall (a dragged window, a debugger) is not played back in one go: past this
// the game's clock simply loses the time.
constexpr double kMaxCatchUpMs = 100;

}  // namespace

int main(int argc, char** argv) {
    const auto launched = Clock::now();
    Options opt;
    if (!parse(argc, argv, opt)) return usage();

    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "tarrowen: " << SDL_GetError() << "\n";
        return 1;
    }
    // SDL keeps the screen awake by default; here that is the game's choice.
    SDL_EnableScreenSaver();

    if (opt.saveDir.empty()) {
        if (char* pref = SDL_GetPrefPath("", "Tarrowen")) {
            opt.saveDir = pref;
            SDL_free(pref);
        } else {
            // Never silently: the player must know where progress goes.
            std::error_code ec;
            fs::path here = fs::current_path(ec);
            opt.saveDir = ec ? "." : here.string();
            std::cerr << "tarrowen: no data folder for this user (" << SDL_GetError() << "); progress is saved in "
                      << opt.saveDir << " (choose another with --save-dir DIR)\n";
        }
    }

    std::string error;
    std::unique_ptr<app::Window> window = app::Window::open(opt.windowed, error);
    if (!window) {
        std::cerr << "tarrowen: " << error << "\n";
        SDL_Quit();
        return 1;
    }

    int exitCode = 0;
    {
        // The services outlive the runtime: the game's objects may still call
        // them while the runtime takes the stage down.
        app::Overlays overlays(opt.windowed);
        rt::FileStores stores(opt.saveDir);
        if (stores.shared())
            std::cerr << "tarrowen: another copy of the game is using the save folder " << opt.saveDir
                      << "; this one plays without saving\n";
        app::DesktopNotices notices(overlays);
        app::DesktopMusic music(app::musicLoopFile());
        app::DesktopBrowser browser;
        app::DesktopAdvertA advertA(overlays);
        app::DesktopAdvertB advertB(overlays);
        app::DesktopRating rating(overlays, browser, fs::path(opt.saveDir) / "rating-prompt.txt",
                                  std::string(tarrowen::settings::kAppVersion),
                                  std::string(tarrowen::settings::kStorePageUrl), stores.shared());
        app::DesktopDevice device([&] {
            if (!opt.windowed) window->fullScreen();
        });
        rt::Runtime runtime;
        runtime.services = rt::Services{&stores, &music, &browser, &advertA, &advertB, &rating, &device, &notices};

        if (opt.root.empty()) opt.root = tool::gameRoot();
        try {
            tool::registerGame(runtime);
            if (!opt.content.empty()) runtime.library.load(opt.content);
            else tool::mountGame(runtime.library);
            runtime.start(opt.root);
        } catch (const rt::ContentError& e) {
            std::cerr << "tarrowen: content error: " << e.what() << "\n";
            return 3;
        } catch (const rt::RegistryError& e) {
            std::cerr << "tarrowen: " << e.what() << "\n";
            return 3;
        }
        if (!runtime.mainTimeline()) {
            std::cerr << "tarrowen: nothing to play: no symbol or class \"" << opt.root << "\"\n";
            return 3;
        }
        runtime.scheduler.runDue();

        int w = 0, h = 0;
        window->pixelSize(w, h);
        app::Canvas canvas(w, h);
        app::Input input(*runtime.stage, overlays);
        const rt::DisplayObject* layers[] = {runtime.stage.get(), &overlays.layer()};

        const auto started = Clock::now();
        double dropped = 0;
        bool running = true, present = true, first = true;
        // Nothing plays and the screen is drawn: display frames would change
        // nothing, so the loop sleeps until a timer is due or input comes.
        bool idle = false;
        while (running) {
            // Sleep until the next timer or display frame is due, or input comes.
            double due = idle ? runtime.scheduler.nextTimerDue() : runtime.scheduler.nextDue();
            double wait = due - (msSince(started) - dropped);
            if (!opt.screenshot.empty()) wait = std::min(wait, opt.afterMs - msSince(started));
            SDL_Event e;
            bool woke = SDL_WaitEventTimeout(&e, static_cast<int>(std::clamp(std::ceil(wait), 0.0, 250.0)));
            if (idle) {
                // The frames slept through changed nothing: the clock is brought
                // to now before the input that woke the loop is heard.
                double behind = msSince(started) - dropped - runtime.scheduler.now();
                if (behind > 0) runtime.scheduler.advance(behind);
            }
            if (woke) {
                do {
                    int ww = 0, wh = 0;
                    window->size(ww, wh);
                    switch (input.handle(e, ww, wh)) {
                        case app::Input::Result::Quit: running = false; break;
                        case app::Input::Result::Resized: present = true; break;
                        case app::Input::Result::Exposed: present = true; break;
                        case app::Input::Result::None: break;
                    }
                    runtime.scheduler.runDue();
                } while (running && SDL_PollEvent(&e));
            }

            double lag = msSince(started) - dropped - runtime.scheduler.now();
            if (lag > kMaxCatchUpMs) {
                dropped += lag - kMaxCatchUpMs;
                lag = kMaxCatchUpMs;
            }
            if (lag > 0) runtime.scheduler.advance(lag);

            // The drawable's size, read every turn: whether a window manager answers
            // or not, and whether or not a change came as an event.
            window->pixelSize(w, h);
            if (w != canvas.width() || h != canvas.height()) canvas.resize(w, h);
            canvas.setStageHeight(overlays.gameHeight(), overlays.screenHeight());
            window->bind(canvas);
            bool drew = canvas.update(layers);
            if (drew) {
                window->upload(canvas);
                present = true;
            }
            idle = !drew && !canvas.busy() && runtime.framesIdle();
            if (present) {
                window->present();
                present = false;
                if (first) {
                    first = false;
                    rt::debugLog("first frame " + std::to_string(static_cast<int>(msSince(launched))) +
                                 " ms after launch");
                }
            }
            if (!opt.screenshot.empty() && msSince(started) >= opt.afterMs) {
                if (!window->saveScreenshot(opt.screenshot, error)) {
                    std::cerr << "tarrowen: " << error << "\n";
                    exitCode = 1;
                }
                running = false;
            }
        }
        music.stopAll();
    }
    window.reset();
    SDL_Quit();
    return exitCode;
}
