/*
 * Registers the popup front end's component types with the engine's registry, each under a text
 * name that matches its qualified C++ name.
 */
#include "frontend/popup/popup_types.h"

#include "engine/reflect.h"
#include "frontend/popup/back_key.h"
#include "frontend/popup/exit_game_button.h"
#include "frontend/popup/internet_check.h"
#include "frontend/popup/parent_gate.h"
#include "frontend/popup/popup_controller.h"
#include "frontend/popup/popup_manager.h"

void RegisterFrontendPopupTypes() {
  using engine::Registry;
  namespace P = Vorlin::Module::Popup;
  Registry::Register<BackKey>("BackKey");
  Registry::Register<Popup>("Popup");
  Registry::Register<Popup_Score>("Popup_Score");
  Registry::Register<PopupScaleAnimation>("PopupScaleAnimation");
  Registry::Register<PopupController>("PopupController");
  Registry::Register<ParentGate>("ParentGate");
  Registry::Register<InternetCheck>("InternetCheck");
  Registry::Register<ExitGameButton>("ExitGameButton");
  // These go through the alias P because the module's namespace ends in Popup, which is also the
  // name of a global class registered above. The full path in the string keeps the two apart.
  Registry::Register<P::PopupBase>("Vorlin::Module::Popup::PopupBase");
  Registry::Register<P::Advertisement>("Vorlin::Module::Popup::Advertisement");
  Registry::Register<P::Affiliate>("Vorlin::Module::Popup::Affiliate");
  Registry::Register<P::PopupManager>("Vorlin::Module::Popup::PopupManager");
}
