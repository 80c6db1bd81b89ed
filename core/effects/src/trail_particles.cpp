/*
 * Holds what both trails use to turn movement into particles: two pacing rules, the particle
 * itself and the timer that allows the next burst. The sequences made here carry the trail as
 * their tag, so the trail can stop them all at once when it is destroyed.
 */
#include "trail_particles.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "whole_part.h"

namespace effects_detail {

using engine::Vec3;

float RearmInterval(float movement) {
  // Compared by whole part: 5.9 still counts as 5 and waits 0.08 s, 7.9 waits 0.04 s and 8 waits
  // 0.01 s.
  const int whole = WholePart(movement);
  if (whole <= 5) return 0.08f;
  if (whole < 8) return 0.04f;
  return 0.01f;
}

// A movement of 100 gives 2.5, so 2 particles; anything too small for one still gets one.
int BurstSize(float movement) { return std::max(1, WholePart(movement * 0.025f)); }

float UniformTo(float d) { return d * engine::random::Value(); }

engine::GameObject* SpawnTrailParticle(const TrailLook& look, Vec3 current, Vec3 previous,
                                       engine::Transform* parent, const engine::Component* trail) {
  // From 4 back to 1 the difference is -3, so the particle lands between 1 and 4.
  const float dx = UniformTo(previous.x - current.x);
  const float dy = UniformTo(previous.y - current.y);
  engine::GameObject* particle = engine::GameObject::Create("particle");
  engine::Transform* t = particle->transform();
  t->SetPosition(current + Vec3{dx, dy, 0});
  // Parenting comes after the world position and before the angles and scale, which are thus
  // relative to the parent.
  if (parent) t->SetParent(parent, true);
  t->SetLocalEulerAngles({0, 0, 0});
  t->SetLocalScale({look.scale, look.scale, look.scale});

  auto* renderer = particle->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = look.sprite;
  renderer->color = look.color;
  renderer->sortingOrder = look.sortingOrder;

  const Vec3 punch{engine::random::Range(-0.03f, 0.03f), engine::random::Range(-0.03f, 0.03f), 0};
  const Vec3 shake{engine::random::Range(-1.0f, 1.0f), engine::random::Range(-1.0f, 0.5f), 0};
  // The spin repeats, but inside a sequence an endless member runs one pass: by then the
  // particle has shrunk to nothing, so one turn is all that shows.
  engine::Tween spin = engine::tween::RotateLocal(t, {0, 0, 360}, 1, engine::RotateMode::FullTurn)
                           .SetLoops(-1, engine::LoopType::Restart);
  const engine::Ref<engine::GameObject> self(particle);
  // The scale reaches 0 after one second, but the shake keeps the sequence going for two. Removal
  // hangs on completion, so whoever stops the sequence early must remove the particle.
  engine::Sequence::Create()
      .Append(spin)
      .Join(engine::tween::Punch(t, punch, 0.75f, 2, 1))
      .Join(engine::tween::Shake(t, 2, shake, 1, 90, true))
      .Join(engine::tween::Scale(t, 0.0f, 1))
      .SetTag(trail)
      .SetLink(self)
      .OnComplete([self] { engine::Destroy(self.Get()); });
  // The particle destroys itself later, so a caller that keeps it should hold a Ref.
  return particle;
}

void ArmAfter(const engine::Component* trail, float seconds, std::function<void()> rearm) {
  engine::Sequence::Create().AppendInterval(seconds).AppendCallback(std::move(rearm)).SetTag(trail);
}

}  // namespace effects_detail
