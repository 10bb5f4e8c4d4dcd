#pragma once
#include <cairo.h>

#include "app/render/DisplayList.h"
#include "app/render/Region.h"
#include "runtime/Stage.h"

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace rt {
class DisplayObject;
class Shape;
struct GlowFilter;
struct ShapePrimitive;
}  // namespace rt

namespace app {

class Pictures;
class TextLayouts;

// The raster of a container that moves or fades with its content unchanged:
// drawn once, then composited at its new place each frame.
struct Layer {
    cairo_surface_t* surface = nullptr;
    IRect box;              // device pixels it covered when drawn
    double tx = 0, ty = 0;  // the container's device translation then
    std::uint64_t serial = 0;
    bool stale = true;  // to be drawn before it is composited
    // The parts of the raster that hold anything, in its own pixels: only they
    // are composited (a strip of tiles is mostly gaps).
    std::vector<IRect> ink;
    ~Layer();
};

// Draws display trees with Cairo: transforms, alpha multiplied down the tree,
// visibility, clipping rectangles, shapes, pictures, text and glows. A frame is
// planned first, as a list of what it paints with the device pixels each thing
// touches; the canvas then paints only the region that differs from the frame
// before. Pictures, shaped text, small leaves and glow halos are cached between
// frames.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The list of what the layers (the stage, then what lies above it) paint on
    // a canvas of w x h device pixels showing a screen of the stage's width and
    // `screenHeight` stage units, stretched over it on each axis. The first
    // layer (the stage) is fitted into the top `stageHeight` units; the others
    // cover the whole screen. Planning a frame also notes what moves, for the next.
    void plan(std::span<const rt::DisplayObject* const> layers, int w, int h, double stageHeight, DisplayList& out,
              double screenHeight = rt::Stage::kHeight);
    // Paints the region of the canvas as the list says: the background, then
    // every item that meets it.
    void paint(cairo_t* cr, const DisplayList& list, const Region& region);

    // The device box the item paints solidly whatever lies beneath: a shape,
    // unrotated and unclipped, with a part that is an opaque rectangle or
    // picture. Empty for others.
    IRect solidBox(const Item& it) const;
    // Something still to be drawn once a picture made aside comes.
    bool busy() const { return !waiting_.empty(); }

    std::uint32_t background = 0xFFFFFF;
    std::size_t pictureBytes() const;
    std::size_t layerBytes() const { return layerBytes_; }

private:
    struct History;
    struct Visit;
    Visit visit(const rt::DisplayObject& o, const rt::Matrix& parent, double alpha, int clip, bool emit,
                bool root);
    void leafItem(const rt::DisplayObject& o, History& h, const rt::Matrix& m, double a, int clip, bool emit,
                  Visit& out);
    void prepare(const DisplayList& list, const Region& region, std::size_t first);
    void paintItem(cairo_t* cr, const DisplayList& list, const Item& it);
    void paintLayer(cairo_t* cr, const Item& it);
    void endFrame();
    History* historyOf(const rt::DisplayObject& o);
    // Before the record of `o` goes.
    void forget(const rt::DisplayObject* o, History& h);
    void dropLayer(History& h);

    void drawObject(cairo_t* cr, const rt::DisplayObject& o, double alpha, bool filters);
    void drawContent(cairo_t* cr, const rt::DisplayObject& o, double alpha, bool filters);
    void drawShape(cairo_t* cr, const rt::Shape& s, double alpha);
    // Leaves drawn through a cached raster when they come out the same again.
    bool drawCached(cairo_t* cr, const rt::DisplayObject& leaf, double alpha);
    void drawLeaf(cairo_t* cr, const rt::DisplayObject& leaf, double alpha);
    void drawGlow(cairo_t* cr, const rt::DisplayObject& o, std::size_t filter, double alpha);
    IRect glowBox(const rt::DisplayObject& o, const rt::GlowFilter& f, const rt::Matrix& m) const;

    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<TextLayouts> texts_;
    std::unordered_map<const rt::DisplayObject*, History> history_;
    bool direct_ = false;   // drawing a glow's mask: no caches of leaves
    bool settled_ = true;   // the leaf being painted has the transform of the frame before
    bool unfinished_ = false;  // a picture of it was drawn by a stand-in
    // To draw again next frame, and where: pictures still being made.
    std::unordered_map<const rt::DisplayObject*, IRect> again_;
    IRect pending_;         // of the leaf being painted: where it is still to change
    bool waitsAside_ = false;  // it waits on a picture made aside
    // Leaves showing a stand-in until a picture made aside comes.
    std::unordered_set<const rt::DisplayObject*> waiting_;
    bool landed_ = false;  // this frame: one has come
    IRect visible_;         // device pixels the leaf being painted may show on
    double scaleX_ = 1, scaleY_ = 1;
    IRect canvas_;
    IRect layerBox_;  // the part of the canvas the layer being planned shows on
    std::uint64_t frame_ = 0;
    std::size_t layerBytes_ = 0;
    std::uint64_t layerSerial_ = 0;
    std::vector<ClipNode>* clips_ = nullptr;  // of the list being planned
    std::vector<Item>* items_ = nullptr;
};

}  // namespace app
