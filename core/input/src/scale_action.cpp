/*
 * Plays a scale pulse on its object, started by a UserInput press or a direct call to Action. The
 * tween is found again through its string id, so a new pulse can replace a running one.
 */
#include "core/input/scale_action.h"

#include "core/input/user_input.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace Vorlin::Module::Input {

void ScaleAction::OnCreate() {
  if (!userInputClickTrigger) return;
  UserInput* input = GetComponent<UserInput>();
  // useClick is read once, at creation; turning it on later does not connect the pulse.
  if (input && input->useClick) input->onClickStart.AddListener([this] { Action(); }, this);
}

std::string ScaleAction::TweenId() const {
  return engine::Format("{0}_{1}_{2}", gameObject()->Name(), "ScaleAction", GetInstanceID());
}

void ScaleAction::Action() {
  const std::string id = TweenId();
  if (engine::TweenManager::IsTweening(id)) engine::TweenManager::Kill(id);
  // An interrupted pulse may have left the object enlarged, so each one starts from originScale on
  // all axes.
  transform()->SetLocalScale({originScale, originScale, originScale});
  // Two yoyo loops of half the duration: 0.2 gives 0.1 s out and 0.1 s back.
  engine::tween::Scale(transform(), actionScale, duration * 0.5f)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetTag(id);
}

void ScaleAction::Reflect(engine::TypeBuilder<ScaleAction>& t) {
  t.Field("originScale", &ScaleAction::originScale)
      .Field("actionScale", &ScaleAction::actionScale)
      .Field("duration", &ScaleAction::duration)
      .Field("userInputClickTrigger", &ScaleAction::userInputClickTrigger)
      .Method("Action", &ScaleAction::Action);
}

}  // namespace Vorlin::Module::Input
