/*
 * Draws a flat list of display items onto a Cairo context, within the boxes of a damaged region.
 * paint() finds the topmost opaque item that hides all below it, requests new pictures, then
 * paints the rest in list order as leaves, glows or cached layers. Leaf images and glow masks are
 * kept per object in history_ under a key of content and transform, so a move by whole pixels only
 * copies them. visible_, settled_ and direct_ carry context down the draw calls, and unfinished_,
 * waitsAside_ and pending_ carry results back, so code that redirects drawing has to put the
 * context back afterwards.
 */
#include "app/render/Renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "app/render/Blur.h"
#include "app/render/History.h"
#include "app/render/Pictures.h"
#include "app/render/Signature.h"
#include "app/render/TextLayouts.h"
#include "runtime/Container.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace app {

namespace {

// Colours are packed as 0xRRGGBB: 0xFF8000 becomes 1.0, about 0.502 and 0. The top byte is
// ignored; opacity comes from alpha alone.
void setColor(cairo_t* cr, std::uint32_t c, double alpha) {
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                          std::clamp(alpha, 0.0, 1.0));
}

// Adds the primitive's outline to the current path in user space and paints nothing. The caller
// fills, strokes and then clears the path.
void pathOf(cairo_t* cr, const rt::ShapePrimitive& p) {
    using K = rt::ShapePrimitive::Kind;
    switch (p.kind) {
        case K::Rect: cairo_rectangle(cr, p.x, p.y, p.w, p.h); break;
        case K::RoundRect: {
            // A radius over half the shorter side would make the corners overlap: a 40 x 10 box
            // with radius 8 gets 5.
            double r = std::min({p.radius, p.w / 2, p.h / 2});
            if (r <= 0) {
                cairo_rectangle(cr, p.x, p.y, p.w, p.h);
                break;
            }
            double x0 = p.x, y0 = p.y, x1 = p.x + p.w, y1 = p.y + p.h;
            // A new sub-path keeps a line from being drawn from an earlier point to the first arc.
            // The straight sides need no calls, as Cairo joins the end of one arc to the start of
            // the next.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
            cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
            cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
            cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
            cairo_close_path(cr);
            break;
        }
        case K::Ellipse: {
            // A zero radius would scale the context by zero and leave it in an error state.
            if (p.w <= 0 || p.h <= 0) break;
            cairo_matrix_t saved;
            cairo_get_matrix(cr, &saved);
            // x and y are the centre, and w and h the radii, since a unit circle is scaled by
            // them.
            cairo_translate(cr, p.x, p.y);
            cairo_scale(cr, p.w, p.h);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_close_path(cr);
            // The path keeps its place when the matrix changes back, and a later stroke gets an
            // even width instead of one stretched with the circle.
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

// Folds a number into a running hash by its bit pattern, so even a difference in the last bit
// counts. The result depends on the order of the calls, which has to stay the same for keys to
// match.
std::uint64_t mix(std::uint64_t h, double v) {
    std::uint64_t x = std::bit_cast<std::uint64_t>(v);
    return h ^ (x + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

// Cells of this many pixels a side that hold any ink, joined along each row of cells.
constexpr int kInkCell = 32;

// Expects a flushed ARGB32 surface, read as one 32-bit word per pixel. The boxes returned do not
// overlap, which lets paintLayer() put them in one path under the even-odd rule without cutting
// holes.
std::vector<IRect> inkOf(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const std::uint8_t* px = cairo_image_surface_get_data(s);
    std::vector<IRect> out;
    // Rounded up so that a partial last cell counts: 70 pixels give 101 / 32 = 3 cells, the last
    // one 6 wide.
    const int cols = (w + kInkCell - 1) / kInkCell;
    std::vector<char> inked(static_cast<std::size_t>(cols));
    for (int y0 = 0; y0 < h; y0 += kInkCell) {
        const int y1 = std::min(h, y0 + kInkCell);
        std::fill(inked.begin(), inked.end(), 0);
        for (int y = y0; y < y1; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(px + static_cast<std::size_t>(y) * stride);
            for (int c = 0; c < cols; ++c) {
                // One inked pixel settles a cell, so its remaining rows need no scan.
                if (inked[static_cast<std::size_t>(c)]) continue;
                // Premultiplied: a pixel that shows nothing is all zero.
                for (int x = c * kInkCell, end = std::min(w, x + kInkCell); x < end; ++x)
                    if (row[x]) {
                        inked[static_cast<std::size_t>(c)] = 1;
                        break;
                    }
            }
        }
        for (int c = 0; c < cols;) {
            if (!inked[static_cast<std::size_t>(c)]) {
                ++c;
                continue;
            }
            // Inked neighbours become one box: cells 1 and 2 of a surface 70 wide span x from 32
            // to min(70, 96) = 70.
            int e = c;
            while (e < cols && inked[static_cast<std::size_t>(e)]) ++e;
            out.push_back(IRect{c * kInkCell, y0, std::min(w, e * kInkCell), y1});
            c = e;
        }
    }
    return out;
}

}  // namespace

// A layer owns its surface, which is null until the layer is first drawn.
Layer::~Layer() {
    if (surface) cairo_surface_destroy(surface);
}

Renderer::Renderer() : pictures_(std::make_unique<Pictures>()), texts_(std::make_unique<TextLayouts>()) {}

Renderer::~Renderer() {
    // The entries are walked in place, so forget() must not erase from history_.
    for (auto& [o, h] : history_) forget(o, h);
}

std::size_t Renderer::pictureBytes() const { return pictures_->bytes(); }

// Gives a box of canvas pixels the item covers opaquely, or an empty box where that cannot be
// told. An answer too small only costs drawing time, while one too large would make paint() skip
// items that still show.
IRect Renderer::solidBox(const Item& it) const {
    // Fading, clips, rotation and skew rule an item out, as the reasoning below needs a full,
    // axis-aligned rectangle.
    if (!it.obj || it.kind != Item::Leaf || it.alpha < 1 || it.clip >= 0 || it.m.b != 0 || it.m.c != 0) return IRect{};
    auto& obj = const_cast<rt::DisplayObject&>(*it.obj);
    const rt::Shape* s = obj.asShape();
    if (!s) return IRect{};
    // What lies under such a part inside the shape is hidden as well.
    for (const rt::ShapePrimitive& p : s->def().primitives) {
        bool solid = p.kind == rt::ShapePrimitive::Kind::Rect && p.fill && p.fill->alpha >= 1 &&
                     (!p.stroke || p.stroke->alpha >= 1);
        bool picture = p.kind == rt::ShapePrimitive::Kind::Svg && pictures_->opaque(p.svgFile, p.svgId);
        if (!solid && !picture) continue;
        rt::Rect d = it.m.apply(rt::Rect::of(p.x, p.y, p.w, p.h));
        // Keeps the casts to int below in range.
        if (std::max(std::abs(d.x), std::abs(d.y)) > 1e8 || std::max(d.width, d.height) > 1e8) return IRect{};
        // Only pixels covered whole count: an extent from 10.25 to 50.75 gives 11 to 50, and the
        // inset below can make that 12 to 49.
        IRect in{static_cast<int>(std::ceil(d.x)), static_cast<int>(std::ceil(d.y)),
                 static_cast<int>(std::floor(d.right())), static_cast<int>(std::floor(d.bottom()))};
        // A small one is drawn from a raster placed to an eighth of a pixel, a
        // picture from one snapped to whole pixels: a pixel in from each edge.
        if (picture || in.area() <= 512 * 512) in = IRect{in.x0 + 1, in.y0 + 1, in.x1 - 1, in.y1 - 1};
        // Past the canvas's edge there is no edge to soften.
        if (d.x <= canvas_.x0) in.x0 = canvas_.x0;
        if (d.y <= canvas_.y0) in.y0 = canvas_.y0;
        if (d.right() >= canvas_.x1) in.x1 = canvas_.x1;
        if (d.bottom() >= canvas_.y1) in.y1 = canvas_.y1;
        // The first solid part decides; later ones are neither compared nor combined with it.
        return in;
    }
    return IRect{};
}

// The matrix and clip of the context are replaced for the painting and put back at the end. An
// empty region draws nothing, yet still clears again_ and ends the frame for pictures and texts.
void Renderer::paint(cairo_t* cr, const DisplayList& list, const Region& region) {
    again_.clear();
    if (!region.empty()) {
        // What lies under the last solid item covering all of the region is
        // hidden: painting starts there.
        std::size_t first = 0;
        const IRect all = region.bounds();
        // The test comes before the decrement takes effect in the body, so the unsigned index
        // reaches 0 without wrapping. Going from the top finds the item that hides the most.
        for (std::size_t i = list.items.size(); i-- > 0;)
            if (solidBox(list.items[i]).contains(all)) {
                first = i;
                break;
            }
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_reset_clip(cr);
        // The boxes share no pixel, so one path can hold them all, and their whole-pixel edges
        // clip without soft borders.
        for (const IRect& b : region.boxes()) cairo_rectangle(cr, b.x0, b.y0, b.width(), b.height());
        cairo_clip(cr);
        // first is 0 both when item 0 covers the region and when no item does. Testing again tells
        // the two apart, and only the second needs the background.
        if (first == 0 && !solidBox(list.items.empty() ? Item{} : list.items.front()).contains(all)) {
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            setColor(cr, background, 1);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        // Comes before the loop so that the pictures are requested together before an item draws
        // one.
        prepare(list, region, first);
        for (std::size_t i = first; i < list.items.size(); ++i)
            if (region.intersects(list.items[i].box)) paintItem(cr, list, list.items[i]);
        cairo_restore(cr);
    }
    endFrame();
}

// Gathers pictures of leaf items only; those inside cached layers or glow masks are first asked
// for when these are drawn. Items below first are hidden and request nothing.
void Renderer::prepare(const DisplayList& list, const Region& region, std::size_t first) {
    // The pictures new to this frame, made side by side where nothing is kept of them.
    std::vector<Pictures::Want> wants;
    for (std::size_t i = first; i < list.items.size(); ++i) {
        const Item& it = list.items[i];
        if (it.kind != Item::Leaf || !it.fresh || !it.settled || !region.intersects(it.box)) continue;
        const rt::Shape* s = const_cast<rt::DisplayObject&>(*it.obj).asShape();
        if (!s) continue;
        for (const auto& p : s->def().primitives)
            if (p.kind == rt::ShapePrimitive::Kind::Svg)
                wants.push_back(Pictures::Want{p.svgFile, p.svgId, rt::Rect::of(p.x, p.y, p.w, p.h), it.m, it.box});
    }
    if (!wants.empty()) pictures_->prepare(wants);
}

void Renderer::endFrame() {
    pictures_->endFrame();
    texts_->endFrame();
}

void Renderer::paintItem(cairo_t* cr, const DisplayList& list, const Item& it) {
    bool clipped = it.clip >= 0;
    if (clipped) {
        // Clipping can only shrink the area, so the region's own clip has to be saved here and
        // restored after the item.
        cairo_save(cr);
        // Innermost first: Cairo intersects them all the same.
        for (int c = it.clip; c >= 0; c = list.clips[static_cast<std::size_t>(c)].parent) {
            const ClipNode& n = list.clips[static_cast<std::size_t>(c)];
            cairo_matrix_t cm{n.m.a, n.m.b, n.m.c, n.m.d, n.m.tx, n.m.ty};
            cairo_set_matrix(cr, &cm);
            cairo_rectangle(cr, n.rect.x, n.rect.y, n.rect.width, n.rect.height);
            cairo_clip(cr);
        }
    }
    // Item matrices map straight to canvas pixels, so the matrix is set and not multiplied onto
    // the one before.
    cairo_matrix_t cm{it.m.a, it.m.b, it.m.c, it.m.d, it.m.tx, it.m.ty};
    cairo_set_matrix(cr, &cm);
    switch (it.kind) {
        case Item::Leaf:
            // drawShape() returns nothing: it reads settled_ and visible_ and reports through the
            // other three, which are reset so that nothing carries over from the previous leaf.
            settled_ = it.settled;
            visible_ = it.box;
            unfinished_ = waitsAside_ = false;
            pending_ = IRect{};
            // Dropped before drawing and put back below only if a picture is still being made
            // aside.
            if (!waiting_.empty()) waiting_.erase(it.obj);
            // drawCached() declines shapes with pictures, so these go on to drawShape(), where
            // unfinished_ can be set.
            if (!drawCached(cr, *it.obj, it.alpha)) drawLeaf(cr, *it.obj, it.alpha);
            // A picture still being made is drawn again next frame where it
            // is still to change; one made aside, once it has come.
            if (unfinished_ && it.settled) {
                // An empty pending_ means nothing but pictures made aside is outstanding. With one
                // of each kind pending_ has an area, and the object goes into again_ with the part
                // to redraw.
                if (pending_.empty() && waitsAside_) waiting_.insert(it.obj);
                else again_[it.obj] = pending_.intersection(it.box);
            }
            // Layers and glow masks also reach drawShape() but do not set this themselves, so an
            // unsettled leaf must not leave false behind.
            settled_ = true;
            break;
        case Item::OuterGlow:
        case Item::InnerGlow: drawGlow(cr, *it.obj, it.filter, it.alpha); break;
        case Item::Cached: paintLayer(cr, it); break;
    }
    if (clipped) cairo_restore(cr);
    else cairo_identity_matrix(cr);
}

// Renders the object once at full opacity and then copies that image until the layer is marked
// stale. Opacity is applied to the finished image, so overlapping children do not show through
// each other while the layer fades.
void Renderer::paintLayer(cairo_t* cr, const Item& it) {
    Layer& l = *it.layer;
    if (l.stale || !l.surface) {
        if (l.surface) {
            // Measured on the old surface and not on l.box, which may have changed since. ARGB32
            // takes four bytes a pixel.
            layerBytes_ -= static_cast<std::size_t>(cairo_image_surface_get_width(l.surface)) *
                           static_cast<std::size_t>(cairo_image_surface_get_height(l.surface)) * 4;
            cairo_surface_destroy(l.surface);
        }
        l.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, l.box.width(), l.box.height());
        layerBytes_ += static_cast<std::size_t>(l.box.area()) * 4;
        cairo_t* lc = cairo_create(l.surface);
        cairo_set_fill_rule(lc, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_line_cap(lc, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(lc, CAIRO_LINE_JOIN_ROUND);
        // Brings the box's corner to surface pixel 0, 0: with l.tx 100 and l.box.x0 90, the
        // object's origin lands at x = 10.
        cairo_matrix_t cm{it.m.a, it.m.b, it.m.c, it.m.d, l.tx - l.box.x0, l.ty - l.box.y0};
        cairo_set_matrix(lc, &cm);
        IRect saved = visible_;
        // visible_ is in pixels of the surface being drawn on, so it switches to the layer's own
        // for the duration of this call.
        visible_ = IRect{0, 0, l.box.width(), l.box.height()};
        // drawObject() would apply the object's own matrix and opacity a second time.
        drawContent(lc, *it.obj, 1, true);
        visible_ = saved;
        cairo_destroy(lc);
        // Cairo has to finish its drawing before inkOf() reads the memory.
        cairo_surface_flush(l.surface);
        l.ink = inkOf(l.surface);
        l.stale = false;
    }
    // How far the object has moved since the raster was made: from tx 100 to 117 dx is 17.
    // Rounding puts the copy pixel on pixel, so it stays sharp.
    int dx = static_cast<int>(std::lround(it.m.tx - l.tx)), dy = static_cast<int>(std::lround(it.m.ty - l.ty));
    IRect at = l.box.moved(dx, dy);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, l.surface, at.x0, at.y0);
    for (const IRect& r : l.ink) cairo_rectangle(cr, at.x0 + r.x0, at.y0 + r.y0, r.width(), r.height());
    if (it.alpha >= 1) {
        cairo_fill(cr);
    } else {
        // A fill takes no opacity, so the ink boxes become a clip for the paint call, undone right
        // after.
        cairo_save(cr);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, it.alpha);
        cairo_restore(cr);
    }
}

// The recursive walk below layers and glow masks. Opacity multiplies on the way down, 0.5 inside
// 0.5 giving 0.25. Outer glows go under the content and inner ones over it; a single knockout
// filter leaves out the content but not the glows.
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
        for (std::size_t i = 0; i < o.filters.size(); ++i) {
            if (!o.filters[i].inner) drawGlow(cr, o, i, a);
            knockout = knockout || o.filters[i].knockout;
        }
    if (!knockout) drawContent(cr, o, a, filters);
    if (filters)
        for (std::size_t i = 0; i < o.filters.size(); ++i)
            if (o.filters[i].inner) drawGlow(cr, o, i, a);
    cairo_set_matrix(cr, &saved);
}

// Draws what is inside o, leaving its own matrix, visibility and glows to the caller. For a
// container, filters decides whether the children draw their glows, and the opacity is handed to
// each child separately.
void Renderer::drawContent(cairo_t* cr, const rt::DisplayObject& o, double a, bool filters) {
    if (const rt::Container* c = o.asContainer()) {
        if (c->clipRect) {
            cairo_save(cr);
            cairo_rectangle(cr, c->clipRect->x, c->clipRect->y, c->clipRect->width, c->clipRect->height);
            cairo_clip(cr);
        }
        for (const auto& k : c->children()) drawObject(cr, *k, a, filters);
        if (c->clipRect) cairo_restore(cr);
        return;
    }
    // While direct_ is set a leaf is drawn straight, so making a glow mask does not replace the
    // sprite kept for the screen.
    if (!direct_ && drawCached(cr, o, a)) return;
    drawLeaf(cr, o, a);
}

// An object that is neither shape nor text draws nothing.
void Renderer::drawLeaf(cairo_t* cr, const rt::DisplayObject& o, double a) {
    auto& obj = const_cast<rt::DisplayObject&>(o);
    if (const rt::Shape* s = obj.asShape()) drawShape(cr, *s, a);
    else if (const rt::TextField* t = obj.asTextField()) texts_->draw(cr, t->text, t->format, a);
}

// Returns true when the leaf is dealt with, which includes one with empty bounds. False asks the
// caller to draw it directly: it holds pictures, is of another type, has no history entry, or is
// too large or too far out.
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
    auto found = history_.find(&o);
    if (found == history_.end()) return false;
    History::Sprite& sp = found->second.sprite;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The raster depends on the transform but for whole device pixels of
    // translation, so a leaf that moves by whole pixels keeps its image.
    double baseX = std::floor(m.x0), baseY = std::floor(m.y0);
    // Fractions are rounded to eighths: 12.3 gives base 12 and fx 0.25. 12.97 gives fx 1, so the
    // raster itself is shifted by that pixel and the base stays 12.
    double fx = std::round((m.x0 - baseX) * 8) / 8, fy = std::round((m.y0 - baseY) * 8) / 8;
    rt::Matrix local{m.xx, m.yx, m.xy, m.yy, fx, fy};
    rt::Rect dev = local.apply(b);
    if (std::max(std::abs(dev.x), std::abs(dev.y)) > 1e6 || std::max(dev.width, dev.height) > 1e6) return false;
    // A spare pixel on each side leaves room for antialiased edges.
    int left = static_cast<int>(std::floor(dev.x)) - 1, top = static_cast<int>(std::floor(dev.y)) - 1;
    int w = static_cast<int>(std::ceil(dev.right())) + 1 - left, h = static_cast<int>(std::ceil(dev.bottom())) + 1 - top;
    // Large leaves are cheaper to fill than to copy.
    if (w <= 0 || h <= 0 || static_cast<long>(w) * h > 512L * 512L) return false;

    // The opacity a is not mixed in, because the image is drawn at full opacity and a is applied
    // when it is copied.
    std::uint64_t key = contentSignature(o);
    for (double v : {m.xx, m.yx, m.xy, m.yy, fx, fy}) key = mix(key, v);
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
    cairo_identity_matrix(cr);
    // Both parts are whole pixels: base 12 with left -1 puts the image at 11, so it is copied
    // without resampling.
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
            if (!pictures_->draw(cr, p.svgFile, p.svgId, rt::Rect::of(p.x, p.y, p.w, p.h), a, visible_, settled_)) {
                // A false return marks the leaf unfinished. If it is settled and the picture waits
                // aside, a flag is enough; otherwise the area to redraw grows by what is pending,
                // or by all of visible_ when no such area is given.
                unfinished_ = true;
                if (settled_ && pictures_->waiting()) waitsAside_ = true;
                else pending_ = pending_.united(settled_ && !pictures_->pending().empty() ? pictures_->pending() : visible_);
            }
            continue;
        }
        pathOf(cr, p);
        // Filling a Line would close its open points into an area. The path is preserved so that
        // the stroke can follow on top of the fill.
        if (p.fill && p.kind != rt::ShapePrimitive::Kind::Line) {
            setColor(cr, p.fill->color, p.fill->alpha * a);
            cairo_fill_preserve(cr);
        }
        if (p.stroke) {
            double w = p.lineWidth;
            if (w <= 0) {
                // A hairline: one device pixel whatever the scale.
                double dx = 1, dy = 0;
                // At a scale of 2 one device pixel is 0.5 user units, which the stroke scales back
                // to 1.
                cairo_device_to_user_distance(cr, &dx, &dy);
                w = std::hypot(dx, dy);
            }
            cairo_set_line_width(cr, w);
            setColor(cr, p.stroke->color, p.stroke->alpha * a);
            cairo_stroke_preserve(cr);
        }
        // The fill and stroke calls keep the path, so without this the next primitive would be
        // joined to it.
        cairo_new_path(cr);
    }
}

// The device box a glow can reach, or an empty box if it shows nothing or would be too large or
// too far out. m has to map the object's local space to device pixels.
IRect Renderer::glowBox(const rt::DisplayObject& o, const rt::GlowFilter& f, const rt::Matrix& m) const {
    rt::Rect b = o.localBounds();
    if (b.empty() || f.alpha <= 0 || f.strength <= 0) return IRect{};
    rt::Rect dev = m.apply(b);
    if (std::max(std::abs(dev.x), std::abs(dev.y)) > 1e6 || std::max(dev.width, dev.height) > 1e6) return IRect{};
    // Blur sizes are in stage units, whatever the object's own scale.
    int passes = std::clamp(f.quality, 1, 4);
    int rx = std::max(0, static_cast<int>(std::lround(f.blurX * scaleX_ / 2)));
    int ry = std::max(0, static_cast<int>(std::lround(f.blurY * scaleY_ / 2)));
    // With blurX 10, scaleX_ 2 and a smaller blurY, rx is 10; three passes reach 30 pixels and pad
    // is 31.
    int pad = std::max(rx, ry) * passes + 1;
    IRect r{static_cast<int>(std::floor(dev.x)) - pad, static_cast<int>(std::floor(dev.y)) - pad,
            static_cast<int>(std::ceil(dev.right())) + pad, static_cast<int>(std::ceil(dev.bottom())) + pad};
    // Limits a mask, at one byte a pixel, to 4096 * 4096 bytes or 16 MiB.
    if (r.width() > 4096 || r.height() > 4096) return IRect{};
    return r;
}

// Expects the context's matrix to be the object's own already. The object's coverage is drawn into
// a mask, blurred, and kept per filter; colour and f.alpha come in only when painting through it.
void Renderer::drawGlow(cairo_t* cr, const rt::DisplayObject& o, std::size_t index, double a) {
    const rt::GlowFilter& f = o.filters[index];
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    rt::Matrix dm{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    IRect box = glowBox(o, f, dm);
    if (box.empty()) return;
    auto found = history_.find(&o);
    if (found == history_.end()) return;
    auto& halos = found->second.halos;
    // halos runs parallel to o.filters. Growing it can move its elements, so the reference to one
    // is taken afterwards.
    if (halos.size() < o.filters.size()) halos.resize(o.filters.size());
    History::Halo& halo = halos[index];
    int x = box.x0, y = box.y0, w = box.width(), h = box.height();
    int passes = std::clamp(f.quality, 1, 4);
    // Has to match the radii in glowBox(), or the blur would outgrow the padding.
    int rx = std::max(0, static_cast<int>(std::lround(f.blurX * scaleX_ / 2)));
    int ry = std::max(0, static_cast<int>(std::lround(f.blurY * scaleY_ / 2)));

    std::uint64_t key = contentSignature(o);
    // The offset inside the box goes into the key, not the position: x0 120.5 with box x 100 and
    // x0 130.5 with 110 both give 20.5.
    for (double v : {m.xx, m.yx, m.xy, m.yy, m.x0 - x, m.y0 - y, f.strength, static_cast<double>(rx),
                     static_cast<double>(ry), static_cast<double>(passes), f.inner ? 1.0 : 0.0,
                     static_cast<double>(w), static_cast<double>(h)})
        key = mix(key, v);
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
        IRect saved = visible_;
        visible_ = IRect{0, 0, w, h};
        direct_ = true;
        // Passing false keeps the children's own glows out of the mask, and an A8 surface records
        // coverage without colour.
        drawContent(mc, o, 1, false);
        direct_ = false;
        visible_ = saved;
        cairo_destroy(mc);
        cairo_surface_flush(mask);
        std::uint8_t* px = cairo_image_surface_get_data(mask);
        int stride = cairo_image_surface_get_stride(mask);
        std::vector<std::uint8_t> shape;
        if (f.inner) {
            // An inner glow is the blurred outside, kept where the object is.
            shape.assign(px, px + static_cast<std::size_t>(stride) * static_cast<std::size_t>(h));
            // shape keeps the coverage from before this inversion for the cut further down.
            for (auto& v : std::span(px, shape.size())) v = static_cast<std::uint8_t>(255 - v);
        }
        boxBlurAlpha(px, w, h, stride, rx, ry, passes);
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(stride) +
                                static_cast<std::size_t>(col);
                // Capped before the cast so it cannot wrap: 200 * 2 becomes 255. For an inner
                // glow, 100 * 2 where the coverage is 128 comes to 200 * 128 / 255, stored as 100.
                double v = std::min(255.0, px[i] * f.strength);
                if (f.inner) v = v * shape[i] / 255.0;
                px[i] = static_cast<std::uint8_t>(v);
            }
        // Cairo has to be told that the pixels were changed directly, or it may use old contents.
        cairo_surface_mark_dirty(mask);
        halo.mask = mask;
        halo.key = key;
        halo.x = x;
        halo.y = y;
    }
    cairo_identity_matrix(cr);
    setColor(cr, f.color, std::min(1.0, f.alpha) * a);
    // Placed by the object's box now: a halo that moved by whole pixels is the same mask.
    halo.x = x;
    halo.y = y;
    cairo_mask_surface(cr, halo.mask, x, y);
    // drawObject() goes on to draw the content and further glows under this matrix.
    cairo_set_matrix(cr, &m);
}

}  // namespace app
