#pragma once
#include <functional>

#include "runtime/Services.h"

namespace app {

class DesktopDevice : public rt::Device {
public:
    // `fullScreen` puts the window in full screen (nothing for a windowed run).
    explicit DesktopDevice(std::function<void()> fullScreen = {}) : fullScreen_(std::move(fullScreen)) {}
    void setKeepAwake(bool on) override;
    bool isArm() const override;
    void setFullScreenStage() override;
    void exitApp() override;
    bool keepAwake() const { return keepAwake_; }

private:
    std::function<void()> fullScreen_;
    bool keepAwake_ = false;
};

}  // namespace app
