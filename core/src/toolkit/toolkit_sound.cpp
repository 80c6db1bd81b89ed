/*
 * Plays a sound by key and returns its length, runs an action after a delay as a routine on a
 * component, and turns a clip's frame count into seconds. Each checks what it depends on first,
 * and a missing manager, component or clip is logged and ends the call.
 */
#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "core/util/util.h"
#include "core/vorlin_extension_method.h"
#include "engine/anim/frame_clip.h"
#include "engine/log.h"

#include <cmath>

float VorlinExtensionMethod::PlaySoundKey(const std::string& soundKey, std::function<void()> onEnded) {
  using Vorlin::Module::Sound::SoundManager;
  SoundManager* manager = SoundManager::Instance();
  auto* extension = manager ? manager->Extension() : nullptr;
  if (!extension) {
    // The onEnded callback is not run in this case.
    engine::LogError("PlaySound \"{}\": the sound manager has no Extension", soundKey);
    return 0;
  }
  return extension->Play(soundKey, std::move(onEnded)).length;
}

void VorlinExtensionMethod::DelaySec(engine::Component* obj, float delayTime, std::function<void()> action) {
  if (!obj || obj->IsDestroyed()) {
    engine::LogWarning("VorlinExtensionMethod.DelaySec: no component to run on");
    return;
  }
  Util::Instance();  // the service exists from the first delay on, as it does from the first fade
  obj->StartRoutine(Util::DelayCallbackCoroutine(delayTime, std::move(action)));
}

float VorlinExtensionMethod::GetTime(const engine::FrameClip* clip, int frameCount) {
  if (!clip) {
    engine::LogWarning("VorlinExtensionMethod.GetTime: no clip");
    return 0;
  }
  const float rate = clip->FrameRate();
  // The negated comparison also catches NaN, which a plain rate <= 0 would let through.
  if (!(rate > 0) || !std::isfinite(rate)) return 0;  // a clip without an asset has no frames
  // For example, 24 frames at a rate of 12 give 2 seconds.
  return static_cast<float>(frameCount) / rate;
}
