#pragma once
// The markup of rich text: <color=...>, </color>, <b>, </b>. Anything else in angle brackets is
// text. Tags nest; a closing tag with nothing open is text as well.
#include "engine/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui::detail {

struct TextStyleRun {
  size_t begin = 0, end = 0;  // byte range of the plain text
  bool colored = false;
  Color color;
  bool bold = false;
};

struct MarkedText {
  std::string plain;
  std::vector<TextStyleRun> runs;  // cover the plain text in order; empty for no markup
};

MarkedText ParseMarkup(std::string_view text);
// "#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name; false when it is none of those.
bool ParseColor(std::string_view value, Color& out);

}  // namespace engine::ui::detail
