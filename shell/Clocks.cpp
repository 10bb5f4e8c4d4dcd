#include "shell/Clocks.h"

#include <algorithm>
#include <limits>

#include "runtime/Runtime.h"
#include "shell/Mainclass.h"

namespace shell {

int scoreForSeconds(int seconds) {
    // Equal to truncating 50000 / seconds * 100 for every count above 0, and it
    // needs no division by zero.
    return seconds > 0 ? 5000000 / seconds : 0;
}

std::string formatTotalTime(int seconds) {
    auto two = [](int v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? "0" + s : s;
    };
    return two(seconds / 60) + ":" + two(seconds % 60);
}

namespace {
bool isLevel(int n) { return n >= 1 && n <= 7; }
}  // namespace

void Mainclass::timerFunc(int n) {
    // A count read from a damaged save may stand at the top already: it stops there.
    if (isLevel(n) && timeCount[n] < std::numeric_limits<int>::max()) ++timeCount[n];
}

void Mainclass::startClock(int n) {
    if (!isLevel(n)) return;
    rt::clearTimer(tId[n]);
    // A level's start of play may come late: from a level already left (its
    // timer keeps it alive), or under an options panel tapped as it was built.
    if (currentLabel() != "addlevel") return;
    if (optionsOpen_) {
        if (n == lev) clockRanWhenOptionsOpened_ = true;
        return;
    }
    auto alive = aliveToken();
    tId[n] = rt::setInterval(1000, [this, n, alive] {
        if (!alive.expired()) timerFunc(n);
    });
}

void Mainclass::scoreFunc(int n) {
    if (!isLevel(n)) return;
    rt::clearTimer(tId[n]);
    // An options panel open over the ending level must not start it again.
    if (n == lev) clockRanWhenOptionsOpened_ = false;
    gameScore[n] = scoreForSeconds(timeCount[n]);
}

void Mainclass::totalScrCalculation() {
    // Summed wide: counts read from an old save may be large.
    long long score = 0, time = 0;
    for (int n = 1; n <= 7; ++n) {
        score += gameScore[n];
        time += timeCount[n];
    }
    overallScore = static_cast<int>(std::min<long long>(score, std::numeric_limits<int>::max()));
    overallTime = static_cast<int>(std::min<long long>(time, std::numeric_limits<int>::max()));
}

}  // namespace shell
