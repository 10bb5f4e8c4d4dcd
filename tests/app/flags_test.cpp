// The language chooser's flags as drawn: each frame label shows its own
// country's flag, sampled where its colours are plainest.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PixelProbe.h"
#include "app/render/Canvas.h"
#include "runtime/Runtime.h"
#include "tools/script/Game.h"

namespace {

// One point of a flag and the colour expected there; the test scales the point up to canvas
// pixels.
struct Sample {
    double x, y;  // in the flag's 54 x 36 units
    std::uint32_t colour;
};

struct FlagCase {
    const char* label;
    std::vector<Sample> samples;
};

const std::uint32_t kWhite = 0xffffff;

// The labels are the codes of Mainclass::larr1, in the same order. Each case needs at least one
// sample that is not white, since a white one would also match bare canvas.
const FlagCase kFlags[] = {
    {"en", {{27, 18, 0xc8102e}, {16, 4, 0x012169}, {22, 4, kWhite}}},  // the Union Flag, not a Nordic cross
    {"pt", {{5, 18, 0x046a38}, {45, 18, 0xda291c}}},
    {"ru", {{27, 6, kWhite}, {27, 18, 0x0039a6}, {27, 30, 0xd52b1e}}},
    {"ro", {{9, 18, 0x002b7f}, {27, 18, 0xfcd116}, {45, 18, 0xce1126}}},
    {"rm", {{27, 6, 0x000000}, {27, 18, 0xdd0000}, {27, 30, 0xffce00}}},
    {"it", {{9, 18, 0x009246}, {27, 18, kWhite}, {45, 18, 0xce2b37}}},
    {"jb", {{27, 18, 0xbc002d}, {5, 5, kWhite}}},
    {"fr", {{9, 18, 0x0055a4}, {27, 18, kWhite}, {45, 18, 0xef4135}}},
    {"ch", {{40, 25, 0xee1c25}, {9, 9, 0xffde00}}},
    {"ar", {{5, 5, 0x006c35}, {30, 25.3, kWhite}}},  // green, with the white sword under the script
    {"in", {{27, 9, 0xce1126}, {27, 27, kWhite}}},
    {"sp", {{40, 4, 0xaa151b}, {40, 18, 0xf1bf00}}},
    {"hi", {{27, 6, 0xff9933}, {27, 30, 0x138808}, {27, 18, 0x000080}}},
    {"ne", {{27, 6, 0xae1c28}, {27, 18, kWhite}, {27, 30, 0x21468b}}},
    {"ko", {{30, 12.5, 0xcd2e3a}, {24, 23.5, 0x003478}, {27, 2, kWhite}}},
    {"cz", {{45, 6, kWhite}, {45, 30, 0xd7141a}, {4, 18, 0x11457e}}},
    {"po", {{27, 6, kWhite}, {27, 30, 0xdc143c}}},
    {"sv", {{5, 5, 0x006aa7}, {20, 18, 0xfecc00}}},
    {"da", {{5, 5, 0xc8102e}, {20, 18, kWhite}}},
    {"he", {{27, 6, 0x0038b8}, {5, 18, kWhite}}},
    {"tr", {{45, 5, 0xe30a17}, {12, 18, kWhite}}},
    {"vi", {{5, 5, 0xda251d}, {27, 18, 0xffff00}}},
    {"ea", {{27, 6, 0x0072ce}, {27, 18, 0x000000}, {27, 30, kWhite}}},
    {"fp", {{45, 6, 0x0038a8}, {45, 30, 0xce1126}, {20, 18, kWhite}}},
    {"gk", {{40, 2, 0x0d5eaf}, {40, 6, kWhite}, {10, 10, kWhite}}},
    {"kh", {{5, 6, 0xed2024}, {5, 30, 0x278e43}, {27, 18, 0xfebd11}}},
    {"la", {{27, 6, 0x9e3039}, {27, 18, kWhite}}},
    {"my", {{5, 5, 0x010066}, {40, 1, 0xcc0001}}},
    {"pn", {{27, 4, 0x239f40}, {27, 32, 0xda0000}, {10, 18, kWhite}}},
    {"sa", {{40, 6, 0xc6363c}, {40, 18, 0x0c4076}, {40, 30, kWhite}}},
    {"sk", {{40, 6, kWhite}, {40, 18, 0x0b4ea2}, {40, 30, 0xee1c25}}},
    {"ti", {{27, 3, 0xa51931}, {27, 9, kWhite}, {27, 18, 0x2d2a4a}}},
    {"un", {{27, 9, 0x0057b7}, {27, 27, 0xffd700}}},
};

// Draws each frame of the "Flag" clip alone on one canvas and checks it twice: its samples against
// the expected colours, then a coarse grid of its pixels against the flags before it. The second
// check finds two labels that share a picture even where their samples would pass.
TEST(Flags, EachLabelShowsItsCountrysFlag) {
    rt::Runtime rt;
    tool::registerGame(rt);
    tool::mountGame(rt.library);
    app::Canvas canvas(1147, 659);
    // Six pixels to a flag unit makes a flag 324 x 216, which fits the canvas and keeps a sample
    // well inside thin stripes.
    const double scale = 6;
    std::set<std::vector<std::uint32_t>> seen;
    for (const FlagCase& c : kFlags) {
        auto flag = std::dynamic_pointer_cast<rt::Clip>(rt.library.create("Flag"));
        ASSERT_TRUE(flag);
        flag->gotoAndStop(std::string(c.label));
        // Stops the test if the clip is not on the wanted label, as the pixels would then belong
        // to another flag.
        ASSERT_EQ(flag->currentLabel(), c.label);
        flag->scaleX = flag->scaleY = scale;
        const rt::DisplayObject* layers[] = {flag.get()};
        canvas.redraw(layers);
        // The probe points into the canvas's own pixels and copies nothing, so it is read before
        // the next redraw.
        PixelProbe p{canvas.pixels(), canvas.width(), canvas.height(), canvas.stride()};
        // The distance sums the differences of the three channels, so 40 allows slight shading but
        // not another colour. Sample (27, 18) is read at pixel (162, 108).
        for (const Sample& s : c.samples)
            EXPECT_LT(PixelProbe::distance(p.at(int(s.x * scale), int(s.y * scale)), s.colour), 40)
                << c.label << " at " << s.x << "," << s.y;
        // No two frames draw the same picture.
        std::vector<std::uint32_t> picture;
        // Takes the middle of each 3 x 3 unit cell, 12 rows of 18, so 216 colours stand for the
        // picture; the first is read at pixel (9, 9).
        for (int y = 0; y < 36; y += 3)
            for (int x = 0; x < 54; x += 3) picture.push_back(p.at(int((x + 1.5) * scale), int((y + 1.5) * scale)));
        // insert reports false when an equal grid is already in the set, and the label named is
        // the later of the two.
        EXPECT_TRUE(seen.insert(picture).second) << c.label;
    }
}

}  // namespace
