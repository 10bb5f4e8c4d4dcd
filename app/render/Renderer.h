#pragma once
#include <cairo.h>

#include "runtime/Stage.h"

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

namespace rt {
class DisplayObject;
class Shape;
struct GlowFilter;
struct ShapePrimitive;
}  // namespace rt

namespace app {

class Pictures;
class TextLayouts;

// Draws display trees with Cairo: transforms, alpha multiplied down the tree,
// visibility, shapes, pictures, text and glows. Pictures, shaped text and glow
// halos are cached between frames.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Paints the background, then each layer in turn (the stage, then what lies
    // above it), stage units scaled by sx and sy to device pixels.
    // The first layer (the stage) is fitted into the top `stageHeight` stage
    // units; the others cover the whole stage.
    void draw(cairo_t* cr, std::span<const rt::DisplayObject* const> layers, double sx, double sy,
              double stageHeight = rt::Stage::kHeight);

    std::uint32_t background = 0xFFFFFF;

private:
    void drawObject(cairo_t* cr, const rt::DisplayObject& o, double alpha, bool filters);
    void drawContent(cairo_t* cr, const rt::DisplayObject& o, double alpha, bool filters);
    void drawShape(cairo_t* cr, const rt::Shape& s, double alpha);
    void drawPicture(cairo_t* cr, const rt::ShapePrimitive& p, double alpha);
    // Leaves drawn through a cached raster when they come out the same again.
    bool drawCached(cairo_t* cr, const rt::DisplayObject& leaf, double alpha);
    void drawLeaf(cairo_t* cr, const rt::DisplayObject& leaf, double alpha);
    void drawGlow(cairo_t* cr, const rt::DisplayObject& o, const rt::GlowFilter& f, double alpha);

    struct Halo {
        std::uint64_t key = 0;
        cairo_surface_t* mask = nullptr;
        int x = 0, y = 0;
        bool used = false;
    };

    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<TextLayouts> texts_;
    std::unordered_map<const void*, Halo> halos_;  // keyed by object and filter
    struct Sprite {
        std::uint64_t key = 0;
        cairo_surface_t* image = nullptr;
        int left = 0, top = 0;  // from the whole device pixel of the leaf's origin
        bool used = false;
    };
    std::unordered_map<const rt::DisplayObject*, Sprite> sprites_;
    bool direct_ = false;  // drawing a glow's mask: no caches of leaves
    double scaleX_ = 1, scaleY_ = 1;
};

}  // namespace app
