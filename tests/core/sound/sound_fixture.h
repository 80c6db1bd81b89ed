#pragma once
// A fresh world, mixer, preference store and random stream per test; clips made in code whose
// lengths are whole headless frames; tables built from rows; a recorder of log lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_manager.h"
#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_module.h"
#include "core/sound/sound_source_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/log.h"
#include "harness/log_recorder.h"
#include "harness/scratch_dir.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/world.h"

namespace soundtest {

using namespace Vorlin::Module::Sound;

// Samples in one headless frame (1/30 s).
inline constexpr int64_t kFrameSamples = engine::audio::kSampleRate / 30;

// A quiet tone `frames` headless frames long.
inline ClipRef Clip(const std::string& name, int frames) {
  std::vector<float> samples(static_cast<size_t>(frames * kFrameSamples), 0.25f);
  return engine::AudioClip::FromSamples(name, samples, 1);
}

inline AudioClipData Variant(ClipRef kr, ClipRef en = nullptr) { return AudioClipData{std::move(kr), std::move(en)}; }

// A row with the settings tests care about; the rest as a table file leaves them.
inline SoundSource Row(std::string key, ESoundType type, std::vector<AudioClipData> clips) {
  SoundSource row;
  row.key = std::move(key);
  row.type = type;
  row.fileName = row.key;
  row.clips = std::move(clips);
  return row;
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    engine::Mixer::Main().Reset();
    engine::Mixer::Main().SetRecording(true);
    RegisterCoreSoundTypes();
    engine::InstallAudioPhase();
    engine::Prefs::SetDirectory(prefsDir_);
    engine::random::Seed(20240607);
    GameManager::SetLanguageValue(ELanguage::Korean);
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Mixer::Main().Reset();
    engine::Mixer::Main().SetRecording(false);
    engine::Resources::SetContentRoots({HP_CONTENT_DIR, HP_GENERATED_DIR});
    engine::Resources::ClearCache();
    GameManager::SetLanguageValue(ELanguage::Korean);
  }

  static SoundManager& Manager() { return *SoundManager::Instance(); }
  static Extension& Ext() { return *Manager().Extension(); }

  std::shared_ptr<SoundSourceData> Install(std::vector<SoundSource> rows) {
    auto table = std::make_shared<SoundSourceData>();
    table->soundSourceList = std::move(rows);
    Manager().InitSoundSourceData(table);
    return table;
  }

  static void Steps(int frames) { engine::World::StepFrames(frames); }

  // Live plays under a channel's root.
  static int Plays(ESoundType channel) {
    int n = 0;
    engine::Transform* root = Manager().Root(channel)->transform();
    for (int i = 0; i < root->ChildCount(); ++i) n += !root->GetChild(i)->gameObject()->IsDestroyed();
    return n;
  }

  // Mixer plays of a clip so far.
  static int Started(const std::string& clip) {
    int n = 0;
    for (const auto& r : engine::Mixer::Main().Records()) n += r.kind == engine::AudioRecordKind::Play && r.clip == clip;
    return n;
  }

  // A scratch content root; files are written relative to it ("sound/tables/T.json").
  void UseScratchContent() {
    scratch_.emplace("hp-sound-content");
    engine::Resources::SetContentRoots({scratch_->Path()});
    engine::Resources::ClearCache();
  }
  void WriteFile(const std::string& relative, std::string_view bytes) {
    auto path = *scratch_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A 16-bit mono WAV of `frames` headless frames at the mixer's rate.
  void WriteWav(const std::string& relative, int frames) {
    const uint32_t samples = static_cast<uint32_t>(frames * kFrameSamples);
    const uint32_t rate = engine::audio::kSampleRate;
    std::string out;
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out += "RIFF";
    u32(36 + samples * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(i % 2 ? 3000 : -3000));
    WriteFile(relative, out);
  }

  harness::LogRecorder log{engine::LogLevel::Info, false};

 private:
  harness::ScratchDir prefsDir_{"hp-sound-prefs"};
  std::optional<harness::ScratchDir> scratch_;
};

}  // namespace soundtest
