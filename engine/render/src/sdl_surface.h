#pragma once
// Private helpers: owning SDL surfaces and conversions to our images.
#include "engine/render/image.h"

#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Any surface format in; straight RGBA bytes, rows top-down, out.
Image ImageFromSurface(SDL_Surface* surface);
// A new RGBA32 surface holding a copy of the image.
SurfacePtr SurfaceFromImage(const Image& image);

}  // namespace engine
