#pragma once
// NativeManager: where game code reaches the native side. The first use creates the object
// "AndroidManager", kept across scene loads, whose AndroidManager component connects to the
// plug-in at once and receives the plug-in's messages by method name.
//
//   NativeManager::NativeBridge()->BannerAd("on");
//   NativeManager::NativeEvent()->AddIntroVideoListener([this] { ... }, this);
#include "core/native/native_event.h"
#include "core/native/native_message_bridge.h"
#include "engine/ref.h"

#include <string>

namespace Vorlin::Module::Native {

class NativeManager {
 public:
  // Set once at start-up (SetBuildIdentifiers). The bridge reads the two units; APPLE_ID is the
  // app on the other platform's store.
  static inline std::string APP_ID;
  static inline std::string BANNER_ID;
  static inline std::string INTERSTITIAL_ID;
  static inline std::string APPLE_ID;

  // The four identifiers above from this build's configuration.
  static void SetBuildIdentifiers();

  // Development builds always advertise with the network's test units. Defaults to the
  // build's kind (debug builds are development builds).
  static bool IsDevelopmentBuild() { return developmentBuild_; }
  static void SetDevelopmentBuild(bool development) { developmentBuild_ = development; }

  // The bridge and its event hub; Init() first when there is none or its object is gone.
  // Never null.
  static INativeMessageBridge* NativeBridge();
  static ::Vorlin::Module::Native::NativeEvent* NativeEvent();

  // Creates the persistent "AndroidManager" object with its AndroidManager and caches both.
  static void Init();

 private:
  static inline engine::Ref<INativeMessageBridge> _nativeBridge;
  static inline engine::Ref<::Vorlin::Module::Native::NativeEvent> _nativeEvent;
  static bool developmentBuild_;
};

}  // namespace Vorlin::Module::Native
