// The small components that play keys as objects appear, disappear or are told to.
#include "core/sound/extension.h"
#include "core/sound/load_sound_data.h"
#include "core/sound/on_enable_sound.h"
#include "core/sound/sound_effect.h"
#include "core/sound/sound_loop_by_life_cycle.h"
#include "core/sound/sound_manager.h"
#include "engine/game_object.h"

namespace Vorlin::Module::Sound {

namespace {

Extension* TheExtension() {
  SoundManager* manager = SoundManager::Instance();
  return manager ? manager->Extension() : nullptr;
}

// Stopping needs no manager of its own: without one there is nothing to stop, and none is made
// while the world is being torn down.
SoundManager* ExistingManager() { return SoundManager::Exist() ? SoundManager::Instance() : nullptr; }

}  // namespace

void LoadSoundData::OnCreate() { SoundManager::Instance()->InitSoundSourceData(data); }

void LoadSoundData::Reflect(engine::TypeBuilder<LoadSoundData>& t) { t.Field("data", &LoadSoundData::data); }

void OnEnableSound::OnEnable() { SoundManager::Instance()->PlayEffectByKey(soundKey, -1, false, 0, nullptr); }

void OnEnableSound::OnDisable() {
  if (SoundManager* manager = ExistingManager()) manager->StopEffectByKey(soundKey);
}

void OnEnableSound::Reflect(engine::TypeBuilder<OnEnableSound>& t) { t.Field("soundKey", &OnEnableSound::soundKey); }

void SoundLoopByLifeCycle::OnEnable() {
  if (Extension* extension = TheExtension()) extension->Play(loopSoundKey);
}

void SoundLoopByLifeCycle::OnDisable() {
  SoundManager* manager = ExistingManager();
  if (Extension* extension = manager ? manager->Extension() : nullptr) extension->Stop(loopSoundKey);
}

void SoundLoopByLifeCycle::Reflect(engine::TypeBuilder<SoundLoopByLifeCycle>& t) {
  t.Field("loopSoundKey", &SoundLoopByLifeCycle::loopSoundKey);
}

void SoundEffect::Play() {
  if (!gameObject()->ActiveInHierarchy()) return;
  if (Extension* extension = TheExtension()) extension->Play(soundKey);
}

void SoundEffect::Reflect(engine::TypeBuilder<SoundEffect>& t) {
  t.Field("soundKey", &SoundEffect::soundKey).Method("Play", &SoundEffect::Play);
}

}  // namespace Vorlin::Module::Sound
