/*
 * Null-tolerant wrappers, so callers can pass unset scene references straight in.
 */
#pragma once
// Small helpers the x-ray room's steps share.
#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "engine/game_object.h"

#include <string>

namespace xray {

inline void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Does nothing while the sound manager or its extension is absent.
inline void StopSound(const std::string& key) {
  if (auto* manager = Vorlin::Module::Sound::SoundManager::Instance()) {
    if (auto* extension = manager->Extension()) extension->Stop(key);
  }
}

}  // namespace xray
