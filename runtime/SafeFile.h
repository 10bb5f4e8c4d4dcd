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

// Replaces `file` with `data`. A new "<file>.tmp-<pid>" (this process's own, so
// two copies of the program never remove each other's) is created exclusively
// (never through a link planted in its place), written, synced and renamed over
// `file`, and the folder is synced: a kill at any moment leaves the old file or
// the new one. `beforeRename` runs between the sync and the rename (for tests).
// On failure `error` names what failed and `file` is as it was.
bool replaceFile(const std::filesystem::path& file, const std::string& data, std::string& error,
                 const std::function<void()>& beforeRename = {});

// The temporary file this process writes `file` through.
std::filesystem::path temporaryFor(const std::filesystem::path& file);

// Removes what killed writers left of `file` ("<file>.tmp", "<file>.tmp-<pid>").
// Only for the holder of the folder's lock: another copy's may be in use.
void removeStaleTemporaries(const std::filesystem::path& file);

// An exclusive lock on a folder, held while the object lives: one copy of the
// program writes a save folder at a time. Taken on the folder itself, so it
// adds no file to it; released by the system when the process ends.
class FolderLock {
public:
    enum class State { Held, Taken, Unavailable };  // Taken: by another process
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    State state() const { return state_; }
    const std::string& why() const { return why_; }

private:
    int fd_ = -1;
    State state_ = State::Held;
    std::string why_;
};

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
