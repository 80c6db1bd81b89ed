#pragma once
// Painter: everything the engine draws goes through one, onto a window or onto an off-screen
// software surface. The software target is byte-stable from run to run, so headless frames
// and screenshots repeat exactly.
//
// Coordinates are target pixels with the origin at the TOP-left and y down, as SDL has them;
// cameras hand out world-to-pixel maps that include the flip (camera_math.h). Triangles go
// through SDL_RenderGeometry, so rotation, scale, tint and alpha are exact on every backend;
// upright quads are copied instead, which the software renderer does about eight times faster.
// Blending is straight (non-premultiplied) alpha.
#include "engine/math.h"
#include "engine/render/affine.h"
#include "engine/render/image.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace engine {

class Sprite;
class Texture;

struct Vertex {
  Vec2 position;  // target pixels
  Color color = Color::White();
  Vec2 uv;        // normalised texture coordinates, v up (0 = bottom row)
};

// Pixel rectangle on the target, top-left origin.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

class Painter {
 public:
  // A software renderer on a width x height surface of its own; none when SDL refuses.
  static std::unique_ptr<Painter> CreateOffscreen(int width, int height);
  // A renderer for the window: accelerated when there is one, software otherwise.
  static std::unique_ptr<Painter> CreateForWindow(SDL_Window* window, bool vsync = false);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Output size in pixels (a window's may change when it is resized).
  int Width() const;
  int Height() const;
  bool IsSoftware() const { return software_; }
  // Turned parts on an off-screen target are blended straight into it; off, each goes through
  // one SDL copy instead (same pixels), for tools that watch the calls reaching SDL.
  void SetBlendInPlace(bool on) { blendInPlace_ = on; }

  // Fills the whole target, ignoring the clip.
  void Clear(Color color);
  // Limits drawing to a rectangle; none lifts the limit.
  void SetClip(std::optional<PixelRect> rect);
  // The limit in force; none when there is none.
  std::optional<PixelRect> Clip() const;

  // Triangles, three vertices each or through indices; untextured when texture is null.
  void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices = {},
                     const Texture* texture = nullptr);
  // A textured quad; corners in target pixels: bottom-left, bottom-right, top-right, top-left
  // of the texture region uv.
  void DrawQuad(const Texture& texture, Rect uv, const std::array<Vec2, 4>& corners, Color tint);
  // A sprite whose local world units map to target pixels through toPixels.
  void DrawSprite(const Sprite& sprite, const Affine2& toPixels, Color tint, bool flipX = false,
                  bool flipY = false);

  // A line of the given width in pixels, colours blended along it, with round ends when it is
  // wider than a couple of pixels.
  void DrawLine(Vec2 from, Vec2 to, float width, Color fromColor, Color toColor);
  void DrawLine(Vec2 from, Vec2 to, float width, Color color) { DrawLine(from, to, width, color, color); }
  // Joined segments; one colour per point, or one colour for all when colors has one entry.
  void DrawPolyline(std::span<const Vec2> points, float width, std::span<const Color> colors, bool closed = false);

  void FillRect(Rect rect, Color color);  // rect.x, rect.y is the top-left corner here
  void FillCircle(Vec2 center, float radius, Color color);
  // Convex polygons only (a fan from the first point).
  void FillConvexPolygon(std::span<const Vec2> points, Color color);

  // The back buffer as drawn so far (read before Present on a window).
  Image ReadPixels();
  // One rectangle of it (inside the target); masks read what lay under a draw this way.
  Image ReadPixels(PixelRect rect);
  // Puts pixels back as they are, without blending and ignoring the clip (image.width x
  // image.height at the rectangle's corner).
  void WritePixels(int x, int y, const Image& image);
  // The same in the target's own 32-bit layout (no conversion), for code that only moves pixels
  // around; Alpha() reads the alpha of one such pixel.
  bool ReadRaw(PixelRect rect, std::vector<uint32_t>& out);
  void WriteRaw(PixelRect rect, std::span<const uint32_t> pixels);
  uint8_t RawAlpha(uint32_t pixel) const;
  bool SavePng(const std::filesystem::path& file);
  void Present();
  // Marks the start of a frame's drawing (the render pass calls it), so caches know what is in use.
  void BeginFrame();

  SDL_Renderer* NativeRenderer() const { return renderer_; }

  // Texels copied to the GPU so far: whole textures and the changed blocks of partial uploads.
  uint64_t UploadedTexels() const { return uploadedTexels_; }

 private:
  Painter(SDL_Renderer* renderer, SDL_Surface* surface);
  SDL_Texture* Upload(const Texture& texture);
  // An upright quad of whole texels is copied rather than filled as triangles.
  struct Copy {
    PixelRect src;  // texels, top-left origin
    Rect dst;       // target pixels, top-left origin
  };
  static std::optional<Copy> PlanCopy(const Texture& texture, Rect uv, const std::array<Vec2, 4>& corners);
  void DrawCopy(const Texture& texture, const Copy& copy, Color tint);
  // The texels of src at width x height, made once and kept while the texture is unchanged;
  // none when the size keeps changing or SDL refuses.
  // (from the uploaded copy, so edits still wait for Apply).
  SDL_Texture* ScaledUpload(const Texture& texture, SDL_Texture* uploaded, const PixelRect& src, int width,
                            int height);
  // Scales into the top-left of the shared scratch texture, which grows but is never given back.
  bool ScaleIntoScratch(SDL_Texture* uploaded, const PixelRect& src, int width, int height);
  bool EnsureScratch(int width, int height);
  static bool IsParallelogram(Vec2 bl, Vec2 br, Vec2 tr, Vec2 tl);
  // A turned textured quad (corners bottom-left, bottom-right, top-left of uv) painted into the
  // scratch, texel by texel, and blitted; false when SDL refuses (the caller draws triangles).
  bool DrawTurned(const Texture& texture, Rect uv, Vec2 origin, Vec2 right, Vec2 up, Color tint);
  void Submit(const Texture* texture, std::span<const int> indices);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // owned when off-screen
  bool blendInPlace_ = true;
  bool software_ = false;
  uint64_t frame_ = 2;  // scaled copies remember the frame of their last miss, 0 at first
  SDL_Texture* scaleScratch_ = nullptr;  // freed with the renderer
  int scratchWidth_ = 0, scratchHeight_ = 0;
  SDL_Surface* scratchFrom_ = nullptr;  // the texels being scaled
  SDL_Surface* scratchTo_ = nullptr;    // over the locked scratch
  // Textures hold a weak copy; it expires before the renderer (and its textures) go.
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
  std::vector<SDL_Vertex> scratch_;
  bool WriteBack(PixelRect rect, const void* pixels, uint32_t format);
  SDL_Texture* writeBack_ = nullptr;  // WritePixels' staging texture, grown as needed
  uint32_t writeBackFormat_ = 0;
  int writeBackWidth_ = 0, writeBackHeight_ = 0;
  uint32_t rawFormat_ = 0;  // the layout ReadRaw and WriteRaw use
  std::vector<Vertex> shape_;
  std::vector<int> shapeIndices_;
  uint64_t uploadedTexels_ = 0;
};

}  // namespace engine
