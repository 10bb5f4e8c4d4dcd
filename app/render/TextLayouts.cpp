/*
 * Turns a string and its field format into a Pango layout with a baseline start for each line, and
 * paints those lines with Cairo. draw and extents both go through layoutFor, which returns a
 * cached entry or shapes the text, shrinks it until it fits or the attempts run out, and has place
 * work out the positions. Entries own their layouts and are stamped with the current frame on each
 * use; endFrame advances that frame and drops the ones long unused, so it has to run once a frame
 * for ages to mean anything.
 */
#include "app/render/TextLayouts.h"

#include <pango/pangocairo.h>

#include <algorithm>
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
// Counted in calls of endFrame; at 60 frames a second this is ten seconds.
constexpr std::uint64_t kKeepFrames = 600;
// Below this size in stage units text is not set smaller, fitting or not.
constexpr double kSmallest = 2;

// The font a field names first: its size makes the line box.
std::string primaryFamily(const rt::TextDef& f) {
    // A list such as "A,B" gives "A"; a single name has no comma, so find returns npos and substr
    // keeps it whole.
    std::string families = f.font.empty() ? std::string(kDefaultFamilies) : f.font;
    return families.substr(0, families.find(','));
}

// Pango measures in whole numbers of 1/PANGO_SCALE, which is 1/1024: 2048 becomes 2.0.
double units(int pango) { return static_cast<double>(pango) / PANGO_SCALE; }

rt::Rect toRect(const PangoRectangle& r, double dx, double dy) {
    return rt::Rect::of(units(r.x) + dx, units(r.y) + dy, units(r.width), units(r.height));
}

// Space kept clear between the text and the field's sides.
double sideMargin(const rt::TextDef& f) { return kGutter + f.size / 10; }

// Must agree with the test in shape: place trusts Pango's own alignment when this is true and
// aligns by hand when it is false. A field too narrow to hold its two gutters does not wrap.
bool wraps(const rt::TextDef& f) { return f.wrap && f.width - 2 * kGutter > 0; }

}  // namespace

TextLayouts::TextLayouts() {
    context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, opts);
    cairo_font_options_destroy(opts);
    // Rounding would snap glyphs to whole stage units, which shows as uneven gaps once the canvas
    // is scaled up.
    pango_context_set_round_glyph_positions(context_, FALSE);
    // Alignment is the field's, left or right on the screen, whatever the
    // direction of the words; bidi still orders right-to-left runs inside a line.
    pango_context_set_base_dir(context_, PANGO_DIRECTION_LTR);
}

TextLayouts::~TextLayouts() {
    // Entry has no destructor, so whoever drops an entry must release its layout, here as in
    // endFrame.
    for (auto& [key, e] : entries_) g_object_unref(e.layout);
    g_object_unref(context_);
}

// Builds a new layout that the caller owns and must unref. The size is passed apart from the
// format because layoutFor tries smaller ones while the field's own measures stay the same.
PangoLayout* TextLayouts::shape(const std::string& text, const rt::TextDef& f, double size) {
    PangoLayout* layout = pango_layout_new(context_);
    // Otherwise Pango would take each paragraph's direction from its first strong letter, and left
    // and right would swap for Arabic or Hebrew.
    pango_layout_set_auto_dir(layout, FALSE);
    PangoFontDescription* desc = pango_font_description_new();
    // The field's own fonts come first, and the defaults supply the glyphs they lack.
    std::string families = f.font.empty() ? std::string(kDefaultFamilies) : f.font + "," + kDefaultFamilies;
    pango_font_description_set_family(desc, families.c_str());
    pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
    pango_font_description_set_weight(desc, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    PangoAlignment pa = f.align == rt::TextDef::Center  ? PANGO_ALIGN_CENTER
                        : f.align == rt::TextDef::Right ? PANGO_ALIGN_RIGHT
                                                        : PANGO_ALIGN_LEFT;
    pango_layout_set_alignment(layout, pa);
    double inner = f.width - 2 * kGutter;
    // With no width set, Pango breaks lines at paragraph ends alone.
    if (f.wrap && inner > 0) {
        pango_layout_set_width(layout, static_cast<int>(inner * PANGO_SCALE));
        // Breaks between words, and inside a word when it is wider than the whole line.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    return layout;
}

// Ascent and line height of the primary font at this size. Returned by value, so clearing the
// cache leaves no caller holding a dead reference.
TextLayouts::LineBox TextLayouts::lineBox(const rt::TextDef& f, double size) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "\x1f%.3f %d", size, f.bold ? 1 : 0);
    std::string key = primaryFamily(f) + buf;
    if (auto it = lineBoxes_.find(key); it != lineBoxes_.end()) return it->second;
    PangoFontDescription* primary = pango_font_description_new();
    pango_font_description_set_family(primary, primaryFamily(f).c_str());
    pango_font_description_set_absolute_size(primary, size * PANGO_SCALE);
    pango_font_description_set_weight(primary, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    PangoFontMetrics* m = pango_context_get_metrics(context_, primary, nullptr);
    LineBox box{units(pango_font_metrics_get_ascent(m)), 0};
    box.height = box.ascent + units(pango_font_metrics_get_descent(m));
    pango_font_metrics_unref(m);
    pango_font_description_free(primary);
    // Shrinking to fit can ask for many sizes; starting over costs a few metric lookups and keeps
    // the map small.
    if (lineBoxes_.size() > 256) lineBoxes_.clear();
    lineBoxes_.emplace(std::move(key), box);
    return box;
}

// Lines on baselines a line box apart, the line box being the primary font's at
// `size`; one line alone is centred in the field's height by its ink.
void TextLayouts::place(Entry& e, const rt::TextDef& f, double size) {
    const LineBox box = lineBox(f, size);
    PangoRectangle ink, logical;
    pango_layout_get_extents(e.layout, &ink, &logical);
    double dx = kGutter;
    if (!wraps(f)) {
        // One line per paragraph, placed in the box by the field's alignment.
        double w = units(logical.width);
        // For a field 100 wide and a text 60 wide, centred starts at 20 and right-aligned at 100 -
        // 2 - 60 = 38.
        if (f.align == rt::TextDef::Center) dx = (f.width - w) / 2;
        else if (f.align == rt::TextDef::Right) dx = f.width - kGutter - w;
        dx -= units(logical.x);
    }
    const int count = pango_layout_get_line_count(e.layout);
    double firstBaseline = kGutter + box.ascent;
    // Places the ink's top at half the spare height. With height 40, ink 12 tall starting at 5 and
    // the baseline at 15, this gives 14 - 5 + 15 = 24: the ink then runs from 14 to 26. Text
    // without ink, such as spaces, keeps the top baseline.
    if (count == 1 && f.height > 0 && ink.height > 0)
        firstBaseline = (f.height - units(ink.height)) / 2 - units(ink.y) + units(pango_layout_get_baseline(e.layout));

    e.lines.clear();
    e.ink = rt::Rect{};
    PangoLayoutIter* it = pango_layout_get_iter(e.layout);
    int i = 0;
    do {
        PangoRectangle lineInk, lineLogical;
        pango_layout_iter_get_line_extents(it, &lineInk, &lineLogical);
        double baseline = firstBaseline + i * box.height;
        // The iterator's rectangles are in the layout's own space, on its baselines.
        double dy = baseline - units(pango_layout_iter_get_baseline(it));
        // One point per line in layout order, since draw uses the same index to fetch the line
        // from Pango. The line's logical x carries the alignment Pango gave it.
        e.lines.push_back(rt::Point{dx + units(lineLogical.x), baseline});
        if (lineInk.width > 0 && lineInk.height > 0) e.ink.include(toRect(lineInk, dx, dy));
        // The logical box is included too, so the extents also cover spaces and the font's full
        // line height, not just the marks.
        e.ink.include(toRect(lineLogical, dx, dy));
        ++i;
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
}

TextLayouts::Entry& TextLayouts::layoutFor(const std::string& text, const rt::TextDef& f) {
    // The key holds what affects shape and placement. Colour and alpha are left out because draw
    // applies them, so one layout serves a label in several colours.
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

    Entry e;
    double size = f.size;
    // Set smaller until the text fits the field with a margin: a label that
    // would not fit its button is shrunk, never clipped or pressed to the edge.
    for (int attempt = 0;; ++attempt) {
        e.layout = shape(text, f, size);
        PangoRectangle ink, logical;
        pango_layout_get_extents(e.layout, &ink, &logical);
        double scale = 1;
        if (!wraps(f) && f.width > 0) {
            // Ink can lean out past the advance widths, as italics do, so the wider reach of the
            // two is measured.
            double left = std::min(units(ink.x), units(logical.x));
            double right = std::max(units(ink.x + ink.width), units(logical.x + logical.width));
            double room = f.width - 2 * sideMargin(f);
            // At size 20 in a field 100 wide the margin is 2 + 2 = 4 a side, leaving 92. Text 115
            // wide gives a scale of 0.8.
            if (right - left > room) scale = std::min(scale, room / (right - left));
        }
        if (f.height > 0) {
            int count = pango_layout_get_line_count(e.layout);
            // A single line is judged by its ink, as place centres it that way; several lines by
            // the spacing they will be drawn with.
            double tall = count == 1 ? units(ink.height) : count * lineBox(f, size).height;
            double room = f.height - 2 * kGutter;
            if (tall > room) scale = std::min(scale, room / tall);
        }
        // Ends with the layout just made still held by the entry. At most six are shaped, so text
        // that has not fitted by then is kept at the last size.
        if (scale >= 0.999 || size <= kSmallest || attempt == 5) break;
        g_object_unref(e.layout);
        // The extra 1% covers widths that do not shrink quite in proportion: 20 * 0.8 * 0.99 =
        // 15.84. The floor also catches a scale of zero or less, which a field smaller than its
        // margins gives.
        size = std::max(kSmallest, size * scale * 0.99);
    }
    // Boxes instead of letters mean a font is missing on this machine.
    if (int unknown = pango_layout_get_unknown_glyphs_count(e.layout))
        rt::debugLog("text \"" + text + "\": " + std::to_string(unknown) + " glyphs no installed font covers");
    place(e, f, size);
    e.lastUse = frame_;
    // References to elements of an unordered_map survive later insertions, so the result stays
    // good until endFrame erases the entry.
    return entries_.emplace(std::move(key), std::move(e)).first->second;
}

void TextLayouts::draw(cairo_t* cr, const std::string& text, const rt::TextDef& f, double alpha) {
    if (text.empty()) return;
    Entry& e = layoutFor(text, f);
    // Colour is 0xRRGGBB: 0xFF8000 gives 1, about 0.5 and 0.
    double r = ((f.color >> 16) & 0xFF) / 255.0, g = ((f.color >> 8) & 0xFF) / 255.0, b = (f.color & 0xFF) / 255.0;
    cairo_set_source_rgba(cr, r, g, b, alpha);
    for (std::size_t i = 0; i < e.lines.size(); ++i) {
        cairo_move_to(cr, e.lines[i].x, e.lines[i].y);
        pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(e.layout, static_cast<int>(i)));
    }
    // Drops the current point left by the moves, so that the next path does not start from it.
    cairo_new_path(cr);
}

rt::Rect TextLayouts::extents(const std::string& text, const rt::TextDef& format) {
    if (text.empty()) return rt::Rect{};
    return layoutFor(text, format).ink;
}

void TextLayouts::endFrame() {
    ++frame_;
    // A small cache is left alone however old its entries; the frame has already advanced, so
    // their ages stay right.
    if (entries_.size() < 256) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A layout last used in frame 100 is still kept at 700 and goes at 701.
        if (frame_ - it->second.lastUse > kKeepFrames) {
            g_object_unref(it->second.layout);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace app
