#pragma once
#include <cstdint>

namespace rt {
class DisplayObject;
}

namespace app {

// A cheap fingerprint of everything about a tree that shows on screen: when two
// frames give the same value the picture is the same and nothing is redrawn.
std::uint64_t treeSignature(const rt::DisplayObject& root);

// The same for an object's content only (its own position left out), so a cached
// glow can follow an object that moves.
std::uint64_t contentSignature(const rt::DisplayObject& obj);

}  // namespace app
