#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/services/Overlays.h"
#include "runtime/Services.h"

namespace app {

// The rating prompt as a dialog above the game. What the player answered is
// kept in the prompt's own small file, never in the game's store: the first
// button opens the store page and counts as rated (for this version), the
// second only closes, the third means never ask again.
class DesktopRating : public rt::RatingPrompt {
public:
    // `readOnly`: the folder is another copy's; the answers are read, never written.
    DesktopRating(Overlays& overlays, rt::Browser& browser, std::filesystem::path stateFile,
                  std::string version, std::string storeUrl, bool readOnly = false);

    void create(const std::string& appId, const std::string& title, const std::string& message,
                const std::string& rateButton, const std::string& laterButton, const std::string& neverButton,
                int a, int b, int c) override;
    void notifyLaunch() override;
    bool ratedThisVersion() const override;
    void show(const std::string& title, const std::string& message) override;

    bool neverAsk() const { return never_; }
    int panel() const { return panel_; }

private:
    void load();
    void save() const;

    Overlays& overlays_;
    rt::Browser& browser_;
    std::filesystem::path file_;
    std::string version_, storeUrl_;
    std::vector<std::string> captions_{"Rate Now", "Ask Me Later", "Don't ask again"};
    std::string ratedVersion_;
    bool never_ = false;
    bool readOnly_ = false;
    int panel_ = 0;
};

}  // namespace app
