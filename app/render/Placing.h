#pragma once
// Placing pictures on the device: Cairo's matrices and ours, the scale a
// transform gives, and the whole pixels a box touches.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/render/Region.h"
#include "runtime/Geometry.h"

namespace app {

// A raster of at most this many pixels costs less made at once than the blur
// of a stand-in would show.
inline constexpr std::int64_t kQuickPixels = 512 * 512;

inline rt::Matrix matrixOf(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return rt::Matrix{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

inline void setMatrix(cairo_t* cr, const rt::Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

inline double resolution(const rt::Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

inline rt::Matrix translation(double x, double y) { return rt::Matrix{1, 0, 0, 1, x, y}; }
inline rt::Matrix scaling(double x, double y) { return rt::Matrix{x, 0, 0, y, 0, 0}; }

// The device pixels a box touches.
inline IRect boxOf(const rt::Rect& r) {
    auto clampi = [](double v) { return static_cast<int>(std::clamp(v, -1e8, 1e8)); };
    if (r.empty()) return IRect{};
    return IRect{clampi(std::floor(r.x)), clampi(std::floor(r.y)), clampi(std::ceil(r.right())),
                 clampi(std::ceil(r.bottom()))};
}

}  // namespace app
