/*
 * Keeps the picture in a Cairo image and repaints as little of it as it can. Each paint plans a
 * new display list, compares it with the previous one to find the boxes that differ, and has the
 * renderer draw those. A new buffer or a new stage fit clears valid_, which turns the next update
 * into a full redraw.
 */
#include "app/render/Canvas.h"

#include <cairo.h>

#include <algorithm>

#include "app/render/Renderer.h"
#include "runtime/SafeFile.h"
#include "runtime/Stage.h"

namespace app {

// Owns the context and the image; for an image made by drawInto the pixels themselves stay the
// caller's.
struct Canvas::Surface {
    cairo_surface_t* image = nullptr;
    cairo_t* cr = nullptr;
    ~Surface() {
        if (cr) cairo_destroy(cr);
        if (image) cairo_surface_destroy(image);
    }
};

Canvas::Canvas(int width, int height) : renderer_(std::make_unique<Renderer>()), stageHeight_(rt::Stage::kHeight) {
    resize(width, height);
}

// Defaulted here because the unique_ptr members can only be destroyed where Surface and Renderer
// are complete types.
Canvas::~Canvas() = default;

void Canvas::setStageHeight(double h, double screen) {
    // The main loop calls this every turn, so without the early return every frame would be drawn
    // whole.
    if (h == stageHeight_ && screen == screenHeight_) return;
    stageHeight_ = h;
    screenHeight_ = screen;
    valid_ = false;
}

void Canvas::drawInto(std::uint8_t* pixels, int stride) {
    surface_ = std::make_unique<Surface>();
    surface_->image = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width_, height_, stride);
    surface_->cr = cairo_create(surface_->image);
    valid_ = false;
}

void Canvas::resize(int width, int height) {
    // Sizes below 1 are raised to 1, so 0 x 0 makes a 1 x 1 image.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    surface_ = std::make_unique<Surface>();
    surface_->image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    surface_->cr = cairo_create(surface_->image);
    valid_ = false;
}

bool Canvas::update(std::span<const rt::DisplayObject* const> layers) {
    paint(layers, !valid_);
    return !drawn_.empty();
}

void Canvas::redraw(std::span<const rt::DisplayObject* const> layers) { paint(layers, true); }

void Canvas::paint(std::span<const rt::DisplayObject* const> layers, bool everything) {
    // The two lists take turns: current_ marks the one planned last time, and the other is filled
    // now.
    DisplayList& before = lists_[current_];
    DisplayList& now = lists_[1 - current_];
    renderer_->plan(layers, width_, height_, stageHeight_, now, screenHeight_);
    drawn_.clear();
    if (everything) drawn_.add(now.canvas);
    else app::damage(before, now, drawn_, [this](const Item& it) { return renderer_->solidBox(it); });
    renderer_->paint(surface_->cr, now, drawn_);
    // Swapped even when nothing was drawn, so the next comparison starts from this plan.
    current_ = 1 - current_;
    if (drawn_.empty()) return;
    // Cairo must finish its pending drawing before the pixels are read directly, as the window's
    // copy does.
    cairo_surface_flush(surface_->image);
    // drawn_ starts afresh with each paint, while damage_ gathers boxes over several paints until
    // takeDamage().
    for (const IRect& b : drawn_.boxes()) damage_.add(b);
    valid_ = true;
    ++redraws_;
}

std::size_t Canvas::pictureBytes() const { return renderer_->pictureBytes(); }
bool Canvas::busy() const { return renderer_->busy(); }
std::size_t Canvas::layerBytes() const { return renderer_->layerBytes(); }

int Canvas::stride() const { return cairo_image_surface_get_stride(surface_->image); }

const std::uint8_t* Canvas::pixels() const { return cairo_image_surface_get_data(surface_->image); }

bool Canvas::writePng(const std::string& file, std::string& error) const {
    return writeArgbPng(pixels(), width_, height_, stride(), file, error);
}

bool writeArgbPng(const std::uint8_t* pixels, int width, int height, int stride, const std::string& file,
                  std::string& error) {
    cairo_surface_t* s = cairo_image_surface_create_for_data(const_cast<std::uint8_t*>(pixels),
                                                            CAIRO_FORMAT_ARGB32, width, height, stride);
    // Encoded in memory, then written whole like every file of ours.
    std::string png;
    // Cairo hands over the PNG in pieces, which are joined here in order.
    auto append = [](void* out, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_status_t st = cairo_surface_write_to_png_stream(s, append, &png);
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot write ") + file + ": " + cairo_status_to_string(st);
        return false;
    }
    // Reached only after encoding succeeded, so an encoding error leaves an existing file
    // untouched.
    return rt::replaceFile(file, png, error);
}

}  // namespace app
