/*
 * Blurs by averaging along rows and then along columns in each pass, with a running sum that keeps
 * the cost per pixel independent of the radius.
 */
#include "app/render/Blur.h"

#include <algorithm>
#include <vector>

namespace app {

namespace {

// One pass over `n` samples `step` apart, with a running sum over 2r+1 samples;
// samples outside the line are zero.
void blurLine(std::uint8_t* p, int n, int step, int r, std::vector<std::uint8_t>& tmp) {
    // The line is overwritten as it goes, while the sum must still drop the old values, so they
    // are read from a copy.
    tmp.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) tmp[static_cast<std::size_t>(i)] = p[i * step];
    const int window = 2 * r + 1;
    int sum = 0;
    for (int i = 0; i <= std::min(r, n - 1); ++i) sum += tmp[static_cast<std::size_t>(i)];
    for (int i = 0; i < n; ++i) {
        // Half the window is added to round to nearest: with r = 1, samples 0, 255, 0 each become
        // (255 + 1) / 3 = 85.
        p[i * step] = static_cast<std::uint8_t>((sum + window / 2) / window);
        int add = i + r + 1, drop = i - r;
        if (add < n) sum += tmp[static_cast<std::size_t>(add)];
        if (drop >= 0) sum -= tmp[static_cast<std::size_t>(drop)];
    }
}

}  // namespace

void boxBlurAlpha(std::uint8_t* pixels, int width, int height, int stride, int rx, int ry, int passes) {
    std::vector<std::uint8_t> tmp;
    for (int pass = 0; pass < passes; ++pass) {
        if (rx > 0)
            for (int y = 0; y < height; ++y) blurLine(pixels + y * stride, width, 1, rx, tmp);
        if (ry > 0)
            for (int x = 0; x < width; ++x) blurLine(pixels + x, height, stride, ry, tmp);
    }
}

}  // namespace app
