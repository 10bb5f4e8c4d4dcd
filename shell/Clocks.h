#pragma once
#include <string>

namespace shell {

// A level's score for the seconds it took: 5,000,000 / seconds in whole
// numbers, 0 for 0 seconds.
int scoreForSeconds(int seconds);

// Total time as minutes ":" seconds, each at least two digits; minutes uncapped.
std::string formatTotalTime(int seconds);

}  // namespace shell
