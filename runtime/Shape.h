#pragma once
#include <memory>

#include "runtime/DisplayObject.h"
#include "runtime/Symbol.h"

namespace rt {

// A leaf of vector primitives or an SVG picture. Shapes take pointer hits for
// their parent container: a press on a drawn shape targets the clip holding it.
class Shape : public DisplayObject {
public:
    Shape();
    explicit Shape(std::shared_ptr<const ShapeDef> def);

    Shape* asShape() override { return this; }

    const ShapeDef& def() const { return *def_; }
    std::shared_ptr<const ShapeDef> defPtr() const { return def_; }
    // Drawing by code copies the authored primitives first.
    void addPrimitive(ShapePrimitive p);
    void clear();
    // Bumped on each change of the primitives, for caches.
    unsigned version() const { return version_; }

    Rect localBounds() const override { return bounds_; }
    bool hitContent(Point local) const override;

private:
    std::shared_ptr<const ShapeDef> def_;
    std::shared_ptr<ShapeDef> own_;  // set once drawing by code made def_ our own copy
    Rect bounds_;
    unsigned version_ = 0;
};

}  // namespace rt
