/*
 * Makes the input components and their enums known to the engine's registry, so that scene data
 * can refer to them by name. Enums come first, then the components, whose fields and methods are
 * described by their own Reflect functions.
 */
#include "core/input/input_module.h"

#include "core/input/button_interacble_delay.h"
#include "core/input/button_state.h"
#include "core/input/custom_ui_button.h"
#include "core/input/input_manager.h"
#include "core/input/scale_action.h"
#include "core/input/user_input.h"
#include "core/input/user_input_click_z_order.h"
#include "engine/reflect.h"

void RegisterCoreInputTypes() {
  using namespace Vorlin::Module::Input;
  using engine::Registry;
  using Vorlin::Module::Core::CustomUIButton;
  using Vorlin::Module::Core::UIButtonState;

  // The strings are the names scene data uses, so changing one breaks data that already holds it.
  // A new enumerator needs an entry here as well.
  Registry::RegisterEnum<EColliderType>(
      "EColliderType",
      {{"Circle", EColliderType::Circle}, {"Box", EColliderType::Box}, {"Polygon", EColliderType::Polygon}});
  Registry::RegisterEnum<InputManager::ETouchType>("ETouchType",
                                                   {{"None", InputManager::ETouchType::None},
                                                    {"UserInput", InputManager::ETouchType::UserInput},
                                                    {"UI", InputManager::ETouchType::UI}});
  Registry::RegisterEnum<ButtonState::EButtonState>(
      "EButtonState", {{"Normal", ButtonState::EButtonState::Normal},
                       {"PressedWithHover", ButtonState::EButtonState::PressedWithHover}});

  Registry::Register<InputManager>("InputManager");
  Registry::Register<UserInput>("UserInput");
  Registry::Register<UserInputClickZOrder>("UserInputClickZOrder");
  Registry::Register<ScaleAction>("ScaleAction");
  // UIButtonState and, below, ButtonState are registered ahead of CustomUIButton and
  // AutoScaleButton, which name them as their base in Reflect.
  Registry::Register<UIButtonState>("UIButtonState");
  Registry::Register<CustomUIButton>("CustomUIButton");
  Registry::Register<ButtonState>("ButtonState");
  Registry::Register<AutoScaleButton>("AutoScaleButton");
  Registry::Register<ButtonInteracbleDelay>("ButtonInteracbleDelay");
}
