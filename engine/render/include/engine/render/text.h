#pragma once
// Text: line layout (explicit breaks, wrapping at spaces, long words split between
// characters), measuring, best-fit sizing and rendering to textures.
//
// Text textures are rendered WHITE and tinted when drawn, so a colour or alpha tween never
// renders text again; the cache key therefore leaves colour out.
#include "engine/math.h"
#include "engine/render/font.h"
#include "engine/render/image.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  FontWeight weight = FontWeight::Regular;
  int size = 32;              // pixels
  int wrapWidth = 0;          // pixels; 0 never wraps
  TextAlign align = TextAlign::Left;
  float lineSpacing = 1.0f;   // times the font's line height
  constexpr bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
  std::vector<std::string> lines;
  std::vector<int> lineWidths;
  int width = 0, height = 0;  // pixels
  int lineStep = 0;           // pixels from one line's top to the next
};

// Lays text out in a face; an empty text has no lines and zero size.
TextLayout LayoutText(std::string_view utf8, const Font& font, int wrapWidth, float lineSpacing = 1.0f);
// Size in pixels; zero when the font is missing.
Vec2 MeasureText(std::string_view utf8, const TextStyle& style);

// The largest size in [minSize, maxSize] at which the text fits the box (wrapping to the box
// width when wrap is on); minSize when even that does not fit.
int BestFitSize(std::string_view utf8, const TextStyle& style, Vec2 box, int minSize, int maxSize, bool wrap);

// White glyphs on transparent, rows top-down; empty for an empty text or a missing font.
Image RenderTextImage(std::string_view utf8, const TextStyle& style);

// Rendered text textures, least recently used dropped first once there are more entries or
// more pixel bytes than allowed (the newest always stays).
class TextCache {
 public:
  // Null for an empty text or a missing font.
  static std::shared_ptr<Texture> Get(std::string_view utf8, const TextStyle& style);
  static void SetCapacity(size_t entries, size_t bytes = size_t(32) << 20);  // default 256, 32 MiB
  static size_t Size();
  static void Clear();
  // Renders done since the last Clear (tests check that hits do not render).
  static size_t RenderCount();
};

}  // namespace engine
