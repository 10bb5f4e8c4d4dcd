#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/FakeServices.h"
#include "runtime/SafeFile.h"

namespace rt {

// A store kept as one JSON file, <folder>/<name>.json. flush() replaces the file
// atomically (replaceFile), so a kill at any moment leaves the old file or the
// new one. Nothing it cannot read is lost: a file that is no store file (no
// plain file of a sane size, not JSON, another format, a newer version) is moved
// aside under a new name and the store starts empty; a file with entries it
// cannot read is moved aside whole and its readable entries are kept. Either is
// reported once on the debug console.
class FileStore : public MemoryStore {
public:
    // `log` (optional) hears of each successful flush. A `readOnly` store (its
    // folder is another copy's) reads the file and never writes the folder.
    FileStore(std::filesystem::path folder, std::string name, ServiceLog* log = nullptr, bool readOnly = false);

    bool flush() override;

    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved, if one was.
    const std::filesystem::path& quarantined() const { return quarantined_; }
    // Why the last flush failed (empty after one that worked).
    const std::string& lastError() const { return lastError_; }

    // Runs after the temporary file is written and synced, before the rename.
    std::function<void()> beforeRename;

    static constexpr int kVersion = 1;

private:
    void load();
    bool quarantine(const std::string& why, const std::string& then);

    std::filesystem::path folder_, file_, quarantined_;
    std::string name_, lastError_;
    ServiceLog* log_;
    bool readOnly_;
    // A damaged file that could not be moved aside yet: it is never overwritten
    // before it is.
    std::string pendingAside_;
};

// The stores of one save folder, with the folder's lock for their life. When
// another copy of the game holds it, every store reads the saved values and
// writes nothing.
class FileStores : public StoreProvider {
public:
    explicit FileStores(std::filesystem::path folder, ServiceLog* log = nullptr)
        : folder_(std::move(folder)), log_(log), lock_(folder_) {}
    Store& open(const std::string& name) override;
    const std::filesystem::path& folder() const { return folder_; }
    // Another copy of the game holds the folder: nothing is saved.
    bool shared() const { return lock_.state() == FolderLock::State::Taken; }

private:
    std::filesystem::path folder_;
    ServiceLog* log_;
    FolderLock lock_;
    std::map<std::string, std::unique_ptr<FileStore>> stores_;
};

// The store's own file name for a store name: letters, digits, '-' and '_' are
// kept, anything else becomes '_', so a name never leaves its folder.
std::string storeFileName(const std::string& name);

}  // namespace rt
