/*
 * Pulses the hand's scale towards animScale and back while the component is enabled. OnCreate
 * picks the icon and remembers its scale; each enable starts a CPulse routine that restores this
 * scale, waits and then steps it frame by frame.
 */
#include "scene/guides/guide_hand_click.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"

#include <algorithm>
#include <cmath>

void Guide_HandClick::OnCreate() {
  if (engine::Transform* pivot = transform()->Find("pivot")) icon = pivot;
  if (engine::Transform* i = icon.Get()) {
    _originScale = i->LocalScale();
  } else {
    engine::LogError("Guide_HandClick on \"{}\" has no child \"pivot\"; the hint cannot run", gameObject()->Path());
  }
}

void Guide_HandClick::OnEnable() { pulse_ = StartRoutine(CPulse()); }

// Disabling only the component leaves its routines running, so the pulse is stopped here.
void Guide_HandClick::OnDisable() { StopRoutine(pulse_); }

engine::Routine Guide_HandClick::CPulse() {
  // A pulse stopped midway leaves an in-between size, so each new one starts from the remembered
  // scale.
  if (engine::Transform* i = icon.Get()) i->SetLocalScale(_originScale);
  co_await engine::WaitSeconds(awakeDelay);
  engine::Transform* i = icon.Get();
  if (!i) co_return;
  if (!(animTime > 0)) {
    engine::LogWarning("Guide_HandClick on \"{}\": animTime {} leaves the hand still", gameObject()->Path(), animTime);
    co_return;
  }
  // Scale units per second, measured from 1: with animScale 0.8 and animTime 0.5 it is 0.4, so a
  // hand of scale 1 needs 0.5 s each way.
  const float speed = std::abs(1 - animScale) / animTime;
  const float x = i->LocalScale().x;
  float direction = animScale < x ? -1.0f : 1.0f;
  const float lo = std::min(animScale, x), hi = std::max(animScale, x);
  for (;;) {
    i = icon.Get();
    if (!i) co_return;
    engine::Vec3 s = i->LocalScale();
    const float step = engine::Time::DeltaTime() * speed * direction;
    s.x += step;
    s.y += step;
    i->SetLocalScale(s);
    // A step can overshoot its bound. Testing the direction as well keeps the hand from turning
    // outward again if it is still past the bound a frame later.
    if (direction < 0 && s.x <= lo) direction = 1;
    else if (direction > 0 && s.x >= hi) direction = -1;
    co_await engine::NextFrame();
  }
}

void Guide_HandClick::Reflect(engine::TypeBuilder<Guide_HandClick>& t) {
  t.Field("icon", &Guide_HandClick::icon)
      .Field("animTime", &Guide_HandClick::animTime)
      .Field("animScale", &Guide_HandClick::animScale)
      .Field("awakeDelay", &Guide_HandClick::awakeDelay);
}
