#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "PixelProbe.h"
#include "app/render/Canvas.h"
#include "runtime/TextField.h"

// Where a text's pixels fall: the field drawn alone, dark on the canvas's white,
// at the stage's own scale, with its box's top left at `at`. The canvas must be
// the stage's size.
inline rt::Rect textInk(app::Canvas& canvas, const rt::TextDef& def, const std::string& text,
                        rt::Point at = {20, 20}) {
    rt::TextDef format = def;
    format.color = 0x000000;
    auto field = std::make_shared<rt::TextField>(format);
    field->text = text;
    field->x = at.x;
    field->y = at.y;
    const rt::DisplayObject* layers[] = {field.get()};
    canvas.redraw(layers);
    PixelProbe p{canvas.pixels(), canvas.width(), canvas.height(), canvas.stride()};
    int left = p.width, top = p.height, right = -1, bottom = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (PixelProbe::distance(p.at(x, y), 0xffffff) > 60) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return rt::Rect{};
    return rt::Rect::of(left - at.x, top - at.y, right - left + 1, bottom - top + 1);
}
