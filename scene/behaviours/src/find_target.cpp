/*
 * Arms or disarms a target object: arming makes the button on it interactable and shows its touch
 * guide, disarming reverses both. The two public calls go through SetArmed and are registered by
 * name in Reflect.
 */
#include "scene/behaviours/find_target.h"

#include "engine/log.h"
#include "engine/ui/button.h"

void FindTarget::ShowTouchGuide() { SetArmed(true); }
void FindTarget::HideTouchGuide() { SetArmed(false); }

void FindTarget::SetArmed(bool armed) {
  if (auto* button = GetComponent<engine::ui::Button>()) {
    button->SetInteractable(armed);
  } else {
    engine::LogWarning("FindTarget {}: no button on the object to {}", gameObject()->Path(),
                       armed ? "arm" : "disarm");
  }
  // The guide is optional and follows the state even when the button is missing.
  if (touchGuide) touchGuide->SetActive(armed);
}

void FindTarget::Reflect(engine::TypeBuilder<FindTarget>& t) {
  t.Field("kind", &FindTarget::kind)
      .Field("uniqueType", &FindTarget::uniqueType)
      .Field("touchGuide", &FindTarget::touchGuide)
      .Method("ShowTouchGuide", &FindTarget::ShowTouchGuide)
      .Method("HideTouchGuide", &FindTarget::HideTouchGuide);
}
