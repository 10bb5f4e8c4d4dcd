#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/ScreenShare.h"
#include "runtime/Services.h"

namespace rt {

// The calls the game made to the world outside, one line each, in order.
struct ServiceLog {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

// `d` as an int when it is a whole number in range.
std::optional<std::int64_t> wholeInt(double d);

// A store held in memory: the value types of the real one, no file.
class MemoryStore : public Store {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    bool has(const std::string& key) const override { return values_.count(key) != 0; }
    std::optional<std::int64_t> getInt(const std::string& key) const override;
    std::optional<double> getNumber(const std::string& key) const override;
    std::optional<std::string> getText(const std::string& key) const override;
    void setInt(const std::string& key, std::int64_t v) override { values_[key] = v; }
    void setNumber(const std::string& key, double v) override { values_[key] = v; }
    void setText(const std::string& key, const std::string& v) override { values_[key] = v; }
    void remove(const std::string& key) override { values_.erase(key); }
    bool flush() override { return true; }

    const std::map<std::string, Value>& values() const { return values_; }

protected:
    std::map<std::string, Value> values_;
};

class RecordingStore : public MemoryStore {
public:
    RecordingStore(std::string name, ServiceLog& log) : name_(std::move(name)), log_(log) {}
    bool flush() override;
    int flushes = 0;
    bool failing = false;  // flushes fail, as on a full disk

private:
    std::string name_;
    ServiceLog& log_;
};

class FakeStores : public StoreProvider {
public:
    explicit FakeStores(ServiceLog& log) : log_(log) {}
    Store& open(const std::string& name) override;

private:
    ServiceLog& log_;
    std::map<std::string, std::unique_ptr<RecordingStore>> stores_;
};

class FakeMusic : public Music {
public:
    explicit FakeMusic(ServiceLog& log) : log_(log) {}
    void playLoop() override;
    void stopAll() override;
    bool playing() const override { return playing_; }

private:
    ServiceLog& log_;
    bool playing_ = false;
};

class FakeBrowser : public Browser {
public:
    explicit FakeBrowser(ServiceLog& log) : log_(log) {}
    void open(const std::string& url) override { log_.add("browser open " + url); }

private:
    ServiceLog& log_;
};

// Interstitials of both advert services share one screen: one shows at a time,
// from its request until hide(), and while it shows the game is deactivated.
// A request while one shows is refused and logged.
class FakeAdvertA : public AdvertA {
public:
    FakeAdvertA(ServiceLog& log, ScreenShare& screen) : log_(log), screen_(screen) {}
    void start(const std::string& id) override { log_.add("advertA start " + id); }
    void showBanner() override { log_.add("advertA banner"); }
    void showInterstitial() override;
    bool showing() const { return showing_; }
    // Ends the interstitial that is showing, as its own close button would.
    bool hide();

private:
    ServiceLog& log_;
    ScreenShare& screen_;
    bool showing_ = false;
};

// Fires shown and hidden around its interstitial.
class FakeAdvertB : public AdvertB {
public:
    FakeAdvertB(ServiceLog& log, ScreenShare& screen) : log_(log), screen_(screen) {}
    void setLogLevel(int level) override { log_.add("advertB logLevel " + std::to_string(level)); }
    void start(const std::string& key) override { log_.add("advertB start " + key); }
    void setCaching(bool on) override { log_.add(std::string("advertB caching ") + (on ? "on" : "off")); }
    void showInterstitial() override;
    bool showing() const override { return showing_; }
    bool hide();

private:
    ServiceLog& log_;
    ScreenShare& screen_;
    bool showing_ = false;
};

class FakeRating : public RatingPrompt {
public:
    explicit FakeRating(ServiceLog& log) : log_(log) {}
    void create(const std::string& appId, const std::string& title, const std::string& message,
                const std::string& b1, const std::string& b2, const std::string& b3, int a, int b,
                int c) override;
    void notifyLaunch() override { log_.add("rating launch"); }
    bool ratedThisVersion() const override { return rated; }
    void show(const std::string& title, const std::string& message) override {
        log_.add("rating show \"" + title + "\" \"" + message + "\"");
    }
    bool rated = false;

private:
    ServiceLog& log_;
};

class FakeDevice : public Device {
public:
    explicit FakeDevice(ServiceLog& log) : log_(log) {}
    void setKeepAwake(bool on) override { log_.add(std::string("device keepAwake ") + (on ? "on" : "off")); }
    bool isArm() const override { return arm; }
    void setFullScreenStage() override { log_.add("device fullScreen"); }
    void exitApp() override {
        log_.add("device exit");
        exited = true;
    }
    bool arm = false;
    bool exited = false;

private:
    ServiceLog& log_;
};

class FakeNotices : public Notices {
public:
    explicit FakeNotices(ServiceLog& log) : log_(log) {}
    void tell(const std::string& title, const std::string& message, const std::string& button) override {
        log_.add("notice \"" + title + "\" \"" + message + "\" [" + button + "]");
    }

private:
    ServiceLog& log_;
};

// Every service as a recording fake, wired into a Services bundle.
struct FakeServices {
    ServiceLog log;
    // The phone's screen: the driver's activate and deactivate go through it.
    ScreenShare screen;
    FakeStores stores{log};
    FakeMusic music{log};
    FakeBrowser browser{log};
    FakeAdvertA advertA{log, screen};
    FakeAdvertB advertB{log, screen};
    FakeRating rating{log};
    FakeDevice device{log};
    FakeNotices notices{log};

    Services bundle() {
        return Services{&stores, &music, &browser, &advertA, &advertB, &rating, &device, &notices};
    }
};

}  // namespace rt
