#pragma once
// Text: a string drawn in its rectangle with the Nanum face (Hangul and Latin alike).
//
// fontSize is in canvas units; the glyphs are rendered at the size they take on the screen, so
// text stays sharp under a scaling canvas. With bestFit the size is the largest in
// [minSize, maxSize] at which the text fits the rectangle (wrapping when horizontalOverflow is
// Wrap). Lines break at '\n' and, when wrapping, at spaces (a word wider than the box is split
// between characters). With verticalOverflow Truncate, lines that do not fit below the first
// ones are not drawn.
//
// With richText, <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> ... </color> colour a run
// (the text's alpha still applies) and <b> ... </b> sets it in bold; other tags are shown as
// written. Layouts are kept until something they depend on changes, so a steady text costs
// nothing to draw again.
#include "engine/render/font.h"
#include "engine/ui/graphic.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace engine::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

class Text final : public UIGraphic {
 public:
  Text();

  std::string text;
  FontWeight font = FontWeight::Regular;
  int fontSize = 14;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
  bool richText = true;

  void SetText(std::string value) { text = std::move(value); }

  // The size the text is drawn at, in canvas units (fontSize unless best fit picked another).
  float ResolvedFontSize() const;
  // The size the text would take at fontSize without wrapping, in canvas units: what a button
  // grows around its caption.
  float PreferredWidth() const;
  float PreferredHeight() const;
  // The lines as they are laid out now (markup removed).
  std::vector<std::string> Lines() const;

  void Draw(const UIDrawContext& context) const override;

  static void Reflect(TypeBuilder<Text>& t);

 private:
  // A run of one style within a line.
  struct Segment {
    std::string text;
    FontWeight weight = FontWeight::Regular;
    bool tinted = false;  // a colour tag replaces the text's colour (its alpha still applies)
    Color color;
    float x = 0;  // from the line's left edge, in pixels
    std::shared_ptr<Texture> texture;
  };
  struct Line {
    std::string text;
    float width = 0;  // pixels
    std::vector<Segment> segments;
  };
  struct Layout {
    // Inputs.
    std::string text;
    FontWeight font = FontWeight::Regular;
    int fontSize = 0, minSize = 0, maxSize = 0;
    bool bestFit = false, richText = false, wrap = false, truncate = false, rendered = false;
    float lineSpacing = 0, pixelScale = 0;
    Vec2 box;
    // Results, in pixels of the target.
    int pixelSize = 0;
    float lineStep = 0, fontHeight = 0;
    std::vector<Line> lines;
  };

  // The current layout for this pixel scale; with `render`, line textures are made too.
  const Layout& CurrentLayout(float pixelScale, bool render) const;
  float PixelScale() const;

  mutable Layout layout_;
  mutable bool warnedSize_ = false;
};

}  // namespace engine::ui
