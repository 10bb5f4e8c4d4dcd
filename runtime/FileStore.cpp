#include "runtime/FileStore.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "runtime/Runtime.h"
#include "runtime/SafeFile.h"

namespace rt {

namespace fs = std::filesystem;
using nlohmann::json;

std::string storeFileName(const std::string& name) {
    std::string out;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_';
        out += ok ? c : '_';
    }
    if (out.empty()) out = "_";
    return out + ".json";
}

FileStore::FileStore(fs::path folder, std::string name, ServiceLog* log, bool readOnly)
    : folder_(std::move(folder)),
      file_(folder_ / storeFileName(name)),
      name_(std::move(name)),
      log_(log),
      readOnly_(readOnly) {
    load();
}

namespace {

// One entry, {"int": n}, {"number": x} or {"text": s}; nullopt when it is none
// of these. A whole number in range is an int whatever its form (7, 7.0, 7e0).
std::optional<MemoryStore::Value> readEntry(const json& v) {
    if (!v.is_object() || v.size() != 1) return std::nullopt;
    const std::string& kind = v.begin().key();
    const json& x = v.begin().value();
    if (kind == "int" && x.is_number()) {
        if (x.is_number_integer() && !(x.is_number_unsigned() && x.get<std::uint64_t>() > INT64_MAX))
            return MemoryStore::Value{x.get<std::int64_t>()};
        if (x.is_number_float())
            if (auto i = wholeInt(x.get<double>())) return MemoryStore::Value{*i};
        return std::nullopt;
    }
    if (kind == "number" && x.is_number()) return MemoryStore::Value{x.get<double>()};
    if (kind == "text" && x.is_string()) return MemoryStore::Value{x.get<std::string>()};
    return std::nullopt;
}

}  // namespace

void FileStore::load() {
    // Left by a kill during a flush; another copy's may still be in use.
    if (!readOnly_) removeStaleTemporaries(file_);
    std::string data, why;
    switch (readRegularFile(file_, data, why)) {
        case ReadResult::Missing: return;
        case ReadResult::Refused: quarantine(why, "starting empty"); return;
        case ReadResult::Read: break;
    }
    json doc = json::parse(data, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) {
        quarantine("is not a store file", "starting empty");
        return;
    }
    // A file of another program, or of a later version of this one, is not
    // read as this one's: its values may not mean what they seem. (Without
    // the two fields it is taken as this version's.)
    const json format = doc.value("format", json("tarrowen-store"));
    if (format != "tarrowen-store") {
        quarantine("is not a store file (format " + format.dump() + ")", "starting empty");
        return;
    }
    const json version = doc.value("version", json(kVersion));
    if (!version.is_number_integer() || version.get<std::int64_t>() < 1) {
        quarantine("is not a store file (version " + version.dump() + ")", "starting empty");
        return;
    }
    if (version.get<std::int64_t>() > kVersion) {
        quarantine("was written by a newer version of the game (store version " + version.dump() + ")",
                   "starting empty");
        return;
    }
    std::string unread;
    for (auto it = doc["values"].begin(); it != doc["values"].end(); ++it) {
        if (auto v = readEntry(it.value())) values_[it.key()] = std::move(*v);
        else unread += (unread.empty() ? "\"" : ", \"") + it.key() + "\"";
    }
    // The whole file is kept aside, and what could be read is saved at once,
    // so a launch that never saves leaves it as it is now.
    if (!unread.empty() && quarantine("holds entries that cannot be read (" + unread + ")", "keeping the others"))
        flush();
}

bool FileStore::quarantine(const std::string& why, const std::string& then) {
    const std::string what = "store " + file_.string() + " " + why;
    if (readOnly_) {
        debugLog(what + "; " + then + " (the folder is another copy's, so the file stays)");
        return false;
    }
    std::string error;
    auto aside = moveAside(file_, error);
    if (!aside) {
        // Kept where it is until it can be moved: nothing overwrites it before.
        pendingAside_ = why;
        debugLog(what + " and could not be moved aside (" + error + "); " + then);
        return false;
    }
    pendingAside_.clear();
    quarantined_ = *aside;
    debugLog(what + "; kept as " + aside->string() + ", " + then);
    return true;
}

bool FileStore::flush() {
    if (readOnly_) {
        lastError_ = "not saved: another copy of the game is using " + folder_.string();
        debugLog("store " + file_.string() + ": " + lastError_);
        return false;
    }
    std::error_code ec;
    if (!pendingAside_.empty() && !fs::exists(fs::symlink_status(file_, ec))) pendingAside_.clear();  // gone since
    if (!pendingAside_.empty() && !quarantine(pendingAside_, "saving anew")) {
        lastError_ = "the damaged file could not be moved aside, so it is not overwritten";
        debugLog("store " + file_.string() + ": " + lastError_);
        return false;
    }
    json values = json::object();
    for (const auto& [k, v] : values_) {
        if (auto* i = std::get_if<std::int64_t>(&v)) values[k] = {{"int", *i}};
        else if (auto* d = std::get_if<double>(&v)) values[k] = {{"number", *d}};
        else values[k] = {{"text", std::get<std::string>(v)}};
    }
    json doc = {{"format", "tarrowen-store"}, {"version", kVersion}, {"values", values}};
    // Invalid UTF-8 in a text is replaced rather than failing the whole write.
    std::string data = doc.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
    std::string error;
    if (!replaceFile(file_, data, error, beforeRename)) {
        lastError_ = error;
        debugLog("store " + file_.string() + ": " + error);
        return false;
    }
    lastError_.clear();
    if (log_) log_->add("store flush " + name_);
    return true;
}

Store& FileStores::open(const std::string& name) {
    auto& s = stores_[name];
    if (!s) s = std::make_unique<FileStore>(folder_, name, log_, shared());
    return *s;
}

}  // namespace rt
