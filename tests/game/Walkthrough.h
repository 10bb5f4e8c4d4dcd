#pragma once
// A level's walkthrough as script lines, up to and with the n-th time a line
// comes: the state a test starts from is the one a player reaches.
#include <fstream>
#include <optional>
#include <string>

inline std::optional<std::string> walkthroughUpTo(int level, const std::string& line, int occurrence = 1) {
    std::ifstream in(TARROWEN_SOURCE_DIR "/tests/scripts/level" + std::to_string(level) + "_walkthrough.script");
    std::string lines;
    int seen = 0;
    for (std::string l; std::getline(in, l);) {
        lines += l + "\n";
        if (l == line && ++seen == occurrence) return lines;
    }
    return std::nullopt;
}
