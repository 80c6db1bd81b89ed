/*
 * Builds a ring of arrows around a parent and slides them in and out together. CreateArrows nests
 * each sprite under a rotated pivot, so CMove can write the same local position to all of them and
 * still have each travel along its own radius. The two meet in currentActiveArrows, which creation
 * appends to and the routine reads every frame.
 */
#include "scene/guides/guide_arrow_drag.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"

#include <cmath>

void Guide_ArrowDrag::CreateArrows(std::shared_ptr<const engine::Sprite> sprite, int count) {
  engine::GameObject* parent = arrowParent.Get();
  if (!parent) {
    engine::LogError("Guide_ArrowDrag on \"{}\": `arrowParent` is not set; no arrows made", gameObject()->Path());
    return;
  }
  for (int i = 0; i < count; ++i) {
    // Even spacing: with 4 arrows the pivots stand at 0, 90, 180 and 270 degrees.
    const float angle = float(i) * 360.0f / float(count);
    engine::GameObject* arrow = engine::GameObject::Create("arrow", parent->transform());
    arrow->transform()->SetLocalEulerAngles({0, 0, angle});
    engine::GameObject* shown = engine::GameObject::Create("sprite", arrow->transform());
    shown->transform()->SetLocalPosition({arrowDistanceToCenter, 0, 0});
    shown->transform()->SetLocalEulerAngles({0, 0, -90});
    shown->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
    currentActiveArrows.emplace_back(shown);
  }
}

void Guide_ArrowDrag::CreateNewArrows() { CreateArrows(arrowSprite, 4); }

void Guide_ArrowDrag::OnEnable() { MoveArrows(); }

void Guide_ArrowDrag::MoveArrows() {
  if (!gameObject()->ActiveInHierarchy()) return;
  // The old routine goes first, or two of them would write the same positions with different
  // phases.
  StopRoutine(move_);
  move_ = StartRoutine(CMove());
}

engine::Routine Guide_ArrowDrag::CMove() {
  // A phase in radians: at 0 the arrows sit at arrowDistanceToCenter, then swing arrowMoveDistance
  // to either side.
  float t = 0;
  for (;;) {
    const float x = arrowDistanceToCenter + std::sin(t) * arrowMoveDistance;
    for (const auto& arrow : currentActiveArrows)
      if (engine::GameObject* g = arrow.Get()) g->transform()->SetLocalPosition({x, 0, 0});
    // The speed scales the phase, so one full swing takes 2 * pi / arrowMoveSpeed seconds,
    // whatever the distance.
    t += engine::Time::DeltaTime() * arrowMoveSpeed;
    co_await engine::NextFrame();
  }
}

void Guide_ArrowDrag::Reflect(engine::TypeBuilder<Guide_ArrowDrag>& t) {
  t.Field("arrowParent", &Guide_ArrowDrag::arrowParent)
      .Field("arrowSprite", &Guide_ArrowDrag::arrowSprite)
      .Field("arrowDistanceToCenter", &Guide_ArrowDrag::arrowDistanceToCenter)
      .Field("arrowMoveDistance", &Guide_ArrowDrag::arrowMoveDistance)
      .Field("arrowMoveSpeed", &Guide_ArrowDrag::arrowMoveSpeed)
      .Field("currentActiveArrows", &Guide_ArrowDrag::currentActiveArrows)
      .Method("CreateNewArrows", &Guide_ArrowDrag::CreateNewArrows)
      .Method("MoveArrows", &Guide_ArrowDrag::MoveArrows);
}
