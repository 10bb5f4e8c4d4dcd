#pragma once
#include <cairo.h>

#include <cstddef>
#include <map>
#include <string>
#include <tuple>

typedef struct _RsvgHandle RsvgHandle;

namespace app {

// SVG pictures rasterised once per pixel size and kept; a picture drawn at the
// same size again is a plain image copy.
class Pictures {
public:
    Pictures() = default;
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // The picture (or its element `id`, "" for all of it) at w x h device
    // pixels, or nullptr when the file cannot be read (reported once on the
    // debug console).
    cairo_surface_t* get(const std::string& file, const std::string& id, int w, int h);

    // Drops rasterisations not asked for since the last call, once the cache
    // holds more than its budget.
    void endFrame();
    std::size_t bytes() const { return bytes_; }

private:
    RsvgHandle* handle(const std::string& file);

    struct Entry {
        cairo_surface_t* surface = nullptr;
        bool used = false;
    };
    std::map<std::string, RsvgHandle*> handles_;
    std::map<std::tuple<std::string, int, int>, Entry> images_;
    std::size_t bytes_ = 0;
};

}  // namespace app
