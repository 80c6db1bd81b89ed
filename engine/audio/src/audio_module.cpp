/*
 * Hooks audio into the engine by registering the source component and the clip loader and by
 * adding a per-frame step to the render phase. The step needs mixer voices and live sources to be
 * touched from the frame loop, in the order AudioFrame sets.
 */
#include "engine/audio/audio_module.h"

#include <string>
#include <vector>

#include "engine/audio/audio_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_loader.h"
#include "engine/audio/mixer.h"
#include "engine/reflect.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/world.h"
#include "live_sources.h"

namespace engine {

double AudioSettings::DspTime() { return Mixer::Main().DspTime(); }

namespace {

std::shared_ptr<const AudioClip> LoadClip(const std::string& path) {
  std::vector<std::string> roots;
  for (const auto& root : Resources::ContentRoots()) roots.push_back(root.string());
  std::string file = audio::FindClipFile(path, roots);
  if (file.empty()) return nullptr;  // Resources says so, once per path
  return AudioClip::LoadFile(file);
}

// Syncing first puts this frame's field edits in force before the clock advances. Reaping last
// also frees voices that ran out during that advance.
void AudioFrame() {
  Mixer& mixer = Mixer::Main();
  for (AudioSource* source : AudioSourceAccess::Live()) AudioSourceAccess::Sync(*source);
  mixer.AdvanceWithoutDevice(Time::UnscaledDeltaTime());
  mixer.ReapFinished();
}

}  // namespace

void RegisterAudioTypes() {
  Registry::Register<AudioSource>("AudioSource");
  Resources::RegisterLoader<AudioClip>(LoadClip);
}

// Does nothing while the world generation is unchanged, so many sources can call it without
// AudioFrame running several times a frame. A new generation gets its own handler.
void InstallAudioPhase() {
  static bool installed = false;
  static uint64_t generation = 0;
  if (installed && generation == World::Generation()) return;
  World::AddPhaseHandler(Phase::Render, AudioFrame);
  installed = true;
  generation = World::Generation();
}

}  // namespace engine
