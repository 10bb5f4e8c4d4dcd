#include "app/services/DesktopAdverts.h"

#include "runtime/Runtime.h"

namespace app {

void DesktopAdvertA::start(const std::string& publisherId) { rt::debugLog("advertA start " + publisherId); }

void DesktopAdvertA::showBanner() {
    rt::debugLog("advertA banner");
    overlays_.showBanner("advert service A");
}

void DesktopAdvertA::showInterstitial() {
    rt::debugLog("advertA interstitial");
    if (showing()) return;
    panel_ = overlays_.showInterstitial("advert service A", [] { rt::debugLog("advertA hidden"); });
}

void DesktopAdvertB::setLogLevel(int level) { rt::debugLog("advertB logLevel " + std::to_string(level)); }

void DesktopAdvertB::start(const std::string& publisherKey) { rt::debugLog("advertB start " + publisherKey); }

void DesktopAdvertB::setCaching(bool on) { rt::debugLog(std::string("advertB caching ") + (on ? "on" : "off")); }

void DesktopAdvertB::showInterstitial() {
    rt::debugLog("advertB interstitial");
    if (showing()) return;
    panel_ = overlays_.showInterstitial("advert service B", [this] {
        rt::debugLog("advertB hidden");
        if (onHidden) onHidden();
    });
    if (onShown) onShown();
}

}  // namespace app
