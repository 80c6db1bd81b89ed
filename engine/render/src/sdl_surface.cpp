/*
 * Copies pixels between SDL surfaces and images, row by row, because a surface may pad its rows
 * while an image does not. Both directions keep rows top-down and give an empty result on failure.
 */
#include "sdl_surface.h"

#include "engine/log.h"

#include <cstring>

namespace engine {

// The source surface stays with the caller; only the converted copy is freed here.
Image ImageFromSurface(SDL_Surface* surface) {
  // SDL_PIXELFORMAT_RGBA32 is byte order R, G, B, A on every platform: the layout of Rgba8.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    LogError("image: cannot convert surface: {}", SDL_GetError());
    return {};
  }
  Image image(rgba->w, rgba->h);
  // SDL requires some surfaces to be locked before their pixels are touched; for the others this
  // costs little.
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba.get());
  return image;
}

SurfacePtr SurfaceFromImage(const Image& image) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!s) {
    LogError("image: cannot create surface: {}", SDL_GetError());
    return nullptr;
  }
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch, &image.At(0, y),
                static_cast<size_t>(image.width) * 4);
  }
  return s;
}

}  // namespace engine
