/*
 * Lays out text, renders it to images and caches the textures. LayoutText splits at newlines, then
 * wraps each paragraph by measured width; MeasureText, BestFitSize and RenderTextImage all go
 * through it, so measured and drawn line breaks agree for the same style. TextCache::Get renders
 * only on a miss and keeps results in one shared least-recently-used store, bounded by entry count
 * and by bytes.
 */
#include "engine/render/text.h"

#include "engine/log.h"
#include "engine/render/texture.h"
#include "sdl_surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>

namespace engine {
namespace {

// Byte length of the UTF-8 sequence that starts with c (1 for stray continuation bytes).
size_t CodePointLength(unsigned char c) {
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

// Splits a word wider than the wrap width between characters.
void BreakLongWord(std::string_view word, const Font& font, int wrapWidth, std::vector<std::string>& lines) {
  std::string current;
  for (size_t i = 0; i < word.size();) {
    // The min keeps a sequence cut off at the end of the word from reading past it.
    size_t len = std::min(CodePointLength(static_cast<unsigned char>(word[i])), word.size() - i);
    std::string candidate = current + std::string(word.substr(i, len));
    // A line takes at least one character even if that alone is too wide; otherwise an empty line
    // would be pushed.
    if (!current.empty() && font.MeasureWidth(candidate) > wrapWidth) {
      lines.push_back(std::move(current));
      current = std::string(word.substr(i, len));
    } else {
      current = std::move(candidate);
    }
    i += len;
  }
  if (!current.empty()) lines.push_back(std::move(current));
}

// Greedy wrapping: words join the current line until the next would overflow. A paragraph that
// fits is kept verbatim, but wrapping collapses runs of spaces and drops leading and trailing
// ones.
void WrapParagraph(std::string_view paragraph, const Font& font, int wrapWidth, std::vector<std::string>& lines) {
  if (wrapWidth <= 0 || font.MeasureWidth(paragraph) <= wrapWidth) {
    lines.emplace_back(paragraph);
    return;
  }
  std::string current;
  size_t pos = 0;
  while (pos <= paragraph.size()) {
    size_t space = paragraph.find(' ', pos);
    std::string_view word = paragraph.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
    // One past the end stops the loop after the last word.
    pos = space == std::string_view::npos ? paragraph.size() + 1 : space + 1;
    if (word.empty()) continue;
    std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
    if (font.MeasureWidth(candidate) <= wrapWidth) {
      current = std::move(candidate);
      continue;
    }
    if (!current.empty()) lines.push_back(std::move(current));
    // A moved-from string has no guaranteed content, so it is cleared before reuse.
    current.clear();
    if (font.MeasureWidth(word) <= wrapWidth) {
      current = std::string(word);
    } else {
      BreakLongWord(word, font, wrapWidth, lines);
      // The word is not empty here, so BreakLongWord has pushed at least one line and back() is
      // valid.
      current = std::move(lines.back());  // the tail may still take the next word
      lines.pop_back();
    }
  }
  // Spaces alone, too wide to fit, still yield one empty line, so the paragraph keeps its height.
  lines.push_back(std::move(current));
}

struct CacheKey {
  std::string text;
  TextStyle style;
  // Equality covers every style field. A field added to TextStyle but not to the hash costs
  // collisions, not wrong hits.
  bool operator==(const CacheKey&) const = default;
};

struct CacheKeyHash {
  size_t operator()(const CacheKey& k) const {
    size_t h = std::hash<std::string>()(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<size_t>(k.style.weight));
    mix(static_cast<size_t>(k.style.size));
    mix(static_cast<size_t>(k.style.wrapWidth));
    mix(static_cast<size_t>(k.style.align));
    mix(std::hash<float>()(k.style.lineSpacing));
    return h;
  }
};

// The list owns the entries in order of use and the index points into it; list iterators survive
// splices and other insertions. Both must hold the same keys, and bytes must equal the sum of
// BytesOf over the list.
struct Lru {
  using Entry = std::pair<CacheKey, std::shared_ptr<Texture>>;
  std::list<Entry> order;  // most recent first
  std::unordered_map<CacheKey, std::list<Entry>::iterator, CacheKeyHash> index;
  size_t capacity = 256;
  size_t byteBudget = size_t(32) << 20;
  size_t bytes = 0;
  size_t renders = 0;

  // Counts four bytes a pixel, so 256 by 64 costs 65536.
  static size_t BytesOf(const Texture& t) { return size_t(t.Width()) * size_t(t.Height()) * 4; }

  // The newest entry always stays, however large.
  void Trim() {
    while (order.size() > 1 && (order.size() > capacity || bytes > byteBudget)) {
      // The size and key are read from the last entry, so it must be popped last.
      bytes -= BytesOf(*order.back().second);
      index.erase(order.back().first);
      order.pop_back();
    }
  }
};

Lru& Cache() {
  static Lru lru;
  return lru;
}

}  // namespace

// Empty text gives no lines and zero size, while "a\n" gives two lines, the second empty.
TextLayout LayoutText(std::string_view utf8, const Font& font, int wrapWidth, float lineSpacing) {
  TextLayout layout;
  if (utf8.empty()) return layout;
  size_t start = 0;
  while (start <= utf8.size()) {
    size_t end = utf8.find('\n', start);
    std::string_view paragraph = utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    WrapParagraph(paragraph, font, wrapWidth, layout.lines);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // At least one pixel, so a zero or negative spacing cannot stack all lines at the same height.
  layout.lineStep = std::max(1, static_cast<int>(std::lround(font.LineHeight() * lineSpacing)));
  for (const auto& line : layout.lines) {
    layout.lineWidths.push_back(font.MeasureWidth(line));
    layout.width = std::max(layout.width, layout.lineWidths.back());
  }
  // The last line counts with its full font height, not the step: three lines with step 20 and
  // height 18 make 58.
  layout.height = static_cast<int>(layout.lines.size() - 1) * layout.lineStep + font.Height();
  return layout;
}

Vec2 MeasureText(std::string_view utf8, const TextStyle& style) {
  const Font* font = Font::Get(style.weight, style.size);
  if (!font) return {};
  TextLayout layout = LayoutText(utf8, *font, style.wrapWidth, style.lineSpacing);
  return {float(layout.width), float(layout.height)};
}

// Returns the largest size found to fit, or minSize when none does, so the result may still
// overflow the box. With sizes 10 to 20 where 14 is the largest fit, it tries 15, 12, 13 and 14.
int BestFitSize(std::string_view utf8, const TextStyle& style, Vec2 box, int minSize, int maxSize, bool wrap) {
  minSize = std::max(minSize, 1);
  maxSize = std::max(maxSize, minSize);
  auto fits = [&](int size) {
    TextStyle s = style;
    s.size = size;
    // Zero turns wrapping off in WrapParagraph.
    s.wrapWidth = wrap ? static_cast<int>(box.x) : 0;
    Vec2 m = MeasureText(utf8, s);
    return m.x <= box.x && m.y <= box.y;
  };
  // Fitting is monotone in size for nearly every text; a binary search keeps this to a few
  // layouts even for the wide ranges best-fit texts are given.
  int lo = minSize, hi = maxSize, best = minSize;
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    if (fits(mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

Image RenderTextImage(std::string_view utf8, const TextStyle& style) {
  Font* font = Font::Get(style.weight, style.size);
  if (!font || utf8.empty()) return {};
  TextLayout layout = LayoutText(utf8, *font, style.wrapWidth, style.lineSpacing);
  // Lines align within the widest one; placing the block in a box is the caller's part.
  const int width = layout.width;
  if (width <= 0 || layout.height <= 0) return {};
  // Pixels start white and fully transparent; the copy loop below writes only alpha, so the colour
  // stays white throughout.
  Image image(width, layout.height, Rgba8{255, 255, 255, 0});
  const SDL_Color white{255, 255, 255, 255};
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    // Skipping an empty line leaves its gap, since y0 comes from the line index.
    if (layout.lines[i].empty()) continue;
    SurfacePtr surface(TTF_RenderUTF8_Blended(font->Native(), layout.lines[i].c_str(), white));
    if (!surface) {
      LogError("text: cannot render \"{}\": {}", layout.lines[i], TTF_GetError());
      continue;
    }
    Image line = ImageFromSurface(surface.get());
    int x0 = 0;
    // In a block 100 wide, a line of 60 starts at 20 when centred and at 40 when right-aligned.
    if (style.align == TextAlign::Center) x0 = (width - layout.lineWidths[i]) / 2;
    if (style.align == TextAlign::Right) x0 = width - layout.lineWidths[i];
    const int y0 = static_cast<int>(i) * layout.lineStep;
    // A rendered line may be larger than its measured box, so the copy is clipped to the image.
    for (int y = 0; y < line.height && y0 + y < image.height; ++y) {
      for (int x = 0; x < line.width && x0 + x < image.width; ++x) {
        if (x0 + x < 0) continue;
        Rgba8& dst = image.At(x0 + x, y0 + y);
        // Lines can overlap when the step is small; taking the maximum keeps a later line's empty
        // pixels from erasing earlier glyphs.
        dst.a = std::max(dst.a, line.At(x, y).a);
      }
    }
  }
  return image;
}

std::shared_ptr<Texture> TextCache::Get(std::string_view utf8, const TextStyle& style) {
  if (utf8.empty()) return nullptr;
  auto& lru = Cache();
  CacheKey key{std::string(utf8), style};
  if (auto it = lru.index.find(key); it != lru.index.end()) {
    // Moves the entry to the front without copying it, so the iterator in the index stays valid.
    lru.order.splice(lru.order.begin(), lru.order, it->second);
    return it->second->second;
  }
  Image image = RenderTextImage(utf8, style);
  ++lru.renders;
  auto texture = Texture::FromImage(image);
  // A failure is not cached, so the next call for the same text renders again; the attempt has
  // already been counted.
  if (!texture) return nullptr;
  texture->SetName("text \"" + key.text.substr(0, 24) + "\"");
  lru.bytes += Lru::BytesOf(*texture);
  // The key is copied here because the index takes it by move just after.
  lru.order.emplace_front(key, texture);
  lru.index.emplace(std::move(key), lru.order.begin());
  // Trimming follows the insertion so the new entry counts towards both limits. Eviction drops
  // only the cache's reference; callers holding a texture keep it alive.
  lru.Trim();
  return texture;
}

void TextCache::SetCapacity(size_t entries, size_t bytes) {
  auto& lru = Cache();
  // At least one entry, matching Trim, which never drops the newest.
  lru.capacity = std::max<size_t>(entries, 1);
  lru.byteBudget = bytes;
  lru.Trim();
}

size_t TextCache::Size() { return Cache().order.size(); }

// Resets the contents and counters but keeps the limits set by SetCapacity.
void TextCache::Clear() {
  auto& lru = Cache();
  lru.order.clear();
  lru.index.clear();
  lru.bytes = 0;
  lru.renders = 0;
}

// Counts cache misses since the last Clear, including failed renders.
size_t TextCache::RenderCount() { return Cache().renders; }

}  // namespace engine
