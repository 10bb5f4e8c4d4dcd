#pragma once
#include <functional>
#include <set>
#include <string>

#include "runtime/Services.h"

namespace app {

// Opens links in the system browser, but only the addresses the game was built
// with; anything else is refused and logged.
class DesktopBrowser : public rt::Browser {
public:
    // `opener` opens an allowed address (SDL_OpenURL unless given).
    explicit DesktopBrowser(std::function<bool(const std::string&)> opener = {});
    void open(const std::string& url) override;

    static std::set<std::string> allowedUrls();

private:
    std::set<std::string> allowed_;
    std::function<bool(const std::string&)> opener_;
};

}  // namespace app
