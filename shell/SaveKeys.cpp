/*
 * Carries progress and language between the shell's members and the store. The stored… readers
 * turn a missing or out-of-range value into nullopt, and callers then keep what they hold. incFunc
 * writes progress and loadcook the language; both end in a flush whose result goes to saved().
 */
#include "shell/SaveKeys.h"

#include <algorithm>
#include <limits>

#include "shell/Clocks.h"
#include "runtime/Runtime.h"
#include "shell/Mainclass.h"
#include "shell/TextTables.h"

namespace shell {

std::string scoreKey(int level) { return "gameScore" + std::to_string(level); }
std::string timeKey(int level) { return "timeCount" + std::to_string(level); }

namespace {
std::optional<int> intIn(const rt::Store& s, const std::string& key, long long lo, long long hi) {
    auto v = s.getInt(key);
    // Compared at full width before the cast, so a huge stored number is rejected and not cut down
    // to a plausible int.
    if (!v || *v < lo || *v > hi) return std::nullopt;
    return static_cast<int>(*v);
}
}  // namespace

std::optional<int> storedLanguage(const rt::Store& s, const std::string& key) { return intIn(s, key, 1, 33); }

std::optional<std::string> storedLanguageName(const rt::Store& s) {
    // Only a name the chooser itself shows; anything else (a damaged or planted
    // text, megabytes long) reads as absent.
    auto v = s.getText("loc1");
    if (!v) return std::nullopt;
    for (std::size_t i = 1; i < Mainclass::larr.size(); ++i)
        if (*v == Mainclass::larr[i]) return v;
    return std::nullopt;
}

std::optional<double> storedSelectCnt(const rt::Store& s) {
    auto v = s.getNumber("selectCnt");
    // Written as a negated range so that NaN, which fails both comparisons, reads as absent too.
    if (!v || !(*v >= 6 && *v <= 7)) return std::nullopt;
    return *v;
}

std::optional<int> storedScore(const rt::Store& s, int level) {
    // No play scores more than one second's worth.
    return intIn(s, scoreKey(level), 0, scoreForSeconds(1));
}

std::optional<int> storedTimeCount(const rt::Store& s, int level) {
    return intIn(s, timeKey(level), 0, std::numeric_limits<int>::max());
}

void Mainclass::readSaved() {
    const rt::Store& s = store();
    if (auto v = storedLanguage(s, "strloc")) strloc = *v;
    if (auto v = storedLanguageName(s)) loc1 = *v;
    if (auto v = storedLanguage(s, "loc2")) loc2 = *v;
    if (auto v = storedSelectCnt(s)) selectCnt = *v;
    for (int n = 1; n <= 7; ++n)
        if (auto v = storedScore(s, n)) gameScore[n] = *v;
    for (int n = 1; n <= 7; ++n)
        if (auto v = storedTimeCount(s, n)) timeCount[n] = *v;
}

void Mainclass::incFunc() {
    rt::Store& s = store();
    if (selectCnt < 7) {
        if (auto v = storedSelectCnt(s)) selectCnt = *v;
        // Opens the level after the one played, up to 7: lev 6 raises 6 to 7, lev 7 would give 8
        // and is capped, lev 3 changes nothing.
        if (selectCnt < lev + 1) selectCnt = std::min(lev + 1, 7);
        s.setNumber("selectCnt", selectCnt);
    }
    // The first stored score and time of a level stay for good.
    for (int n = 1; n <= 7; ++n) {
        if (gameScore[n] <= 0) continue;
        // A valid stored score replaces the one in memory: with 300 stored and 500 just earned,
        // 300 is kept and written back.
        if (auto v = storedScore(s, n)) gameScore[n] = *v;
        s.setInt(scoreKey(n), gameScore[n]);
    }
    for (int n = 1; n <= 7; ++n) {
        // A level with no time counted is skipped, so no zero is stored as its first time.
        if (timeCount[n] <= 0) continue;
        if (auto v = storedTimeCount(s, n)) timeCount[n] = *v;
        s.setInt(timeKey(n), timeCount[n]);
    }
    saved(s.flush());
}

// Unlike readSaved it leaves language and selectCnt alone. A level with nothing stored keeps its
// values from memory.
void Mainclass::final_refresh() {
    const rt::Store& s = store();
    for (int n = 1; n <= 7; ++n)
        if (auto v = storedScore(s, n)) gameScore[n] = *v;
    for (int n = 1; n <= 7; ++n)
        if (auto v = storedTimeCount(s, n)) timeCount[n] = *v;
}

void Mainclass::loadcook() {
    rt::Store& s = store();
    s.setInt("strloc", strloc);
    // An unset name or flag is not written, so whatever the store holds for it stays.
    if (loc1) s.setText("loc1", *loc1);
    if (loc2) s.setInt("loc2", *loc2);
    saved(s.flush());
}

void Mainclass::saved(bool ok) {
    // Told once; a save that works again ends it, so a new failure is told.
    if (ok || unsavedTold_) {
        // Success clears the flag; a repeated failure leaves it true and stays silent. Fail, fail,
        // success, fail tells the player twice.
        unsavedTold_ = !ok;
        return;
    }
    unsavedTold_ = true;
    if (auto* n = rt::services().notices) n->tell(text("IDS_TR_Title="), text("IDS_TR_NOT_SAVED="), text("IDS_TR_PLAY="));
}

}  // namespace shell
