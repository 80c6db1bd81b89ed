/*
 * Leaves the same kind of trail as the pointer version, but behind its own transform and under the
 * control of isPlaying. OnUpdate measures the movement every frame, drops a burst when the timer
 * allows it and, while not playing, counts towards the object's removal. The particles may hang
 * under another parent, so the trail keeps references to them and clears them away itself.
 */
#include "core/effects/effect_drag_none_click.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween/tween_manager.h"
#include "trail_particles.h"
#include "whole_part.h"

using engine::Vec3;

void Effect_DragNoneClick::OnCreate() {
  if (autoPlay) Play();
}

void Effect_DragNoneClick::OnUpdate() {
  const Vec3 position = transform()->Position();
  // Measured in world units, not in pixels. A move of 3 units therefore gives a wait of 0.08 s and
  // a burst of one, since 3 * 0.025 is below 1 and is raised to it.
  const float movement = std::fabs(beginPosition.x - position.x) + std::fabs(beginPosition.y - position.y);
  distanceValue = effects_detail::WholePart(movement);
  interval = effects_detail::RearmInterval(movement);
  const int burst = effects_detail::BurstSize(movement);
  // A default position stands for no earlier point, so no particles are dropped on that frame.
  if (beginPosition == Vec3{}) beginPosition = position;

  if (isPlaying && !createStatus) {
    createStatus = true;
    if (position != beginPosition) {
      const effects_detail::TrailLook look{curSprite, color, scale, zOrder};
      // Particles destroy themselves when their sequence completes. Dropping the empty references
      // before each burst keeps the list from growing as long as the trail runs.
      _particles.erase(std::remove_if(_particles.begin(), _particles.end(), [](const auto& p) { return !p; }),
                       _particles.end());
      for (int i = 0; i < burst; ++i)
        _particles.push_back(
            effects_detail::SpawnTrailParticle(look, position, beginPosition, parentTrans.Get(), this));
    }
    // The timer may outlive the component, so the callback goes through a Ref.
    const engine::Ref<Effect_DragNoneClick> self(this);
    effects_detail::ArmAfter(this, interval, [self] {
      if (Effect_DragNoneClick* live = self.Get()) live->createStatus = false;
    });
  }
  // Also kept current while stopped, so a later start does not draw a trail across the distance
  // moved in between.
  beginPosition = position;

  if (isPlaying) return;
  // Every frame without playing counts, including those before a first start.
  afterStopTimer += engine::Time::DeltaTime();
  if (afterStopTimer >= EXPIRE_TIME) engine::Destroy(gameObject());
}

void Effect_DragNoneClick::OnDestroy() {
  engine::TweenManager::Kill(engine::TweenTag(this));
  // Their tweens are stopped, so particles living outside the trail would stay frozen on screen.
  for (const auto& particle : _particles) engine::Destroy(particle.Get());
  _particles.clear();
}

void Effect_DragNoneClick::Reflect(engine::TypeBuilder<Effect_DragNoneClick>& t) {
  t.Field("curSprite", &Effect_DragNoneClick::curSprite)
      .Field("color", &Effect_DragNoneClick::color)
      .Field("scale", &Effect_DragNoneClick::scale)
      .Field("zOrder", &Effect_DragNoneClick::zOrder)
      .Field("parentTrans", &Effect_DragNoneClick::parentTrans)
      .Field("autoPlay", &Effect_DragNoneClick::autoPlay)
      .Field("afterStopTimer", &Effect_DragNoneClick::afterStopTimer)
      .Field("distanceValue", &Effect_DragNoneClick::distanceValue)
      .Field("beginPosition", &Effect_DragNoneClick::beginPosition)
      .Field("interval", &Effect_DragNoneClick::interval)
      .Field("createStatus", &Effect_DragNoneClick::createStatus)
      .Field("isPlaying", &Effect_DragNoneClick::isPlaying)
      .Method("Play", &Effect_DragNoneClick::Play)
      .Method("Stop", &Effect_DragNoneClick::Stop);
}
