#pragma once
// Toggle: an on/off switch. A click flips it; its graphic (a check mark) is shown while it is on.
// onValueChanged runs whenever the value actually changes, from a click or from code.
//
// ToggleGroup: of the toggles that name it as their group, at most one is on; turning one on
// turns the others off. Unless allowSwitchOff, clicking the toggle that is on leaves it on
// (code may still switch it off).
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/ui/control.h"

#include <vector>

namespace engine::ui {

class ToggleGroup;

class Toggle : public UIControl, public PointerClickHandler {
 public:
  Ref<UIGraphic> graphic;
  Ref<ToggleGroup> group;
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  // The same as a click.
  void Flip();

  void OnPointerClick(const PointerEvent& event) override;

  static void Reflect(TypeBuilder<Toggle>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic() const;

  bool isOn_ = false;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  // The enabled toggles of the group, in the order they were created.
  std::vector<Toggle*> Toggles() const;
  bool AnyTogglesOn() const;
  void SetAllTogglesOff();

  static void Reflect(TypeBuilder<ToggleGroup>& t);

 private:
  friend class Toggle;
  // A member was turned on: the others go off.
  void TurnedOn(Toggle* toggle);
};

}  // namespace engine::ui
