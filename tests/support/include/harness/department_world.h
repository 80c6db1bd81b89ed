#pragma once
// The ground every department's test world stands on: a preference store in a scratch directory
// of the test's own with the narration in English, the start-up initializer not yet run, an
// advertising clock that follows game time (so the 120 s rule holds), and a fake native plug-in
// that closes every interstitial at once. A department's fixture adds its own types, seed,
// stand-in scenes and selected character.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/native/admob_controller.h"
#include "engine/native/fake_plugin.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"

namespace harness {

class DepartmentWorld : public ::testing::Test {
 protected:
  // The scratch directory, preferences, clock and plug-in; `language` is the "language_prefs"
  // value (1: English).
  void StartDepartment(std::string_view scratchPrefix, int language = 1);
  // Writes content/scenes/<scene>.json in the scratch directory: one object named `objectName`,
  // so a scene's last step has somewhere light to go.
  void WriteStandIn(std::string_view scene, std::string_view objectName);
  // Opens the headless world. With `scratchContentFirst` the scratch content comes before the
  // real content roots, so a stand-in wins over a real scene of the same name.
  void OpenWorld(uint32_t seed, void (*registerTypes)(), bool scratchContentFirst = true);

  void TearDown() override;

  harness::HeadlessWorld& World() { return *world_; }
  std::vector<std::string> ErrorLines() const { return world_->Log().Errors(); }

  static constexpr int64_t kStartTicks = LocalTicks(1'800'000'000, 0, 0);

  std::unique_ptr<harness::ScratchDir> scratch_;
  std::shared_ptr<engine::native::FakePlugin> plugin_;
  std::unique_ptr<harness::HeadlessWorld> world_;
};

}  // namespace harness
