#pragma once
// The utilities' world plus the toolkit's types, the sound manager's module and a private
// preference store (the sound manager keeps its mutes there).
#include <filesystem>

#include "core/origin_transform.h"
#include "core/sound/sound_module.h"
#include "core/vorlin_extension_method.h"
#include "core_util_fixture.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/mixer.h"
#include "engine/prefs.h"
#include "harness/scratch_dir.h"

namespace toolkittest {

using VEM = VorlinExtensionMethod;

class ToolkitTest : public utiltest::UtilTest {
 protected:
  void SetUp() override {
    UtilTest::SetUp();
    RegisterCoreToolkitTypes();
    RegisterCoreSoundTypes();
    engine::Mixer::Main().Reset();
    engine::InstallAudioPhase();
    engine::Prefs::SetDirectory(prefsDir_);
  }
  void TearDown() override {
    UtilTest::TearDown();
    engine::Mixer::Main().Reset();
  }

 private:
  harness::ScratchDir prefsDir_{"hp-toolkit-prefs"};
};

}  // namespace toolkittest
