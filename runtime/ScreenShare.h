#pragma once
#include <functional>
#include <string>

namespace rt {

// The screen as a phone shares it between the game and the advert services. At
// most one interstitial covers it at a time, and the game has it only while the
// application is in front and no interstitial covers it: losing it is the
// stage's deactivate, getting it back its activate, once each way whatever order
// the causes come and go in.
class ScreenShare {
public:
    // Where the changes go; unset, to the current runtime's stage.
    std::function<void(bool active)> onChange;

    // Takes the screen for `service`'s interstitial; false, changing nothing,
    // while another interstitial covers it.
    bool cover(const std::string& service);
    // The interstitial closed.
    void uncover();
    // The service whose interstitial shows; empty when none does.
    const std::string& coveredBy() const { return coveredBy_; }

    // The application left the screen or came back to it.
    void setAway(bool away);
    bool away() const { return away_; }

    bool gameActive() const { return !away_ && coveredBy_.empty(); }

private:
    void changed(bool wasActive);

    std::string coveredBy_;
    bool away_ = false;
};

}  // namespace rt
