#include "app/render/TextLayouts.h"

#include <pango/pangocairo.h>

#include <cstring>

#include "runtime/Runtime.h"
#include "runtime/Symbol.h"

namespace app {

const char* const kDefaultFamilies =
    "Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Devanagari,Noto Sans Thai,"
    "Noto Sans CJK SC,Noto Sans CJK JP,Noto Sans CJK KR,sans-serif";

namespace {
// A text field's gutter around its text, in stage units.
constexpr double kGutter = 2;
constexpr std::uint64_t kKeepFrames = 600;
}  // namespace

TextLayouts::TextLayouts() {
    context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, opts);
    cairo_font_options_destroy(opts);
    pango_context_set_round_glyph_positions(context_, FALSE);
    // Alignment is the field's, left or right on the screen, whatever the
    // direction of the words; bidi still orders right-to-left runs inside a line.
    pango_context_set_base_dir(context_, PANGO_DIRECTION_LTR);
}

TextLayouts::~TextLayouts() {
    for (auto& [key, e] : entries_) g_object_unref(e.layout);
    g_object_unref(context_);
}

TextLayouts::Entry& TextLayouts::layoutFor(const std::string& text, const rt::TextDef& f) {
    std::string key = text;
    key += '\x1f';
    key += f.font;
    char buf[96];
    std::snprintf(buf, sizeof buf, "\x1f%.3f %.3f %.3f %d %d %d", f.size, f.width, f.height,
                  static_cast<int>(f.align), f.bold ? 1 : 0, f.wrap ? 1 : 0);
    key += buf;
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUse = frame_;
        return it->second;
    }

    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_auto_dir(layout, FALSE);
    PangoFontDescription* desc = pango_font_description_new();
    std::string families = f.font.empty() ? std::string(kDefaultFamilies) : f.font + "," + kDefaultFamilies;
    pango_font_description_set_family(desc, families.c_str());
    pango_font_description_set_absolute_size(desc, f.size * PANGO_SCALE);
    pango_font_description_set_weight(desc, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);

    double inner = f.width - 2 * kGutter;
    PangoAlignment pa = f.align == rt::TextDef::Center  ? PANGO_ALIGN_CENTER
                        : f.align == rt::TextDef::Right ? PANGO_ALIGN_RIGHT
                                                        : PANGO_ALIGN_LEFT;
    pango_layout_set_alignment(layout, pa);
    Entry e;
    if (f.wrap && inner > 0) {
        pango_layout_set_width(layout, static_cast<int>(inner * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    // Boxes instead of letters mean a font is missing on this machine.
    if (int unknown = pango_layout_get_unknown_glyphs_count(layout))
        rt::debugLog("text \"" + text + "\": " + std::to_string(unknown) + " glyphs no installed font covers");
    e.layout = layout;
    e.offsetX = kGutter;
    e.offsetY = kGutter;
    if (!(f.wrap && inner > 0)) {
        // One line per paragraph, placed in the box by the field's alignment.
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        double w = static_cast<double>(logical.width) / PANGO_SCALE;
        if (f.align == rt::TextDef::Center) e.offsetX = (f.width - w) / 2;
        else if (f.align == rt::TextDef::Right) e.offsetX = f.width - kGutter - w;
        e.offsetX -= static_cast<double>(logical.x) / PANGO_SCALE;
    }
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    auto toRect = [&](const PangoRectangle& r) {
        return rt::Rect::of(e.offsetX + static_cast<double>(r.x) / PANGO_SCALE,
                            e.offsetY + static_cast<double>(r.y) / PANGO_SCALE,
                            static_cast<double>(r.width) / PANGO_SCALE, static_cast<double>(r.height) / PANGO_SCALE);
    };
    e.ink = toRect(ink);
    e.ink.include(toRect(logical));
    e.lastUse = frame_;
    return entries_.emplace(std::move(key), e).first->second;
}

void TextLayouts::draw(cairo_t* cr, const std::string& text, const rt::TextDef& f, double alpha) {
    if (text.empty()) return;
    Entry& e = layoutFor(text, f);
    double r = ((f.color >> 16) & 0xFF) / 255.0, g = ((f.color >> 8) & 0xFF) / 255.0, b = (f.color & 0xFF) / 255.0;
    cairo_set_source_rgba(cr, r, g, b, alpha);
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_translate(cr, e.offsetX, e.offsetY);
    pango_cairo_show_layout(cr, e.layout);
    cairo_set_matrix(cr, &saved);
}

rt::Rect TextLayouts::extents(const std::string& text, const rt::TextDef& format) {
    if (text.empty()) return rt::Rect{};
    return layoutFor(text, format).ink;
}

void TextLayouts::endFrame() {
    ++frame_;
    if (entries_.size() < 256) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUse > kKeepFrames) {
            g_object_unref(it->second.layout);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace app
