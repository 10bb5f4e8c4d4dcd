// Where text is set in its field: lines a line box apart whatever fonts a
// script falls back to, and text too large for its field set smaller to fit.
#include <gtest/gtest.h>

#include "TextInk.h"

namespace {

rt::TextDef field(double size, double width, double height) {
    rt::TextDef d;
    d.size = size;
    d.width = width;
    d.height = height;
    d.bold = true;
    return d;
}

// Arabic falls back to a font with a taller ascent and descent than the game's
// Latin one; the line after it must not move down for that.
TEST(TextLayout, LinesAreALineBoxApartWhateverTheirScript) {
    app::Canvas canvas(1147, 659);
    const rt::TextDef f = field(30, 400, 120);
    const char* firsts[] = {"Hxg", "العربية", "हिंदी", "ไทย", "日本語"};
    rt::Rect latin = textInk(canvas, f, "Hxg\nHxg");
    for (const char* first : firsts) {
        rt::Rect r = textInk(canvas, f, std::string(first) + "\nHxg");
        // The descender of the second line's g is the lowest ink in both.
        EXPECT_EQ(r.bottom(), latin.bottom()) << first;
    }
}

TEST(TextLayout, TooLargeTextIsSetSmallerToFitItsFieldOnly) {
    app::Canvas canvas(1147, 659);
    struct Case {
        const char* text;
        double width;
        bool shrinks;
    } cases[] = {
        {"level select", 300, false},
        {"Περισσότερα παιχνίδια απόδρασης", 280, true},
        {"Περισσότερα παιχνίδια απόδρασης", 120, true},
        {"क्या आप निश्चित हैं", 150, true},
    };
    for (const Case& c : cases) {
        rt::TextDef f = field(24, c.width, 36);
        f.align = rt::TextDef::Center;
        rt::Rect fitted = textInk(canvas, f, c.text);
        rt::Rect free = textInk(canvas, field(24, 1000, 36), c.text);
        ASSERT_FALSE(fitted.empty()) << c.text;
        // Clear of both sides by the gutter and a tenth of the size.
        EXPECT_GE(fitted.x, 2 + 2.4 - 1) << c.text << " in " << c.width;
        EXPECT_LE(fitted.right(), c.width - 2 - 2.4 + 1) << c.text << " in " << c.width;
        EXPECT_EQ(fitted.width < free.width - 1, c.shrinks) << c.text << " in " << c.width;
        EXPECT_NEAR(fitted.y + fitted.height / 2, 18, 1.5) << c.text << " in " << c.width;
    }
}

}  // namespace
