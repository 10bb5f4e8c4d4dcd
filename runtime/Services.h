#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {

// A named local key-value store. Writes stay in memory until flush().
class Store {
public:
    virtual ~Store() = default;
    virtual bool has(const std::string& key) const = 0;
    // A number reads as an int when it is whole and in range, and an int as a
    // number; a value of another type reads as absent.
    virtual std::optional<std::int64_t> getInt(const std::string& key) const = 0;
    virtual std::optional<double> getNumber(const std::string& key) const = 0;
    virtual std::optional<std::string> getText(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, std::int64_t v) = 0;
    virtual void setNumber(const std::string& key, double v) = 0;
    virtual void setText(const std::string& key, const std::string& v) = 0;
    virtual void remove(const std::string& key) = 0;
    // Writes the whole store; false when it could not be written.
    virtual bool flush() = 0;
};

class StoreProvider {
public:
    virtual ~StoreProvider() = default;
    // The same name gives the same store for the life of the provider.
    virtual Store& open(const std::string& name) = 0;
};

class Music {
public:
    virtual ~Music() = default;
    virtual void playLoop() = 0;  // the game's one music loop, endlessly
    virtual void stopAll() = 0;
    virtual bool playing() const = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& url) = 0;
};

class AdvertA {
public:
    virtual ~AdvertA() = default;
    virtual void start(const std::string& publisherId) = 0;
    virtual void showBanner() = 0;  // at the bottom of the stage
    virtual void showInterstitial() = 0;
};

class AdvertB {
public:
    virtual ~AdvertB() = default;
    virtual void setLogLevel(int level) = 0;
    virtual void start(const std::string& publisherKey) = 0;
    virtual void setCaching(bool on) = 0;
    virtual void showInterstitial() = 0;
    virtual bool showing() const = 0;
    // Fired when an interstitial appears and when it closes.
    std::function<void()> onShown, onHidden;
};

class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;
    virtual void create(const std::string& appId, const std::string& title,
                        const std::string& message, const std::string& rateButton,
                        const std::string& laterButton, const std::string& neverButton,
                        int a, int b, int c) = 0;
    virtual void notifyLaunch() = 0;
    virtual bool ratedThisVersion() const = 0;
    virtual void show(const std::string& title, const std::string& message) = 0;
};

class Device {
public:
    virtual ~Device() = default;
    virtual void setKeepAwake(bool on) = 0;
    virtual bool isArm() const = 0;
    // Top-left aligned, scaled to fit exactly, full screen.
    virtual void setFullScreenStage() = 0;
    // Ends the application once the current event has run.
    virtual void exitApp() = 0;
};

// A word to the player from outside the game's own screens: a level whose
// files are damaged, progress that could not be saved.
class Notices {
public:
    virtual ~Notices() = default;
    // A dialog with one button that closes it.
    virtual void tell(const std::string& title, const std::string& message, const std::string& button) = 0;
};

// What the game reaches outside itself. The runtime owns none of these.
struct Services {
    StoreProvider* stores = nullptr;
    Music* music = nullptr;
    Browser* browser = nullptr;
    AdvertA* advertA = nullptr;
    AdvertB* advertB = nullptr;
    RatingPrompt* rating = nullptr;
    Device* device = nullptr;
    Notices* notices = nullptr;
};

}  // namespace rt
