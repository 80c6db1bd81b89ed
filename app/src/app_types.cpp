/*
 * Gathers the registration calls of the engine, the game's layers and the two demo components into
 * one function, so a program that needs them all makes a single call.
 */
#include "app/app_types.h"

#include "app/demo_draggable.h"
#include "app/demo_shelf.h"
#include "ambulance/ambulance_types.h"
#include "core/core_types.h"
#include "cold/cold_types.h"
#include "dentist/dentist_types.h"
#include "story/story_types.h"
#include "eye/eye_types.h"
#include "skin/skin_types.h"
#include "pharmacy/pharmacy_types.h"
#include "emergency/emergency_types.h"
#include "engine/platform/modules.h"
#include "frontend/intro/intro_types.h"
#include "frontend/lobby/lobby_types.h"
#include "frontend/popup/popup_types.h"
#include "scene/scene_types.h"
#include "xray/xray_types.h"

namespace app {

void RegisterAppTypes() {
  engine::RegisterEngineTypes();
  RegisterCoreTypes();
  RegisterSceneTypes();
  RegisterDentistTypes();
  RegisterStoryTypes();
  RegisterEyeTypes();
  RegisterSkinTypes();
  RegisterPharmacyTypes();
  RegisterXrayTypes();
  RegisterColdTypes();
  RegisterEmergencyTypes();
  RegisterAmbulanceTypes();
  RegisterFrontendPopupTypes();
  RegisterIntroTypes();
  RegisterLobbyTypes();
  // The app's own two components go to the registry directly, with no registration function
  // between. The string is the name each is registered under.
  engine::Registry::Register<DemoDraggable>("DemoDraggable");
  engine::Registry::Register<DemoShelf>("DemoShelf");
}

}  // namespace app
