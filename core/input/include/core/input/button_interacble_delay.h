#pragma once
// ButtonInteracbleDelay: keeps the object's UI button disabled for `delay` seconds of game time
// after the object first becomes active, so a tap meant for the screen before cannot hit it.
#include "engine/component.h"
#include "engine/reflect.h"
#include "engine/routine.h"

class ButtonInteracbleDelay : public engine::Component {
 public:
  float delay = 1;

  static void Reflect(engine::TypeBuilder<ButtonInteracbleDelay>& t);

 protected:
  void OnStart() override;

 private:
  engine::Routine CEnableAfterDelay();
};
