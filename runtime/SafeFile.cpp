/*
 * Writes, reads, locks and sets aside files through direct POSIX calls. New content goes to a
 * temporary beside the target, is synced and then renamed over it, so an interrupted write leaves
 * the old file in place. Reads open the file first and judge the open descriptor, refusing what is
 * not a regular file or exceeds the cap. Failed system calls come back as results with a text, not
 * as exceptions.
 */
#include "runtime/SafeFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace rt {

namespace fs = std::filesystem;

namespace {

std::string sysError(int err) { return std::strerror(err); }

// A write may take fewer bytes than asked, so this goes on from where it stopped. On false, errno
// is still that of the failed write, which replaceFile reports.
bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a rename in the folder last through a power loss. Best effort: the rename has already
// happened, so a failure here is not reported.
void syncFolder(const fs::path& folder) {
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    ::fsync(dfd);
    ::close(dfd);
}

// Renames without ever replacing `to`; EEXIST when it is taken.
int renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two errors lead to the fallback; any other, EEXIST included, goes to the caller.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: look first, without following a link.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

// A sibling of the target, so the rename stays within one file system. For process 4321, "a.json"
// gives "a.json.tmp-4321".
fs::path temporaryFor(const fs::path& file) { return file.string() + ".tmp-" + std::to_string(::getpid()); }

// Does not ask whether the process in a name still runs, so call it only while no other process is
// writing this file.
void removeStaleTemporaries(const fs::path& file) {
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    const std::string base = file.filename().string() + ".tmp";
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::end(it); it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (!n.starts_with(base)) continue;
        // For "a.json", "a.json.tmp-12" leaves "-12" and is removed; "a.json.tmp-" and
        // "a.json.tmp-1x" stay.
        const std::string pid = n.substr(base.size());
        // "<file>.tmp" (older versions) or "<file>.tmp-<pid>": the name goes,
        // never what a link there names.
        bool ours = pid.empty() || (pid.size() > 1 && pid[0] == '-' &&
                                    pid.find_first_not_of("0123456789", 1) == std::string::npos);
        if (ours) ::unlink(it->path().c_str());
    }
}

// On false the target is as it was and error says why. beforeRename runs when the new data is
// synced but the old file still stands.
bool replaceFile(const fs::path& file, const std::string& data, std::string& error,
                 const std::function<void()>& beforeRename) {
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    // The error is ignored because a missing folder makes the open below fail, which is reported.
    fs::create_directories(folder, ec);
    const fs::path tmp = temporaryFor(file);
    // O_EXCL guarantees a newly made file. Its 0600 mode becomes the target's, since the rename
    // brings this file along.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        // Left by a killed process that had our number, or planted: the name
        // itself goes, never what a link there names.
        if (::unlink(tmp.c_str()) != 0) {
            error = "cannot remove " + tmp.string() + ": " + sysError(errno);
            return false;
        }
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    if (fd < 0) {
        error = "cannot create " + tmp.string() + ": " + sysError(errno);
        return false;
    }
    // Synced before the rename, or a power loss could leave the target's name on incomplete data.
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    int err = errno;
    // close stands first so that it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        error = "cannot write " + tmp.string() + ": " + sysError(err);
        ::unlink(tmp.c_str());
        return false;
    }
    if (beforeRename) beforeRename();
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        error = "cannot replace " + file.string() + ": " + sysError(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

// Never waits for the lock. A second FolderLock on the same folder gets Taken even within one
// process, since each opens the folder itself.
FolderLock::FolderLock(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // On the folder itself, so the lock adds no file to it; not inherited by
    // programs started from the game (a browser), which would outlive it.
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        state_ = State::Unavailable;
        why_ = "cannot open " + folder.string() + ": " + sysError(errno);
        return;
    }
    int r;
    do r = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    // fd_ stays open because the lock lasts only as long as the descriptor.
    if (r == 0) return;
    int err = errno;
    state_ = err == EWOULDBLOCK ? State::Taken : State::Unavailable;
    why_ = err == EWOULDBLOCK ? "held by another copy of the game" : "cannot lock " + folder.string() + ": " + sysError(err);
    ::close(fd_);
    // Keeps the destructor from closing a number that may by then belong to another file.
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

// data is filled only on Read, and an empty file counts as Read. why is set only on Refused.
ReadResult readRegularFile(const fs::path& file, std::string& data, std::string& why, std::size_t cap,
                           bool followLinks) {
    data.clear();
    // Non-blocking so that a FIFO opens at once instead of waiting for a writer.
    int fd = ::open(file.c_str(), O_RDONLY | (followLinks ? 0 : O_NOFOLLOW) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        // ENOTDIR means a parent in the path is not a folder, so the file cannot exist either.
        if (err == ENOENT || err == ENOTDIR) return ReadResult::Missing;
        why = err == ELOOP && !followLinks ? "is a symbolic link" : "cannot be read (" + sysError(err) + ")";
        return ReadResult::Refused;
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asks the descriptor, not the path, so the check and the read concern the same file even if
    // the name changes hands.
    if (::fstat(fd, &st) != 0) {
        why = "cannot be read (" + sysError(errno) + ")";
        return ReadResult::Refused;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "is not a regular file";
        return ReadResult::Refused;
    }
    auto tooLarge = [&] {
        why = "is larger than " + std::to_string(cap) + " bytes";
        data.clear();
        return ReadResult::Refused;
    };
    if (static_cast<std::uintmax_t>(st.st_size) > cap) return tooLarge();
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Read to the end, in case the file grew since fstat, but never past the cap.
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            why = "cannot be read (" + sysError(errno) + ")";
            data.clear();
            return ReadResult::Refused;
        }
        if (n == 0) break;
        // Checked before appending: with a cap of 20000, a read of 16384 bytes followed by one of
        // 5000 is refused. Exactly the cap is allowed.
        if (data.size() + static_cast<std::size_t>(n) > cap) return tooLarge();
        data.append(buf, static_cast<std::size_t>(n));
    }
    return ReadResult::Read;
}

// Returns the new path, or nullopt with error set.
std::optional<fs::path> moveAside(const fs::path& file, std::string& error) {
    std::time_t t = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&t, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = file.string() + ".damaged-" + stamp;
    // The first try is the bare stamp, then "-1" up to "-9999". Only a taken name leads to the
    // next try.
    for (int n = 0; n < 10000; ++n) {
        fs::path aside = n ? base + "-" + std::to_string(n) : base;
        int err = renameNoReplace(file, aside);
        if (err == 0) {
            syncFolder(file.parent_path().empty() ? fs::path(".") : file.parent_path());
            return aside;
        }
        if (err != EEXIST) {
            error = sysError(err);
            return std::nullopt;
        }
    }
    error = "every name for it is taken";
    return std::nullopt;
}

}  // namespace rt
