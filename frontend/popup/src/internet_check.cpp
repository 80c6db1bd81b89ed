/*
 * Runs the connection probe as a routine and, only when it reports no connection, opens a popup
 * whose button 0 quits the application.
 */
#include "frontend/popup/internet_check.h"

#include "core/util/util.h"
#include "engine/platform/application.h"
#include "engine/routine.h"
#include "frontend/popup/popup_controller.h"

void InternetCheck::OnStart() {
  StartRoutine(Util::CCheckInternetConnection([](bool connected) {
    if (connected) return;
    if (Popup* popup = PopupController::Instance()->GetPopupByKey("internet_disconnected"))
      popup->SetButtonAction(0, [] { engine::Application::Quit(); });
  }));
}
