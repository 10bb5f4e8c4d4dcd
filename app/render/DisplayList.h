#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "app/render/Region.h"
#include "runtime/Geometry.h"

namespace rt {
class DisplayObject;
struct GlowFilter;
}  // namespace rt

namespace app {

struct Layer;

// A clipping rectangle of a container, in device space: `m` maps the
// container's space to device pixels. Clips nest through `parent`.
struct ClipNode {
    rt::Matrix m;
    rt::Rect rect;
    int parent = -1;
    IRect box;  // device pixels the clip (and its ancestors) leave
    std::uint64_t key = 0;
};

// One thing a frame paints, in painting order: a leaf, a glow's halo, or a
// moving container composited from its cached raster.
struct Item {
    enum Kind : std::uint8_t { Leaf, OuterGlow, InnerGlow, Cached };
    Kind kind = Leaf;
    std::uint8_t filter = 0;  // which of the object's glows
    bool settled = true;      // a leaf picture: same transform as the frame before
    const rt::DisplayObject* obj = nullptr;
    Layer* layer = nullptr;  // Cached
    rt::Matrix m;            // the object's space to device pixels
    double alpha = 1;
    int clip = -1;  // innermost clip, or -1
    IRect box;      // every device pixel it may touch, inside the canvas and its clips
    std::uint64_t key = 0;  // everything that decides those pixels
    bool fresh = false;     // a leaf not drawn the frame before as it is now
    IRect redo{};           // drawn again there though unchanged (a picture still being made)

    std::uint64_t id() const;
};

struct DisplayList {
    std::vector<Item> items;
    std::vector<ClipNode> clips;
    IRect canvas;
    void clear() {
        items.clear();
        clips.clear();
    }
};

// The device box an item paints solidly whatever lies beneath (empty if none).
using SolidBox = std::function<IRect(const Item&)>;

// What differs between two frames' lists: the old and new boxes of whatever
// was added, removed, changed or moved in the painting order, but for what an
// unchanged solid item above hides. Both lists are of the same canvas.
void damage(const DisplayList& before, const DisplayList& now, Region& out, const SolidBox& solid = {});

}  // namespace app
