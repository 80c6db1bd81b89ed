/*
 * Gathers triangles into parts, one per run of equal textures, and draws the parts in the order
 * they were added. AddSprite builds a quad and goes through AddTriangles, which checks the input
 * and appends it to a part; Draw later maps each part to pixels and tints it. Vertices stay in
 * local space until then, so moving the object needs no rebuild.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/log.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

#include <algorithm>

namespace engine {
namespace {
// Shared by every mesh: the pass draws one renderer at a time on the main thread.
std::vector<Vertex>& Scratch() {
  static std::vector<Vertex> vertices;
  return vertices;
}
}  // namespace

// Empties the parts in use but keeps their slots, so a mesh rebuilt often can reuse them. Textures
// are released here, since an idle slot would otherwise keep one alive.
void MeshRenderer::ClearMesh() {
  for (size_t i = 0; i < used_; ++i) {
    parts_[i].vertices.clear();
    parts_[i].indices.clear();
    parts_[i].texture.reset();
  }
  used_ = 0;
}

// Compares with the last part only, because merging into an earlier one would change the draw
// order. Textures A, B, A therefore make three parts.
MeshPart& MeshRenderer::PartFor(const std::shared_ptr<Texture>& texture) {
  if (used_ > 0 && parts_[used_ - 1].texture == texture) return parts_[used_ - 1];
  if (used_ == parts_.size()) parts_.emplace_back();
  MeshPart& part = parts_[used_++];
  part.texture = texture;
  return part;
}

void MeshRenderer::AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const MeshVertex> vertices,
                                std::span<const int> indices) {
  if (indices.size() % 3 != 0) {
    LogError("{}: mesh indices {} do not make whole triangles", Name(), indices.size());
    return;
  }
  // All indices are checked before a part is touched, so a refused call leaves the mesh as it was.
  for (int i : indices) {
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
      LogError("{}: mesh index {} is outside {} vertices", Name(), i, vertices.size());
      return;
    }
  }
  MeshPart& part = PartFor(texture);
  // Incoming indices count from the caller's first vertex. If the part already holds 4 vertices,
  // index 2 is stored as 6.
  const int base = static_cast<int>(part.vertices.size());
  part.vertices.insert(part.vertices.end(), vertices.begin(), vertices.end());
  for (int i : indices) part.indices.push_back(base + i);
}

void MeshRenderer::AddSprite(const Sprite& sprite, const Affine2& local, Color tint, bool flipX, bool flipY) {
  if (!sprite.texture()) return;
  const auto corners = sprite.LocalCorners();
  const Rect uv = sprite.UvRect();
  const Vec2 uvs[4] = {{uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
  MeshVertex quad[4];
  for (int i = 0; i < 4; ++i) {
    // The flip comes before the local transform, so it mirrors about the sprite's own origin.
    const Vec2 c{flipX ? -corners[i].x : corners[i].x, flipY ? -corners[i].y : corners[i].y};
    quad[i] = {local.Apply(c), tint, uvs[i]};
  }
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  AddTriangles(sprite.texture(), quad, kQuad);
}

Bounds MeshRenderer::LocalBounds() const {
  bool any = false;
  Vec2 lo, hi;
  for (const MeshPart& part : Parts()) {
    for (const MeshVertex& v : part.vertices) {
      if (!any) {
        lo = hi = v.position;
        any = true;
      }
      lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
      hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
  }
  return any ? Bounds::FromMinMax(Vec3(lo), Vec3(hi)) : Bounds{};
}

Bounds MeshRenderer::WorldBounds() const {
  const Vec3 position = transform()->Position();
  const bool empty = std::all_of(Parts().begin(), Parts().end(), [](const MeshPart& p) { return p.vertices.empty(); });
  if (empty) return {position, {}};
  const Bounds local = LocalBounds();
  const Vec2 lo = local.min().xy(), hi = local.max().xy();
  // Mapping all four corners keeps the box valid under rotation, though it can be larger than the
  // tightest fit.
  const Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  Bounds b = MapBounds(corners, WorldAffine(*transform()));
  b.center.z = position.z;
  return b;
}

void MeshRenderer::Draw(const RenderContext& context) const {
  if (color.a <= 0) return;
  const Affine2 toPixels = context.worldToPainter * WorldAffine(*transform());
  auto& scratch = Scratch();
  for (const MeshPart& part : Parts()) {
    if (part.indices.empty()) continue;
    scratch.clear();
    // Every vertex is pushed in its original order, so the part's indices fit the scratch buffer
    // unchanged.
    for (const MeshVertex& v : part.vertices) scratch.push_back({toPixels.Apply(v.position), v.color * color, v.uv});
    context.painter.DrawTriangles(scratch, part.indices, part.texture.get());
  }
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
  t.Base<Renderer>().Field("color", &MeshRenderer::color);
}

}  // namespace engine
