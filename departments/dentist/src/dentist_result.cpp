/*
 * Shows the result card with its sound and pops the child "Root" from nothing to full size, after
 * which it throbs and comes to rest.
 */
#include "dentist/dentist_result.h"

#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"

void DentistResult::Play() {
  gameObject()->SetActive(true);
  VorlinExtensionMethod::PlaySound(this, "care_success");
  engine::Transform* root = transform()->Find("Root");
  if (!root) {
    engine::LogError("DentistResult: {} has no child \"Root\"", gameObject()->Path());
    return;
  }
  // A card shown again starts its pop afresh rather than beside the last one.
  engine::TweenManager::Kill(root);
  root->SetLocalScale(engine::Vec3(0, 0, 1));
  engine::Ref<engine::Transform> rootRef(root);
  engine::tween::Scale(root, engine::Vec3::One(), 1).SetEase(engine::Ease::OutBack).OnComplete([rootRef] {
    // Six yoyo loops make three swings out and back over 3 s; the even number brings the card back
    // to size 1.
    if (rootRef) engine::tween::Scale(rootRef.Get(), 1.1f, 0.5f).SetLoops(6, engine::LoopType::Yoyo);
  });
}

void DentistResult::Reflect(engine::TypeBuilder<DentistResult>& t) { t.Method("Play", &DentistResult::Play); }
