#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/FakeServices.h"

namespace rt {

// A store kept as one JSON file, <folder>/<name>.json. flush() replaces the file
// atomically (replaceFile), so a kill at any moment leaves the old file or the
// new one. A file that cannot be read, is not a store file, or is no plain file
// of a sane size (a link, a FIFO, a device) is moved aside under a new name,
// reported once on the debug console, and the store starts empty.
class FileStore : public MemoryStore {
public:
    // `log` (optional) hears of each successful flush.
    FileStore(std::filesystem::path folder, std::string name, ServiceLog* log = nullptr);

    bool flush() override;

    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved, if one was.
    const std::filesystem::path& quarantined() const { return quarantined_; }

    // Runs after the temporary file is written and synced, before the rename.
    std::function<void()> beforeRename;

private:
    void load();
    void quarantine(const std::string& why);

    std::filesystem::path folder_, file_, quarantined_;
    std::string name_;
    ServiceLog* log_;
};

class FileStores : public StoreProvider {
public:
    explicit FileStores(std::filesystem::path folder, ServiceLog* log = nullptr)
        : folder_(std::move(folder)), log_(log) {}
    Store& open(const std::string& name) override;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    ServiceLog* log_;
    std::map<std::string, std::unique_ptr<FileStore>> stores_;
};

// The store's own file name for a store name: letters, digits, '-' and '_' are
// kept, anything else becomes '_', so a name never leaves its folder.
std::string storeFileName(const std::string& name);

}  // namespace rt
