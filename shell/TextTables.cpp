/*
 * Looks up a key's text in the language table that strloc picks and writes it into the timeline's
 * text fields. The table is searched line by line, and what follows the key, up to a "|", is the
 * text. getLanguage fills only from keys that are set, so resetfun has to run before it for the
 * play button and title, and referstring takes those two out again.
 */
#include "shell/TextTables.h"

#include <algorithm>

#include "runtime/TextField.h"
#include "shell/Mainclass.h"

namespace shell {

namespace {

// A mark left in front would keep the table's first line from starting with its key.
std::string_view dropByteOrderMark(std::string_view s) {
    if (s.size() >= 3 && s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
    return s;
}

// `s` without its first n characters (UTF-8 code points); empty when shorter.
std::string dropChars(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (i >= s.size()) return {};
        // Steps over a lead byte, then its continuation bytes (10xxxxxx), so the cut never splits
        // a character: "éa" less one character is "a".
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return std::string(s.substr(i));
}

std::size_t charCount(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string lookupText(std::string_view table, const std::string& key) {
    std::string_view rest = dropByteOrderMark(table);
    const std::size_t keyChars = charCount(key);
    std::string target;
    while (true) {
        std::size_t lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
        std::string_view part = line.substr(0, line.find('|'));
        // Every line writes the target; the matching one also ends the search,
        // which is why a missing key leaves the last line's tail.
        target = dropChars(part, keyChars);
        // A line that holds the key twice does not end the search: in "K=aK=b" the second find
        // gives 3, not npos.
        if (part.starts_with(key) && part.find(key, 1) == std::string_view::npos) break;
        if (lf == std::string_view::npos) break;
        rest.remove_prefix(lf + 1);
    }
    return target;
}

std::string Mainclass::text(const std::string& key) const {
    return lookupText(byteAarray[static_cast<std::size_t>(std::clamp(strloc, 1, 33))], key);
}

void Mainclass::locText(rt::TextField* field, const std::string& text) {
    if (field) field->text = text;
}

void Mainclass::getLanguage() {
    const std::string& table = byteAarray[static_cast<std::size_t>(strloc)];
    auto fill = [&](const std::optional<std::string>& key, const char* path) {
        // An unset key leaves its field as it was; a set key the table lacks still writes the last
        // line's tail.
        if (key) locText(find<rt::TextField>(path).get(), lookupText(table, *key));
    };
    fill(getstring1, "play_btn.txt");
    fill(getstring3, "gamesClose_mc.aru.txt");
    fill(getstring4, "gamesClose_mc.yes_btn.txt");
    fill(getstring5, "gamesClose_mc.no_btn.txt");
    fill(getstring7, "title1.txt");
    if (commanString1) commanString2 = lookupText(table, *commanString1);
}

void Mainclass::resetfun() {
    getstring1 = "IDS_TR_PLAY=";
    getstring7 = "IDS_TR_Title=";
}

void Mainclass::referstring() {
    getstring1.reset();
    getstring7.reset();
}

const std::array<const char*, 34> Mainclass::larr = {
    "",        "english",  "português", "русский", "Română",     "Deutsche", "italiano", "日本語",
    "français", "中文",      "العربية",   "Indonesian", "Español", "हिंदी",     "Nederlands", "한국어",
    "čeština", "Polskie",  "svenska",   "dansk",   "עִברִית",      "Türk",     "Tiếng Việt", "eesti",
    "Pilipino", "Ελληνικά", "Kurdî",     "Latvijas", "Malay",     "فارسی",    "Српски",   "slovenský",
    "ไทย",      "український"};

// Runs parallel to larr, so index 5 pairs "rm" with "Deutsche"; slot 0 is empty because languages
// count from 1.
const std::array<const char*, 34> Mainclass::larr1 = {
    "",   "en", "pt", "ru", "ro", "rm", "it", "jb", "fr", "ch", "ar", "in", "sp", "hi", "ne", "ko", "cz",
    "po", "sv", "da", "he", "tr", "vi", "ea", "fp", "gk", "kh", "la", "my", "pn", "sa", "sk", "ti", "un"};

}  // namespace shell
