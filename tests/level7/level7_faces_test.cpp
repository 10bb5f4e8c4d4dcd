// moon4's sixteen faces drawn as a player sees them at the puzzle's zoom: every
// two of them are told apart by looking, not by a shade no eye can see.
#include <vector>

#include "Level7Fixture.h"
#include "PixelProbe.h"
#include "app/render/Canvas.h"

namespace {

using Faces = Level7Fixture;

TEST_F(Faces, EveryTwoTilesOfTheSwapPuzzleDifferPlainly) {
    clip("baseImage.puzz")->gotoAndStop(2);
    wait(10);
    fire("hit7");
    wait(1100);
    rt::Clip* tile = clip("baseImage.puzz.mm.s6");
    ASSERT_NE(tile, nullptr);
    rt::Rect b = tile->stageBounds();
    // Inside the gold edge every face shares.
    b = rt::Rect::of(b.x + 6, b.y + 6, b.width - 12, b.height - 12);
    app::Canvas canvas(1147, 659);
    std::vector<std::vector<std::uint32_t>> faces;
    for (int f = 1; f <= 16; ++f) {
        tile->gotoAndStop(f);
        const rt::DisplayObject* layers[] = {rt.stage.get()};
        canvas.redraw(layers);
        PixelProbe p{canvas.pixels(), canvas.width(), canvas.height(), canvas.stride()};
        std::vector<std::uint32_t> px;
        for (int y = static_cast<int>(b.y); y < static_cast<int>(b.bottom()); ++y)
            for (int x = static_cast<int>(b.x); x < static_cast<int>(b.right()); ++x) px.push_back(p.at(x, y));
        faces.push_back(std::move(px));
    }
    const std::size_t area = faces.front().size();
    ASSERT_GT(area, 10000u) << "the tile is large on the screen at this zoom";
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (std::size_t j = i + 1; j < faces.size(); ++j) {
            std::size_t differ = 0;
            for (std::size_t k = 0; k < area; ++k)
                if (PixelProbe::distance(faces[i][k], faces[j][k]) > 60) ++differ;
            // A star, a tree or an edge of the moon: a few percent of the tile at least.
            EXPECT_GT(differ, area / 50) << "faces " << i + 1 << " and " << j + 1 << " differ in " << differ << " of "
                                         << area << " pixels";
        }
}

}  // namespace
