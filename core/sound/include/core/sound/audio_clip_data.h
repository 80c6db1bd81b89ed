#pragma once
// One variant of a sound-table row: its Korean recording and, optionally, its English one.
#include <memory>

#include "core/game_manager.h"
#include "engine/audio/audio_clip.h"

namespace Vorlin::Module::Sound {

using ClipRef = std::shared_ptr<const engine::AudioClip>;

struct AudioClipData {
  ClipRef audioClipKr;
  ClipRef audioClipEn;

  // The clip for GameManager's current language.
  ClipRef GetClipOrNull() const { return GetClipOrNull(GameManager::Language()); }
  // Korean plays only the Korean clip (possibly none); every other language plays the English
  // clip, or the Korean one when there is no English recording.
  ClipRef GetClipOrNull(ELanguage language) const {
    if (language == ELanguage::Korean) return audioClipKr;
    return audioClipEn ? audioClipEn : audioClipKr;
  }

  void AddClipKr(ClipRef clip) { audioClipKr = std::move(clip); }
  void AddClipEn(ClipRef clip) { audioClipEn = std::move(clip); }
};

}  // namespace Vorlin::Module::Sound
