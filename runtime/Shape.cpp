#include "runtime/Shape.h"

namespace rt {

Shape::Shape() : def_(std::make_shared<ShapeDef>()) {}

Shape::Shape(std::shared_ptr<const ShapeDef> def)
    : def_(def ? std::move(def) : std::make_shared<ShapeDef>()), bounds_(def_->bounds()) {}

void Shape::addPrimitive(ShapePrimitive p) {
    // Authored primitives are shared by every instance: copy them once, then
    // draw into the copy (a pen adds hundreds of segments).
    if (!own_ || own_.use_count() > 2) {
        own_ = std::make_shared<ShapeDef>(*def_);
        def_ = own_;
    }
    bounds_.include(p.bounds());
    own_->primitives.push_back(std::move(p));
    ++version_;
}

void Shape::clear() {
    own_ = std::make_shared<ShapeDef>();
    def_ = own_;
    bounds_ = Rect{};
    ++version_;
}

bool Shape::hitContent(Point local) const {
    if (!bounds_.contains(local)) return false;
    for (const auto& p : def_->primitives)
        if (p.hit(local)) return true;
    return false;
}

}  // namespace rt
