#include "app/render/Renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "app/render/Blur.h"
#include "app/render/Pictures.h"
#include "app/render/Signature.h"
#include "app/render/TextLayouts.h"
#include "runtime/Container.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace app {

namespace {

void setColor(cairo_t* cr, std::uint32_t c, double alpha) {
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                          std::clamp(alpha, 0.0, 1.0));
}

void pathOf(cairo_t* cr, const rt::ShapePrimitive& p) {
    using K = rt::ShapePrimitive::Kind;
    switch (p.kind) {
        case K::Rect: cairo_rectangle(cr, p.x, p.y, p.w, p.h); break;
        case K::RoundRect: {
            double r = std::min({p.radius, p.w / 2, p.h / 2});
            if (r <= 0) {
                cairo_rectangle(cr, p.x, p.y, p.w, p.h);
                break;
            }
            double x0 = p.x, y0 = p.y, x1 = p.x + p.w, y1 = p.y + p.h;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
            cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
            cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
            cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
            cairo_close_path(cr);
            break;
        }
        case K::Ellipse: {
            if (p.w <= 0 || p.h <= 0) break;
            cairo_matrix_t saved;
            cairo_get_matrix(cr, &saved);
            cairo_translate(cr, p.x, p.y);
            cairo_scale(cr, p.w, p.h);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_close_path(cr);
            cairo_set_matrix(cr, &saved);
            break;
        }
        case K::Polygon:
        case K::Line:
            for (std::size_t i = 0; i < p.points.size(); ++i) {
                if (i == 0) cairo_move_to(cr, p.points[i].x, p.points[i].y);
                else cairo_line_to(cr, p.points[i].x, p.points[i].y);
            }
            if (p.kind == K::Polygon) cairo_close_path(cr);
            break;
        case K::Path:
            for (const rt::PathCmd& c : p.path) {
                switch (c.op) {
                    case rt::PathCmd::Move: cairo_move_to(cr, c.p[0].x, c.p[0].y); break;
                    case rt::PathCmd::Line: cairo_line_to(cr, c.p[0].x, c.p[0].y); break;
                    case rt::PathCmd::Cubic:
                        cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
                        break;
                    case rt::PathCmd::Close: cairo_close_path(cr); break;
                }
            }
            break;
        case K::Svg: break;
    }
}

std::uint64_t mix(std::uint64_t h, double v) {
    std::uint64_t x = std::bit_cast<std::uint64_t>(v);
    return h ^ (x + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

}  // namespace

Renderer::Renderer() : pictures_(std::make_unique<Pictures>()), texts_(std::make_unique<TextLayouts>()) {}

Renderer::~Renderer() {
    for (auto& [k, h] : halos_) cairo_surface_destroy(h.mask);
    for (auto& [k, sp] : sprites_) cairo_surface_destroy(sp.image);
}

void Renderer::draw(cairo_t* cr, std::span<const rt::DisplayObject* const> layers, double sx, double sy,
                    double stageHeight) {
    scaleX_ = sx;
    scaleY_ = sy;
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setColor(cr, background, 1);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_scale(cr, sx, sy);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i]) continue;
        double fit = i == 0 ? stageHeight / rt::Stage::kHeight : 1;
        cairo_save(cr);
        cairo_scale(cr, 1, fit);
        drawObject(cr, *layers[i], 1, true);
        cairo_restore(cr);
    }

    pictures_->endFrame();
    texts_->endFrame();
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (!it->second.used) {
            cairo_surface_destroy(it->second.image);
            it = sprites_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
    for (auto it = halos_.begin(); it != halos_.end();) {
        if (!it->second.used) {
            cairo_surface_destroy(it->second.mask);
            it = halos_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

void Renderer::drawObject(cairo_t* cr, const rt::DisplayObject& o, double alpha, bool filters) {
    if (!o.visible) return;
    double a = alpha * std::clamp(o.alpha, 0.0, 1.0);
    if (a <= 0) return;
    rt::Matrix m = o.matrix();
    // A zero scale would put the Cairo context in an error state for good.
    if (!m.invertible()) return;
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr, &cm);

    bool knockout = false;
    if (filters)
        for (const auto& f : o.filters) {
            if (!f.inner) drawGlow(cr, o, f, a);
            knockout = knockout || f.knockout;
        }
    if (!knockout) drawContent(cr, o, a, filters);
    if (filters)
        for (const auto& f : o.filters)
            if (f.inner) drawGlow(cr, o, f, a);
    cairo_set_matrix(cr, &saved);
}

void Renderer::drawContent(cairo_t* cr, const rt::DisplayObject& o, double a, bool filters) {
    if (const rt::Container* c = o.asContainer()) {
        for (const auto& k : c->children()) drawObject(cr, *k, a, filters);
        return;
    }
    if (!direct_ && drawCached(cr, o, a)) return;
    drawLeaf(cr, o, a);
}

void Renderer::drawLeaf(cairo_t* cr, const rt::DisplayObject& o, double a) {
    auto& obj = const_cast<rt::DisplayObject&>(o);
    if (const rt::Shape* s = obj.asShape()) drawShape(cr, *s, a);
    else if (const rt::TextField* t = obj.asTextField()) texts_->draw(cr, t->text, t->format, a);
}

bool Renderer::drawCached(cairo_t* cr, const rt::DisplayObject& o, double a) {
    auto& obj = const_cast<rt::DisplayObject&>(o);
    rt::Rect b;
    if (const rt::Shape* s = obj.asShape()) {
        // Pictures are cached images already.
        for (const auto& p : s->def().primitives)
            if (p.kind == rt::ShapePrimitive::Kind::Svg) return false;
        b = s->localBounds();
    } else if (const rt::TextField* t = obj.asTextField()) {
        b = texts_->extents(t->text, t->format);
    } else {
        return false;
    }
    if (b.empty()) return true;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The raster depends on the transform but for whole device pixels of
    // translation, so a leaf that moves by whole pixels keeps its image.
    double baseX = std::floor(m.x0), baseY = std::floor(m.y0);
    double fx = std::round((m.x0 - baseX) * 8) / 8, fy = std::round((m.y0 - baseY) * 8) / 8;
    rt::Matrix local{m.xx, m.yx, m.xy, m.yy, fx, fy};
    rt::Rect dev = local.apply(b);
    int left = static_cast<int>(std::floor(dev.x)) - 1, top = static_cast<int>(std::floor(dev.y)) - 1;
    int w = static_cast<int>(std::ceil(dev.right())) + 1 - left, h = static_cast<int>(std::ceil(dev.bottom())) + 1 - top;
    // Large leaves are cheaper to fill than to copy.
    if (w <= 0 || h <= 0 || static_cast<long>(w) * h > 512L * 512L) return false;

    std::uint64_t key = contentSignature(o);
    for (double v : {m.xx, m.yx, m.xy, m.yy, fx, fy}) key = mix(key, v);
    Sprite& sp = sprites_[&o];
    if (!sp.image || sp.key != key) {
        if (sp.image) cairo_surface_destroy(sp.image);
        sp.image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* sc = cairo_create(sp.image);
        cairo_set_fill_rule(sc, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_line_cap(sc, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(sc, CAIRO_LINE_JOIN_ROUND);
        cairo_matrix_t sm{m.xx, m.yx, m.xy, m.yy, fx - left, fy - top};
        cairo_set_matrix(sc, &sm);
        drawLeaf(sc, o, 1);
        cairo_destroy(sc);
        sp.key = key;
        sp.left = left;
        sp.top = top;
    }
    sp.used = true;
    cairo_identity_matrix(cr);
    int x = static_cast<int>(baseX) + sp.left, y = static_cast<int>(baseY) + sp.top;
    cairo_set_source_surface(cr, sp.image, x, y);
    if (a >= 1) {
        cairo_rectangle(cr, x, y, cairo_image_surface_get_width(sp.image), cairo_image_surface_get_height(sp.image));
        cairo_fill(cr);
    } else {
        cairo_paint_with_alpha(cr, a);
    }
    cairo_set_matrix(cr, &m);
    return true;
}

void Renderer::drawShape(cairo_t* cr, const rt::Shape& s, double a) {
    for (const auto& p : s.def().primitives) {
        if (p.kind == rt::ShapePrimitive::Kind::Svg) {
            drawPicture(cr, p, a);
            continue;
        }
        pathOf(cr, p);
        if (p.fill && p.kind != rt::ShapePrimitive::Kind::Line) {
            setColor(cr, p.fill->color, p.fill->alpha * a);
            cairo_fill_preserve(cr);
        }
        if (p.stroke) {
            double w = p.lineWidth;
            if (w <= 0) {
                // A hairline: one device pixel whatever the scale.
                double dx = 1, dy = 0;
                cairo_device_to_user_distance(cr, &dx, &dy);
                w = std::hypot(dx, dy);
            }
            cairo_set_line_width(cr, w);
            setColor(cr, p.stroke->color, p.stroke->alpha * a);
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
    }
}

void Renderer::drawPicture(cairo_t* cr, const rt::ShapePrimitive& p, double a) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    bool axisAligned = m.xy == 0 && m.yx == 0 && m.xx > 0 && m.yy > 0;
    if (axisAligned) {
        // Snapped to whole device pixels, the cached image is a straight copy.
        double x0 = m.x0 + p.x * m.xx, y0 = m.y0 + p.y * m.yy;
        int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
        int w = static_cast<int>(std::lround(x0 + p.w * m.xx)) - left;
        int h = static_cast<int>(std::lround(y0 + p.h * m.yy)) - top;
        cairo_surface_t* img = pictures_->get(p.svgFile, p.svgId, w, h);
        if (!img) return;
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, img, left, top);
        cairo_rectangle(cr, left, top, w, h);
        if (a >= 1) {
            cairo_fill(cr);
        } else {
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, a);
            cairo_reset_clip(cr);
        }
        cairo_set_matrix(cr, &m);
        return;
    }
    int w = static_cast<int>(std::lround(p.w * std::hypot(m.xx, m.yx)));
    int h = static_cast<int>(std::lround(p.h * std::hypot(m.xy, m.yy)));
    cairo_surface_t* img = pictures_->get(p.svgFile, p.svgId, w, h);
    if (!img) return;
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, p.w / w, p.h / h);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, a);
    cairo_reset_clip(cr);
    cairo_set_matrix(cr, &m);
}

void Renderer::drawGlow(cairo_t* cr, const rt::DisplayObject& o, const rt::GlowFilter& f, double a) {
    rt::Rect b = o.localBounds();
    if (b.empty() || f.alpha <= 0 || f.strength <= 0) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    rt::Matrix dm{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    rt::Rect dev = dm.apply(b);
    // Blur sizes are in stage units, whatever the object's own scale.
    int passes = std::clamp(f.quality, 1, 4);
    int rx = std::max(0, static_cast<int>(std::lround(f.blurX * scaleX_ / 2)));
    int ry = std::max(0, static_cast<int>(std::lround(f.blurY * scaleY_ / 2)));
    int pad = std::max(rx, ry) * passes + 1;
    int x = static_cast<int>(std::floor(dev.x)) - pad, y = static_cast<int>(std::floor(dev.y)) - pad;
    int w = static_cast<int>(std::ceil(dev.right())) + pad - x, h = static_cast<int>(std::ceil(dev.bottom())) + pad - y;
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return;

    std::uint64_t key = contentSignature(o);
    for (double v : {m.xx, m.yx, m.xy, m.yy, m.x0 - x, m.y0 - y, f.strength, static_cast<double>(rx),
                     static_cast<double>(ry), static_cast<double>(passes), f.inner ? 1.0 : 0.0})
        key = mix(key, v);
    Halo& halo = halos_[&f];
    if (!halo.mask || halo.key != key) {
        if (halo.mask) cairo_surface_destroy(halo.mask);
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
        cairo_t* mc = cairo_create(mask);
        cairo_set_fill_rule(mc, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_line_cap(mc, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(mc, CAIRO_LINE_JOIN_ROUND);
        cairo_matrix_t shifted = m;
        shifted.x0 -= x;
        shifted.y0 -= y;
        cairo_set_matrix(mc, &shifted);
        direct_ = true;
        drawContent(mc, o, 1, false);
        direct_ = false;
        cairo_destroy(mc);
        cairo_surface_flush(mask);
        std::uint8_t* px = cairo_image_surface_get_data(mask);
        int stride = cairo_image_surface_get_stride(mask);
        std::vector<std::uint8_t> shape;
        if (f.inner) {
            // An inner glow is the blurred outside, kept where the object is.
            shape.assign(px, px + static_cast<std::size_t>(stride) * static_cast<std::size_t>(h));
            for (auto& v : std::span(px, shape.size())) v = static_cast<std::uint8_t>(255 - v);
        }
        boxBlurAlpha(px, w, h, stride, rx, ry, passes);
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(stride) +
                                static_cast<std::size_t>(col);
                double v = std::min(255.0, px[i] * f.strength);
                if (f.inner) v = v * shape[i] / 255.0;
                px[i] = static_cast<std::uint8_t>(v);
            }
        cairo_surface_mark_dirty(mask);
        halo.mask = mask;
        halo.key = key;
        halo.x = x;
        halo.y = y;
    }
    halo.used = true;
    cairo_identity_matrix(cr);
    setColor(cr, f.color, std::min(1.0, f.alpha) * a);
    cairo_mask_surface(cr, halo.mask, halo.x, halo.y);
    cairo_set_matrix(cr, &m);
}

}  // namespace app
