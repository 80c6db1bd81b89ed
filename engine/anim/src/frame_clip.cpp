/*
 * Shows a clip's current frame through a MeshRenderer on the same object. Changing the frame only
 * alters state and fires frameChanged; OnLateUpdate then hands the state to the mesh, and OnEnable
 * does so at once with force set.
 */
#include "engine/anim/frame_clip.h"

#include "engine/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

// Looks the renderer up again whenever the cached Ref yields null, and adds one if the object has
// none.
MeshRenderer* FrameClip::Renderer() {
  if (MeshRenderer* r = renderer_.Get()) return r;
  MeshRenderer* r = GetComponent<MeshRenderer>();
  if (!r) r = gameObject()->AddComponent<MeshRenderer>();
  renderer_ = Ref<MeshRenderer>(r);
  return r;
}

const std::string& FrameClip::SortingLayerName() { return Renderer()->sortingLayerName; }
void FrameClip::SetSortingLayerName(const std::string& layer) { Renderer()->sortingLayerName = layer; }
int FrameClip::SortingOrder() { return Renderer()->sortingOrder; }
void FrameClip::SetSortingOrder(int order) { Renderer()->sortingOrder = order; }

void FrameClip::SetTint(Color color) {
  tint = color;
  // Set here too, so the renderer's colour does not wait for OnLateUpdate.
  if (MeshRenderer* r = Renderer()) r->color = color;
}

void FrameClip::OnEnable() {
  if (MeshRenderer* r = Renderer()) mesh_.Update(*r, *this, /*force=*/true);
}

void FrameClip::OnLateUpdate() {
  if (MeshRenderer* r = Renderer()) mesh_.Update(*r, *this);
}

void FrameClip::OnFrameChanged() { frameChanged.Invoke(); }

void FrameClip::Reflect(TypeBuilder<FrameClip>& t) {
  t.Field("clip", &FrameClip::asset_)
      .Field("sequence", &FrameClip::sequence_)
      .Field("currentFrame", &FrameClip::frame_)
      .Field("tint", &FrameClip::tint)
      .Field("frameChanged", &FrameClip::frameChanged)
      .Method("SetCurrentFrame", &FrameClip::SetCurrentFrame)
      .Method("ToNextFrame", &FrameClip::ToNextFrame);
}

}  // namespace engine
