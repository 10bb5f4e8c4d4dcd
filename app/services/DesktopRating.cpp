/*
 * Asks the player to rate the game and remembers the answer in a small text file of key=value
 * lines. The constructor loads it, create supplies the button captions, and show puts up the
 * dialog unless an earlier answer rules it out. The rate and never buttons change the state in
 * memory first and then save it, so the answer holds for this run even when writing is barred or
 * fails.
 */
#include "app/services/DesktopRating.h"

#include <sstream>

#include "runtime/Runtime.h"
#include "runtime/SafeFile.h"

namespace app {

namespace fs = std::filesystem;

DesktopRating::DesktopRating(Overlays& overlays, rt::Browser& browser, fs::path stateFile, std::string version,
                             std::string storeUrl, bool readOnly)
    : overlays_(overlays),
      browser_(browser),
      file_(std::move(stateFile)),
      version_(std::move(version)),
      storeUrl_(std::move(storeUrl)),
      readOnly_(readOnly) {
    load();
}

// A missing file leaves both answers unset. A refused one is renamed, not deleted, which frees the
// name for the next save; a read-only run leaves the folder untouched.
void DesktopRating::load() {
    if (!readOnly_) rt::removeStaleTemporaries(file_);
    std::string data, why;
    switch (rt::readRegularFile(file_, data, why)) {
        case rt::ReadResult::Missing: return;
        case rt::ReadResult::Refused: {
            if (readOnly_) {
                rt::debugLog("rating: " + file_.string() + " " + why + "; left as it is (another copy's folder)");
                return;
            }
            std::string error;
            auto aside = rt::moveAside(file_, error);
            rt::debugLog("rating: " + file_.string() + " " + why + "; " +
                         (aside ? "kept as " + aside->string() : "could not be moved aside (" + error + ")"));
            return;
        }
        case rt::ReadResult::Read: break;
    }
    std::istringstream in(data);
    std::string line;
    while (std::getline(in, line)) {
        // "rated=1.2" yields "1.2", as the prefix is six characters long. Lines of other kinds are
        // skipped, and save does not write them back.
        if (line.rfind("rated=", 0) == 0) ratedVersion_ = line.substr(6);
        else if (line == "never=1") never_ = true;
    }
}

void DesktopRating::save() const {
    if (readOnly_) {
        rt::debugLog("rating: not saved: another copy of the game is using " + file_.parent_path().string());
        return;
    }
    std::string data;
    if (!ratedVersion_.empty()) data += "rated=" + ratedVersion_ + "\n";
    if (never_) data += "never=1\n";
    std::string error;
    if (!rt::replaceFile(file_, data, error)) rt::debugLog("rating: " + error);
}

void DesktopRating::create(const std::string& appId, const std::string& title, const std::string& message,
                           const std::string& rateButton, const std::string& laterButton,
                           const std::string& neverButton, int a, int b, int c) {
    rt::debugLog("rating create \"" + appId + "\" \"" + title + "\" \"" + message + "\" \"" + rateButton +
                 "\" \"" + laterButton + "\" \"" + neverButton + "\" " + std::to_string(a) + " " +
                 std::to_string(b) + " " + std::to_string(c));
    // The order matters: show takes rate, later and never by index, so create has to come first
    // for the buttons to have captions.
    captions_ = {rateButton, laterButton, neverButton};
}

void DesktopRating::notifyLaunch() { rt::debugLog("rating launch"); }

// Equality, not order: after an update the stored version no longer matches and the question may
// return, while never_ holds across versions.
bool DesktopRating::ratedThisVersion() const { return ratedVersion_ == version_; }

void DesktopRating::show(const std::string& title, const std::string& message) {
    rt::debugLog("rating show \"" + title + "\" \"" + message + "\"");
    // The last test keeps a second call from stacking another dialog on the open one.
    if (never_ || ratedThisVersion() || overlays_.showing(panel_)) return;
    std::vector<Overlays::Button> buttons{
        {captions_[0],
         [this] {
             rt::debugLog("rating rated");
             // Pressing the button counts as having rated, and it is saved before the browser
             // opens; whether the page was reached is not checked.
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
