/*
 * Holds an ordered list of children and keeps each child's parent pointer in step with it.
 * Additions pass through addChildAt and removals through removeChildAt, which clears the parent
 * before it tells the subclass through childRemoved. Bounds and hits are worked out by taking the
 * children through their own matrices.
 */
#include "runtime/Container.h"

#include <algorithm>

namespace rt {

Container::~Container() {
    for (auto& c : children_) c->parent_ = nullptr;
}

ObjectPtr Container::getChildAt(int i) const {
    if (i < 0 || i >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(i)];
}

ObjectPtr Container::getChildByName(const std::string& n) const {
    for (const auto& c : children_)
        if (c->name == n) return c;
    return nullptr;
}

int Container::getChildIndex(const DisplayObject* c) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return static_cast<int>(i);
    return -1;
}

bool Container::contains(const DisplayObject* d) const {
    for (; d; d = d->parent()) 
        if (d == this) return true;
    return false;
}

DisplayObject* Container::addChild(ObjectPtr c) { return addChildAt(std::move(c), numChildren()); }

DisplayObject* Container::addChildAt(ObjectPtr c, int index) {
    if (!c || c.get() == this) return nullptr;
    // A container cannot hold one of its ancestors.
    if (auto* asCont = c->asContainer(); asCont && asCont->contains(this)) return nullptr;
    // A child already here is only reordered, so childRemoved is not called. addChild passes
    // numChildren(), which setChildIndex cuts to the last place: re-adding the first of 3 children
    // asks for 3 and gets 2.
    if (Container* old = c->parent()) {
        if (old == this) {
            setChildIndex(c.get(), index);
            return c.get();
        }
        old->removeChild(c.get());
    }
    index = std::clamp(index, 0, numChildren());
    c->parent_ = this;
    DisplayObject* raw = c.get();
    children_.insert(children_.begin() + index, std::move(c));
    return raw;
}

void Container::removeChild(DisplayObject* c) {
    int i = getChildIndex(c);
    if (i >= 0) removeChildAt(i);
}

void Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return;
    ObjectPtr c = children_[static_cast<std::size_t>(index)];  // alive until we return
    children_.erase(children_.begin() + index);
    c->parent_ = nullptr;
    childRemoved(c.get());
}

void Container::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

void Container::setChildIndex(DisplayObject* c, int index) {
    int i = getChildIndex(c);
    if (i < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (i == index) return;
    // The copy keeps the child alive between erase and insert. The index is its place in the final
    // list: moving 0 to 2 in a, b, c gives b, c, a.
    ObjectPtr keep = children_[static_cast<std::size_t>(i)];
    children_.erase(children_.begin() + i);
    children_.insert(children_.begin() + index, std::move(keep));
}

Rect Container::localBounds() const {
    Rect r;
    for (const auto& c : children_) r.include(c->matrix().apply(c->localBounds()));
    // What shows: the children's bounds cut to the clipping rectangle.
    return clipRect ? r.intersection(*clipRect) : r;
}

bool Container::hitContent(Point local) const {
    if (clipRect && !clipRect->contains(local)) return false;
    for (const auto& c : children_) {
        // A matrix with no inverse, such as one scaled to zero, cannot bring the point into the
        // child's space, so that child is passed over.
        if (!c->visible || !c->matrix().invertible()) continue;
        if (c->hitContent(c->matrix().inverse().apply(local))) return true;
    }
    return false;
}

}  // namespace rt
