/*
 * Stands in for two advert services by logging each request and showing panels through the shared
 * Overlays. Both interstitials pass through show, which refuses while something covers the screen;
 * the id it returns is kept in panel_ for showing() to ask about.
 */
#include "app/services/DesktopAdverts.h"

#include <functional>
#include <string>

#include "runtime/Runtime.h"

namespace app {

void DesktopAdvertA::start(const std::string& publisherId) { rt::debugLog("advertA start " + publisherId); }

void DesktopAdvertA::showBanner() {
    rt::debugLog("advertA banner");
    overlays_.showBanner("advert service A");
}

namespace {
// Logs the request; 0, with the refusal logged, while another interstitial
// covers the screen.
int show(Overlays& overlays, const std::string& service, const std::string& title, std::function<void()> onClose) {
    if (!overlays.screen().coveredBy().empty()) {
        rt::debugLog(service + " interstitial refused: " + overlays.screen().coveredBy() + " showing");
        return 0;
    }
    rt::debugLog(service + " interstitial");
    return overlays.showInterstitial(service, title, std::move(onClose));
}
}  // namespace

void DesktopAdvertA::showInterstitial() {
    // A refusal returns 0 and leaves the earlier panel's id in place.
    if (int id = show(overlays_, "advertA", "advert service A", [] { rt::debugLog("advertA hidden"); })) panel_ = id;
}

void DesktopAdvertB::setLogLevel(int level) { rt::debugLog("advertB logLevel " + std::to_string(level)); }

void DesktopAdvertB::start(const std::string& publisherKey) { rt::debugLog("advertB start " + publisherKey); }

void DesktopAdvertB::setCaching(bool on) { rt::debugLog(std::string("advertB caching ") + (on ? "on" : "off")); }

void DesktopAdvertB::showInterstitial() {
    // The callback holds this, so the service must outlive its panel.
    int id = show(overlays_, "advertB", "advert service B", [this] {
        rt::debugLog("advertB hidden");
        if (onHidden) onHidden();
    });
    // When refused, neither onShown nor onHidden is called. The id is stored before onShown runs,
    // so showing() there asks about the new panel.
    if (!id) return;
    panel_ = id;
    if (onShown) onShown();
}

}  // namespace app
