#pragma once
// Guide_ArrowDrag: arrows around a point that pulse outwards. Each listed arrow sprite sits on
// its own rotated "arrow" object under arrowParent, so moving it along its local x moves it away
// from the centre. While enabled (and after MoveArrows) every frame sets each arrow's local x to
// arrowDistanceToCenter + sin(t) x arrowMoveDistance, t growing by arrowMoveSpeed per second: with
// the defaults between 1.0 and 2.0 units, one swing every 2 pi / 4 = 1.57 s. MoveArrows restarts
// the swing at t = 0 rather than starting a second one beside it.
//
// CreateArrows builds `count` arrows evenly round the circle (an authoring aid: content lists
// the arrows it made in currentActiveArrows).
//
// Scene-data fields: "arrowParent", "arrowSprite", "arrowDistanceToCenter", "arrowMoveDistance",
// "arrowMoveSpeed", "currentActiveArrows". Bound by name: CreateNewArrows, MoveArrows.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

class Guide_ArrowDrag : public engine::Component {
 public:
  engine::Ref<engine::GameObject> arrowParent;
  std::shared_ptr<const engine::Sprite> arrowSprite;
  float arrowDistanceToCenter = 1.5f;
  float arrowMoveDistance = 0.5f;
  float arrowMoveSpeed = 4;
  std::vector<engine::Ref<engine::GameObject>> currentActiveArrows;  // the "sprite" objects

  void CreateArrows(std::shared_ptr<const engine::Sprite> sprite, int count);
  void CreateNewArrows();
  void MoveArrows();

  static void Reflect(engine::TypeBuilder<Guide_ArrowDrag>& t);

 protected:
  void OnEnable() override;

 private:
  engine::Routine CMove();
  engine::RoutineHandle move_;
};
