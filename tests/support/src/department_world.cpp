/*
 * Sets up and takes down the world a department test runs in. StartDepartment comes first, as it
 * makes the scratch directory the other steps use; WriteStandIn may then add scenes before
 * OpenWorld builds the world.
 */
#include "harness/department_world.h"

#include <filesystem>
#include <fstream>

#include "core/data_initializer.h"
#include "engine/clock.h"
#include "engine/native/desktop_plugin.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "harness/process_reset.h"

namespace harness {

void DepartmentWorld::StartDepartment(std::string_view scratchPrefix, int language) {
  scratch_ = std::make_unique<harness::ScratchDir>(scratchPrefix);
  engine::Prefs::SetDirectory(scratch_->Path() / "prefs");
  engine::Prefs::Shared().SetInt("language_prefs", language);
  DataInitializer::initialized = false;
  // The wall clock follows game time, so it moves only as frames run: after 2.5 s of game it reads
  // kStartTicks + 2.5 * kTicksPerSecond.
  engine::Clock::SetSource([] {
    return WallReadingOfLocalTicks(kStartTicks + int64_t(engine::Time::GameTimePrecise() * kTicksPerSecond), 0);
  });
  plugin_ = engine::native::FakePlugin::InstallFor({engine::native::kUtilClass, engine::native::kAdManagerClass});
  plugin_->On("showInterstitial").Sends("AndroidManager", "ClosedInterstitial");
}

void DepartmentWorld::WriteStandIn(std::string_view scene, std::string_view objectName) {
  const auto dir = scratch_->Path() / "content" / "scenes";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / (std::string(scene) + ".json"))
      << R"({"objects": [{"name": ")" << objectName << R"("}]})";
}

void DepartmentWorld::OpenWorld(uint32_t seed, void (*registerTypes)(), bool scratchContentFirst) {
  harness::HeadlessWorldOptions options;
  options.seed = seed;
  options.registerTypes = registerTypes;
  if (scratchContentFirst) {
    // A non-empty list replaces the HeadlessWorld defaults, so the current roots are appended
    // after the scratch one.
    options.contentRoots = {scratch_->Path() / "content"};
    for (const auto& root : engine::Resources::ContentRoots()) options.contentRoots.push_back(root);
  }
  world_ = std::make_unique<harness::HeadlessWorld>(options);
}

void DepartmentWorld::TearDown() {
  world_.reset();
  // The plug-ins, queued messages and caches go too, so the next test starts as the game does.
  harness::ResetProcessState();
  // The process reset leaves the clock as the test set it, so its source is removed here.
  engine::Clock::Reset();
  DataInitializer::initialized = false;
  scratch_.reset();
}

}  // namespace harness
