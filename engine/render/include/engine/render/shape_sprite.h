#pragma once
// Vector-shape sprites: placeholder art described in JSON (`<path>.shape.json` or
// `<path>.sprite.json`) and rasterised once, anti-aliased, into a texture.
//
//   {
//     "size": [160, 160],        texture pixels; optional: the shapes' extent plus a margin
//     "pivot": [0.5, 0.5],       optional
//     "pixelsPerUnit": 100,      optional
//     "shapes": [                drawn in order, later ones on top
//       {"type": "circle", "center": [0, 0], "radius": 70,
//        "fill": "#ffd27f", "outline": "#8a5a2b", "outlineWidth": 4},
//       {"type": "ellipse", "center": [-25, 15], "radii": [8, 12], "fill": "#3b2a20"},
//       {"type": "arc", "center": [0, -5], "radius": 30, "from": 200, "to": 340, "width": 6,
//        "fill": "#3b2a20"},
//       {"type": "text", "text": "약", "size": 40, "bold": true, "fill": "#ffffff",
//        "outline": "#00000080", "outlineWidth": 2}
//     ]
//   }
//
// Coordinates are pixels from the texture's centre, y up. Every shape takes "fill" and
// "outline" colours (either may be left out), "outlineWidth" (pixels, centred on the edge)
// and "softness" (the anti-aliased edge in pixels, default 1). Colours are "#rgb", "#rrggbb",
// "#rrggbbaa" or [r, g, b(, a)] in 0..1. Shapes:
//   circle       center, radius
//   ellipse      center, radii [rx, ry], rotation (degrees)
//   roundedRect  center, size [w, h], radius (corners), rotation     ("rect" is the same)
//   polygon      points [[x, y], ...]  (any simple polygon, even-odd inside)
//   star         center, points (count, 5), outerRadius, innerRadius (0.5 x outer), rotation
//   line         points, width  (an open stroke with round ends)
//   arc          center, radius, from, to (degrees, counter-clockwise from +x), width
//   text         text, size (pixels), bold, center; "fill" colours the glyphs (default black)
// A shape with a bad field is skipped with a log line naming the file and the shape; the
// rest still draws.
#include "engine/render/image.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class Sprite;

struct ShapeSpriteImage {
  Image image;  // rows top-down
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
};

// The pixels a description draws; none (and a log line) when the document itself is unusable.
std::optional<ShapeSpriteImage> RasteriseShapes(const nlohmann::json& doc, std::string_view source);
std::shared_ptr<Sprite> BuildShapeSprite(const nlohmann::json& doc, std::string_view source);
// Rasterises a file once: later loads of the unchanged file reuse the pixels.
std::shared_ptr<Sprite> LoadShapeSprite(const std::filesystem::path& file);
// Forgets those pixels (tests and benchmarks that measure a first load).
void ClearShapeRasterCache();

}  // namespace engine
