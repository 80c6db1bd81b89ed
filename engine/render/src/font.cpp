/*
 * Opens font faces on demand and caches them by weight and pixel size, so each pair is opened once
 * until the cache is cleared. The cache owns the faces and hands out plain pointers, which
 * ClearCache and SetFontFile invalidate. SDL_ttf is started by the first Get that needs it and
 * shut down when the cache is destroyed at exit.
 */
#include "engine/render/font.h"

#include "engine/log.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>

namespace engine {
namespace {

struct FontCache {
  std::filesystem::path files[2] = {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
                                    "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"};
  std::map<std::pair<int, int>, std::unique_ptr<Font>> faces;
  bool reported[2] = {false, false};

  ~FontCache() {
    // Faces must close before TTF_Quit, since closing one after the library has shut down is not
    // allowed.
    faces.clear();
    if (TTF_WasInit()) TTF_Quit();
  }
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

}  // namespace

Font::~Font() {
  if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

Font* Font::Get(FontWeight weight, int pixelSize) {
  auto& cache = Cache();
  const int w = weight == FontWeight::Bold ? 1 : 0;
  if (pixelSize < 1) pixelSize = 1;
  auto key = std::make_pair(w, pixelSize);
  if (auto it = cache.faces.find(key); it != cache.faces.end()) return it->second.get();
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (!cache.reported[w]) LogError("font: SDL_ttf does not start: {}", TTF_GetError());
    cache.reported[w] = true;
    // Failures are not cached: the next call tries again, but logs nothing more for this weight
    // until its file is changed.
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(cache.files[w].string().c_str(), pixelSize);
  if (!font) {
    if (!cache.reported[w]) LogError("font {}: cannot open: {}", cache.files[w].string(), TTF_GetError());
    cache.reported[w] = true;
    return nullptr;
  }
  // Light hinting keeps Hangul strokes even without the blur of none.
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  auto [it, inserted] = cache.faces.emplace(key, std::make_unique<Font>(font, weight, pixelSize));
  return it->second.get();
}

void Font::SetFontFile(FontWeight weight, const std::filesystem::path& file) {
  auto& cache = Cache();
  const int w = weight == FontWeight::Bold ? 1 : 0;
  // Drops the faces of both weights, not just the one whose file changes.
  cache.faces.clear();
  cache.files[w] = file;
  cache.reported[w] = false;
}

void Font::ClearCache() { Cache().faces.clear(); }

int Font::LineHeight() const { return TTF_FontLineSkip(font_); }

int Font::Height() const { return TTF_FontHeight(font_); }

int Font::MeasureWidth(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  std::string text(utf8);  // SDL_ttf wants a terminated string
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font_, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace engine
