#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace rt {

// The program's own files on disk (the save store, the rating prompt's answers,
// screenshots): written whole or not at all, read back only when they are plain
// files of a sane size.

// Far above any real save; a file larger than this is not ours.
constexpr std::size_t kMaxReadBytes = 1 << 20;

// Replaces `file` with `data`. A stale "<file>.tmp" is removed first, then a new
// one is created exclusively (never through a link planted in its place),
// written, synced and renamed over `file`, and the folder is synced: a kill at
// any moment leaves the old file or the new one. `beforeRename` runs between the
// sync and the rename (for tests). On failure `error` says why and `file` is as
// it was.
bool replaceFile(const std::filesystem::path& file, const std::string& data, std::string& error,
                 const std::function<void()>& beforeRename = {});

enum class ReadResult {
    Missing,  // nothing there (or the folder is missing)
    Read,     // `data` holds the whole file
    Refused,  // a link, a FIFO, a device, a folder, too large or unreadable: `why` says which
};

// Reads a regular file of at most `cap` bytes. Never waits on a FIFO, and
// follows no link at the last step unless `followLinks` (the program's own
// installed files) is set.
ReadResult readRegularFile(const std::filesystem::path& file, std::string& data, std::string& why,
                           std::size_t cap = kMaxReadBytes, bool followLinks = false);

// Renames `file` (whatever it is: a link is moved, not what it names) to
// "<file>.damaged-<UTC time>" or, when that is taken, the same with "-1", "-2"…
// A name already taken is never replaced. Empty on failure, with `error`.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& error);

}  // namespace rt
