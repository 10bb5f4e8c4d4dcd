#include "app/render/Pictures.h"

#include <librsvg/rsvg.h>

#include "runtime/Runtime.h"

namespace app {

namespace {
constexpr std::size_t kBudget = 96u << 20;
}

Pictures::~Pictures() {
    for (auto& [key, e] : images_) cairo_surface_destroy(e.surface);
    for (auto& [file, h] : handles_)
        if (h) g_object_unref(h);
}

RsvgHandle* Pictures::handle(const std::string& file) {
    auto it = handles_.find(file);
    if (it != handles_.end()) return it->second;
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(file.c_str(), &err);
    if (!h) {
        rt::debugLog("picture " + file + " cannot be read: " + (err ? err->message : "unknown error"));
        if (err) g_error_free(err);
    }
    handles_[file] = h;
    return h;
}

cairo_surface_t* Pictures::get(const std::string& file, const std::string& id, int w, int h) {
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return nullptr;
    auto key = std::make_tuple(file + "#" + id, w, h);
    if (auto it = images_.find(key); it != images_.end()) {
        it->second.used = true;
        return it->second.surface;
    }
    RsvgHandle* svg = handle(file);
    if (!svg) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    // The picture fills its authored box, as the content gives both sizes. One
    // element (a frame of a clip) is drawn where it stands in the whole picture.
    gdouble iw = 0, ih = 0;
    RsvgRectangle box{0, 0, static_cast<double>(w), static_cast<double>(h)};
    if (rsvg_handle_get_intrinsic_size_in_pixels(svg, &iw, &ih) && iw > 0 && ih > 0) {
        cairo_scale(cr, w / iw, h / ih);
        box = RsvgRectangle{0, 0, iw, ih};
    }
    if (id.empty()) rsvg_handle_render_document(svg, cr, &box, nullptr);
    else rsvg_handle_render_layer(svg, cr, ("#" + id).c_str(), &box, nullptr);
    cairo_destroy(cr);
    images_[key] = Entry{s, true};
    bytes_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    return s;
}

void Pictures::endFrame() {
    bool over = bytes_ > kBudget;
    for (auto it = images_.begin(); it != images_.end();) {
        if (over && !it->second.used) {
            int w = cairo_image_surface_get_width(it->second.surface);
            int h = cairo_image_surface_get_height(it->second.surface);
            bytes_ -= static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
            cairo_surface_destroy(it->second.surface);
            it = images_.erase(it);
            continue;
        }
        it->second.used = false;
        ++it;
    }
}

}  // namespace app
