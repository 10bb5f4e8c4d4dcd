#pragma once
#include <cstdint>

namespace rt {
class DisplayObject;
}

namespace app {

// A cheap fingerprint of what an object's content looks like (its own position
// left out), so a cached raster of it can follow it when it moves.
std::uint64_t contentSignature(const rt::DisplayObject& obj);

}  // namespace app
