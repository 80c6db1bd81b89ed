/*
 * Draws a particle trail behind the primary pointer. While the pointer is held, OnUpdate hands its
 * world position to Pace, which drops a burst between the last two positions and then blocks
 * further bursts until a timer fires. Once a release has been seen, OnUpdate also counts down to
 * the removal of the object.
 */
#include "core/effects/effect_drag.h"

#include <cmath>

#include "core/input/input_manager.h"
#include "core/input/user_input.h"  // input_manager.h holds Refs to it
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/time.h"
#include "engine/tween/tween_manager.h"
#include "trail_particles.h"
#include "whole_part.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

namespace {

bool PrimaryReleasedThisFrame() {
  // With a mouse present the touches are not looked at. A cancelled touch counts as a release,
  // otherwise the trail would miss its end.
  if (Input::MousePresent()) return Input::GetMouseButtonUp(0);
  if (Input::TouchCount() == 0) return false;
  const TouchPhase phase = Input::GetTouch(0).phase;
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

bool PrimaryHeld() {
  if (Input::MousePresent()) return Input::GetMouseButton(0);
  if (Input::TouchCount() == 0) return false;
  const TouchPhase phase = Input::GetTouch(0).phase;
  return phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
}

// |dx| + |dy| between two world points, in screen pixels.
float PixelMovement(Vec2 from, Vec2 to) {
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const engine::Vec3 a = camera->WorldToScreenPoint(from);
    const engine::Vec3 b = camera->WorldToScreenPoint(to);
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y);
  }
  // Without a main camera a fixed ratio keeps the result in pixels, which the pacing needs: a move
  // of (0.3, 0.4) units counts as 70.
  constexpr float kReferencePixelsPerUnit = 100;
  return (std::fabs(from.x - to.x) + std::fabs(from.y - to.y)) * kReferencePixelsPerUnit;
}

}  // namespace

void Effect_Drag::OnUpdate() {
  if (PrimaryReleasedThisFrame()) {
    touchEnded = true;
  } else if (PrimaryHeld()) {
    Pace(Vorlin::Module::Input::InputManager::Instance()->GetInputWorldPosition2d());
  }
  // Nothing here clears touchEnded, so the countdown goes on even if the pointer is pressed again.
  if (!touchEnded) return;
  _afterTouchEndTimer += engine::Time::DeltaTime();
  if (_afterTouchEndTimer >= EXPIRE_TIME) engine::Destroy(gameObject());
}

void Effect_Drag::Pace(Vec2 pointer) {
  const float movement = PixelMovement(_beginPos, pointer);
  _distanceValue = effects_detail::WholePart(movement);
  _interval = effects_detail::RearmInterval(movement);
  const int burst = effects_detail::BurstSize(movement);
  // A default position means there is no earlier point. Taking the pointer itself makes the two
  // equal, so the first call drops no particles.
  if (_beginPos == Vec2{}) _beginPos = pointer;

  // _createStatus is true while the trail waits for its timer, and the wait starts even if the
  // pointer stood still. A movement of 120 pixels gives 3 particles and a wait of 0.01 s.
  if (!_createStatus) {
    _createStatus = true;
    if (pointer != _beginPos) {
      const effects_detail::TrailLook look{_curSprite, _color, _scale, SORTING_ORDER};
      for (int i = 0; i < burst; ++i)
        effects_detail::SpawnTrailParticle(look, pointer, _beginPos, transform(), this);
    }
    const engine::Ref<Effect_Drag> self(this);
    effects_detail::ArmAfter(this, _interval, [self] {
      if (Effect_Drag* live = self.Get()) live->_createStatus = false;
    });
  }
  // Updated on blocked frames too, so a burst spans only the latest step.
  _beginPos = pointer;
}

// The tag covers the pending timer and the particles' sequences. The particles themselves are
// children and go with the object.
void Effect_Drag::OnDestroy() { engine::TweenManager::Kill(engine::TweenTag(this)); }

void Effect_Drag::Reflect(engine::TypeBuilder<Effect_Drag>& t) {
  t.Field("_curSprite", &Effect_Drag::_curSprite)
      .Field("_color", &Effect_Drag::_color)
      .Field("_scale", &Effect_Drag::_scale)
      .Field("_interval", &Effect_Drag::_interval)
      .Field("_distanceValue", &Effect_Drag::_distanceValue)
      .Field("_beginPos", &Effect_Drag::_beginPos)
      .Field("_createStatus", &Effect_Drag::_createStatus)
      .Field("_afterTouchEndTimer", &Effect_Drag::_afterTouchEndTimer)
      .Field("touchEnded", &Effect_Drag::touchEnded);
}
