#pragma once
#include <optional>
#include <string>

#include "runtime/Services.h"

namespace shell {

// The store's values as the game may use them: a value of the wrong type or
// outside what the game ever writes reads as absent, so a damaged save leaves
// the default standing.
std::optional<int> storedLanguage(const rt::Store& s, const std::string& key);  // strloc, loc2
std::optional<std::string> storedLanguageName(const rt::Store& s);               // loc1
std::optional<double> storedSelectCnt(const rt::Store& s);
std::optional<int> storedScore(const rt::Store& s, int level);
std::optional<int> storedTimeCount(const rt::Store& s, int level);

std::string scoreKey(int level);  // "gameScore3"
std::string timeKey(int level);   // "timeCount3"

}  // namespace shell
