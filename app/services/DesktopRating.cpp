#include "app/services/DesktopRating.h"

#include <fstream>
#include <system_error>

#include "runtime/Runtime.h"

namespace app {

namespace fs = std::filesystem;

DesktopRating::DesktopRating(Overlays& overlays, rt::Browser& browser, fs::path stateFile, std::string version,
                             std::string storeUrl)
    : overlays_(overlays),
      browser_(browser),
      file_(std::move(stateFile)),
      version_(std::move(version)),
      storeUrl_(std::move(storeUrl)) {
    load();
}

void DesktopRating::load() {
    std::ifstream in(file_);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("rated=", 0) == 0) ratedVersion_ = line.substr(6);
        else if (line == "never=1") never_ = true;
    }
}

void DesktopRating::save() const {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    fs::path tmp = file_;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!ratedVersion_.empty()) out << "rated=" << ratedVersion_ << "\n";
        if (never_) out << "never=1\n";
        if (!out) {
            rt::debugLog("rating: cannot write " + tmp.string());
            return;
        }
    }
    fs::rename(tmp, file_, ec);
    if (ec) rt::debugLog("rating: cannot replace " + file_.string() + ": " + ec.message());
}

void DesktopRating::create(const std::string& appId, const std::string& title, const std::string& message,
                           const std::string& rateButton, const std::string& laterButton,
                           const std::string& neverButton, int a, int b, int c) {
    rt::debugLog("rating create \"" + appId + "\" \"" + title + "\" \"" + message + "\" \"" + rateButton +
                 "\" \"" + laterButton + "\" \"" + neverButton + "\" " + std::to_string(a) + " " +
                 std::to_string(b) + " " + std::to_string(c));
    captions_ = {rateButton, laterButton, neverButton};
}

void DesktopRating::notifyLaunch() { rt::debugLog("rating launch"); }

bool DesktopRating::ratedThisVersion() const { return ratedVersion_ == version_; }

void DesktopRating::show(const std::string& title, const std::string& message) {
    rt::debugLog("rating show \"" + title + "\" \"" + message + "\"");
    if (never_ || ratedThisVersion() || overlays_.showing(panel_)) return;
    std::vector<Overlays::Button> buttons{
        {captions_[0],
         [this] {
             rt::debugLog("rating rated");
             ratedVersion_ = version_;
             save();
             browser_.open(storeUrl_);
         }},
        {captions_[1], [] { rt::debugLog("rating later"); }},
        {captions_[2],
         [this] {
             rt::debugLog("rating never");
             never_ = true;
             save();
         }},
    };
    panel_ = overlays_.showDialog(title, message, std::move(buttons));
}

}  // namespace app
