#pragma once
// Turns a clip's current frame into the triangles of a mesh renderer: one sprite quad per drawn
// part, in part order, each placed by its pose and tinted by its pose's tint. The clip's own
// tint is the renderer's colour, so fades cost no rebuild.
#include "engine/anim/clip_state.h"

#include <memory>
#include <vector>

namespace engine {

class MeshRenderer;
class Sprite;

class ClipMesh {
 public:
  // Rebuilds when the asset or the frame shown differ from the last build, or when forced.
  void Update(MeshRenderer& renderer, const FrameClipState& clip, bool force = false);
  // The next Update rebuilds.
  void Invalidate() { built_frame_ = -1; }

 private:
  void LoadSprites(const FrameClipAsset& asset);

  std::shared_ptr<const FrameClipAsset> built_asset_;
  int built_frame_ = -1;
  std::shared_ptr<const FrameClipAsset> sprites_for_;
  std::vector<std::shared_ptr<const Sprite>> sprites_;  // by the asset's sprite index; null when missing
};

}  // namespace engine
