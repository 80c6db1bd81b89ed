#pragma once
// MeshRenderer: textured or coloured triangles in the object's local space, built by code each
// time they change (frame clips rebuild theirs per frame). Parts draw in the order added; the
// whole mesh sorts as one renderer. Clearing keeps the buffers, so rebuilding every frame does
// not allocate once they have grown.
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class Sprite;

struct MeshVertex {
  Vec2 position;  // local world units
  Color color = Color::White();
  Vec2 uv;        // normalised, v up
};

struct MeshPart {
  std::shared_ptr<Texture> texture;  // null: untextured
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;          // three per triangle, into vertices
};

class MeshRenderer : public Renderer {
 public:
  Color color = Color::White();  // tint over every vertex

  void ClearMesh();
  // Appends triangles; indices refer to the vertices given here. Consecutive additions with
  // the same texture share one part.
  void AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const MeshVertex> vertices,
                    std::span<const int> indices);
  // A sprite quad placed in local space by `local`, with the sprite renderer's flip rule.
  void AddSprite(const Sprite& sprite, const Affine2& local, Color tint, bool flipX = false, bool flipY = false);
  std::span<const MeshPart> Parts() const { return {parts_.data(), used_}; }

  Bounds LocalBounds() const;
  Bounds WorldBounds() const override;
  void Draw(const RenderContext& context) const override;

  static void Reflect(TypeBuilder<MeshRenderer>& t);

 private:
  MeshPart& PartFor(const std::shared_ptr<Texture>& texture);
  std::vector<MeshPart> parts_;
  size_t used_ = 0;
};

}  // namespace engine
