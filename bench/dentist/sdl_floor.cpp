/*
 * Wrapped SDL draw calls append to one process-wide list while a flag is up, and SdlFloor turns
 * that list into software blits it can time. Start raises the flag, the caller draws a frame, and
 * Stop lowers it and converts the entries into operations with their own surfaces. Draw can then
 * run repeatedly, since it needs neither the renderer nor the recorded textures. The flag and the
 * list are shared by all instances, so one recording must end before another begins.
 */
#include "sdl_floor.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>

// The program's own definitions of these SDL calls take the engine's calls; each hands on to
// the library's after noting what was drawn.
namespace {

struct Recorded {
  enum Kind { Fill, Copy } kind = Fill;
  SDL_Rect dst{};
  SDL_Color color{};
  SDL_Texture* texture = nullptr;
  SDL_Rect src{};
};

bool g_recording = false;
std::vector<Recorded> g_recorded;

template <class F>
F Next(const char* name) {
  // RTLD_NEXT looks past this program's own definition to the next one in load order; a plain
  // lookup could find the wrapper again and recurse. Callers keep the result in a static, so each
  // name is looked up once.
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Rounds both edges and takes the size from them, so rectangles that share an edge still meet.
// With x = 0.4 and w = 1.2 the edges are 0 and 2, giving width 2, where rounding w alone would
// give 1.
SDL_Rect Round(float x, float y, float w, float h) {
  const int x0 = int(std::lround(x)), y0 = int(std::lround(y));
  return {x0, y0, int(std::lround(x + w)) - x0, int(std::lround(y + h)) - y0};
}

void RecordCopy(SDL_Texture* texture, const SDL_Rect* src, SDL_Rect dst) {
  if (!g_recording || !texture) return;
  Recorded r;
  r.kind = Recorded::Copy;
  r.texture = texture;
  r.dst = dst;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  r.src = src ? *src : SDL_Rect{0, 0, w, h};
  // The tint and alpha are read now because they belong to the texture and a later draw in the
  // same frame may change them.
  SDL_GetTextureColorMod(texture, &r.color.r, &r.color.g, &r.color.b);
  SDL_GetTextureAlphaMod(texture, &r.color.a);
  g_recorded.push_back(r);
}

void RecordFill(SDL_Renderer* renderer, SDL_Rect dst) {
  if (!g_recording) return;
  Recorded r;
  r.dst = dst;
  SDL_GetRenderDrawColor(renderer, &r.color.r, &r.color.g, &r.color.b, &r.color.a);
  g_recorded.push_back(r);
}

}  // namespace

extern "C" {

int SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst) {
  static auto next = Next<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*)>("SDL_RenderCopyF");
  if (dst) RecordCopy(texture, src, Round(dst->x, dst->y, dst->w, dst->h));
  return next(renderer, texture, src, dst);
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst) {
  static auto next = Next<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*)>("SDL_RenderCopy");
  if (dst) RecordCopy(texture, src, *dst);
  return next(renderer, texture, src, dst);
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  static auto next = Next<int (*)(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderFillRect");
  if (rect) RecordFill(renderer, *rect);
  return next(renderer, rect);
}

int SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
  static auto next = Next<int (*)(SDL_Renderer*, const SDL_FRect*)>("SDL_RenderFillRectF");
  if (rect) RecordFill(renderer, Round(rect->x, rect->y, rect->w, rect->h));
  return next(renderer, rect);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
  static auto next = Next<int (*)(SDL_Renderer*)>("SDL_RenderClear");
  int w = 0, h = 0;
  // A clear has no rectangle of its own, so it is recorded as a fill of the whole output in the
  // current draw colour.
  SDL_GetRendererOutputSize(renderer, &w, &h);
  RecordFill(renderer, {0, 0, w, h});
  return next(renderer);
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                       const int* indices, int indexCount) {
  static auto next =
      Next<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int)>("SDL_RenderGeometry");
  if (g_recording && count > 0) {
    // The bounds start inside out, so the first vertex sets all of them.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f, u0 = 1e9f, v0 = 1e9f, u1 = -1e9f, v1 = -1e9f;
    for (int i = 0; i < count; ++i) {
      const SDL_Vertex& v = vertices[i];
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
      u0 = std::min(u0, v.tex_coord.x), u1 = std::max(u1, v.tex_coord.x);
      v0 = std::min(v0, v.tex_coord.y), v1 = std::max(v1, v.tex_coord.y);
    }
    if (!texture) {
      Recorded r;
      r.dst = Round(x0, y0, x1 - x0, y1 - y0);
      // One flat colour stands for the mesh: the first vertex's.
      r.color = vertices[0].color;
      g_recorded.push_back(r);
    } else {
      // The texels the mesh shows, at the size they take on screen, upright.
      int tw = 0, th = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
      const int n = indices ? indexCount : count;
      double screenArea = 0, texelArea = 0;
      for (int t = 0; t + 2 < n; t += 3) {
        const SDL_Vertex* v[3];
        // Without an index list, each three consecutive vertices form a triangle.
        for (int k = 0; k < 3; ++k) v[k] = &vertices[indices ? indices[t + k] : t + k];
        auto area = [](float ax, float ay, float bx, float by, float cx, float cy) {
          return std::fabs((bx - ax) * (cy - ay) - (cx - ax) * (by - ay)) * 0.5;
        };
        screenArea += area(v[0]->position.x, v[0]->position.y, v[1]->position.x, v[1]->position.y,
                           v[2]->position.x, v[2]->position.y);
        texelArea += area(v[0]->tex_coord.x * tw, v[0]->tex_coord.y * th, v[1]->tex_coord.x * tw,
                          v[1]->tex_coord.y * th, v[2]->tex_coord.x * tw, v[2]->tex_coord.y * th);
      }
      // Areas do not change under rotation, so the root of their ratio gives the mesh's scale
      // whatever its angle. A 100 x 50 texel sprite drawn at double size covers 20000 pixels
      // against 5000 texels: the ratio 4 gives scale 2. A mesh with no texel area keeps scale 1.
      const double scale = texelArea > 0 ? std::sqrt(screenArea / texelArea) : 1.0;
      Recorded r;
      r.kind = Recorded::Copy;
      r.texture = texture;
      r.src = Round(u0 * tw, v0 * th, (u1 - u0) * tw, (v1 - v0) * th);
      const float w = float(r.src.w * scale), h = float(r.src.h * scale);
      // Centred on the mesh's bounding box but not sized by it: the box of that sprite turned 45
      // degrees would be about 212 x 212, while the upright copy stays 200 x 100.
      r.dst = Round((x0 + x1 - w) / 2, (y0 + y1 - h) / 2, w, h);
      r.color = vertices[0].color;
      g_recorded.push_back(r);
    }
  }
  return next(renderer, texture, vertices, count, indices, indexCount);
}

}  // extern "C"

namespace bench {

SdlFloor::~SdlFloor() { Free(); }

void SdlFloor::Free() {
  // Fills have a null source, which SDL_FreeSurface ignores.
  for (Op& op : ops_) SDL_FreeSurface(op.source);
  ops_.clear();
  if (target_) SDL_FreeSurface(target_);
  target_ = nullptr;
}

void SdlFloor::Start() {
  // Releases the previous recording's surfaces; Stop allocates new ones without freeing any, so
  // each Stop needs a Start before it.
  Free();
  g_recorded.clear();
  g_recording = true;
}

void SdlFloor::Stop() {
  g_recording = false;
  target_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  for (const Recorded& r : g_recorded) {
    if (r.dst.w <= 0 || r.dst.h <= 0) continue;
    Op op;
    op.dst = r.dst;
    if (r.kind == Recorded::Fill) {
      op.color = SDL_MapRGBA(target_->format, r.color.r, r.color.g, r.color.b, r.color.a);
      ops_.push_back(op);
      continue;
    }
    void* pixels = nullptr;
    int pitch = 0, w = 0, h = 0;
    Uint32 format = 0;
    SDL_QueryTexture(r.texture, &format, nullptr, &w, &h);
    // The recorded texture pointers are used here, so the textures must still exist when Stop
    // runs. One that cannot be locked is left out of the replay.
    if (SDL_LockTexture(r.texture, nullptr, &pixels, &pitch) != 0) continue;
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, format);
    op.source = SDL_CreateRGBSurfaceWithFormat(0, r.dst.w, r.dst.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (whole && op.source) {
      // Copies colour and alpha unchanged. Blending here would already multiply the colours by
      // alpha, and Draw would then apply it a second time.
      SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
      SDL_Rect src = r.src;
      SDL_BlitScaled(whole, &src, op.source, nullptr);
      SDL_SetSurfaceBlendMode(op.source, SDL_BLENDMODE_BLEND);
      SDL_SetSurfaceColorMod(op.source, r.color.r, r.color.g, r.color.b);
      SDL_SetSurfaceAlphaMod(op.source, r.color.a);
    }
    // This surface only borrows the locked pixels, so it goes before the unlock.
    SDL_FreeSurface(whole);
    SDL_UnlockTexture(r.texture);
    if (op.source) ops_.push_back(op);
  }
  // Drops the texture pointers, which are not needed once the sources are built.
  g_recorded.clear();
}

double SdlFloor::Draw() {
  const auto start = std::chrono::steady_clock::now();
  for (Op& op : ops_) {
    // A copy, because SDL_BlitSurface writes the clipped rectangle back and would alter the
    // operation for the next replay.
    SDL_Rect dst = op.dst;
    if (op.source) {
      SDL_BlitSurface(op.source, nullptr, target_, &dst);
    } else {
      SDL_FillRect(target_, &dst, op.color);
    }
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
