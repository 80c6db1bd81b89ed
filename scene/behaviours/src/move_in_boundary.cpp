/*
 * Lets a round object drift inside a rectangle and bounce off its sides. Play must supply the
 * rectangle and draws a random direction; each update then steps towards a point far ahead, and a
 * hit reflects the direction and sets a new point.
 */
#include "scene/behaviours/move_in_boundary.h"

#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/vector_math.h"

#include <cmath>

namespace {
constexpr float kAimDistance = 100;  // how far ahead the object aims
constexpr float kRadiusMargin = 0.1f;
}  // namespace

void MoveInBoundary::Play(engine::Rect rect) {
  _play = true;
  _boundary = rect;
  const auto* circle = GetComponent<engine::CircleCollider>();
  // The margin lets the circle overlap an edge slightly: radius 0.5 at scale 1 counts as 0.4.
  _radius = (circle ? circle->radius : 0) * transform()->LocalScale().x - kRadiusMargin;
  const float a = engine::random::Range(0.0f, 2 * engine::kPi);
  _dir = {std::sin(a), -std::cos(a), 0};
  _to = transform()->Position() + _dir * kAimDistance;
}

void MoveInBoundary::Stop() { _play = false; }

void MoveInBoundary::OnUpdate() {
  if (!_play) return;
  const engine::Vec3 before = transform()->Position();
  engine::Vec3 p = engine::vec::MoveTowards(before, _to, engine::Time::DeltaTime() * speed);
  auto bounce = [&](engine::Vec2 normal) {
    const engine::Vec2 d = engine::vec::Reflect(_dir.xy().Normalized(), normal);
    _dir = {d.x, d.y, 0};
    _to = before + _dir * kAimDistance;
  };
  // With xMin -5 and radius 0.4, a step to -4.8 crosses the edge and is put back to -4.6. The y
  // test is separate, so a corner hit reflects both axes.
  if (p.x - _radius < _boundary.xMin()) {
    bounce({1, 0});
    p.x = _boundary.xMin() + _radius;
  } else if (p.x + _radius > _boundary.xMax()) {
    bounce({-1, 0});
    p.x = _boundary.xMax() - _radius;
  }
  if (p.y - _radius < _boundary.yMin()) {
    bounce({0, 1});
    p.y = _boundary.yMin() + _radius;
  } else if (p.y + _radius > _boundary.yMax()) {
    bounce({0, -1});
    p.y = _boundary.yMax() - _radius;
  }
  transform()->SetPosition(p);
}

void MoveInBoundary::Reflect(engine::TypeBuilder<MoveInBoundary>& t) {
  t.Field("speed", &MoveInBoundary::speed).Method("Stop", &MoveInBoundary::Stop);
}
