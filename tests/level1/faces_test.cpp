// Level 1's tile locks drawn: every two faces of a tile look different, so a
// player can tell each state of a lock by looking.
#include "PixelProbe.h"
#include "app/render/Canvas.h"
#include "level1/Level1Fixture.h"

namespace {

struct FaceCase {
    const char* name;
    const char* view;
    const char* tile;
    int faces;
};

void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }

const FaceCase kFaces[] = {
    {"r pips", "dzoom2", "r1", 4},
    {"g colours", "dzoom1", "g1", 4},
    {"q shapes", "dzoom4", "q1", 4},
    {"f arrows", "dzoom5", "f1", 3},
};

struct TileFaces : Level1, ::testing::WithParamInterface<FaceCase> {};

TEST_P(TileFaces, AreToldApartWhenDrawn) {
    const FaceCase& c = GetParam();
    lv->gotoAndStop(c.view);
    rt.scheduler.advance(20);
    rt::Clip* tile = lv->clipAt(c.tile);
    ASSERT_NE(tile, nullptr);
    app::Canvas canvas(1147, 659);
    const rt::Rect b = tile->stageBounds();
    const double sx = canvas.width() / 1147.0, sy = canvas.height() / 659.0;
    std::vector<std::vector<std::uint32_t>> drawn;
    for (int f = 1; f <= c.faces; ++f) {
        tile->gotoAndStop(f);
        const rt::DisplayObject* layers[] = {rt.stage.get()};
        canvas.redraw(layers);
        PixelProbe p{canvas.pixels(), canvas.width(), canvas.height(), canvas.stride()};
        std::vector<std::uint32_t> px;
        for (int y = static_cast<int>(b.y * sy); y < static_cast<int>(b.bottom() * sy); ++y)
            for (int x = static_cast<int>(b.x * sx); x < static_cast<int>(b.right() * sx); ++x) px.push_back(p.at(x, y));
        drawn.push_back(std::move(px));
    }
    for (int i = 0; i < c.faces; ++i)
        for (int j = i + 1; j < c.faces; ++j) {
            int differ = 0;
            for (std::size_t k = 0; k < drawn[i].size(); ++k)
                if (PixelProbe::distance(drawn[i][k], drawn[j][k]) > 60) ++differ;
            // At least a fiftieth of the tile: a pip more, another shape or colour.
            EXPECT_GT(differ, static_cast<int>(drawn[i].size() / 50)) << "faces " << i + 1 << " and " << j + 1;
        }
}

INSTANTIATE_TEST_SUITE_P(Level1, TileFaces, ::testing::ValuesIn(kFaces), caseName<FaceCase>);

}  // namespace
