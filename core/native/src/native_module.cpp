/*
 * Registers the native module's enum and component types with the engine under text names.
 */
#include "core/native/native_module.h"

#include "core/native/ads_setter.h"
#include "core/native/android_manager.h"
#include "core/native/banner_ad_gizmo.h"
#include "core/native/dummy_native_manager.h"
#include "core/native/native_event.h"
#include "core/native/position_by_ad.h"
#include "engine/reflect.h"

void RegisterCoreNativeTypes() {
  using namespace Vorlin::Module::Native;
  // The names are written out by hand, so renaming an enumerator in C++ leaves its registered name
  // as it was until the string is changed too.
  engine::Registry::RegisterEnum<EAdSetterActionType>(
      "EAdSetterActionType", {{"ShowBanner", EAdSetterActionType::ShowBanner},
                              {"HideBanner", EAdSetterActionType::HideBanner},
                              {"ShowInterstitial", EAdSetterActionType::ShowInterstitial}});
  // Registered ahead of DummyNativeManager, whose Reflect names NativeEvent as its base.
  engine::Registry::Register<NativeEvent>("NativeEvent");
  engine::Registry::Register<AndroidManager>("AndroidManager");
  engine::Registry::Register<DummyNativeManager>("DummyNativeManager");
  engine::Registry::Register<AdsSetter>("AdsSetter");
  engine::Registry::Register<BannerAdGizmo>("BannerAdGizmo");
  engine::Registry::Register<PositionByAd>("PositionByAd");
}
