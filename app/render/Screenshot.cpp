/*
 * A canvas of the stage's unit size, one pixel to a unit, is redrawn once with the stage as its
 * one layer and then written out.
 */
#include "app/render/Screenshot.h"

#include "app/render/Canvas.h"
#include "runtime/Stage.h"

namespace app {

bool renderStageToPng(const rt::Stage& stage, const std::string& file, std::string& error) {
    Canvas canvas(static_cast<int>(rt::Stage::kWidth), static_cast<int>(rt::Stage::kHeight));
    const rt::DisplayObject* layers[] = {&stage};
    canvas.redraw(layers);
    return canvas.writePng(file, error);
}

}  // namespace app
