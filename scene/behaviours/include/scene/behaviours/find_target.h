#pragma once
// FindTarget: marks a medicine button on a scrolling shelf with its kind and colour, and
// switches the tap hint that goes with it.
//
// Scene-data fields: "kind", "uniqueType" (the colour index of the kind), "touchGuide".
// Operations bound by name: ShowTouchGuide, HideTouchGuide.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/behaviours/pharm_kind.h"

class FindTarget : public engine::Component {
 public:
  PharmKind kind = PharmKind::Syrup;
  int uniqueType = 0;
  engine::Ref<engine::GameObject> touchGuide;

  // The button on this object becomes interactable and the hint shows / not interactable and hidden.
  void ShowTouchGuide();
  void HideTouchGuide();

  static void Reflect(engine::TypeBuilder<FindTarget>& t);

 private:
  void SetArmed(bool armed);
};
