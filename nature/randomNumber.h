#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace nature {

// Puts numbers or list entries into a random order. The pick rounds r × (n − 1)
// to the nearest index, so the two ends of the pool are half as likely as the
// entries between them; the puzzles are dealt that way and keep it.
class randomNumber {
public:
    // Each of lo..hi once, in random order; empty when hi < lo.
    static std::vector<int> generateRandom(int lo, int hi);

    // The entries in random order, without a leading empty placeholder ("", 0 or
    // false), so that lists indexed from 1 shuffle their real entries only.
    template <class T>
    static std::vector<T> randomize(const std::vector<T>& list) {
        if (list.empty()) return {};
        int start = isEmptyEntry(list.front()) ? 1 : 0;
        std::vector<T> out;
        for (int j : generateRandom(start, static_cast<int>(list.size()) - 1))
            out.push_back(list[static_cast<std::size_t>(j)]);
        return out;
    }

    // Uniform numbers in [0, 1). Tests put a fixed sequence here; an empty
    // function restores the platform's generator.
    static void setSource(std::function<double()> source);

private:
    static double uniform();
    static bool isEmptyEntry(const std::string& s) { return s.empty(); }
    static bool isEmptyEntry(const char* s) { return s == nullptr || *s == '\0'; }
    template <class T>
    static bool isEmptyEntry(const T& v) {
        if constexpr (std::is_arithmetic_v<T>) return v == T{};
        else return false;
    }
};

}  // namespace nature
