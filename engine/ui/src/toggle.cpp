/*
 * Holds an on/off state shown by enabling a graphic, and lets a group keep at most one of its
 * active members on. Each change goes through Set, which updates the graphic, has the group switch
 * the others off and then notifies. Those others come back through Set with false, which does not
 * call the group again.
 */
#include "engine/ui/toggle.h"

#include "engine/game_object.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Flip() {
  if (!IsInteractive()) return;
  const ToggleGroup* g = group.Get();
  // Stops a user from switching off the group's current choice; SetIsOn(false) does not check
  // this.
  if (isOn_ && g && !g->allowSwitchOff) return;
  Set(!isOn_, true);
}

void Toggle::OnPointerClick(const PointerEvent&) { Flip(); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowGraphic();
  if (on) {
    // Done before notifying, so this toggle's listeners find the others already off.
    if (ToggleGroup* g = group.Get()) g->TurnedOn(this);
  }
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() const {
  if (UIGraphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnCreate() { ShowGraphic(); }

// Code that builds a toggle sets its graphic after AddComponent.
void Toggle::OnStart() { ShowGraphic(); }

void Toggle::OnEnable() {
  UIControl::OnEnable();
  ShowGraphic();
  // Two members of a group authored on: the one enabled last wins.
  if (isOn_) {
    if (ToggleGroup* g = group.Get()) g->TurnedOn(this);
  }
}

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
  t.Base<UIControl>()
      .Field("isOn", &Toggle::isOn_)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn)
      .Method("Flip", &Toggle::Flip);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> members;
  for (Toggle* t : GameObject::FindObjectsOfType<Toggle>()) {
    // Membership is looked up on each call. Disabled toggles are left out, so one may stay on
    // until OnEnable settles it.
    if (t->group.Get() == this && t->IsActiveAndEnabled()) members.push_back(t);
  }
  return members;
}

bool ToggleGroup::AnyTogglesOn() const {
  for (const Toggle* t : Toggles())
    if (t->IsOn()) return true;
  return false;
}

void ToggleGroup::SetAllTogglesOff() {
  // Ignores allowSwitchOff and notifies each toggle that was on.
  for (Toggle* t : Toggles()) t->SetIsOn(false);
}

void ToggleGroup::TurnedOn(Toggle* toggle) {
  for (Toggle* t : Toggles()) {
    if (t != toggle && t->IsOn()) t->SetIsOn(false);
  }
}

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& t) {
  t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

}  // namespace engine::ui
