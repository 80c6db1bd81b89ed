#pragma once
// FrameClip: a frame clip on a scene object, drawn through the MeshRenderer on the same object
// (added when missing). The clip is shown and hidden by that renderer's enabled flag, and sorts
// by the renderer's layer and order: the accessors below are the renderer's own fields, so an
// order change made through either is one change.
//
// Scene-data fields: "clip" (the asset's resource path, `<path>.clip.json`), "sequence",
// "currentFrame", "tint", "frameChanged" (event bindings). The mesh follows the current frame
// and the tint in the late update, and at once when the clip is enabled.
#include "engine/anim/clip_mesh.h"
#include "engine/anim/clip_state.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/reflect.h"

#include <string>

namespace engine {

class MeshRenderer;

class FrameClip : public Component, public FrameClipState {
 public:
  // Raised on every change of the current frame (see clip_state.h).
  Event<> frameChanged;

  // The renderer it draws with; added to the object when it has none.
  MeshRenderer* Renderer();

  const std::string& SortingLayerName();
  void SetSortingLayerName(const std::string& layer);
  int SortingOrder();
  void SetSortingOrder(int order);

  // Sets the tint and shows it now rather than at the late update.
  void SetTint(Color color);

  static void Reflect(TypeBuilder<FrameClip>& t);

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnFrameChanged() override;

 private:
  Ref<MeshRenderer> renderer_;
  ClipMesh mesh_;
};

}  // namespace engine
