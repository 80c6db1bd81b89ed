/*
 * Keeps a button unusable for the first `delay` seconds after start: OnStart switches it off and a
 * routine switches it back on.
 */
#include "core/input/button_interacble_delay.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"

void ButtonInteracbleDelay::OnStart() {
  engine::ui::Button* button = GetComponent<engine::ui::Button>();
  if (!button) {
    engine::LogError("ButtonInteracbleDelay \"{}\" has no button to hold back", gameObject()->Path());
    return;
  }
  button->SetInteractable(false);
  StartRoutine(CEnableAfterDelay());
}

engine::Routine ButtonInteracbleDelay::CEnableAfterDelay() {
  co_await engine::WaitSeconds(delay);
  // The button is looked up again because it may have been removed during the wait.
  if (engine::ui::Button* button = GetComponent<engine::ui::Button>()) button->SetInteractable(true);
}

void ButtonInteracbleDelay::Reflect(engine::TypeBuilder<ButtonInteracbleDelay>& t) {
  t.Field("delay", &ButtonInteracbleDelay::delay);
}
