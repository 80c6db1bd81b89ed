/*
 * Moves the renderers below this object one step up in sorting order when a click starts and one
 * step back down when it ends. OnEnable hooks both events of the UserInput on the same object, and
 * OnDisable unhooks them by the stored ids; without that component nothing is hooked.
 */
#include "core/input/user_input_click_z_order.h"

#include "core/input/user_input.h"
#include "engine/anim/frame_clip.h"
#include "engine/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <vector>

namespace Vorlin::Module::Input {

void UserInputClickZOrder::OnEnable() {
  UserInput* input = GetComponent<UserInput>();
  if (!input) return;
  _input = input;
  _startListener = input->onClickStart.AddListener([this] { ShiftOrder(+1); }, this);
  _endListener = input->onClickEnd.AddListener([this] { ShiftOrder(-1); }, this);
}

void UserInputClickZOrder::OnDisable() {
  if (UserInput* input = _input.Get()) {
    input->onClickStart.RemoveListener(_startListener);
    input->onClickEnd.RemoveListener(_endListener);
  }
  _input.Reset();
  _startListener = _endListener = 0;
}

void UserInputClickZOrder::ShiftOrder(int delta) {
  std::vector<engine::Renderer*> shifted;
  for (auto* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) shifted.push_back(r);
  for (auto* r : GetComponentsInChildren<engine::MeshRenderer>(true)) shifted.push_back(r);
  for (engine::Renderer* r : shifted) r->sortingOrder += delta;
  // A clip may draw through a mesh renderer already moved above or shared with another clip.
  // Looking it up in the list first keeps it to one step per call.
  for (auto* clip : GetComponentsInChildren<engine::FrameClip>(true)) {
    engine::MeshRenderer* r = clip->Renderer();
    if (std::find(shifted.begin(), shifted.end(), r) != shifted.end()) continue;
    r->sortingOrder += delta;
    shifted.push_back(r);
  }
}

}  // namespace Vorlin::Module::Input
