#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace rt {

// One segment command of a vector path, in local units. Quadratic curves are
// stored as cubics.
struct PathCmd {
    enum Op { Move, Line, Cubic, Close } op = Move;
    Point p[3];  // Move/Line: p[0]; Cubic: control 1, control 2, end
};

struct Paint {
    std::uint32_t color = 0;  // 0xRRGGBB
    double alpha = 1;
};

struct ShapePrimitive {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon, Line, Path, Svg };
    Kind kind = Kind::Rect;
    // Rect/RoundRect/Svg: x, y, w, h (+ radius); Ellipse: centre and radii in x, y, w, h.
    double x = 0, y = 0, w = 0, h = 0, radius = 0;
    std::vector<Point> points;  // Polygon; Line uses two or more (a polyline)
    std::vector<PathCmd> path;  // Path
    std::string svgFile;        // Svg: absolute path, checked at load
    std::string svgId;          // Svg: the element drawn ("" = the whole file)
    std::optional<Paint> fill;
    std::optional<Paint> stroke;
    double lineWidth = 1;

    Rect bounds() const;
    bool hit(Point p) const;
};

struct ShapeDef {
    std::vector<ShapePrimitive> primitives;
    Rect bounds() const;
};

struct TextDef {
    std::string text;
    double size = 20;
    std::uint32_t color = 0x000000;
    enum Align { Left, Center, Right } align = Left;
    double width = 100, height = 30;  // the field's box, from (0, 0)
    bool bold = false;
    bool wrap = false;
    std::string font;  // family; empty = the default sans
};

// A per-instance parameter of a behaviour class, given in content as "props".
struct PropValue {
    std::variant<double, bool, std::string, std::vector<double>, std::vector<std::string>> v;
};
using Props = std::map<std::string, PropValue>;

// What a class accepts as props; the loader checks every placement against it.
enum class PropType { Number, Integer, Bool, Text, Numbers, Integers, Texts };
using PropSchema = std::map<std::string, PropType>;

struct Placement {
    std::string symbol;                      // a library symbol, or
    std::shared_ptr<const ShapeDef> shape;   // an inline shape, or
    std::shared_ptr<const TextDef> text;     // an inline text field
    const struct SymbolDef* resolved = nullptr;  // set when the library is linked
    std::string name;
    int from = 1, to = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;
    std::vector<GlowFilter> filters;
    std::shared_ptr<const Props> props;      // for the symbol's class
    std::string include;                     // a plain clip whose children stand here instead

    bool spans(int frame) const { return frame >= from && frame <= to; }
};

struct SymbolDef {
    enum Kind { ClipKind, ShapeKind, TextKind } kind = ClipKind;
    std::string name;
    std::string className;  // behaviour class; empty = plain
    std::string file;       // where it was defined
    std::string space;      // the content namespace (folder) it belongs to
    int totalFrames = 1;
    std::vector<std::pair<std::string, int>> labels;  // in frame order
    std::vector<Placement> placements;                // in stacking order
    std::shared_ptr<const ShapeDef> shape;
    std::shared_ptr<const TextDef> text;
    std::optional<Rect> clip;  // a clip symbol's clipping rectangle ("clip": [x, y, w, h])

    int frameOfLabel(const std::string& label) const;  // 0 when absent
    std::string labelAt(int frame) const;              // "" when the frame has none
    std::string currentLabelAt(int frame) const;       // latest label at or before
};

}  // namespace rt
