#pragma once
#include <string>
#include <string_view>

namespace shell {

constexpr int kLanguages = 33;

// The shipped table of language index i (1..33), as its file holds it.
std::string_view textTable(int i);
// Its file name, e.g. "Mainclass_EN".
std::string_view textTableName(int i);

// The text of `key` (given with its "=") in a table: the first line that starts
// with the key gives it, cut at a "|"; with no such line, the last line's tail.
std::string lookupText(std::string_view table, const std::string& key);

}  // namespace shell
