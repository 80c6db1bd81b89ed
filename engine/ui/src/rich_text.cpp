/*
 * Splits marked-up text into plain text and the style runs that cover it. ParseMarkup scans once,
 * keeping a stack of open colours and a count of open bold tags; a tag that changes the resulting
 * style closes the current run at the present length of the plain text. Offsets are bytes of the
 * plain text, not of the source. ParseColor reads the colour values and can be called by itself.
 */
#include "rich_text.h"

#include <algorithm>
#include <cctype>

namespace engine::ui::detail {
namespace {

struct Named {
  std::string_view name;
  Color color;
};
// Names must be lower case here, because ParseColor lowers only the text it is given.
constexpr Named kNames[] = {
    {"black", Color::FromBytes(0, 0, 0)},       {"white", Color::FromBytes(255, 255, 255)},
    {"red", Color::FromBytes(255, 0, 0)},       {"green", Color::FromBytes(0, 128, 0)},
    {"blue", Color::FromBytes(0, 0, 255)},      {"yellow", Color::FromBytes(255, 255, 0)},
    {"orange", Color::FromBytes(255, 165, 0)},  {"cyan", Color::FromBytes(0, 255, 255)},
    {"magenta", Color::FromBytes(255, 0, 255)}, {"grey", Color::FromBytes(128, 128, 128)},
    {"gray", Color::FromBytes(128, 128, 128)},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

struct Style {
  bool colored = false;
  Color color;
  bool bold = false;
  bool operator==(const Style& o) const { return colored == o.colored && color == o.color && bold == o.bold; }
};

}  // namespace

bool ParseColor(std::string_view value, Color& out) {
  // Quotes are removed only as a matching pair; the size check keeps a lone quote from counting as
  // both ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  if (!value.empty() && value.front() == '#') {
    std::string_view hex = value.substr(1);
    int digits[8];
    // The length is checked before the loop, which keeps the writes within the eight digits.
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return false;
    for (size_t i = 0; i < hex.size(); ++i)
      if ((digits[i] = HexDigit(hex[i])) < 0) return false;
    if (hex.size() == 3) {
      // Times 17 doubles the digit: f becomes 255 and 8 becomes 136, the same as 88 in hex.
      out = Color::FromBytes(digits[0] * 17, digits[1] * 17, digits[2] * 17);
    } else {
      auto byte = [&](int i) { return digits[2 * i] * 16 + digits[2 * i + 1]; };
      out = Color::FromBytes(byte(0), byte(1), byte(2), hex.size() == 8 ? byte(3) : 255);
    }
    return true;
  }
  for (const Named& n : kNames) {
    // Comparing both ranges to their ends also demands equal length, so "re" does not match "red".
    if (std::equal(value.begin(), value.end(), n.name.begin(), n.name.end(),
                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
      out = n.color;
      return true;
    }
  }
  return false;
}

MarkedText ParseMarkup(std::string_view text) {
  MarkedText result;
  // Text without any '<' cannot hold a tag and is copied as it is, with no runs.
  if (text.find('<') == std::string_view::npos) {
    result.plain = std::string(text);
    return result;
  }
  std::vector<Style> colors;  // open <color> tags, innermost last
  int boldDepth = 0;
  bool anyTag = false;
  Style current;
  size_t runStart = 0;
  // Works out the style from the open tags and starts a new run only if it differs. For
  // "a<b>b</b>" the opening tag closes run 0 to 1 as plain, and the closing tag closes 1 to 2 as
  // bold.
  auto restyle = [&] {
    Style next;
    if (!colors.empty()) next = colors.back();
    next.bold = boldDepth > 0;
    if (next == current) return;
    // Tags that follow one another directly leave no text between them, and no empty run is
    // stored.
    if (result.plain.size() > runStart) {
      result.runs.push_back({runStart, result.plain.size(), current.colored, current.color, current.bold});
    }
    runStart = result.plain.size();
    current = next;
  };

  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool taken = true;
        Color color;
        // A colour that does not parse leaves the tag as text, and its closing tag then closes an
        // outer colour or is text too.
        if (tag.substr(0, 6) == "color=" && ParseColor(tag.substr(6), color)) {
          colors.push_back({true, color, false});
        } else if (tag == "/color" && !colors.empty()) {
          colors.pop_back();
        } else if (tag == "b") {
          ++boldDepth;
        } else if (tag == "/b" && boldDepth > 0) {
          --boldDepth;
        } else {
          // Only the '<' is then copied and scanning goes on right behind it, so a tag inside is
          // still found: "<x<b>hi" gives "<xhi" with "hi" bold.
          taken = false;
        }
        if (taken) {
          anyTag = true;
          restyle();
          i = close + 1;
          continue;
        }
      }
    }
    result.plain.push_back(text[i]);
    ++i;
  }
  // The last run has no tag after it to close it.
  if (result.plain.size() > runStart) {
    result.runs.push_back({runStart, result.plain.size(), current.colored, current.color, current.bold});
  }
  // Text with a '<' but no accepted tag, such as "a < b", ends up without runs, just like text
  // with no '<' at all.
  if (!anyTag) result.runs.clear();
  return result;
}

}  // namespace engine::ui::detail
