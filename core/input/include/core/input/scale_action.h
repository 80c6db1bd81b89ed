#pragma once
// ScaleAction: a short scale pulse (out to actionScale and back) each time its UserInput is
// pressed, or whenever Action() is called from scene data.
#include "engine/component.h"
#include "engine/reflect.h"

#include <string>

namespace Vorlin::Module::Input {

class ScaleAction : public engine::Component {
 public:
  float originScale = 1;
  float actionScale = 1.05f;
  float duration = 0.2f;  // out and back together
  bool userInputClickTrigger = true;

  // Restarts the pulse from originScale.
  void Action();
  // The pulse's tween id: "<object name>_ScaleAction_<instance id>".
  std::string TweenId() const;

  static void Reflect(engine::TypeBuilder<ScaleAction>& t);

 protected:
  void OnCreate() override;
};

}  // namespace Vorlin::Module::Input
