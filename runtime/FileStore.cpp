#include "runtime/FileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/Runtime.h"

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
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    if (!in.good() && !in.eof()) {
        quarantine("cannot be read");
        return;
    }
    json doc = json::parse(ss.str(), nullptr, /*allow_exceptions=*/false);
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
    std::time_t t = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&t));
    std::error_code ec;
    fs::path aside;
    for (int n = 0; n < 1000; ++n) {
        aside = file_.string() + ".damaged-" + stamp + (n ? "-" + std::to_string(n) : "");
        if (!fs::exists(aside, ec)) break;
    }
    fs::rename(file_, aside, ec);
    if (ec) {
        debugLog("store " + file_.string() + " " + why + " and could not be moved aside (" + ec.message() +
                 "); starting empty");
        return;
    }
    quarantined_ = aside;
    debugLog("store " + file_.string() + " " + why + "; kept as " + aside.string() + ", starting empty");
}

namespace {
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
}  // namespace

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

    std::error_code ec;
    fs::create_directories(folder_, ec);
    fs::path tmp = file_.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        debugLog("store " + file_.string() + ": cannot write: " + std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    int err = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        debugLog("store " + file_.string() + ": cannot write: " + std::strerror(err));
        fs::remove(tmp, ec);
        return false;
    }
    if (beforeRename) beforeRename();
    if (::rename(tmp.c_str(), file_.c_str()) != 0) {
        debugLog("store " + file_.string() + ": cannot replace: " + std::strerror(errno));
        fs::remove(tmp, ec);
        return false;
    }
    int dfd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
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
