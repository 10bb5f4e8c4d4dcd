#pragma once
#include "app/services/Overlays.h"
#include "runtime/Services.h"

namespace app {

// Advert service A on the desktop: a banner strip and interstitials drawn as
// overlays; each call is logged on the debug console.
class DesktopAdvertA : public rt::AdvertA {
public:
    explicit DesktopAdvertA(Overlays& overlays) : overlays_(overlays) {}
    void start(const std::string& publisherId) override;
    void showBanner() override;
    void showInterstitial() override;
    bool showing() const { return overlays_.showing(panel_); }

private:
    Overlays& overlays_;
    int panel_ = 0;
};

// Advert service B: interstitials that report when they appear and close.
class DesktopAdvertB : public rt::AdvertB {
public:
    explicit DesktopAdvertB(Overlays& overlays) : overlays_(overlays) {}
    void setLogLevel(int level) override;
    void start(const std::string& publisherKey) override;
    void setCaching(bool on) override;
    void showInterstitial() override;
    bool showing() const override { return overlays_.showing(panel_); }

private:
    Overlays& overlays_;
    int panel_ = 0;
};

}  // namespace app
