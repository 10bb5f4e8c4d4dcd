// Planning a frame: the display list of what the tree paints, where, and
// whether each thing moved since the frame before.
#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string_view>

#include "app/render/History.h"
#include "app/render/Pictures.h"
#include "app/render/Renderer.h"
#include "app/render/TextLayouts.h"
#include "runtime/Container.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace app {

namespace {

// Moving rasters of containers, all together, stay within this.
constexpr std::size_t kLayerBudget = 48u << 20;
// Device pixels around what shows that a leaf or halo may still touch
// (anti-aliasing, a sprite's snapping).
constexpr int kPad = 2;

// A running hash whose result depends on the order things are added, so two children changing
// places give another value. Plan keys and content hashes are compared between frames for plain
// equality.
struct Hash {
    std::uint64_t h = 0xcbf29ce484222325ull;
    Hash& add(std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return *this;
    }
    // Doubles go in by their bits: the smallest change in a coordinate gives another hash, with no
    // tolerance.
    Hash& add(double v) { return add(std::bit_cast<std::uint64_t>(v)); }
    Hash& add(const void* p) { return add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    Hash& add(std::string_view s) { return add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(s))); }
    Hash& add(const rt::Matrix& m) { return add(m.a).add(m.b).add(m.c).add(m.d).add(m.tx).add(m.ty); }
    Hash& add(const rt::Rect& r) { return add(r.x).add(r.y).add(r.width).add(r.height); }
};

// Rounds outward before padding: with pad 2, a span from 10.2 to 20.5 becomes 8 to 23. An empty
// box stays empty instead of growing to the size of its padding, and the clamp keeps huge
// coordinates inside what an int can hold.
IRect boxOf(const rt::Rect& r, int pad) {
    if (r.empty()) return IRect{};
    auto clampi = [](double v) { return static_cast<int>(std::clamp(v, -1e8, 1e8)); };
    return IRect{clampi(std::floor(r.x)) - pad, clampi(std::floor(r.y)) - pad, clampi(std::ceil(r.right())) + pad,
                 clampi(std::ceil(r.bottom())) + pad};
}

bool sameLinear(const rt::Matrix& a, const rt::Matrix& b) { return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d; }
bool same(const rt::Matrix& a, const rt::Matrix& b) { return sameLinear(a, b) && a.tx == b.tx && a.ty == b.ty; }

// Quality and the two flags share one word: quality 3 with inner set and knockout clear gives 12 +
// 2 = 14. The sum over the filters is part of an object's content, so editing a glow counts as a
// change of content.
std::uint64_t filtersHash(const rt::DisplayObject& o) {
    Hash h;
    for (const auto& f : o.filters)
        h.add(static_cast<std::uint64_t>(f.color))
            .add(f.alpha)
            .add(f.blurX)
            .add(f.blurY)
            .add(f.strength)
            .add(static_cast<std::uint64_t>(f.quality) << 2 | f.inner << 1 | f.knockout);
    return h.h;
}

}  // namespace

// Finds the object's record by the note left on it, and by the map when the note belongs to
// another renderer or was never set. The note points into the map, so it must be cleared before
// its entry is erased, which forget() does.
Renderer::History* Renderer::historyOf(const rt::DisplayObject& o) {
    if (o.drawNote.owner == this) return static_cast<History*>(o.drawNote.record);
    auto it = history_.find(&o);
    if (it != history_.end() && it->second.alive.expired()) {
        // Another object now lives at the address of one that is gone.
        dropLayer(it->second);
        history_.erase(it);
        it = history_.end();
    }
    if (it == history_.end()) {
        it = history_.try_emplace(&o).first;
        // The token tells later whether the object still lives without touching its memory.
        it->second.alive = o.aliveToken();
    }
    o.drawNote = {this, &it->second};
    return &it->second;
}

// The object may be gone already: it is dereferenced only once its token shows it alive, and
// otherwise its address serves just as a key. The caller erases the map entry afterwards.
void Renderer::forget(const rt::DisplayObject* o, History& h) {
    // The object, if it lives, keeps no note of a record that is gone.
    if (!h.alive.expired() && o->drawNote.owner == this) o->drawNote = {};
    waiting_.erase(o);
    dropLayer(h);
}

void Renderer::dropLayer(History& h) {
    if (!h.layer) return;
    if (h.layer->surface) layerBytes_ -= static_cast<std::size_t>(h.layer->box.area()) * 4;
    h.layer.reset();
}

// The frame number goes up before the walk, so in visit() a record with seen + 1 == frame_ was
// drawn in the frame just before. The clip and item pointers borrow from `out` and hold only while
// the layers are walked.
void Renderer::plan(std::span<const rt::DisplayObject* const> layers, int w, int h, double stageHeight,
                    DisplayList& out, double screenHeight) {
    ++frame_;
    out.clear();
    // Asked once, before the walk, so that the leaves of one frame act on the same answer.
    landed_ = !waiting_.empty() && pictures_->landed();
    canvas_ = out.canvas = IRect{0, 0, w, h};
    scaleX_ = w / rt::Stage::kWidth;
    scaleY_ = h / screenHeight;
    clips_ = &out.clips;
    items_ = &out.items;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i]) continue;
        double fit = i == 0 ? stageHeight / rt::Stage::kHeight : 1;
        // The stage shows on its own part of the canvas: what lies past it is
        // off the screen or under what lies above (the banner's strip).
        layerBox_ = canvas_;
        // With h 1200, a screen height of 600 and a stage height of 500.2, the scale is 2 and the
        // stage reaches down to 1000.4, so its box ends at row 1001.
        if (i == 0)
            layerBox_ = canvas_.intersection(
                IRect{0, 0, w, static_cast<int>(std::ceil(std::min<double>(h, rt::Stage::kHeight * scaleY_ * fit)))});
        visit(*layers[i], rt::Matrix{scaleX_, 0, 0, scaleY_ * fit, 0, 0}, 1, -1, true, true);
    }
    clips_ = nullptr;
    items_ = nullptr;
    // Forget what was not on the stage this frame.
    for (auto it = history_.begin(); it != history_.end();) {
        // visit() returns before marking a hidden or fully transparent object, and never reaches
        // what it holds. Their records go here too, and they start afresh when shown again.
        if (it->second.seen != frame_) {
            forget(it->first, it->second);
            it = history_.erase(it);
        } else {
            ++it;
        }
    }
}

// Lists an object in painting order: outer glows, content, inner glows. It returns
// unclipped-by-canvas bounds and a content hash that leaves out the object's own placement, so
// moving it does not look like a change inside it. With `emit` false nothing is listed, but
// bounds, hashes and histories are still kept up.
Renderer::Visit Renderer::visit(const rt::DisplayObject& o, const rt::Matrix& parent, double alpha, int clip,
                                bool emit, bool root) {
    Visit out;
    double a = alpha * std::clamp(o.alpha, 0.0, 1.0);
    rt::Matrix m = parent * o.matrix();
    // Hidden, transparent or squashed flat: nothing of it shows, whatever it holds.
    if (!o.visible || a <= 0 || !m.invertible()) return out;
    History& h = *historyOf(o);
    auto& items = *items_;
    auto& clips = *clips_;
    IRect clipBox = clip >= 0 ? clips[static_cast<std::size_t>(clip)].box : layerBox_;
    std::uint64_t clipKey = clip >= 0 ? clips[static_cast<std::size_t>(clip)].key : 0;

    std::uint64_t filters = filtersHash(o);
    bool knockout = false;
    // Indices, not pointers: the list may reallocate as the content is added.
    std::vector<std::size_t> glows;  // items whose keys wait for the content's
    // The filter's index is stored in eight bits, hence the limit.
    for (std::size_t i = 0; i < o.filters.size() && i < 255; ++i) {
        const rt::GlowFilter& f = o.filters[i];
        knockout = knockout || f.knockout;
        if (!emit || f.inner) continue;
        IRect box = glowBox(o, f, m).intersection(clipBox);
        if (box.empty()) continue;
        glows.push_back(items.size());
        items.push_back(Item{Item::OuterGlow, static_cast<std::uint8_t>(i), true, &o, nullptr, m, a, clip, box, 0});
    }

    // One knockout filter hides the object's own content, while its glows are still listed. The
    // children are walked all the same, since the glow keys need their content.
    bool contentEmit = emit && !knockout;
    if (const rt::Container* c = o.asContainer()) {
        int inner = clip;
        if (c->clipRect) {
            ClipNode n;
            n.m = m;
            n.rect = *c->clipRect;
            n.parent = clip;
            // The box is the upright bounds of a clip that may be turned; the exact shape stays in
            // `m` and `rect`. Its key builds on the parent's, so a change in an outer clip reaches
            // the keys of what lies inside.
            n.box = boxOf(m.apply(*c->clipRect), 0).intersection(clipBox);
            n.key = Hash{}.add(clipKey).add(m).add(*c->clipRect).h;
            inner = static_cast<int>(clips.size());
            clips.push_back(n);
        }
        // Items from here on are the content; the outer glows pushed before must survive when one
        // raster replaces it.
        std::size_t mark = items.size();
        Hash content;
        for (const auto& k : c->children()) {
            Visit v = visit(*k, m, a, inner, contentEmit, false);
            content.add(k.get()).add(static_cast<std::uint64_t>(k->visible));
            // A child's placement is added by its parent, as its own hash leaves it out. While it
            // is hidden its placement is skipped, so moving it then does not spoil the parent's
            // raster.
            if (k->visible && k->alpha > 0)
                content.add(k->x).add(k->y).add(k->scaleX).add(k->scaleY).add(k->rotation).add(k->alpha).add(v.content);
            out.raw = out.raw.united(v.raw);
        }
        content.add(static_cast<std::uint64_t>(c->children().size()));
        if (c->clipRect) {
            content.add(*c->clipRect);
            out.raw = out.raw.intersection(boxOf(m.apply(*c->clipRect), 0));
        }
        out.content = Hash{}.add(content.h).add(filters).h;

        // A container that only moves or fades, its content the same: from the
        // second such frame on, one raster composited where it now stands.
        bool moved = h.seen != 0 && h.seen + 1 == frame_ && h.content == out.content && sameLinear(h.m, m) &&
                     (h.m.tx != m.tx || h.m.ty != m.ty || h.alpha != a);
        // Counts moving frames in a row: at tx 10, 12 and 14 it goes 0, 1, 2, and the third frame
        // gets a raster. One frame at rest, or a change of content or scale, starts it again from
        // 0.
        h.moving = moved ? h.moving + 1 : 0;
        bool cached = false;
        IRect need = out.raw.intersection(clipBox);
        if (h.moving >= 2 && contentEmit && !root && o.filters.empty() && items.size() > mark && !need.empty()) {
            Layer* l = h.layer.get();
            int dx = 0, dy = 0;
            if (l) {
                // The shift since the raster was planned, in whole pixels: from tx 100.25 to 103
                // is 2.75, taken as 3. The raster is reused while its shifted box still holds what
                // is needed.
                dx = static_cast<int>(std::lround(std::clamp(m.tx - l->tx, -1e8, 1e8)));
                dy = static_cast<int>(std::lround(std::clamp(m.ty - l->ty, -1e8, 1e8)));
            }
            cached = l && l->box.moved(dx, dy).contains(need);
            if (!cached) {
                // Drawn again around what shows now, with room to move on the
                // way it moves: what comes into view from that side.
                const double mx = m.tx - h.m.tx, my = m.ty - h.m.ty;
                // Moving right on a canvas 800 wide, a need of 0 to 800 becomes -800 to 800, as
                // new content enters from the left.
                IRect want{need.x0 - (mx > 0 ? canvas_.width() : 0), need.y0 - (my > 0 ? canvas_.height() : 0),
                           need.x1 + (mx < 0 ? canvas_.width() : 0), need.y1 + (my < 0 ? canvas_.height() : 0)};
                want = want.intersection(out.raw);
                // A full canvas moving diagonally through large content would ask for four
                // canvases, so it falls back to what shows now.
                if (want.area() > 3 * canvas_.area()) want = need;
                // The surface to be replaced is taken off the total, or a layer could be refused
                // for its own old pixels.
                std::size_t before = l && l->surface ? static_cast<std::size_t>(l->box.area()) * 4 : 0;
                if (layerBytes_ - before + static_cast<std::size_t>(want.area()) * 4 <= kLayerBudget) {
                    if (!l) {
                        h.layer = std::make_unique<Layer>();
                        l = h.layer.get();
                    }
                    l->stale = true;
                    l->box = want;
                    l->tx = m.tx;
                    l->ty = m.ty;
                    // A new serial changes the item's key, even where shift and opacity are as
                    // before, because the pixels are new.
                    l->serial = ++layerSerial_;
                    dx = dy = 0;
                    cached = true;
                }
            }
            if (cached) {
                // Nested containers may have listed rasters of their own; those go as well, so the
                // outermost one that qualifies is drawn.
                items.resize(mark);
                IRect box = l->box.moved(dx, dy).intersection(clipBox);
                // Made from the whole-pixel shift and not from the matrix: drifting by less than
                // it takes to round to another pixel leaves the key as it was.
                std::uint64_t key = Hash{}.add(l->serial).add(static_cast<std::uint64_t>(dx)).add(static_cast<std::uint64_t>(dy)).add(a).add(clipKey).h;
                if (!box.empty()) items.push_back(Item{Item::Cached, 0, true, &o, l, m, a, clip, box, key});
            }
        }
        // Also reached when the container comes to rest or the budget refuses it, which gives its
        // memory back at once.
        if (!cached) dropLayer(h);
    } else {
        std::size_t mark = items.size();
        leafItem(o, h, m, a, clip, contentEmit, out);
        out.content = Hash{}.add(out.content).add(filters).h;
        if (items.size() > mark)
            items.back().fresh = h.seen == 0 || h.seen + 1 != frame_ || h.content != out.content || !same(h.m, m);
    }

    for (std::size_t i = 0; i < o.filters.size() && i < 255; ++i) {
        if (!emit || !o.filters[i].inner) continue;
        IRect box = glowBox(o, o.filters[i], m).intersection(clipBox);
        if (box.empty()) continue;
        glows.push_back(items.size());
        items.push_back(Item{Item::InnerGlow, static_cast<std::uint8_t>(i), true, &o, nullptr, m, a, clip, box, 0});
    }
    // The outer glows were listed before the content was visited, so its hash is known only now.
    for (std::size_t g : glows) {
        Item& it = items[g];
        it.key = Hash{}.add(out.content).add(static_cast<std::uint64_t>(it.filter)).add(m).add(a).add(clipKey).h;
    }
    // Done even when nothing is listed, so that the bounds of an enclosing container make room for
    // the glow.
    for (const auto& f : o.filters) out.raw = out.raw.united(glowBox(o, f, m));

    // Written last: the tests above compare against the values of the frame before.
    h.m = m;
    h.alpha = a;
    h.content = out.content;
    h.seen = frame_;
    return out;
}

// Adds at most one item, and sets the bounds and content before looking at `emit`, since the
// parent needs both either way.
void Renderer::leafItem(const rt::DisplayObject& o, History& h, const rt::Matrix& m, double a, int clip, bool emit,
                        Visit& out) {
    auto& obj = const_cast<rt::DisplayObject&>(o);
    rt::Rect local;
    bool picture = false;
    if (const rt::Shape* s = obj.asShape()) {
        // A shape is known by its definition's address and its version; the primitives themselves
        // are not hashed.
        out.content = Hash{}.add(&s->def()).add(static_cast<std::uint64_t>(s->version())).h;
        local = s->localBounds();
        for (const auto& p : s->def().primitives) picture = picture || p.kind == rt::ShapePrimitive::Kind::Svg;
    } else if (const rt::TextField* t = obj.asTextField()) {
        const rt::TextDef& f = t->format;
        out.content = Hash{}
                          .add(std::string_view(t->text))
                          .add(std::string_view(f.font))
                          .add(f.size)
                          .add(f.width)
                          .add(f.height)
                          .add(static_cast<std::uint64_t>(f.color) << 8 | f.align << 2 | f.bold << 1 | f.wrap)
                          .h;
        // Text is measured again only when its words or format change, or when the record is new;
        // moving it reuses the kept extents.
        if (h.textKey != out.content || h.seen == 0) {
            h.ink = texts_->extents(t->text, f);
            h.textKey = out.content;
        }
        local = h.ink;
    } else {
        return;
    }
    out.raw = boxOf(m.apply(local), kPad);
    if (!emit || out.raw.empty()) return;
    IRect clipBox = clip >= 0 ? (*clips_)[static_cast<std::size_t>(clip)].box : layerBox_;
    IRect box = out.raw.intersection(clipBox);
    if (box.empty()) return;
    // A picture whose transform changed since the frame before is moving (a
    // zoom): it may be drawn from a raster of another size meanwhile.
    bool settled = !picture || h.seen == 0 || h.seen + 1 != frame_ || same(h.m, m);
    std::uint64_t clipKey = clip >= 0 ? (*clips_)[static_cast<std::size_t>(clip)].key : 0;
    std::uint64_t key = Hash{}.add(out.content).add(m).add(a).add(clipKey).add(static_cast<std::uint64_t>(settled)).h;
    // Pushed before the two lookups below, which write to the last item. A leaf out of view has
    // returned by now and keeps its place in the waiting set.
    items_->push_back(Item{Item::Leaf, 0, settled, &o, nullptr, m, a, clip, box, key});
    // Still being made: drawn again where it is still to change.
    if (auto again = again_.find(&o); again != again_.end()) items_->back().redo = again->second.empty() ? box : again->second;
    // Waiting on one made aside: drawn again when it has come.
    if (landed_ && waiting_.erase(&o)) items_->back().redo = box;
}

}  // namespace app
