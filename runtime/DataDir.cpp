/*
 * Walks upward from the running executable's folder until a share/tarrowen directory turns up, and
 * keeps the first answer, found or empty, for the life of the process.
 */
#include "runtime/DataDir.h"

#include <system_error>

namespace rt {

namespace fs = std::filesystem;

fs::path dataDirFor(const fs::path& program) {
    std::error_code ec;
    for (fs::path dir = program.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        fs::path candidate = dir / "share" / "tarrowen";
        if (fs::is_directory(candidate, ec)) return candidate;
        // The root is its own parent, so without this the loop would never end.
        if (dir == dir.root_path()) break;
    }
    return {};
}

fs::path dataDir() {
    static const fs::path found = [] {
        std::error_code ec;
        fs::path self = fs::read_symlink("/proc/self/exe", ec);
        return ec ? fs::path{} : dataDirFor(self);
    }();
    return found;
}

}  // namespace rt
