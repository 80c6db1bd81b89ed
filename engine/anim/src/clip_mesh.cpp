/*
 * Rebuilds a renderer's mesh from the poses of a clip's current frame, but only when the asset or
 * the frame has changed or the caller forces it.
 */
#include "engine/anim/clip_mesh.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"

namespace engine {

void ClipMesh::LoadSprites(const FrameClipAsset& asset) {
  // A failed load still takes its slot, since pose.sprite indexes this list by position.
  sprites_.clear();
  for (const std::string& path : asset.SpritePaths()) sprites_.push_back(Resources::Load<Sprite>(path));
}

void ClipMesh::Update(MeshRenderer& renderer, const FrameClipState& clip, bool force) {
  // Set before the early return, so a tint change shows without a rebuild.
  renderer.color = clip.tint;
  const auto& asset = clip.Asset();
  const int frame = clip.AssetFrame();
  if (!force && asset == built_asset_ && frame == built_frame_) return;
  built_asset_ = asset;
  built_frame_ = frame;
  renderer.ClearMesh();
  if (!asset) return;
  if (asset != sprites_for_) {
    sprites_for_ = asset;
    LoadSprites(*asset);
  }
  for (const ClipPartPose& pose : clip.CurrentPoses()) {
    if (!pose.Drawn()) continue;
    const auto& sprite = sprites_[static_cast<size_t>(pose.sprite)];
    if (sprite) renderer.AddSprite(*sprite, Affine2::TRS(pose.offset, pose.rotation, pose.scale), pose.tint);
  }
}

}  // namespace engine
