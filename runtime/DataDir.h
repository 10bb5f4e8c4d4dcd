#pragma once
#include <filesystem>

namespace rt {

// The game's data folder (content, music), found from the running program: the
// first "share/tarrowen" beside the program's folder or one of its parents. So
// the build tree (build/share/tarrowen) and an installed prefix (PREFIX/bin,
// PREFIX/share/tarrowen) both run without a path compiled in. Empty when none.
std::filesystem::path dataDir();

// The same search from a given program path (tests).
std::filesystem::path dataDirFor(const std::filesystem::path& program);

}  // namespace rt
