#pragma once
// A headless world with the scene and core types, a main camera (10 units high on 1280 x 720),
// a private scratch directory (preferences, and small scenes named after EScene values), the
// scriptable plug-in behind the native bridge and a fixed advertising clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/input/input_module.h"
#include "core/native/admob_controller.h"
#include "core/native/android_manager.h"
#include "core/native/native_module.h"
#include "core/origin_transform.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_module.h"
#include "core/sound/sound_source_data.h"
#include "core/util/util.h"
#include "core/util/util_module.h"
#include "engine/audio/audio_clip.h"
#include "engine/game_object.h"
#include "engine/native/bridge.h"
#include "engine/native/fake_plugin.h"
#include "engine/native/messages.h"
#include "engine/prefs.h"
#include "engine/reflect.h"
#include "engine/render/camera.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/world.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"
#include "scene/flow/game_base.h"
#include "scene/flow/loading.h"
#include "scene/flow/scene_load_manager.h"
#include "scene/scene_types.h"

namespace flowtest {

namespace fs = std::filesystem;
using Vorlin::Module::Sound::SoundManager;

// A step as the departments write them, with the guard readable.
class TestStep : public GameBase {
 public:
  bool Changing() const { return _changing; }
  int enables = 0;
  static void Reflect(engine::TypeBuilder<TestStep>& t) { t.Base<GameBase>(); }

 protected:
  void OnEnable() override { ++enables; }
};

inline void RegisterTestTypes() {
  RegisterCoreSoundTypes();
  RegisterCoreUtilTypes();
  RegisterCoreToolkitTypes();
  RegisterCoreInputTypes();
  RegisterCoreNativeTypes();
  RegisterSceneTypes();
  engine::Registry::Register<TestStep>("TestStep");
}

inline harness::HeadlessWorldOptions Options(const fs::path& scratch) {
  harness::HeadlessWorldOptions o;
  o.registerTypes = RegisterTestTypes;
  o.contentRoots = {scratch, HP_CONTENT_DIR, HP_GENERATED_DIR};  // scenes from the scratch first
  return o;
}

class FlowTest : public ::testing::Test {
 protected:
  FlowTest() : scratch_("hp-scene-flow"), world_(Options(scratch_)) {
    engine::Prefs::SetDirectory(scratch_ / "prefs");
    engine::native::Bridge::Clear();
    plugin_ =
        engine::native::FakePlugin::InstallFor({Vorlin::Module::Native::AndroidManager::UTIL_CLASS,
                                                Vorlin::Module::Native::AndroidManager::ADMOB_MANAGER_CLASS});
    engine::Clock::SetSource([this] { return WallReadingOfLocalTicks(clock_, 9 * 3600); });
    Loading::Hide();
    engine::DontDestroyOnLoad(world_.CreateMainCamera()->gameObject());  // the scratch scenes bring none
  }
  ~FlowTest() override {
    Loading::Hide();
    engine::Clock::Reset();
    engine::native::NativeMessages::Clear();
    engine::native::Bridge::Clear();
  }

  // A small scene file the loader finds by name: one object named after the scene.
  void WriteScene(const std::string& name) {
    fs::create_directories(scratch_ / "scenes");
    std::ofstream(scratch_ / "scenes" / (name + ".json"))
        << R"({"objects": [{"name": ")" << name << R"("}]})";
  }

  engine::GameObject* Build(const std::string& objectJson) { return world_.Build(objectJson); }

  // Runs one frame with `work` done in its update phase, where steps make their calls.
  template <class F>
  void InFrame(F work) {
    const engine::PhaseHandlerId id =
        engine::World::AddPhaseHandler(engine::Phase::Update, [&work] { work(); });
    world_.RunFrames(1);
    engine::World::RemovePhaseHandler(id);
  }
  // Frames until `done` holds, at most `limit` (then limit + 1).
  template <class F>
  int FramesUntil(F done, int limit) {
    for (int n = 0; n <= limit; ++n) {
      if (done()) return n;
      world_.RunFrames(1);
    }
    return done() ? limit : limit + 1;
  }

  // A narration row whose clip lasts `seconds`.
  static Vorlin::Module::Sound::SoundSource NarrationRow(const std::string& key, float seconds) {
    using namespace Vorlin::Module::Sound;
    std::vector<float> samples(size_t(seconds * engine::audio::kSampleRate + 0.5f), 0.2f);
    SoundSource row;
    row.key = key;
    row.type = ESoundType::Narration;
    row.fileName = key;
    row.clips = {AudioClipData{engine::AudioClip::FromSamples(key, samples, 1), nullptr}};
    return row;
  }
  static void InstallSounds(std::vector<Vorlin::Module::Sound::SoundSource> rows) {
    auto table = std::make_shared<Vorlin::Module::Sound::SoundSourceData>();
    table->soundSourceList = std::move(rows);
    SoundManager::Instance()->InitSoundSourceData(table);
  }
  static bool NarrationPlaying(const std::string& key) {
    return SoundManager::Instance()->GetNarrationByKey(key);
  }

  static float Darkness() { return Util::Instance()->fadeDarkObj->color.a; }
  void AdvanceClock(double seconds) { clock_ += int64_t(seconds * double(kTicksPerSecond)); }

  harness::ScratchDir scratch_;
  harness::HeadlessWorld world_;
  std::shared_ptr<engine::native::FakePlugin> plugin_;
  int64_t clock_ = LocalTicks(1'700'000'000, 0, 9 * 3600);
};

}  // namespace flowtest
