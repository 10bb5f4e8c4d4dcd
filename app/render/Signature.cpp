/*
 * Reduces an object's subtree to one 64-bit number by walking it depth first and folding the
 * properties it meets into a running hash. addObject takes in how a child sits in its parent, then
 * hands over to addContent, which recurses into the children. The root enters through addContent
 * alone, so moving, scaling or fading it leaves the number unchanged.
 */
#include "app/render/Signature.h"

#include <bit>
#include <functional>
#include <string_view>

#include "runtime/Clip.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace app {

namespace {

struct Hasher {
    std::uint64_t h = 0xcbf29ce484222325ull;
    Hasher& add(std::uint64_t v) {
        // The old value is shifted and mixed in again, so order counts: swapping two children
        // changes the result.
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return *this;
    }
    // The bits are hashed, not the value, so 0.0 and -0.0 count as different.
    Hasher& add(double v) { return add(std::bit_cast<std::uint64_t>(v)); }
    void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    void add(std::string_view s) { add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(s))); }
};

void addContent(Hasher& h, const rt::DisplayObject& o);

void addObject(Hasher& h, const rt::DisplayObject& o) {
    h.add(static_cast<const void*>(&o));
    h.add(static_cast<std::uint64_t>(o.visible));
    // Hidden or transparent subtrees draw nothing, whatever happens inside them.
    if (!o.visible || o.alpha <= 0) return;
    h.add(o.x);
    h.add(o.y);
    h.add(o.scaleX);
    h.add(o.scaleY);
    h.add(o.rotation);
    h.add(o.alpha);
    addContent(h, o);
}

void addContent(Hasher& h, const rt::DisplayObject& o) {
    for (const auto& f : o.filters) {
        h.add(static_cast<std::uint64_t>(f.color));
        h.add(f.alpha);
        h.add(f.blurX);
        h.add(f.blurY);
        h.add(f.strength);
        // Packed into one word: quality 2 with inner set and knockout clear gives 2 << 2 | 1 << 1
        // | 0 = 10.
        h.add(static_cast<std::uint64_t>(f.quality) << 2 | f.inner << 1 | f.knockout);
    }
    if (auto* shape = const_cast<rt::DisplayObject&>(o).asShape()) {
        // The geometry is not walked: the definition's address and the version stand for it, so a
        // change that alters neither goes unseen.
        h.add(static_cast<const void*>(&shape->def()));
        h.add(static_cast<std::uint64_t>(shape->version()));
    } else if (auto* text = const_cast<rt::DisplayObject&>(o).asTextField()) {
        const rt::TextDef& f = text->format;
        h.add(std::string_view(text->text));
        h.add(std::string_view(f.font));
        h.add(f.size);
        h.add(f.width);
        h.add(f.height);
        h.add(static_cast<std::uint64_t>(f.color) << 8 | f.align << 2 | f.bold << 1 | f.wrap);
    } else if (const rt::Container* c = o.asContainer()) {
        if (auto* clip = const_cast<rt::DisplayObject&>(o).asClip())
            h.add(static_cast<std::uint64_t>(clip->currentFrame()));
        for (const auto& k : c->children()) addObject(h, *k);
        h.add(static_cast<std::uint64_t>(c->children().size()));
        if (c->clipRect) h.add(c->clipRect->x).add(c->clipRect->y).add(c->clipRect->width).add(c->clipRect->height);
    }
}

}  // namespace

std::uint64_t contentSignature(const rt::DisplayObject& obj) {
    Hasher h;
    // With the address mixed in, two objects that look alike still get different numbers.
    h.add(static_cast<const void*>(&obj));
    addContent(h, obj);
    return h.h;
}

}  // namespace app
