#include "runtime/FileStore.h"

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

FileStore::FileStore(fs::path folder, std::string name, ServiceLog* log)
    : folder_(std::move(folder)), file_(folder_ / storeFileName(name)), name_(std::move(name)), log_(log) {
    load();
}

void FileStore::load() {
    std::error_code ec;
    fs::remove(fs::path(file_.string() + ".tmp"), ec);  // left by a kill during a flush
    std::string data, why;
    switch (readRegularFile(file_, data, why)) {
        case ReadResult::Missing: return;
        case ReadResult::Refused: quarantine(why); return;
        case ReadResult::Read: break;
    }
    json doc = json::parse(data, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) {
        quarantine("is not a store file");
        return;
    }
    for (auto it = doc["values"].begin(); it != doc["values"].end(); ++it) {
        const json& v = it.value();
        if (!v.is_object() || v.size() != 1) continue;  // an entry of no known shape reads as absent
        if (v.contains("int") && v["int"].is_number_integer()) values_[it.key()] = v["int"].get<std::int64_t>();
        else if (v.contains("number") && v["number"].is_number()) values_[it.key()] = v["number"].get<double>();
        else if (v.contains("text") && v["text"].is_string()) values_[it.key()] = v["text"].get<std::string>();
    }
}

void FileStore::quarantine(const std::string& why) {
    std::string error;
    auto aside = moveAside(file_, error);
    if (!aside) {
        debugLog("store " + file_.string() + " " + why + " and could not be moved aside (" + error +
                 "); starting empty");
        return;
    }
    quarantined_ = *aside;
    debugLog("store " + file_.string() + " " + why + "; kept as " + aside->string() + ", starting empty");
}

bool FileStore::flush() {
    json values = json::object();
    for (const auto& [k, v] : values_) {
        if (auto* i = std::get_if<std::int64_t>(&v)) values[k] = {{"int", *i}};
        else if (auto* d = std::get_if<double>(&v)) values[k] = {{"number", *d}};
        else values[k] = {{"text", std::get<std::string>(v)}};
    }
    json doc = {{"format", "tarrowen-store"}, {"version", 1}, {"values", values}};
    // Invalid UTF-8 in a text is replaced rather than failing the whole write.
    std::string data = doc.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
    std::string error;
    if (!replaceFile(file_, data, error, beforeRename)) {
        debugLog("store " + file_.string() + ": " + error);
        return false;
    }
    if (log_) log_->add("store flush " + name_);
    return true;
}

Store& FileStores::open(const std::string& name) {
    auto& s = stores_[name];
    if (!s) s = std::make_unique<FileStore>(folder_, name, log_);
    return *s;
}

}  // namespace rt
