#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"

namespace rt {

class Container : public DisplayObject {
public:
    bool mouseChildren = true;
    // When set, the children are drawn only inside this rectangle of the
    // container's own space, and a point outside it hits none of them.
    std::optional<Rect> clipRect;

    Container() = default;
    // Children held elsewhere (by a tween, a timer, a handler) outlive this
    // container: they are left without a parent rather than pointing at it.
    ~Container() override;

    Container* asContainer() override { return this; }

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<ObjectPtr>& children() const { return children_; }
    ObjectPtr getChildAt(int i) const;
    ObjectPtr getChildByName(const std::string& n) const;
    template <class T>
    std::shared_ptr<T> child(const std::string& n) const {
        return std::dynamic_pointer_cast<T>(getChildByName(n));
    }
    int getChildIndex(const DisplayObject* c) const;  // -1 when not a child
    bool contains(const DisplayObject* d) const;       // itself or a descendant

    // Adding a child that has a parent moves it.
    DisplayObject* addChild(ObjectPtr c);
    DisplayObject* addChildAt(ObjectPtr c, int index);
    // Removing something that is not a child does nothing.
    void removeChild(DisplayObject* c);
    void removeChildAt(int index);
    void removeChildren();
    void setChildIndex(DisplayObject* c, int index);
    void toFront(DisplayObject* c) { setChildIndex(c, numChildren() - 1); }

    Rect localBounds() const override;
    bool hitContent(Point local) const override;

protected:
    // Called after a child left this container (by code or by the timeline).
    virtual void childRemoved(DisplayObject*) {}

private:
    std::vector<ObjectPtr> children_;
};

}  // namespace rt
