/*
 * Moves a tap target between its hiding place and its shown place with tweens. The tweens tagged
 * with the component can be killed together when Hide or Hit interrupts them, while showId_ tells
 * a delayed self-hide whether its show is still the current one. Callbacks hold a Ref and check
 * it, because they can fire after the component is gone. waiting_ turns false in Show and true
 * again once a retreat has finished.
 */
#include "scene/flash/show_hide_target.h"

#include "core/input/user_input.h"
#include "core/sound/sound_manager.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "scene/flash/flash_object.h"

using Vorlin::Module::Sound::SoundManager;

FlashObject* ShowHideTarget::Flash() const { return GetComponent<FlashObject>(); }
Vorlin::Module::Input::UserInput* ShowHideTarget::UserInput() const {
  return GetComponent<Vorlin::Module::Input::UserInput>();
}

// Starts out waiting, untouchable and at hideScale; the position is left as the scene placed it.
void ShowHideTarget::OnCreate() {
  if (auto* input = UserInput()) input->SetInteractable(false);
  waiting_ = true;
  transform()->SetLocalScale({hideScale, hideScale, hideScale});
}

void ShowHideTarget::PlayEffect(const std::string& key) {
  if (!key.empty()) SoundManager::Instance()->PlayEffectByKey(key, -1, false, 0);
}

void ShowHideTarget::Show(std::function<void()> onEnded) {
  gameObject()->SetActive(true);
  // With saveStart off, the place where the target stands now becomes the place it returns to, so
  // Show expects it to be in hiding. With saveStart on, the startPosition already set is used.
  if (!saveStart) startPosition = transform()->Position();
  PlayEffect(appearSoundName);
  PlayEffect(appearEffectName);
  waiting_ = false;
  if (auto* input = UserInput()) input->SetInteractable(true);
  // Each show keeps its own number. If show 1 is hit (2) and shown again (3), the delay of show 1
  // compares 1 with 3 and leaves the target up.
  const unsigned show = ++showId_;
  engine::Ref<ShowHideTarget> self(this);
  auto move = engine::tween::Move(transform(), moveDir, showTime).SetEase(engine::Ease::OutQuad);
  // Makes moveDir an offset instead of a destination: from y = 2 with moveDir.y = 3 the target
  // stops at 5, otherwise at 3.
  if (isRelative) move.SetRelative();
  engine::Sequence::Create()
      .Append(move)
      .SetTag(engine::TweenTag(this))
      .OnComplete([self, show, onEnded = std::move(onEnded)] {
        auto* target = self.Get();
        if (!target) return;
        // Zero or less means no self-hide: the target stays up and onEnded runs as soon as the
        // rise ends.
        if (target->appearTime <= 0) {
          if (onEnded) onEnded();
          return;
        }
        // Linked to the component but not tagged, so the Kill in Hide or Hit does not address it;
        // the number check makes it harmless and onEnded still runs. With the defaults it fires
        // 0.75 + 1 = 1.75 s after Show.
        engine::tween::After(target->appearTime, [self, show, onEnded] {
          auto* t = self.Get();
          if (!t) return;
          auto* input = t->UserInput();
          if (show == t->showId_ && input && input->Interactable()) t->Hide();
          if (onEnded) onEnded();
        }).SetLink(self);
      });
  engine::tween::Scale(transform(), showScale, showTime)
      .SetEase(engine::Ease::OutQuad)
      .SetTag(engine::TweenTag(this));
}

// Kills the running rise first, so that two moves don't pull at the same transform, and raises the
// number so that a pending self-hide no longer matches.
void ShowHideTarget::Hide() {
  engine::TweenManager::Kill(engine::TweenTag(this));
  ++showId_;
  PlayEffect(hideSoundName);
  if (auto* input = UserInput()) input->SetInteractable(false);
  engine::Ref<ShowHideTarget> self(this);
  engine::tween::Move(transform(), startPosition, hideTime).SetTag(engine::TweenTag(this)).OnComplete([self] {
    if (auto* t = self.Get()) t->waiting_ = true;
  });
  engine::tween::Scale(transform(), hideScale, hideTime);
}

void ShowHideTarget::Hit() {
  if (auto* flash = Flash()) flash->Blink(0.1f, 0.5f, 3, nullptr);
  engine::TweenManager::Kill(engine::TweenTag(this));
  ++showId_;
  if (auto* input = UserInput()) input->SetInteractable(false);
  // Taken before the swell, as both the swell and the return are measured from it: at scale 1 the
  // target grows to 1.2.
  const engine::Vec3 scale = transform()->LocalScale();
  engine::Ref<ShowHideTarget> self(this);
  engine::Sequence::Create()
      .Append(engine::tween::Scale(transform(), scale * kHitSwell, kHitSwellTime))
      .Append(engine::tween::Scale(transform(), scale, kHitSwellTime))
      .Join(engine::tween::Move(transform(), startPosition, hideTime * 0.5f))
      .Join(engine::tween::Scale(transform(), hideScale, hideTime * 0.5f))
      .SetTag(engine::TweenTag(this))
      .OnComplete([self] {
        if (auto* t = self.Get()) t->waiting_ = true;
      });
}

// "Show" is bound to the wrapper without arguments, because a call by name has no callback to
// pass.
void ShowHideTarget::Reflect(engine::TypeBuilder<ShowHideTarget>& t) {
  t.Field("moveDir", &ShowHideTarget::moveDir)
      .Field("isRelative", &ShowHideTarget::isRelative)
      .Field("appearTime", &ShowHideTarget::appearTime)
      .Field("showTime", &ShowHideTarget::showTime)
      .Field("hideTime", &ShowHideTarget::hideTime)
      .Field("hideScale", &ShowHideTarget::hideScale)
      .Field("showScale", &ShowHideTarget::showScale)
      .Field("appearSoundName", &ShowHideTarget::appearSoundName)
      .Field("appearEffectName", &ShowHideTarget::appearEffectName)
      .Field("hideSoundName", &ShowHideTarget::hideSoundName)
      .Field("saveStart", &ShowHideTarget::saveStart)
      .Field("startPosition", &ShowHideTarget::startPosition)
      .Method("Show", &ShowHideTarget::ShowTarget)
      .Method("Hide", &ShowHideTarget::Hide)
      .Method("Hit", &ShowHideTarget::Hit);
}
