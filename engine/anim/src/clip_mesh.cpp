/*
 * Rebuilds a renderer's mesh from a clip's current frame, one sprite per drawn part. Update has
 * LoadSprites fill the sprite list when the asset changes, then looks sprites up by pose index.
 * Unchanged frames keep their mesh.
 */
#include "engine/anim/clip_mesh.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/content_limits.h"
#include "engine/log.h"
#include "engine/resources.h"

#include <set>
#include <utility>

namespace engine {

void ClipMesh::LoadSprites(const FrameClipAsset& asset) {
  sprites_.clear();
  for (const std::string& path : asset.SpritePaths()) {
    auto sprite = std::static_pointer_cast<const Sprite>(Resources::LoadErased(typeid(Sprite), path, false));
    // Told once per clip and sprite, naming the clip that asks for it.
    static std::set<std::pair<std::string, std::string>> told;
    if (!sprite && told.emplace(asset.Source(), path).second)
      LogError("{}: sprite \"{}\" is missing", asset.Source(), limits::Quote(path));
    // A missing sprite is stored as null, so later entries keep the indices that poses use.
    sprites_.push_back(std::move(sprite));
  }
}

void ClipMesh::Update(MeshRenderer& renderer, const FrameClipState& clip, bool force) {
  renderer.color = clip.tint;
  const auto& asset = clip.Asset();
  const int frame = clip.AssetFrame();
  // The tint is already written above, so it changes without a rebuild.
  if (!force && asset == built_asset_ && frame == built_frame_) return;
  built_asset_ = asset;
  built_frame_ = frame;
  renderer.ClearMesh();
  if (!asset) return;
  // A forced rebuild of the same asset, or a return to it after null, reuses the loaded sprites.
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
