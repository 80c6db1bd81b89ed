#pragma once
// UserInputClickZOrder: lifts the held object one sorting order while its UserInput is pressed,
// so a dragged piece draws over its neighbours, and lowers it again on release.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/reflect.h"

namespace Vorlin::Module::Input {

class UserInput;

class UserInputClickZOrder : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<UserInputClickZOrder>&) {}

 protected:
  void OnEnable() override;
  // Removes only the two listeners added on enable: the department's own handlers of the same
  // input stay, so a piece that is hidden and shown again still answers.
  void OnDisable() override;

 private:
  // Every sprite renderer, mesh renderer and frame clip of the tree, inactive ones included; a
  // clip sorts by its mesh renderer, so each renderer moves once.
  void ShiftOrder(int delta);

  engine::Ref<UserInput> _input;
  engine::ListenerId _startListener = 0;
  engine::ListenerId _endListener = 0;
};

}  // namespace Vorlin::Module::Input
