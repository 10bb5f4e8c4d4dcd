#pragma once
#include "app/services/Overlays.h"
#include "runtime/Services.h"

namespace app {

// A word to the player as a dialog above the game, closed by its one button.
class DesktopNotices : public rt::Notices {
public:
    explicit DesktopNotices(Overlays& overlays) : overlays_(overlays) {}
    void tell(const std::string& title, const std::string& message, const std::string& button) override {
        panel_ = overlays_.showDialog(title, message, {{button, nullptr}});
    }
    int panel() const { return panel_; }

private:
    Overlays& overlays_;
    int panel_ = 0;
};

}  // namespace app
