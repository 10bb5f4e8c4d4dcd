#pragma once
#include <cstdint>

namespace app {

// Box blur of an 8-bit alpha image in place: `passes` times across with radius
// rx, then `passes` times down with radius ry. Three passes are close to a
// Gaussian; one is the box blur a glow of quality 1 shows.
void boxBlurAlpha(std::uint8_t* pixels, int width, int height, int stride, int rx, int ry, int passes);

}  // namespace app
