#pragma once
// Updating a canvas until what it shows is settled, as the window does: while
// a picture is made aside the updates draw nothing, and the window waits for
// it at the display's pace.
#include <chrono>
#include <span>
#include <thread>

#include "app/render/Canvas.h"

// The updates that drew something, or -1 when it never settled within `limit` updates.
inline int settle(app::Canvas& canvas, std::span<const rt::DisplayObject* const> layers, int limit = 2000) {
    int drawing = 0;
    for (int i = 0; i < limit; ++i) {
        const bool drew = canvas.update(layers);
        drawing += drew;
        if (!drew && !canvas.busy()) return drawing;
        if (!drew) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return -1;
}
