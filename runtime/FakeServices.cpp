/*
 * Services that act in memory and append a line to a shared ServiceLog for what the game asks of
 * them, so the lines of different services stand in call order. The stores keep typed values and
 * convert whole numbers on reading. The two advert services also share one ScreenShare: a request
 * passes through mayShow(), and the service that gets through holds the screen until its hide().
 */
#include "runtime/FakeServices.h"

#include <cmath>

namespace rt {

std::optional<std::int64_t> wholeInt(double d) {
    // 2^63 is exact as a double; every whole double below it fits.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0) || d != std::trunc(d)) return std::nullopt;
    return static_cast<std::int64_t>(d);
}

// A value stored by setNumber() reads as an int when it is whole: 3.0 gives 3. Text is not parsed,
// so "3" gives nullopt.
std::optional<std::int64_t> MemoryStore::getInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* v = std::get_if<std::int64_t>(&it->second)) return *v;
    if (auto* d = std::get_if<double>(&it->second)) return wholeInt(*d);
    return std::nullopt;
}

std::optional<double> MemoryStore::getNumber(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* v = std::get_if<double>(&it->second)) return *v;
    if (auto* i = std::get_if<std::int64_t>(&it->second)) return static_cast<double>(*i);
    return std::nullopt;
}

std::optional<std::string> MemoryStore::getText(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::nullopt;
}

// A failed flush still counts in flushes and is logged; the values stay in memory either way.
bool RecordingStore::flush() {
    ++flushes;
    log_.add(std::string(failing ? "store flush failed " : "store flush ") + name_);
    return !failing;
}

Store& FakeStores::open(const std::string& name) {
    // The map holds pointers, so a returned reference stays valid while further stores are opened.
    // Only the first opening of a name is logged.
    auto& s = stores_[name];
    if (!s) {
        s = std::make_unique<RecordingStore>(name, log_);
        log_.add("store open " + name);
    }
    return *s;
}

void FakeMusic::playLoop() {
    log_.add("music play");
    playing_ = true;
}

void FakeMusic::stopAll() {
    log_.add("music stop");
    playing_ = false;
}

namespace {
// Logs the request; false, with the refusal logged, while another interstitial
// covers the screen.
bool mayShow(ServiceLog& log, const ScreenShare& screen, const std::string& service) {
    if (!screen.coveredBy().empty()) {
        log.add(service + " interstitial refused: " + screen.coveredBy() + " showing");
        return false;
    }
    log.add(service + " interstitial");
    return true;
}
}  // namespace

void FakeAdvertA::showInterstitial() {
    if (!mayShow(log_, screen_, "advertA")) return;
    showing_ = true;
    screen_.cover("advertA");
}

bool FakeAdvertA::hide() {
    if (!showing_) return false;
    showing_ = false;
    log_.add("advertA hidden");
    screen_.uncover();
    return true;
}

void FakeAdvertB::showInterstitial() {
    if (!mayShow(log_, screen_, "advertB")) return;
    showing_ = true;
    screen_.cover("advertB");
    if (onShown) onShown();
}

bool FakeAdvertB::hide() {
    if (!showing_) return false;
    showing_ = false;
    log_.add("advertB hidden");
    // showing_ is already false here, so a hide() called from the callback does nothing; the
    // screen is released only after the callback returns.
    if (onHidden) onHidden();
    screen_.uncover();
    return true;
}

void FakeRating::create(const std::string& appId, const std::string& title, const std::string& message,
                        const std::string& b1, const std::string& b2, const std::string& b3, int a, int b,
                        int c) {
    log_.add("rating create \"" + appId + "\" \"" + title + "\" \"" + message + "\" \"" + b1 + "\" \"" + b2 +
             "\" \"" + b3 + "\" " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
}

}  // namespace rt
