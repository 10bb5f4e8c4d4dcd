/*
 * Deals a range in random order by drawing from a shrinking pool, with numbers from a replaceable
 * source or a generator seeded once.
 */
#include "nature/randomNumber.h"

#include <cmath>
#include <random>

namespace nature {

namespace {
std::function<double()>& customSource() {
    static std::function<double()> f;
    return f;
}
}  // namespace

void randomNumber::setSource(std::function<double()> source) { customSource() = std::move(source); }

double randomNumber::uniform() {
    if (customSource()) return customSource()();
    static std::mt19937_64 gen{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
}

std::vector<int> randomNumber::generateRandom(int lo, int hi) {
    std::vector<int> pool, result;
    for (int v = lo; v <= hi; ++v) pool.push_back(v);
    while (!pool.empty()) {
        const double n = static_cast<double>(pool.size());
        // Halves round up: floor(x + 0.5).
        auto k = static_cast<std::size_t>(std::floor(uniform() * (n - 1) + 0.5));
        // With four entries left, a draw of 0.5 gives floor(2.0), index 2. The cap matters for a
        // custom source that returns more than 1.
        if (k >= pool.size()) k = pool.size() - 1;
        result.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return result;
}

}  // namespace nature
