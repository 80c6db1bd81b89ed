/*
 * Gives access to the native bridge and its events through one holder object, created on first
 * request. Both getters run Init when their reference is empty, and Init fills both references, so
 * either may be called first.
 */
#include "core/native/native_manager.h"

#include "core/native/android_manager.h"
#include "engine/game_object.h"
#include "engine/native/device.h"
#include "engine/object.h"

namespace Vorlin::Module::Native {

bool NativeManager::developmentBuild_ = engine::native::IsDevelopmentBuild();

void NativeManager::SetBuildIdentifiers() {
  APP_ID = HP_AD_APP_ID;
  BANNER_ID = HP_AD_BANNER_ID;
  INTERSTITIAL_ID = HP_AD_INTERSTITIAL_ID;
  APPLE_ID = HP_APPLE_ID;
}

INativeMessageBridge* NativeManager::NativeBridge() {
  if (!_nativeBridge) Init();
  return _nativeBridge.Get();
}

::Vorlin::Module::Native::NativeEvent* NativeManager::NativeEvent() {
  if (!_nativeEvent) Init();
  return _nativeEvent.Get();
}

void NativeManager::Init() {
  // The holder must outlive scene loads because the references are kept. AddComponent comes before
  // the lookups, which search this same object.
  engine::GameObject* holder = engine::GameObject::Create("AndroidManager");
  engine::DontDestroyOnLoad(holder);
  holder->AddComponent<AndroidManager>();
  _nativeBridge = holder->GetComponent<INativeMessageBridge>();
  _nativeEvent = holder->GetComponent<::Vorlin::Module::Native::NativeEvent>();
}

}  // namespace Vorlin::Module::Native
