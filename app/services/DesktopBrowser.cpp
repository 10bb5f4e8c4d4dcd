/*
 * Checks each link against a set gathered from the settings when the object is built, and passes
 * the ones found there to a replaceable opener.
 */
#include "app/services/DesktopBrowser.h"

#include <SDL.h>

#include "runtime/Runtime.h"
#include "tarrowen/Settings.h"

namespace app {

std::set<std::string> DesktopBrowser::allowedUrls() {
    namespace s = tarrowen::settings;
    std::set<std::string> urls{std::string(s::kStorePageUrl)};
    for (auto u : s::kWalkthroughUrls) urls.emplace(u);
    for (auto u : s::kMoreGamesUrls) urls.emplace(u);
    return urls;
}

DesktopBrowser::DesktopBrowser(std::function<bool(const std::string&)> opener)
    : allowed_(allowedUrls()), opener_(std::move(opener)) {
    if (!opener_)
        opener_ = [](const std::string& url) {
            // SDL_OpenURL returns 0 on success.
            if (SDL_OpenURL(url.c_str()) == 0) return true;
            rt::debugLog(std::string("browser cannot open: ") + SDL_GetError());
            return false;
        };
}

void DesktopBrowser::open(const std::string& url) {
    // The whole string must match: an added slash or query is enough to be refused.
    if (!allowed_.count(url)) {
        rt::debugLog("browser refused " + url + " (not a link the game was built with)");
        return;
    }
    rt::debugLog("browser open " + url);
    opener_(url);
}

}  // namespace app
