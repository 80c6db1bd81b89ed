/*
 * Lays out a string in font pixels and draws it as textured quads in the rect's local units.
 * CurrentLayout keeps the result in layout_ and rebuilds it when an input changes or the scale
 * drifts too far. Queries such as Lines ask for a layout without textures; Draw asks for the same
 * layout with them. Markup is split off first, and its style runs are then matched to the wrapped
 * lines to form segments, each with one weight and colour.
 */
#include "engine/ui/text.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/render/texture.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "rich_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::ui {
namespace {

// A layout is kept while the text's scale on the screen stays within this ratio of the one it
// was made for (a button pulsing under a tween must not render its caption every frame).
constexpr float kRelayoutRatio = 1.25f;

bool IsBreakSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// A wild size in content must not ask SDL_ttf for a face (and textures) of that size; larger
// texts are drawn at this size.
constexpr int kMaxPixelSize = 512;

int ToPixels(float size, float pixelScale) {
  const float pixels = size * pixelScale;
  // Written as a negation so that NaN also gives 1. The upper limit is tested before rounding, so
  // a huge float is never converted to int. Size 14 at scale 1.5 gives 21.
  if (!(pixels > 1)) return 1;
  return pixels < float(kMaxPixelSize) ? int(std::lround(pixels)) : kMaxPixelSize;
}

// Relies on the anchor values running row by row, three to a row: value 5 gives column 2, right,
// and row 1, middle.
float Horizontal(TextAnchor a) { return float(int(a) % 3) * 0.5f; }  // 0 left, 0.5 centre, 1 right
float Vertical(TextAnchor a) { return float(int(a) / 3) * 0.5f; }    // 0 upper, 0.5 middle, 1 lower

}  // namespace

Text::Text() { color = Color::Black(); }

float Text::PixelScale() const {
  const UIRect* rect = GetComponent<UIRect>();
  const Canvas* canvas = rect ? rect->RootCanvas() : GetComponent<Canvas>();
  if (!canvas) return 1;
  // A canvas unit is ScaleFactor pixels; the text's own scale is relative to the canvas. Neither
  // depends on where the canvas was last placed, so this holds between layout passes too.
  const float canvasScale = canvas->transform()->LossyScale().y;
  const float own = transform()->LossyScale().y;
  // Example: with scale factor 2, canvas scale 0.01 and own scale 0.015 the result is 3. Mirroring
  // must not make it negative, and a collapsed canvas must not divide by zero.
  return canvas->ScaleFactor() * (std::fabs(canvasScale) > 1e-12f ? std::fabs(own / canvasScale) : 1);
}

// Returns the cached layout, first rebuilding what is out of date. The reference is to layout_, so
// a later call may change what it shows. With render false the segments may lack textures and x
// offsets.
const Text::Layout& Text::CurrentLayout(float pixelScale, bool render) const {
  Layout& l = layout_;
  Rect area;
  const Vec2 box = Area(area) ? Vec2(area.width, area.height) : Vec2{};
  const bool wrap = horizontalOverflow == HorizontalOverflow::Wrap;
  const bool truncate = verticalOverflow == VerticalOverflow::Truncate;
  // Compared with the scale the layout was made for, not last frame's, so a slow zoom also
  // triggers a rebuild in the end. A layout made at 1 holds between 0.8 and 1.25.
  const bool scaleKept = l.pixelScale > 0 && pixelScale > 0 && pixelScale < l.pixelScale * kRelayoutRatio &&
                         l.pixelScale < pixelScale * kRelayoutRatio;
  const bool same = scaleKept && l.text == text && l.font == font && l.fontSize == fontSize &&
                    l.bestFit == bestFit && l.minSize == minSize && l.maxSize == maxSize &&
                    l.richText == richText && l.wrap == wrap && l.truncate == truncate &&
                    l.lineSpacing == lineSpacing && l.box == box;
  if (same && (l.rendered || !render)) return l;

  if (!same) {
    // The inputs are stored before the early returns below, so an empty result is cached as well.
    // Any new input that affects layout must be added both here and to the comparison above.
    l.text = text;
    l.font = font;
    l.fontSize = fontSize;
    l.bestFit = bestFit;
    l.minSize = minSize;
    l.maxSize = maxSize;
    l.richText = richText;
    l.wrap = wrap;
    l.truncate = truncate;
    l.lineSpacing = lineSpacing;
    l.box = box;
    l.pixelScale = pixelScale;
    l.rendered = false;
    l.lines.clear();
    l.lineStep = l.fontHeight = 0;
    l.pixelSize = 0;
    if (pixelScale <= 0) return l;

    detail::MarkedText marked;
    if (richText) {
      marked = detail::ParseMarkup(text);
    } else {
      marked.plain = text;
    }
    const Vec2 boxPixels = box * pixelScale;
    TextStyle style{font, 0, 0, TextAlign::Left, lineSpacing};
    l.pixelSize = bestFit ? BestFitSize(marked.plain, style, boxPixels, ToPixels(float(minSize), pixelScale),
                                        ToPixels(float(maxSize), pixelScale), wrap)
                          : ToPixels(float(fontSize), pixelScale);
    // Logged once per object, since layouts can be rebuilt often. With best fit, the largest size
    // allowed is what counts.
    if (!warnedSize_ && float(bestFit ? maxSize : fontSize) * pixelScale > float(kMaxPixelSize) + 0.5f) {
      warnedSize_ = true;
      LogWarning("ui: text \"{}\" on \"{}\" is too large for a font; drawn at {} pixels", text.substr(0, 24),
                 gameObject()->Path(), kMaxPixelSize);
    }
    const Font* face = Font::Get(font, l.pixelSize);
    if (!face || marked.plain.empty()) return l;
    // A width of 0 means no wrapping.
    const int wrapWidth = wrap && boxPixels.x >= 1 ? int(boxPixels.x) : 0;
    const TextLayout laid = LayoutText(marked.plain, *face, wrapWidth, lineSpacing);
    l.lineStep = float(laid.lineStep);
    l.fontHeight = float(face->Height());

    // Wrapping only drops or merges white space, so the lines' characters follow the plain text
    // in order: walk both to find each character's run.
    const std::string& plain = marked.plain;
    // Both indexes only move forward over all lines, so the runs must be sorted by position and
    // runAt must be asked for rising positions.
    size_t cursor = 0, run = 0;
    auto runAt = [&](size_t at) -> const detail::TextStyleRun* {
      while (run < marked.runs.size() && marked.runs[run].end <= at) ++run;
      return run < marked.runs.size() && marked.runs[run].begin <= at ? &marked.runs[run] : nullptr;
    };
    for (size_t i = 0; i < laid.lines.size(); ++i) {
      Line line;
      line.text = laid.lines[i];
      line.width = float(laid.lineWidths[i]);
      if (marked.runs.empty()) {
        // Without markup a line is one segment in the component's own weight and colour.
        if (!line.text.empty()) line.segments.push_back({line.text, font, false, Color::White(), 0, nullptr});
        l.lines.push_back(std::move(line));
        continue;
      }
      const detail::TextStyleRun* current = nullptr;
      size_t start = 0;
      // Closes the segment from start up to end with the style of current; a null current means
      // plain text.
      auto flush = [&](size_t end) {
        if (end <= start) return;
        Segment s{line.text.substr(start, end - start), font, false, Color::White(), 0, nullptr};
        if (current) {
          s.tinted = current->colored;
          s.color = current->color;
          if (current->bold) s.weight = FontWeight::Bold;
        }
        line.segments.push_back(std::move(s));
      };
      for (size_t b = 0; b < line.text.size(); ++b) {
        // Skips white space that wrapping dropped: with "ab  cd" split into "ab" and "cd", the
        // cursor stands at 2 after the first line and moves to 4 to meet the "c". Without this,
        // styles would slip onto the wrong characters.
        while (cursor < plain.size() && plain[cursor] != line.text[b] && IsBreakSpace(plain[cursor]))
          ++cursor;
        const detail::TextStyleRun* here = runAt(cursor);
        if (b > 0 && here != current) {
          flush(b);
          start = b;
        }
        current = here;
        if (cursor < plain.size()) ++cursor;
      }
      flush(line.text.size());
      l.lines.push_back(std::move(line));
    }
  }

  // Kept apart from the layout so that measuring does not create textures. A layout first made by
  // a query gets them here on its first draw.
  if (render && l.pixelSize > 0) {
    for (Line& line : l.lines) {
      float x = 0;
      for (Segment& s : line.segments) {
        s.x = x;
        s.texture = TextCache::Get(s.text, TextStyle{s.weight, l.pixelSize, 0, TextAlign::Left, 1});
        const Font* face = Font::Get(s.weight, l.pixelSize);
        x += face ? float(face->MeasureWidth(s.text)) : 0;
      }
      // Segments may use different weights, so the sum of their own widths replaces the layout's
      // figure, which came from a single face. Alignment in Draw depends on it.
      if (line.segments.size() > 1) line.width = x;
    }
    l.rendered = true;
  }
  return l;
}

float Text::ResolvedFontSize() const {
  const Layout& l = CurrentLayout(PixelScale(), false);
  // Divides by the scale the layout was made for, which may differ from the current one: 21 pixels
  // at 1.5 give 14.
  return l.pixelScale > 0 ? float(l.pixelSize) / l.pixelScale : float(fontSize);
}

// Measured in local units at fontSize, unwrapped and without best fit, so neither the box nor the
// canvas scale affects it and the cached layout is left alone.
float Text::PreferredWidth() const {
  const Font* face = Font::Get(font, std::clamp(fontSize, 1, kMaxPixelSize));
  if (!face) return 0;
  const std::string plain = richText ? detail::ParseMarkup(text).plain : text;
  return float(LayoutText(plain, *face, 0, lineSpacing).width);
}

float Text::PreferredHeight() const {
  const Font* face = Font::Get(font, std::clamp(fontSize, 1, kMaxPixelSize));
  if (!face) return 0;
  const std::string plain = richText ? detail::ParseMarkup(text).plain : text;
  return float(LayoutText(plain, *face, 0, lineSpacing).height);
}

std::vector<std::string> Text::Lines() const {
  std::vector<std::string> out;
  // Includes lines that Draw leaves out when truncating.
  for (const Line& line : CurrentLayout(PixelScale(), false).lines) out.push_back(line.text);
  return out;
}

void Text::Draw(const UIDrawContext& context) const {
  Rect box;
  if (!Area(box) || text.empty()) return;
  const Color base = DrawColor();
  if (base.a <= 0) return;
  const Affine2 toPainter = LocalToPainter(context);
  // Taken from the matrix actually used for drawing, unlike the queries, which use PixelScale.
  const float pixelScale = toPainter.AxisScale().y;
  const Layout& l = CurrentLayout(pixelScale, true);
  if (l.lines.empty() || l.pixelScale <= 0) return;

  size_t shown = l.lines.size();
  // Only lines that fit whole are shown, with half a pixel of tolerance. With a step of 20 and
  // font height 24, a box of 64 pixels holds three lines, as 2 * 20 + 24 = 64.
  if (l.truncate) {
    const float boxPixels = l.box.y * l.pixelScale;
    shown = 0;
    while (shown < l.lines.size() && float(shown) * l.lineStep + l.fontHeight <= boxPixels + 0.5f) ++shown;
  }
  if (shown == 0) return;

  // Uses the layout's scale, not the current one: while a layout is reused, its textures stretch
  // with the transform and the text keeps its place in the box.
  const float unit = 1 / l.pixelScale;  // local units per layout pixel
  const float blockHeight = (float(shown - 1) * l.lineStep + l.fontHeight) * unit;
  // y points up, so the block hangs from its top edge and lines go down from there. Alignment
  // shares out the spare height.
  const float top = box.yMax() - (box.height - blockHeight) * Vertical(alignment);
  // Upright text is put on whole pixels so glyphs stay sharp.
  const bool upright = std::fabs(toPainter.b) < 1e-6f && std::fabs(toPainter.c) < 1e-6f;

  for (size_t i = 0; i < shown; ++i) {
    const Line& line = l.lines[i];
    const float left = box.x + (box.width - line.width * unit) * Horizontal(alignment);
    const float lineTop = top - float(i) * l.lineStep * unit;
    for (const Segment& s : line.segments) {
      if (!s.texture) continue;
      const float x0 = left + s.x * unit, x1 = x0 + float(s.texture->Width()) * unit;
      const float y1 = lineTop, y0 = lineTop - float(s.texture->Height()) * unit;
      std::array<Vec2, 4> corners{toPainter.Apply({x0, y0}), toPainter.Apply({x1, y0}),
                                  toPainter.Apply({x1, y1}), toPainter.Apply({x0, y1})};
      if (upright) {
        // All corners move by the offset that rounds the top left one, so the quad keeps its size.
        const Vec2 snap = Vec2(std::round(corners[3].x), std::round(corners[3].y)) - corners[3];
        for (Vec2& c : corners) c += snap;
      }
      // A markup colour replaces the base colour but is still multiplied by its alpha, so fading
      // the text fades the coloured parts too.
      const Color tint =
          s.tinted ? Color(s.color.r, s.color.g, s.color.b, s.color.a * base.a) * StateTint() : base;
      context.painter.DrawQuad(*s.texture, {0, 0, 1, 1}, corners, tint);
    }
  }
}

void Text::Reflect(TypeBuilder<Text>& t) {
  t.Base<UIGraphic>()
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("bestFit", &Text::bestFit)
      .Field("minSize", &Text::minSize)
      .Field("maxSize", &Text::maxSize)
      .Field("alignment", &Text::alignment)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("richText", &Text::richText)
      .Method("SetText", &Text::SetText);
}

}  // namespace engine::ui
