#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

#include "runtime/Geometry.h"

namespace rt {
struct TextDef;
}

namespace app {

// Shaped text, kept between frames: shaping is the costly part of drawing text,
// and a label rarely changes. Layouts are measured in stage units, without
// hinting, so they look the same at every window size.
//
// Placement is the same in every script: lines are spaced by the field's font
// size, not by the ascent of whichever fallback font a script needs, and a
// single line is centred in the field's height by its ink, so a label sits in
// the middle of its button whether it is Latin, Arabic, Devanagari, Thai or CJK.
// Text that would not fit the field is set smaller until it does.
class TextLayouts {
public:
    TextLayouts();
    ~TextLayouts();
    TextLayouts(const TextLayouts&) = delete;
    TextLayouts& operator=(const TextLayouts&) = delete;

    // Draws `text` in the field's box at the current transform.
    void draw(cairo_t* cr, const std::string& text, const rt::TextDef& format, double alpha);

    // Where the text's glyphs reach in the field's space (they may leave its box).
    rt::Rect extents(const std::string& text, const rt::TextDef& format);

    // Forgets layouts not drawn for a while.
    void endFrame();

private:
    struct Entry {
        PangoLayout* layout = nullptr;
        std::vector<rt::Point> lines;  // where each line starts on its baseline, in the field's space
        rt::Rect ink;
        std::uint64_t lastUse = 0;
    };
    Entry& layoutFor(const std::string& text, const rt::TextDef& format);
    struct LineBox {
        double ascent, height;
    };
    LineBox lineBox(const rt::TextDef& format, double size);
    PangoLayout* shape(const std::string& text, const rt::TextDef& format, double size);
    void place(Entry& e, const rt::TextDef& format, double size);

    PangoContext* context_ = nullptr;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, LineBox> lineBoxes_;  // by primary family, size and weight
    std::uint64_t frame_ = 0;
};

// The families tried in order, so every script the game's languages use finds a
// Noto face whatever fontconfig prefers on the machine.
extern const char* const kDefaultFamilies;

}  // namespace app
