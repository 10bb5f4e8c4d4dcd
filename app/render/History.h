#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/render/Renderer.h"
#include "runtime/Geometry.h"

namespace app {

// What the renderer remembers of one object it planned: where it was and what
// it showed last frame (to tell moving from settled), and its cached rasters.
struct Renderer::History {
    std::weak_ptr<const void> alive;  // expired: the address now holds another object
    rt::Matrix m;                     // its space to device pixels, last frame
    double alpha = 1;
    std::uint64_t content = 0;  // what it showed, its own transform left out
    std::uint64_t seen = 0;     // the frame it was last planned in
    int moving = 0;             // frames in a row it only moved or faded
    std::uint64_t textKey = 0;  // a text field's ink box, kept while its text stays
    rt::Rect ink;
    std::unique_ptr<Layer> layer;

    struct Sprite {
        std::uint64_t key = 0;
        cairo_surface_t* image = nullptr;
        int left = 0, top = 0;  // from the whole device pixel of the leaf's origin
    } sprite;
    struct Halo {
        std::uint64_t key = 0;
        cairo_surface_t* mask = nullptr;
        int x = 0, y = 0;
    };
    std::vector<Halo> halos;  // one per glow

    History() = default;
    History(const History&) = delete;
    History& operator=(const History&) = delete;
    ~History() {
        if (sprite.image) cairo_surface_destroy(sprite.image);
        for (auto& h : halos)
            if (h.mask) cairo_surface_destroy(h.mask);
    }
};

struct Renderer::Visit {
    std::uint64_t content = 0;  // what the object shows, its own transform left out
    IRect raw;                  // device pixels it may touch, before clips and the canvas
};

}  // namespace app
