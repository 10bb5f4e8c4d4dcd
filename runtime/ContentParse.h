#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Symbol.h"

namespace rt {

// Far above what any content needs: a file larger or nested deeper than this is
// a content error, never a machine run out of memory or stack.
constexpr std::size_t kMaxContentFileBytes = 16 << 20;
constexpr std::size_t kMaxJsonDepth = 100;
// A picture is read and drawn on the one thread: past this it would hold the
// game still for seconds (the shipped pictures are under 25 KB).
constexpr std::size_t kMaxPictureBytes = 2 << 20;

// Parses one *.clips.json document (JSON with comments) into symbols, checking
// every field; throws ContentError naming the file, the symbol and the field.
// Symbol references, classes and props are checked later, when the library
// links. Pictures are named relative to `root`, the content folder, and must
// lie inside it.
std::vector<std::shared_ptr<SymbolDef>> parseContent(const std::string& text, const std::string& file,
                                                     const std::filesystem::path& root);

// SVG-style path data: M L H V C S Q T Z, absolute and relative. Throws
// std::invalid_argument on malformed data.
std::vector<PathCmd> parsePathData(const std::string& d);

// "#rgb" or "#rrggbb". Throws std::invalid_argument.
std::uint32_t parseColor(const std::string& s);

}  // namespace rt
