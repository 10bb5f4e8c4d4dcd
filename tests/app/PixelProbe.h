#pragma once
#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "runtime/Geometry.h"

// Reads pixels of a rendered picture (a canvas or a PNG) for assertions.
struct PixelProbe {
    const std::uint8_t* data = nullptr;
    int width = 0, height = 0, stride = 0;

    std::uint32_t at(int x, int y) const {
        return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF;
    }
    // Pixels in the box differing from `background` by more than a faint edge.
    int ink(const rt::Rect& r, std::uint32_t background) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()) && y < height; ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()) && x < width; ++x)
                if (distance(at(x, y), background) > 60) ++n;
        return n;
    }
    static int distance(std::uint32_t a, std::uint32_t b) {
        int d = 0;
        for (int s = 0; s < 24; s += 8)
            d += std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF));
        return d;
    }
    // Distinct colours in the picture, counted up to `limit`.
    int colours(int limit) const;
};

// A PNG loaded for probing; empty when it cannot be read.
struct PngImage {
    explicit PngImage(const std::string& file) : surface(cairo_image_surface_create_from_png(file.c_str())) {}
    ~PngImage() { cairo_surface_destroy(surface); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    bool ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
    PixelProbe probe() const {
        return PixelProbe{cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                          cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
    }
    cairo_surface_t* surface;
};

inline int PixelProbe::colours(int limit) const {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < height && static_cast<int>(seen.size()) < limit; y += 3)
        for (int x = 0; x < width; x += 3) seen.insert(at(x, y));
    return static_cast<int>(seen.size());
}
