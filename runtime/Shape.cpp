#include "runtime/Shape.h"

namespace rt {

Shape::Shape() : def_(std::make_shared<ShapeDef>()) {}

Shape::Shape(std::shared_ptr<const ShapeDef> def)
    : def_(def ? std::move(def) : std::make_shared<ShapeDef>()), bounds_(def_->bounds()) {}

void Shape::addPrimitive(ShapePrimitive p) {
    auto copy = std::make_shared<ShapeDef>(*def_);
    copy->primitives.push_back(std::move(p));
    bounds_ = copy->bounds();
    def_ = std::move(copy);
    ++version_;
}

void Shape::clear() {
    def_ = std::make_shared<ShapeDef>();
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
