#include "engine/render/painter.h"

#include "engine/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
  // Clamping comes first, so a colour above 1 saturates instead of wrapping. A value of 0.5 gives
  // 127.5, which rounds to 128.
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Compares ownership and not the stored pointers, which still gives an answer when the weak
// pointer has expired.
bool SameOwner(const std::weak_ptr<const int>& w, const std::shared_ptr<const int>& s) {
  return !w.owner_before(s) && !s.owner_before(w);
}

// Enough segments that a circle's edge steps stay near three pixels, within sane limits.
int CircleSegments(float radius) {
  // A radius of 30 gives 62.8 steps, rounded up to 63. A radius of 2 is raised to 12, and from a
  // radius of about 61 the cap of 128 holds.
  return std::clamp(static_cast<int>(std::ceil(2 * kPi * radius / 3.0f)), 12, 128);
}

// A block of texels (top-left origin, rows top-down) as ARGB8888, the targets' own format, so
// blending onto them converts nothing.
void CopyArgb(const Texture& texture, int x, int y, int w, int h, void* out, int pitch) {
  const Rgba8* pixels = texture.Pixels().data();
  for (int row = 0; row < h; ++row) {
    const Rgba8* src = pixels + static_cast<size_t>(texture.Height() - 1 - (y + row)) * texture.Width() + x;
    auto* dst = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(out) + static_cast<size_t>(row) * pitch);
    for (int col = 0; col < w; ++col) {
      const Rgba8 p = src[col];
      dst[col] = Uint32(p.a) << 24 | Uint32(p.r) << 16 | Uint32(p.g) << 8 | Uint32(p.b);
    }
  }
}

// The uploaded texels of src (not the CPU pixels, which may hold edits not yet applied) into a
// surface of the same format. Software textures lock in place, so nothing is allocated.
bool CopyUploaded(SDL_Texture* uploaded, const PixelRect& src, SDL_Surface* into) {
  void* pixels = nullptr;
  int pitch = 0;
  const SDL_Rect area{src.x, src.y, src.width, src.height};
  if (SDL_LockTexture(uploaded, &area, &pixels, &pitch) != 0) return false;
  for (int row = 0; row < src.height; ++row) {
    std::memcpy(static_cast<uint8_t*>(into->pixels) + static_cast<size_t>(row) * into->pitch,
                static_cast<const uint8_t*>(pixels) + static_cast<size_t>(row) * pitch, static_cast<size_t>(src.width) * 4);
  }
  SDL_UnlockTexture(uploaded);
  return true;
}

// Scaled copies kept per texture: enough for a sprite drawn at a few sizes at once.
constexpr size_t kMaxScaledCopies = 4;
constexpr uint64_t kFramesBeforeKeeping = 20;

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), software_(IsSoftwareRenderer(renderer)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // An off-screen surface is read without conversion in its own layout.
  rawFormat_ = surface_ ? surface_->format->format : SDL_PIXELFORMAT_RGBA32;
}

std::unique_ptr<Painter> Painter::CreateOffscreen(int width, int height) {
  if (width <= 0 || height <= 0) {
    LogError("painter: off-screen size {}x{} is empty", width, height);
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    LogError("painter: cannot create a {}x{} surface: {}", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    LogError("painter: no software renderer: {}", SDL_GetError());
    // No Painter owns the surface yet, so this path has to free it.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<Painter>(new Painter(renderer, surface));
}

// Tries an accelerated renderer first, then a software one without vsync. The painter takes the
// renderer but not the window, which stays with the caller.
std::unique_ptr<Painter> Painter::CreateForWindow(SDL_Window* window, bool vsync) {
  if (!window) {
    LogError("painter: no window");
    return nullptr;
  }
  Uint32 extra = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | extra);
  if (!renderer) {
    // The dummy video driver and machines without a GPU only have the software one.
    Log("painter: no accelerated renderer ({}); using software", SDL_GetError());
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    LogError("painter: no renderer for the window: {}", SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<Painter>(new Painter(renderer, nullptr));
}

Painter::~Painter() {
  SDL_FreeSurface(scratchTo_);
  SDL_FreeSurface(scratchFrom_);
  if (writeBack_) SDL_DestroyTexture(writeBack_);
  alive_.reset();  // textures must not free their copies once the renderer has
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

// Measured in output pixels, which can differ from the window's size on a high-density display. A
// failed query leaves 0.
int Painter::Width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Painter::Height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void Painter::Clear(Color color) {
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void Painter::SetClip(std::optional<PixelRect> rect) {
  if (!rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{rect->x, rect->y, std::max(rect->width, 0), std::max(rect->height, 0)};
  SDL_RenderSetClipRect(renderer_, &r);
}

std::optional<PixelRect> Painter::Clip() const {
  if (!SDL_RenderIsClipEnabled(renderer_)) return std::nullopt;
  SDL_Rect r{};
  SDL_RenderGetClipRect(renderer_, &r);
  return PixelRect{r.x, r.y, r.w, r.h};
}

SDL_Texture* Painter::Upload(const Texture& texture) {
  if (texture.Width() <= 0 || texture.Height() <= 0) return nullptr;
  auto& copies = texture.gpu_;
  std::erase_if(copies, [](const Texture::GpuCopy& c) { return c.owner.expired(); });
  auto it = std::find_if(copies.begin(), copies.end(), [&](const auto& c) { return SameOwner(c.owner, alive_); });
  if (it == copies.end()) {
    SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                            texture.Width(), texture.Height());
    if (!handle) {
      LogError("painter: cannot create a {}x{} texture for {}: {}", texture.Width(), texture.Height(),
               texture.Name(), SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    copies.push_back({alive_, handle, 0, {}, 0, 0, {}});
    it = copies.end() - 1;
  }
  Texture::Change change;
  if (texture.ChangedSince(it->version, change)) {
    const int w = texture.Width(), h = texture.Height();
    if (change.whole) change = {true, 0, 0, w, h};
    // Our rows run bottom-up, SDL's top-down: the block's top row is SDL row h - (y + height).
    const SDL_Rect rect{change.x, h - (change.y + change.height), change.width, change.height};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(it->handle, &rect, &pixels, &pitch) != 0) {
      LogError("painter: cannot update texture {}: {}", texture.Name(), SDL_GetError());
      return it->handle;
    }
    CopyArgb(texture, rect.x, rect.y, rect.w, rect.h, pixels, pitch);
    SDL_UnlockTexture(it->handle);
    uploadedTexels_ += uint64_t(change.width) * uint64_t(change.height);
    it->version = texture.Version();
  }
  return it->handle;
}

// Sends the vertices already in scratch_, so DrawTriangles has to fill that first. If a requested
// texture cannot be uploaded, nothing is drawn, as passing a null handle would paint plain
// coloured triangles.
void Painter::Submit(const Texture* texture, std::span<const int> indices) {
  SDL_Texture* handle = nullptr;
  if (texture) {
    handle = Upload(*texture);
    if (!handle) return;
  }
  if (scratch_.empty()) return;
  SDL_RenderGeometry(renderer_, handle, scratch_.data(), static_cast<int>(scratch_.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

std::optional<Painter::Copy> Painter::PlanCopy(const Texture& texture, Rect uv, const std::array<Vec2, 4>& corners) {
  // Only an upright, unmirrored rectangle of whole texels: SDL's software renderer copies those
  // many times faster than it fills triangles, while its turned copies are no faster and
  // allocate a surface per call.
  const float tw = float(texture.Width()), th = float(texture.Height());
  // The source rectangle in texels, measured from the top as SDL does. In a 64x32 texture, a uv of
  // x 0.5, y 0.5, width 0.25 and height 0.5 gives sx 32, sy 0, sw 16 and sh 16.
  const float sx = uv.x * tw, sy = (1.0f - uv.yMax()) * th, sw = uv.width * tw, sh = uv.height * th;
  auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
  if (!whole(sx) || !whole(sy) || !whole(sw) || !whole(sh) || sw < 1 || sh < 1) return std::nullopt;
  const Vec2 lo = corners[3], hi = corners[1];  // top-left and bottom-right on screen
  const float eps = 1e-3f;
  // A mirrored quad has a negative difference here and is turned away together with an empty one.
  if (hi.x - lo.x < eps || hi.y - lo.y < eps) return std::nullopt;
  // The other two corners have to complete the same upright box, which rules out turned and skewed
  // quads.
  if (std::fabs(corners[0].x - lo.x) > eps || std::fabs(corners[0].y - hi.y) > eps ||
      std::fabs(corners[2].x - hi.x) > eps || std::fabs(corners[2].y - lo.y) > eps)
    return std::nullopt;
  return Copy{{int(std::lround(sx)), int(std::lround(sy)), int(std::lround(sw)), int(std::lround(sh))},
              {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}};
}

bool Painter::EnsureScratch(int width, int height) {
  if (scaleScratch_ && scratchWidth_ >= width && scratchHeight_ >= height) return true;
  const int w = std::max(width, scratchWidth_), h = std::max(height, scratchHeight_);
  if (scaleScratch_) SDL_DestroyTexture(scaleScratch_);
  SDL_FreeSurface(scratchTo_);
  scratchTo_ = nullptr;
  scaleScratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  scratchWidth_ = scaleScratch_ ? w : 0;
  scratchHeight_ = scaleScratch_ ? h : 0;
  if (!scaleScratch_) return false;
  SDL_SetTextureBlendMode(scaleScratch_, SDL_BLENDMODE_BLEND);
  return true;
}

bool Painter::ScaleIntoScratch(SDL_Texture* uploaded, const PixelRect& src, int width, int height) {
  // Both buffers only ever grow, so a steady animation allocates nothing.
  if (!scratchFrom_ || scratchFrom_->w < src.width || scratchFrom_->h < src.height) {
    const int w = std::max(src.width, scratchFrom_ ? scratchFrom_->w : 0);
    const int h = std::max(src.height, scratchFrom_ ? scratchFrom_->h : 0);
    SDL_FreeSurface(scratchFrom_);
    scratchFrom_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!scratchFrom_) return false;
  }
  if (!EnsureScratch(width, height)) return false;
  if (!CopyUploaded(uploaded, src, scratchFrom_)) return false;
  void* pixels = nullptr;
  int pitch = 0;
  // Locking waits for any copy of the scratch still queued from earlier in the frame.
  if (SDL_LockTexture(scaleScratch_, nullptr, &pixels, &pitch) != 0) return false;
  if (!scratchTo_ || scratchTo_->pixels != pixels || scratchTo_->pitch != pitch) {
    SDL_FreeSurface(scratchTo_);
    scratchTo_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, scratchWidth_, scratchHeight_, 32, pitch,
                                                    SDL_PIXELFORMAT_ARGB8888);
  }
  SDL_Rect from{0, 0, src.width, src.height}, to{0, 0, width, height};
  const bool done = scratchTo_ && SDL_SoftStretchLinear(scratchFrom_, &from, scratchTo_, &to) == 0;
  SDL_UnlockTexture(scaleScratch_);
  return done;
}

SDL_Texture* Painter::ScaledUpload(const Texture& texture, SDL_Texture* uploaded, const PixelRect& src, int width,
                                   int height) {
  auto it = std::find_if(texture.gpu_.begin(), texture.gpu_.end(), [&](const auto& c) { return SameOwner(c.owner, alive_); });
  if (it == texture.gpu_.end()) return nullptr;
  auto& copies = it->scaled;
  auto match = std::find_if(copies.begin(), copies.end(), [&](const Texture::ScaledCopy& c) {
    return c.srcX == src.x && c.srcY == src.y && c.srcWidth == src.width && c.srcHeight == src.height &&
           c.width == width && c.height == height;
  });
  if (match == copies.end()) {
    // A size that keeps changing (a scale tween, an animation clip) is not worth keeping: it is
    // scaled into the scratch each time. The first size a texture is drawn at is kept at once,
    // another once it has been asked for every frame for a while.
    const int key[6] = {src.x, src.y, src.width, src.height, width, height};
    const bool sameRun = std::equal(key, key + 6, it->missKey) && it->missFrame + 1 >= frame_;
    if (!sameRun) {
      it->missSince = frame_;
      std::copy(key, key + 6, it->missKey);
    }
    it->missFrame = frame_;
    const bool keep = (copies.empty() && !sameRun) || frame_ - it->missSince >= kFramesBeforeKeeping;
    if (!keep) return ScaleIntoScratch(uploaded, src, width, height) ? scaleScratch_ : nullptr;
    if (copies.size() >= kMaxScaledCopies) {
      auto oldest = std::min_element(copies.begin(), copies.end(),
                                     [](const auto& a, const auto& b) { return a.used < b.used; });
      SDL_DestroyTexture(oldest->handle);
      copies.erase(oldest);
    }
    SDL_Texture* handle =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!handle) return nullptr;
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    copies.push_back({handle, src.x, src.y, src.width, src.height, width, height, 0, frame_, frame_});
    match = copies.end() - 1;
  }
  match->used = frame_;
  if (match->version != it->version) {
    // The same linear filter SDL's scaled copy uses, done once instead of at every draw.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, src.width, src.height, 32, SDL_PIXELFORMAT_ARGB8888);
    void* pixels = nullptr;
    int pitch = 0;
    bool done = false;
    if (from && CopyUploaded(uploaded, src, from) && SDL_LockTexture(match->handle, nullptr, &pixels, &pitch) == 0) {
      if (SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888)) {
        done = SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
        SDL_FreeSurface(to);
      }
      SDL_UnlockTexture(match->handle);
    }
    SDL_FreeSurface(from);
    if (!done) {
      LogError("painter: cannot scale {} to {}x{}: {}", texture.Name(), width, height, SDL_GetError());
      SDL_DestroyTexture(match->handle);
      copies.erase(match);
      return nullptr;
    }
    match->version = it->version;
  }
  return match->handle;
}

void Painter::DrawCopy(const Texture& texture, const Copy& copy, Color tint) {
  SDL_Texture* handle = Upload(texture);
  if (!handle) return;
  // SDL lands a copy on whole pixels, its size cut down to whole pixels too; a copy already at
  // that size is a plain blit, where scaling would cost several times more and allocate.
  const int width = std::max(1, int(copy.dst.width)), height = std::max(1, int(copy.dst.height));
  if (software_ && (width != copy.src.width || height != copy.src.height)) {
    if (SDL_Texture* scaled = ScaledUpload(texture, handle, copy.src, width, height)) {
      const SDL_Color c = ToSdl(tint);
      SDL_SetTextureColorMod(scaled, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(scaled, c.a);
      const SDL_Rect area{0, 0, width, height};  // the scratch may be larger
      const SDL_FRect dst{copy.dst.x, copy.dst.y, float(width), float(height)};
      SDL_RenderCopyF(renderer_, scaled, &area, &dst);
      return;
    }
  }
  const SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(handle, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(handle, c.a);
  const SDL_Rect src{copy.src.x, copy.src.y, copy.src.width, copy.src.height};
  const SDL_FRect dst{copy.dst.x, copy.dst.y, copy.dst.width, copy.dst.height};
  SDL_RenderCopyF(renderer_, handle, &src, &dst);
  SDL_SetTextureColorMod(handle, 255, 255, 255);
  SDL_SetTextureAlphaMod(handle, 255);
}

bool Painter::IsParallelogram(Vec2 bl, Vec2 br, Vec2 tr, Vec2 tl) {
  const Vec2 gap = (bl + tr) - (br + tl);
  return std::fabs(gap.x) < 1e-2f && std::fabs(gap.y) < 1e-2f;
}

bool Painter::DrawTurned(const Texture& texture, Rect uv, Vec2 origin, Vec2 right, Vec2 up, Color tint) {
  SDL_Texture* uploaded = Upload(texture);
  if (!uploaded) return false;
  // s runs along the texture's u, t along v, both 0..1 over the quad.
  const Vec2 eu = right - origin, ev = up - origin;
  const float det = eu.x * ev.y - eu.y * ev.x;
  if (std::fabs(det) < 1e-6f) return true;  // edge-on: nothing to paint
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  SDL_Rect limit{0, 0, outW, outH};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&limit, &clip, &limit)) return true;
  }
  const Vec2 far = right + ev;
  const float minX = std::min({origin.x, right.x, up.x, far.x}), maxX = std::max({origin.x, right.x, up.x, far.x});
  const float minY = std::min({origin.y, right.y, up.y, far.y}), maxY = std::max({origin.y, right.y, up.y, far.y});
  SDL_Rect box{int(std::floor(minX)), int(std::floor(minY)), 0, 0};
  box.w = int(std::ceil(maxX)) - box.x;
  box.h = int(std::ceil(maxY)) - box.y;
  if (!SDL_IntersectRect(&box, &limit, &box)) return true;
  // An off-screen target in the copy's own format is blended into directly (as SDL's blit
  // would); otherwise the part goes through the scratch and one blended copy.
  const bool direct = blendInPlace_ && surface_ && surface_->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface_);
  if (!direct && !EnsureScratch(box.w, box.h)) return false;

  const int tw = texture.Width(), th = texture.Height();
  // Texel rectangle (top-down rows) the quad shows.
  const float u0 = uv.xMin() * tw, du = uv.width * tw;
  const float r0 = (1.0f - uv.yMin()) * th, dr = -uv.height * th;
  const SDL_Color c = ToSdl(tint);
  const Uint32 tr = c.r + 1, tg = c.g + 1, tb = c.b + 1, ta = c.a + 1;  // x * (k + 1) >> 8: 255 keeps x

  void* srcPixels = nullptr;
  int srcPitch = 0;
  if (SDL_LockTexture(uploaded, nullptr, &srcPixels, &srcPitch) != 0) return false;
  void* dstPixels = nullptr;
  int dstPitch = 0;
  if (direct) {
    SDL_RenderFlush(renderer_);  // what is queued lies under the part
    dstPitch = surface_->pitch;
    dstPixels = static_cast<uint8_t*>(surface_->pixels) + static_cast<size_t>(box.y) * dstPitch + box.x * 4;
  } else if (SDL_LockTexture(scaleScratch_, nullptr, &dstPixels, &dstPitch) != 0) {
    SDL_UnlockTexture(uploaded);
    return false;
  }
  // Blocks of nothing are skipped without reading their texels (most of a turned part's box).
  auto copy = std::find_if(texture.gpu_.begin(), texture.gpu_.end(),
                           [&](const Texture::GpuCopy& g) { return g.handle == uploaded; });
  if (copy == texture.gpu_.end()) {
    SDL_UnlockTexture(uploaded);
    if (!direct) SDL_UnlockTexture(scaleScratch_);
    return false;
  }
  const int blockCols = (tw + 7) >> 3, blockRows = (th + 7) >> 3;
  if (copy->emptyVersion != copy->version || copy->emptyBlocks.size() != size_t(blockCols) * blockRows) {
    copy->emptyBlocks.assign(size_t(blockCols) * blockRows, 1);
    for (int y = 0; y < th; ++y) {
      const auto* texels = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(srcPixels) + size_t(y) * srcPitch);
      for (int x = 0; x < tw; ++x) {
        if (texels[x] == 0) continue;
        // A texel counts for its own block and, as the next row or column, for those before.
        for (int by = std::max(0, (y - 1) >> 3); by <= (y >> 3); ++by)
          for (int bx = std::max(0, (x - 1) >> 3); bx <= (x >> 3); ++bx) copy->emptyBlocks[size_t(by) * blockCols + bx] = 0;
      }
    }
    copy->emptyVersion = copy->version;
  }
  const uint8_t* emptyBlocks = copy->emptyBlocks.data();
  // Only the rows and columns of texels around non-empty blocks can give anything: the run of
  // each row is cut to them too (a texel of margin for the clamped edges).
  int bx0 = blockCols, bx1 = -1, by0 = blockRows, by1 = -1;
  for (int by = 0; by < blockRows; ++by)
    for (int bx = 0; bx < blockCols; ++bx)
      if (!emptyBlocks[size_t(by) * blockCols + bx])
        bx0 = std::min(bx0, bx), bx1 = std::max(bx1, bx), by0 = std::min(by0, by), by1 = std::max(by1, by);
  // Inverse map from a pixel centre to (s, t), stepped along each row; texel coordinates in
  // 16.16 fixed point, half a texel back so the four around the sample are blended.
  const float isx = ev.y / det, isy = -ev.x / det, itx = -eu.y / det, ity = eu.x / det;
  const bool white = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  const auto* src = static_cast<const uint8_t*>(srcPixels);
  auto lerp = [](Uint32 a, Uint32 b, Uint32 w) {  // w in 0..256
    const Uint32 rb = (((a & 0x00FF00FFu) * (256 - w) + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    const Uint32 ag = (((a >> 8) & 0x00FF00FFu) * (256 - w) + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
  };
  const int lastX = (tw - 1) << 16, lastY = (th - 1) << 16;
  for (int y = 0; y < box.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(dstPixels) + static_cast<size_t>(y) * dstPitch);
    const float py = box.y + y + 0.5f - origin.y, px = box.x + 0.5f - origin.x;
    const float s0 = isx * px + isy * py, t0 = itx * px + ity * py;
    // The part of the row inside the quad: where both s and t are in [0, 1).
    float lo = 0, hi = float(box.w);
    auto limit = [&](float v0, float dv, float from, float to) {
      if (std::fabs(dv) < 1e-12f) {
        if (v0 < from || v0 >= to) hi = lo;
        return;
      }
      const float a = (from - v0) / dv, b = (to - v0) / dv;
      lo = std::max(lo, std::min(a, b));
      hi = std::min(hi, std::max(a, b));
    };
    limit(s0, isx, 0, 1);
    limit(t0, itx, 0, 1);
    if (bx1 < 0) {
      hi = lo;
    } else {
      auto span = [&](float v0, float dv, float start, float step, int first, int last) {
        const float a = (first * 8 - 0.5f - start) / step, b = ((last + 1) * 8 + 1.5f - start) / step;
        limit(v0, dv, std::min(a, b), std::max(a, b));
      };
      span(s0, isx, u0, du, bx0, bx1);
      span(t0, itx, r0, dr, by0, by1);
    }
    const int x0 = std::clamp(int(std::floor(lo)), 0, box.w), x1 = std::clamp(int(std::ceil(hi)), x0, box.w);
    if (!direct) {
      std::fill(row, row + x0, 0u);
      std::fill(row + x1, row + box.w, 0u);
    }
    // Only the ends of the run can fall outside by rounding; they are checked exactly.
    auto inside = [&](int x) {
      const float sx = s0 + isx * x, tx = t0 + itx * x;
      return sx >= 0 && sx < 1 && tx >= 0 && tx < 1;
    };
    int first = x0, last = x1;
    while (first < last && !inside(first)) {
      if (!direct) row[first] = 0;
      ++first;
    }
    while (last > first && !inside(last - 1)) {
      --last;
      if (!direct) row[last] = 0;
    }
    const float sFirst = s0 + isx * first, tFirst = t0 + itx * first;
    int fx = int((u0 + sFirst * du - 0.5f) * 65536.0f), fy = int((r0 + tFirst * dr - 0.5f) * 65536.0f);
    const int dfx = int(isx * du * 65536.0f), dfy = int(itx * dr * 65536.0f);
    for (int x = first; x < last; ++x, fx += dfx, fy += dfy) {
      const int cfx = std::clamp(fx, 0, lastX), cfy = std::clamp(fy, 0, lastY);
      const int cx = cfx >> 16, cy = cfy >> 16;
      if (emptyBlocks[size_t(cy >> 3) * blockCols + (cx >> 3)]) {
        if (!direct) row[x] = 0;
        continue;
      }
      const int nx = std::min(cx + 1, tw - 1);
      const auto* top = reinterpret_cast<const Uint32*>(src + static_cast<size_t>(cy) * srcPitch);
      const auto* bottom = reinterpret_cast<const Uint32*>(src + static_cast<size_t>(std::min(cy + 1, th - 1)) * srcPitch);
      const Uint32 a = top[cx], b = top[nx], d = bottom[cx], e = bottom[nx];
      // Flat areas (most of a shape) need no blending: all four texels are the same.
      Uint32 p = a;
      if (a != b || a != d || a != e) {
        const Uint32 wx = Uint32(cfx >> 8) & 255, wy = Uint32(cfy >> 8) & 255;
        p = lerp(lerp(a, b, wx), lerp(d, e, wx), wy);
      }
      if (!white && p != 0) {
        p = (((p >> 24) * ta) >> 8) << 24 | ((((p >> 16) & 255) * tr) >> 8) << 16 |
            ((((p >> 8) & 255) * tg) >> 8) << 8 | (((p & 255) * tb) >> 8);
      }
      if (!direct) {
        row[x] = p;
        continue;
      }
      // SDL's blend: colour towards the source by its alpha, alpha = sa + da * (255 - sa) / 256.
      const Uint32 alpha = p >> 24;
      if (alpha == 255) {
        row[x] = p;
      } else if (alpha != 0) {
        const Uint32 dp = row[x];
        const Uint32 s1 = p & 0xFF00FFu, d1 = dp & 0xFF00FFu;
        const Uint32 rb = (d1 + ((s1 - d1) * alpha >> 8)) & 0xFF00FFu;
        const Uint32 s2 = p & 0xFF00u, d2 = dp & 0xFF00u;
        const Uint32 g = (d2 + ((s2 - d2) * alpha >> 8)) & 0xFF00u;
        const Uint32 da = alpha + ((dp >> 24) * (alpha ^ 0xFFu) >> 8);
        row[x] = rb | g | (da << 24);
      }
    }
  }
  SDL_UnlockTexture(uploaded);
  if (direct) return true;
  SDL_UnlockTexture(scaleScratch_);
  SDL_SetTextureColorMod(scaleScratch_, 255, 255, 255);
  SDL_SetTextureAlphaMod(scaleScratch_, 255);
  const SDL_Rect area{0, 0, box.w, box.h};
  SDL_RenderCopy(renderer_, scaleScratch_, &area, &box);
  return true;
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture) {
  if (indices.empty() ? vertices.size() % 3 != 0 : indices.size() % 3 != 0) {
    LogError("painter: {} {} do not make whole triangles", indices.empty() ? vertices.size() : indices.size(),
             indices.empty() ? "vertices" : "indices");
    return;
  }
  for (int i : indices) {
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
      LogError("painter: index {} is outside {} vertices", i, vertices.size());
      return;
    }
  }
  scratch_.clear();
  for (const Vertex& v : vertices) {
    scratch_.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, 1.0f - v.uv.y}});
  }
  if (!texture || indices.size() % 6 != 0) {
    Submit(texture, indices);
    return;
  }
  // Sprite quads (a, b, c, a, c, d with one colour and an upright texel rect) become copies;
  // the triangles between them still go out in order.
  size_t pending = 0;
  for (size_t q = 0; q < indices.size(); q += 6) {
    const int* k = indices.data() + q;
    if (k[3] != k[0] || k[4] != k[2]) continue;
    const Vertex &a = vertices[k[0]], &b = vertices[k[1]], &c = vertices[k[2]], &d = vertices[k[5]];
    if (!(a.color == b.color && a.color == c.color && a.color == d.color)) continue;
    if (a.uv.y != b.uv.y || b.uv.x != c.uv.x || c.uv.y != d.uv.y || d.uv.x != a.uv.x) continue;
    const Rect uv(a.uv.x, a.uv.y, c.uv.x - a.uv.x, c.uv.y - a.uv.y);
    auto copy = PlanCopy(*texture, uv, {a.position, b.position, c.position, d.position});
    if (!copy) {
      // A turned quad: SDL's software triangles cost far more than painting it ourselves and
      // blitting the result.
      if (!software_ || !IsParallelogram(a.position, b.position, c.position, d.position)) continue;
      if (q > pending) Submit(texture, indices.subspan(pending, q - pending));
      if (!DrawTurned(*texture, uv, a.position, b.position, d.position, a.color))
        Submit(texture, indices.subspan(q, 6));
      pending = q + 6;
      continue;
    }
    if (q > pending) Submit(texture, indices.subspan(pending, q - pending));
    DrawCopy(*texture, *copy, a.color);
    pending = q + 6;
  }
  if (pending < indices.size()) Submit(texture, indices.subspan(pending));
}

// Corners run bottom-left, bottom-right, top-right, top-left as the texture is seen, and PlanCopy
// reads them by that order.
void Painter::DrawQuad(const Texture& texture, Rect uv, const std::array<Vec2, 4>& corners, Color tint) {
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  const Vertex quad[4] = {{corners[0], tint, {uv.xMin(), uv.yMin()}},
                          {corners[1], tint, {uv.xMax(), uv.yMin()}},
                          {corners[2], tint, {uv.xMax(), uv.yMax()}},
                          {corners[3], tint, {uv.xMin(), uv.yMax()}}};
  DrawTriangles(quad, kIndices, &texture);
}

void Painter::DrawSprite(const Sprite& sprite, const Affine2& toPixels, Color tint, bool flipX, bool flipY) {
  if (!sprite.texture()) return;
  auto local = sprite.LocalCorners();
  std::array<Vec2, 4> corners;
  for (size_t i = 0; i < 4; ++i) {
    // Flipping mirrors about the object's origin, as a negative scale would.
    Vec2 p{flipX ? -local[i].x : local[i].x, flipY ? -local[i].y : local[i].y};
    corners[i] = toPixels.Apply(p);
  }
  DrawQuad(*sprite.texture(), sprite.UvRect(), corners, tint);
}

// Builds a quad along the line and adds round ends when it is wider than 3 pixels. Two equal
// points have no direction, so nothing is drawn for them, not even a dot.
void Painter::DrawLine(Vec2 from, Vec2 to, float width, Color fromColor, Color toColor) {
  Vec2 dir = (to - from).Normalized();
  if (dir.SqrLength() == 0 || width <= 0) return;
  const float half = width * 0.5f;
  const Vec2 n{-dir.y * half, dir.x * half};
  // DrawTriangles overwrites scratch_ while reading its input, so shapes need this separate
  // buffer.
  shape_.clear();
  shapeIndices_.clear();
  shape_.push_back({from + n, fromColor, {}});
  shape_.push_back({to + n, toColor, {}});
  shape_.push_back({to - n, toColor, {}});
  shape_.push_back({from - n, fromColor, {}});
  shapeIndices_.insert(shapeIndices_.end(), {0, 1, 2, 0, 2, 3});
  if (width > 3) {
    // Half discs on the ends, outside the body so a translucent line does not double up.
    const int segments = CircleSegments(half) / 2;
    for (int end = 0; end < 2; ++end) {
      const Vec2 c = end == 0 ? from : to;
      const Color col = end == 0 ? fromColor : toColor;
      const Vec2 base = end == 0 ? n : -n;  // sweeps round the back, away from the body
      const int centre = static_cast<int>(shape_.size());
      shape_.push_back({c, col, {}});
      for (int i = 0; i <= segments; ++i) {
        shape_.push_back({c + base.Rotated(180.0f * i / segments), col, {}});
        // Arc point i sits at centre + 1 + i, so this triangle joins the centre with points i - 1
        // and i.
        if (i > 0) shapeIndices_.insert(shapeIndices_.end(), {centre, centre + i, centre + i + 1});
      }
    }
  }
  DrawTriangles(shape_, shapeIndices_);
}

// Each point adds two vertices, one on either side, at positions 2i and 2i + 1; segments then join
// neighbouring pairs. One colour serves all points, and a list that is too short repeats its last
// colour.
void Painter::DrawPolyline(std::span<const Vec2> points, float width, std::span<const Color> colors, bool closed) {
  const size_t n = points.size();
  if (n < 2 || width <= 0 || colors.empty()) return;
  auto colorAt = [&](size_t i) { return colors.size() == 1 ? colors[0] : colors[std::min(i, colors.size() - 1)]; };
  const float half = width * 0.5f;
  shape_.clear();
  shapeIndices_.clear();
  // A strip with mitred joins: consecutive segments share their join vertices, so nothing overlaps.
  for (size_t i = 0; i < n; ++i) {
    const bool hasPrev = i > 0 || closed, hasNext = i + 1 < n || closed;
    Vec2 in = hasPrev ? (points[i] - points[(i + n - 1) % n]).Normalized() : Vec2{};
    Vec2 out = hasNext ? (points[(i + 1) % n] - points[i]).Normalized() : Vec2{};
    // An open end or a repeated point lacks one direction and borrows the other. If both are
    // missing, the two vertices fall on the point itself.
    if (!hasPrev || in.SqrLength() == 0) in = out;
    if (!hasNext || out.SqrLength() == 0) out = in;
    Vec2 nIn{-in.y, in.x}, nOut{-out.y, out.x};
    Vec2 miter = (nIn + nOut).Normalized();
    // A line that doubles straight back has opposite normals that cancel out, so the outgoing one
    // is used.
    if (miter.SqrLength() == 0) miter = nOut;
    const float cosHalf = Vec2::Dot(miter, nOut);
    // Dividing by the cosine keeps the strip at full width through a bend. At width 10 a
    // right-angle turn has a cosine of 0.707 and an offset of 7.07; the floor of 0.25 stops the
    // offset at 20.
    const float scale = half / std::max(cosHalf, 0.25f);  // limits spikes on sharp turns
    shape_.push_back({points[i] + miter * scale, colorAt(i), {}});
    shape_.push_back({points[i] - miter * scale, colorAt(i), {}});
  }
  const size_t segments = closed ? n : n - 1;
  for (size_t s = 0; s < segments; ++s) {
    // The modulo matters for closed lines: with three points, the last segment joins pair 4 and 5
    // back to pair 0 and 1.
    const int a = static_cast<int>(2 * s), b = static_cast<int>(2 * ((s + 1) % n));
    shapeIndices_.insert(shapeIndices_.end(), {a, b, b + 1, a, b + 1, a + 1});
  }
  DrawTriangles(shape_, shapeIndices_);
}

void Painter::FillRect(Rect rect, Color color) {
  // Whole pixels go through the plain rectangle fill, many times cheaper than two triangles on
  // the software renderer, and without blending when opaque; the pixels are the same.
  auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
  if (rect.width >= 0 && rect.height >= 0 && whole(rect.x) && whole(rect.y) && whole(rect.width) &&
      whole(rect.height)) {
    if (rect.width < 0.5f || rect.height < 0.5f) return;
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    const SDL_Rect r{int(std::lround(rect.x)), int(std::lround(rect.y)), int(std::lround(rect.width)),
                     int(std::lround(rect.height))};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &r);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  const Vec2 corners[4] = {{rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}};
  FillConvexPolygon(corners, color);
}

void Painter::FillCircle(Vec2 center, float radius, Color color) {
  if (radius <= 0) return;
  const int segments = CircleSegments(radius);
  shape_.clear();
  shapeIndices_.clear();
  shape_.push_back({center, color, {}});
  for (int i = 0; i < segments; ++i) {
    const float angle = 2 * kPi * i / segments;
    shape_.push_back({center + Vec2{std::cos(angle), std::sin(angle)} * radius, color, {}});
    // The modulo closes the fan by joining the last rim point to vertex 1, as vertex 0 is the
    // centre.
    shapeIndices_.insert(shapeIndices_.end(), {0, 1 + i, 1 + (i + 1) % segments});
  }
  DrawTriangles(shape_, shapeIndices_);
}

void Painter::FillConvexPolygon(std::span<const Vec2> points, Color color) {
  if (points.size() < 3) return;
  shape_.clear();
  shapeIndices_.clear();
  for (Vec2 p : points) shape_.push_back({p, color, {}});
  // A fan from the first point, so five points give three triangles. On a concave outline it would
  // cover area outside the shape.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) shapeIndices_.insert(shapeIndices_.end(), {0, i, i + 1});
  DrawTriangles(shape_, shapeIndices_);
}

// Returns rows top-down, or an empty image on failure. Call it before Present, because SDL does
// not promise what the back buffer holds afterwards.
Image Painter::ReadPixels() {
  Image image(Width(), Height());
  if (image.Empty()) return image;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4) != 0) {
    LogError("painter: cannot read pixels: {}", SDL_GetError());
    return {};
  }
  return image;
}

Image Painter::ReadPixels(PixelRect rect) {
  Image image(rect.width, rect.height);
  if (image.Empty()) return image;
  const SDL_Rect r{rect.x, rect.y, rect.width, rect.height};
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4) != 0) {
    LogError("painter: cannot read pixels: {}", SDL_GetError());
    return {};
  }
  return image;
}

bool Painter::WriteBack(PixelRect rect, const void* pixels, uint32_t format) {
  if (rect.width <= 0 || rect.height <= 0) return true;
  if (!writeBack_ || writeBackFormat_ != format || writeBackWidth_ < rect.width || writeBackHeight_ < rect.height) {
    if (writeBack_) SDL_DestroyTexture(writeBack_);
    if (writeBackFormat_ != format) writeBackWidth_ = writeBackHeight_ = 0;
    writeBackWidth_ = std::max(writeBackWidth_, rect.width);
    writeBackHeight_ = std::max(writeBackHeight_, rect.height);
    writeBackFormat_ = format;
    writeBack_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, writeBackWidth_, writeBackHeight_);
    if (!writeBack_) {
      LogError("painter: no {}x{} texture to write pixels back: {}", writeBackWidth_, writeBackHeight_, SDL_GetError());
      writeBackWidth_ = writeBackHeight_ = 0;
      return false;
    }
    SDL_SetTextureBlendMode(writeBack_, SDL_BLENDMODE_NONE);
  }
  const SDL_Rect src{0, 0, rect.width, rect.height};
  SDL_UpdateTexture(writeBack_, &src, pixels, rect.width * 4);
  const std::optional<PixelRect> clip = Clip();
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Rect dst{rect.x, rect.y, rect.width, rect.height};
  SDL_RenderCopy(renderer_, writeBack_, &src, &dst);
  SetClip(clip);
  return true;
}

void Painter::WritePixels(int x, int y, const Image& image) {
  if (!image.Empty()) WriteBack({x, y, image.width, image.height}, image.pixels.data(), SDL_PIXELFORMAT_RGBA32);
}

bool Painter::ReadRaw(PixelRect rect, std::vector<uint32_t>& out) {
  out.resize(size_t(std::max(rect.width, 0)) * size_t(std::max(rect.height, 0)));
  if (out.empty()) return true;
  const SDL_Rect r{rect.x, rect.y, rect.width, rect.height};
  if (SDL_RenderReadPixels(renderer_, &r, rawFormat_, out.data(), rect.width * 4) != 0) {
    LogError("painter: cannot read pixels: {}", SDL_GetError());
    return false;
  }
  return true;
}

void Painter::WriteRaw(PixelRect rect, std::span<const uint32_t> pixels) {
  if (pixels.size() < size_t(std::max(rect.width, 0)) * size_t(std::max(rect.height, 0))) {
    LogError("painter: {} pixels do not fill {}x{}", pixels.size(), rect.width, rect.height);
    return;
  }
  WriteBack(rect, pixels.data(), rawFormat_);
}

uint8_t Painter::RawAlpha(uint32_t pixel) const {
  if (rawFormat_ == SDL_PIXELFORMAT_ARGB8888) return uint8_t(pixel >> 24);
  return reinterpret_cast<const uint8_t*>(&pixel)[3];  // RGBA32: bytes r, g, b, a
}

bool Painter::SavePng(const std::filesystem::path& file) { return ReadPixels().SavePng(file); }

void Painter::Present() { SDL_RenderPresent(renderer_); }

void Painter::BeginFrame() { ++frame_; }

}  // namespace engine
