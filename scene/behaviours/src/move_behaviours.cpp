/*
 * Moves objects in a fixed direction, between randomly chosen spots, or towards a magnet. The
 * first and last do so in their updates, while the random mover runs a routine that starts a tween
 * per hop and sleeps between hops.
 */
#include "scene/behaviours/move_behaviours.h"

#include "engine/random.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/vector_math.h"

#include <algorithm>
#include <cmath>

void MovePosition::OnUpdate() {
  // Normalizing makes speed the units covered per second, whatever the length of direction.
  transform()->SetPosition(transform()->Position() +
                           direction.Normalized() * speed * engine::Time::DeltaTime());
}

void MovePosition::Reflect(engine::TypeBuilder<MovePosition>& t) {
  t.Field("speed", &MovePosition::speed).Field("direction", &MovePosition::direction);
}

void MoveRandomPosition::Play(float speed) {
  moveSpeed = speed;
  // The old routine is stopped first, otherwise two would pick spots for one object.
  StopRoutine(hop_);
  hop_ = StartRoutine(CHop());
}

void MoveRandomPosition::Stop() { StopAllRoutines(); }

void MoveRandomPosition::Flip(bool flip) {
  transform()->SetLocalEulerAngles(flip ? engine::Vec3{0, 180, 0} : engine::Vec3{0, 0, 0});
}

engine::Routine MoveRandomPosition::CHop() {
  bool first = true;
  for (;;) {
    if (!first) engine::TweenManager::Kill(engine::TweenTag(this));
    first = false;
    std::vector<engine::Transform*> spots;
    for (auto& r : positionList)
      if (r) spots.push_back(r.Get());
    // Checked on every hop, so clearing the list or the speed ends the routine; a zero speed would
    // also break the division below.
    if (spots.empty() || moveSpeed <= 0) co_return;
    engine::Transform* spot = spots[size_t(engine::random::Range(0, int(spots.size())))];
    const engine::Vec3 to = spot->Position();
    const float ownX = transform()->Position().x;
    Flip(to.x < ownX);
    engine::tween::Move(transform(), to, moveSpeed).SetSpeedBased().SetTag(engine::TweenTag(this));
    const float travel = std::fabs(ownX - to.x) / moveSpeed;
    const float pause = engine::random::Range(changePositionTimeMin, changePositionTimeMax);
    // The shorter time wins. From x 1 to x 7 at speed 2 the travel is 3 s; with a drawn pause of
    // 1.5 s the next hop begins halfway and kills the unfinished tween.
    co_await engine::WaitSeconds(std::min(travel, pause));
  }
}

void MoveRandomPosition::Reflect(engine::TypeBuilder<MoveRandomPosition>& t) {
  t.Field("positionList", &MoveRandomPosition::positionList)
      .Field("changePositionTimeMin", &MoveRandomPosition::changePositionTimeMin)
      .Field("changePositionTimeMax", &MoveRandomPosition::changePositionTimeMax)
      .Field("moveSpeed", &MoveRandomPosition::moveSpeed)
      .Method("Play", &MoveRandomPosition::Play)
      .Method("Stop", &MoveRandomPosition::Stop)
      .Method("Flip", &MoveRandomPosition::Flip);
}

void MoveToMagnet::OnUpdate() {
  engine::Transform* t = target.Get();
  if (!t) return;
  const engine::Vec3 own = transform()->Position();
  const engine::Vec3 goal = t->Position();
  const float d = engine::Vec3::Distance(own, goal);
  if (d <= 0) return;
  // The pull grows as the gap closes: at speed 8 and a 0.02 s frame, the step is 0.04 from 4 away
  // and 0.32 from 0.5 away. MoveTowards stops at the goal.
  transform()->SetPosition(engine::vec::MoveTowards(own, goal, (1 / d) * speed * engine::Time::DeltaTime()));
}

void MoveToMagnet::Reflect(engine::TypeBuilder<MoveToMagnet>& t) {
  t.Field("target", &MoveToMagnet::target).Field("speed", &MoveToMagnet::speed);
}
