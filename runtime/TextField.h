#pragma once
#include <memory>
#include <string>

#include "runtime/DisplayObject.h"
#include "runtime/Symbol.h"

namespace rt {

class TextField : public DisplayObject {
public:
    TextField() = default;
    explicit TextField(const TextDef& def) : format(def), text(def.text) {}

    TextField* asTextField() override { return this; }

    TextDef format;    // size, colour, alignment, box; format.text is the authored text
    std::string text;  // UTF-8

    Rect localBounds() const override { return Rect::of(0, 0, format.width, format.height); }
    bool hitContent(Point local) const override { return localBounds().contains(local); }
};

}  // namespace rt
