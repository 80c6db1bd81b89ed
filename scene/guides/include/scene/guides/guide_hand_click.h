#pragma once
// Guide_HandClick: a hand that "taps" by breathing its scale. Each time it is enabled the icon
// (the child "pivot") goes back to its scale at creation, and after awakeDelay its x and y scale
// swing at an even speed of |1 - animScale| / animTime between animScale and that scale: with the
// defaults and an icon of scale 1, between 0.9 and 1, 0.7 s each way. Disabling it stops the
// swing where it is.
//
// Scene-data fields: "icon", "animTime", "animScale", "awakeDelay".
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"

namespace engine {
class Transform;
}

class Guide_HandClick : public engine::Component {
 public:
  engine::Ref<engine::Transform> icon;  // the child "pivot", found at creation
  float animTime = 0.7f;
  float animScale = 0.9f;
  float awakeDelay = 1;
  engine::Vec3 _originScale = engine::Vec3::One();

  static void Reflect(engine::TypeBuilder<Guide_HandClick>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CPulse();
  engine::RoutineHandle pulse_;
};
