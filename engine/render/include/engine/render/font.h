#pragma once
// Fonts: Nanum Gothic (regular and bold) through SDL_ttf. It covers Hangul and Latin, so one
// face serves both languages. Faces are opened once per (weight, pixel size) and kept.
#include <filesystem>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontWeight { Regular, Bold };

class Font {
 public:
  // The cached face; null (with one log line per weight) when the font file cannot be opened.
  static Font* Get(FontWeight weight, int pixelSize);
  // Where the faces come from; clears the cache. Defaults to the system's Nanum Gothic.
  static void SetFontFile(FontWeight weight, const std::filesystem::path& file);
  static void ClearCache();

  FontWeight Weight() const { return weight_; }
  int PixelSize() const { return size_; }
  // Distance from one baseline to the next.
  int LineHeight() const;
  // Height of one line of glyphs.
  int Height() const;
  // Width in pixels of one line of UTF-8 text (no line breaks).
  int MeasureWidth(std::string_view utf8) const;

  TTF_Font* Native() const { return font_; }

  Font(TTF_Font* font, FontWeight weight, int size) : font_(font), weight_(weight), size_(size) {}
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

 private:
  TTF_Font* font_;
  FontWeight weight_;
  int size_;
};

}  // namespace engine
