#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Container.h"
#include "runtime/ScreenShare.h"
#include "runtime/Stage.h"

namespace app {

// What the desktop services show above the game: the advert banner, advert
// interstitials and the rating dialog. A display tree of its own, drawn after
// the stage, so the game's tree stays exactly as the game built it. While a
// panel shows, every pointer event and the back key go to the panel, never to
// the game. An interstitial takes the screen as on a phone: one at a time, and
// the game is deactivated until it closes.
class Overlays {
public:
    struct Button {
        std::string caption;
        std::function<void()> action;  // runs after the panel has closed
    };

    // `stripBelowStage`: the screen is the stage with the banner's strip below
    // it, so the stage shows at its own proportions (a window); otherwise the
    // strip is taken from the bottom of the stage's height while the banner
    // shows (full screen, stretched).
    explicit Overlays(bool stripBelowStage = false);

    const rt::Container& layer() const { return *layer_; }
    rt::ScreenShare& screen() { return screen_; }

    // A full-stage advert marked as one, with its close button in the banner's
    // strip, where no control of the game lies. 0, showing nothing, while
    // another interstitial shows. `service` names it in the screen's share.
    int showInterstitial(const std::string& service, const std::string& title, std::function<void()> onClose);
    // A dialog: title, message and a row of buttons; every button closes it.
    int showDialog(const std::string& title, const std::string& message, std::vector<Button> buttons);
    // The banner strip along the bottom of the stage, shown for good.
    void showBanner(const std::string& service);
    bool bannerShowing() const { return banner_ != nullptr; }
    // Stage units of height the game is shown in: the banner's strip is its own,
    // so it never hides what the game draws at the bottom (the inventory bar).
    double gameHeight() const;
    // Stage units of height of the whole screen the overlays cover.
    double screenHeight() const { return H_; }

    bool modal() const { return !panels_.empty(); }
    bool showing(int id) const;
    // Closes a panel as the back key would: an interstitial as its close button,
    // a dialog with no answer.
    void dismiss(int id);

    // Input at stage coordinates; true when the overlays took it. A release whose
    // press went to the game is not taken.
    bool pointerDown(double x, double y);
    bool pointerUp(double x, double y);
    bool pointerMove(double x, double y);
    bool backKey();

    // Stage rectangle of a panel's button (tests press it like a player).
    rt::Rect buttonRect(int id, std::size_t index) const;

    static constexpr double kBannerHeight = 50;
    // The height of a window that shows the stage 1:1 with the strip below it.
    static constexpr double kWindowHeight = rt::Stage::kHeight + kBannerHeight;

private:
    struct Target {
        rt::Rect rect;
        std::function<void()> action;
    };
    struct Panel {
        int id;
        std::shared_ptr<rt::Container> view;
        std::vector<Target> targets;
        std::function<void()> onDismiss;
        bool coversScreen = false;
    };

    int add(std::shared_ptr<rt::Container> view, std::vector<Target> targets, std::function<void()> onDismiss);
    void close(int id, const std::function<void()>& then);
    const Target* targetAt(double x, double y) const;

    const bool stripBelow_;
    const double H_;  // the screen's height
    rt::ScreenShare screen_;
    std::shared_ptr<rt::Container> layer_;
    std::shared_ptr<rt::Container> banner_;
    std::vector<Panel> panels_;  // the last is on top
    int nextId_ = 1;
    bool downTaken_ = false;
    const Target* pressed_ = nullptr;
    int pressedPanel_ = 0;
};

}  // namespace app
