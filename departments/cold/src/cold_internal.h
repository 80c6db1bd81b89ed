#pragma once
// Small helpers the cold clinic's steps share.
#include "core/effects/vorlin_effect.h"
#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"

#include <string>

namespace cold {

inline void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class C>
void SetShown(const engine::Ref<C>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

inline void StopSound(const std::string& key) {
  if (auto* manager = Vorlin::Module::Sound::SoundManager::Instance()) {
    if (auto* extension = manager->Extension()) extension->Stop(key);
  }
}

// A finished examination or activity: its icon pops into the row of done-items with a star.
inline void ShowDoneIcon(engine::Component* owner, engine::Transform* icon) {
  if (!icon) return;
  icon->gameObject()->SetActive(true);
  icon->SetLocalScale(engine::Vec3(0, 0, 0));
  engine::tween::Scale(icon, 1.f, 0.5f).SetEase(engine::Ease::OutBack);
  VorlinExtensionMethod::PlaySound(owner, "common_star_particle");
  Vorlin::VorlinEffect::Instance()->ShowStar360(icon->Position(), 1);
}

}  // namespace cold
