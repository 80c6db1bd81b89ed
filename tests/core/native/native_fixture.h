#pragma once
// A headless world with the scriptable plug-in behind both plug-in classes, a private preference
// store, a fixed policy clock and the log recorded.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/native/admob_controller.h"
#include "core/native/android_manager.h"
#include "core/native/native_manager.h"
#include "core/native/native_module.h"
#include "engine/clock.h"
#include "engine/native/bridge.h"
#include "engine/native/device.h"
#include "engine/native/fake_plugin.h"
#include "engine/native/messages.h"
#include "engine/prefs.h"
#include "engine/render/screen.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"

namespace nativetest {

using Vorlin::Module::Native::AndroidManager;
using Vorlin::Module::Native::NativeManager;

inline harness::HeadlessWorldOptions Options() {
  harness::HeadlessWorldOptions options;
  options.registerTypes = RegisterCoreNativeTypes;
  return options;
}

class NativeTest : public ::testing::Test {
 protected:
  NativeTest() : world(Options()) {}

  void SetUp() override {
    engine::Prefs::SetDirectory(prefsDir);
    engine::native::Bridge::Clear();
    fake = engine::native::FakePlugin::InstallFor(
        {AndroidManager::UTIL_CLASS, AndroidManager::ADMOB_MANAGER_CLASS});
    // The policy's ticks are local time; the engine clock reads UTC nanoseconds and the offset.
    engine::Clock::SetSource([this] { return WallReadingOfLocalTicks(now, kOffset); });
    NativeManager::BANNER_ID = "banner-unit";
    NativeManager::INTERSTITIAL_ID = "interstitial-unit";
    NativeManager::SetDevelopmentBuild(false);
  }
  void TearDown() override {
    engine::Clock::Reset();
    NativeManager::BANNER_ID.clear();
    NativeManager::INTERSTITIAL_ID.clear();
    NativeManager::SetDevelopmentBuild(engine::native::IsDevelopmentBuild());
    engine::native::NativeMessages::Clear();
    engine::native::Bridge::Clear();
  }

  AndroidManager* Bridge() { return dynamic_cast<AndroidManager*>(NativeManager::NativeBridge()); }
  // Sends a message as the plug-in would and runs the frame that delivers it.
  void Deliver(const std::string& method, const std::string& argument = {}) {
    engine::native::NativeMessages::Send("AndroidManager", method, argument);
    world.RunFrames(1);
  }
  // Negative seconds set the clock back; fractions count, so 120.5 adds 1,205,000,000 ticks.
  void AdvanceSeconds(double seconds) { now += int64_t(seconds * double(kTicksPerSecond)); }

  harness::HeadlessWorld world;
  std::shared_ptr<engine::native::FakePlugin> fake;
  harness::ScratchDir prefsDir{"hp-core-native-prefs"};
  static constexpr int64_t kOffset = 9 * 3600;
  int64_t now = LocalTicks(1'700'000'000, 0, kOffset);  // a November 2023 afternoon in Seoul
};

}  // namespace nativetest
