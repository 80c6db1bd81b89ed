/*
 * Runs the scene as a chain of callbacks. OnStart leads to InviteDrag once the welcome has been
 * spoken; a drop then goes to Success or Miss, and both end with a friend that can be dragged
 * again. The friend is not interactable while a step is moving it, and delays, tween completions
 * and fade callbacks decide when the next step begins. hintKey_ remembers the current hint so that
 * a language change can redraw it.
 */
#include "core_test_scene.h"

#include "core/data/data_manager.h"
#include "core/effects/vorlin_effect.h"
#include "core/game_manager.h"
#include "core/native/native_manager.h"
#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "core/util/util.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween/transform_tweens.h"

using Vorlin::Module::Native::NativeManager;
using Vorlin::Module::Sound::SoundManager;
using VEM = VorlinExtensionMethod;

namespace {

constexpr float kPulseScale = 1.12f;
constexpr float kPulseInterval = 0.5f;
constexpr float kSnapTime = 0.2f;
constexpr float kFadeTime = 1.0f;

// Ignores depth: a friend at (0.6, 0.8, 5) is about 1 unit from a spot at the origin, well within
// the default judgeDistance of 1.5.
float Distance(engine::Vec3 a, engine::Vec3 b) {
  const engine::Vec2 d{a.x - b.x, a.y - b.y};
  return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

void CoreTestScene::OnStart() {
  GameManager::onLanguageChanged.AddListener([this](ELanguage) { UpdateTexts(); }, this);
  // The listener covers later changes only, so the texts are filled once here, before the
  // reference check, and show even if the patient is not set.
  UpdateTexts();
  if (!patient || !bedSpot) {
    engine::LogError("CoreTestScene on \"{}\": the patient or the bed spot is not set", gameObject()->Path());
    return;
  }
  patient->onClickStart.AddListener([this] { OnGrab(); }, this);
  patient->onClickEnd.AddListener([this] { OnDrop(); }, this);
  patient->SetInteractable(false);  // until the friend has been introduced

  VEM::PlaySound(this, music_);
  // PlaySound returns a length that times the next step: with a 3-second welcome, the drag opens
  // after 3.5 seconds.
  const float welcome = VEM::PlaySound(this, "narr_welcome");
  VEM::DelaySec(this, welcome + 0.5f, [this] { InviteDrag(); });
}

void CoreTestScene::UpdateTexts() {
  const ELanguage language = GameManager::Language();
  auto set = [language](const engine::Ref<engine::ui::Text>& text, const std::string& key) {
    if (engine::ui::Text* t = text.Get()) {
      t->SetText(DataManager::GetWord(key, language));
      // Without a positive size for this key and language, the text keeps the size it has.
      if (int size = DataManager::GetFontSize(key, language); size > 0) t->fontSize = size;
    }
  };
  set(titleText, "coretest_title");
  set(hintText, hintKey_);
  set(languageText, "coretest_language");
}

void CoreTestScene::InviteDrag() {
  hintKey_ = "coretest_drag_hint";
  UpdateTexts();
  VEM::PlaySound(this, "narr_drag");
  // From here on the friend can be picked up, even while the narration is still speaking.
  patient->SetInteractable(true);
  VEM::StartScaleLoop(patient.Get(), kPulseScale, kPulseInterval);
}

void CoreTestScene::OnGrab() {
  // Also puts the resting scale back. StartScaleLoop records whatever scale it finds as the
  // resting one, so the pulse has to be undone before Miss or InviteDrag starts the next.
  VEM::StopScaleLoop(patient.Get());
  VEM::PlaySound(this, "eff_pop");
}

void CoreTestScene::OnDrop() {
  if (!patient || !bedSpot) return;
  if (Distance(patient->transform()->Position(), bedSpot->transform()->Position()) <= judgeDistance) {
    Success();
  } else {
    Miss();
  }
}

void CoreTestScene::Success() {
  ++successes_;
  // Input goes off first so that the friend can't be grabbed during the snap, the praise and the
  // fades; InviteDrag turns it on again.
  patient->SetInteractable(false);
  const engine::Vec3 spot = bedSpot->transform()->Position();
  engine::tween::Move(patient->transform(), spot, kSnapTime);
  Vorlin::VorlinEffect::Instance()->ShowStar360(spot, 1);
  VEM::PlaySound(this, "eff_success");
  hintKey_ = "coretest_well_done";
  UpdateTexts();
  const float praise = VEM::PlaySound(this, "narr_great");
  // The fade runs on the utilities service, which outlives this scene: come back through a Ref.
  engine::Ref<CoreTestScene> self = this;
  // With 2 seconds of praise the fade-out starts after 2.5. ResetPatient runs once the screen is
  // dark, which hides the jump back, and InviteDrag waits until the fade-in is done.
  VEM::DelaySec(this, praise + 0.5f, [self] {
    Util::Instance()->FadeOut(kFadeTime, [self] {
      if (!self) return;
      self->ResetPatient();
      Util::Instance()->FadeIn(kFadeTime, [self] {
        if (self) self->InviteDrag();
      });
    });
  });
}

void CoreTestScene::Miss() {
  patient->SetInteractable(false);
  VEM::PlaySound(this, "eff_fail");
  engine::Ref<CoreTestScene> self = this;
  // The friend becomes draggable only after it has arrived. The pulse is restarted here rather
  // than through InviteDrag, so the hint and its narration are not repeated after a miss.
  engine::tween::Move(patient->transform(), patient->StartPosition, kSnapTime).OnComplete([self] {
    if (!self || !self->patient) return;
    self->patient->SetInteractable(true);
    VEM::StartScaleLoop(self->patient.Get(), kPulseScale, kPulseInterval);
  });
}

void CoreTestScene::ResetPatient() {
  if (!patient) return;
  patient->transform()->SetPosition(patient->StartPosition);
}

void CoreTestScene::ToggleLanguage() {
  VEM::PlaySound(this, "ui_click");
  VEM::PlaySound(this, "narr_language");  // asks, in the current language, to switch
  GameManager::SetLanguage(GameManager::Language() == ELanguage::Korean ? ELanguage::English
                                                                        : ELanguage::Korean);
}

void CoreTestScene::ToggleMusic() {
  VEM::PlaySound(this, "ui_click");
  music_ = music_ == "bgm_core" ? "bgm_core_alt" : "bgm_core";
  VEM::PlaySound(this, music_);  // replaces the other tune
}

void CoreTestScene::PlayKnock() { VEM::PlaySound(this, "eff_knock"); }

void CoreTestScene::ToggleTicking() {
  VEM::PlaySound(this, "ui_click");
  // ticking_ records this scene's last choice, so the button picks start or stop without asking
  // the sound manager.
  if (ticking_) {
    SoundManager::Instance()->Extension()->Stop("eff_tick_interval");
  } else {
    VEM::PlaySound(this, "eff_tick_interval");
  }
  ticking_ = !ticking_;
}

void CoreTestScene::PlayFade() {
  VEM::PlaySound(this, "ui_click");
  VEM::PlaySound(this, "narr_fade");
  // Fades out for 0.6 seconds and back in for another 0.6. The callback captures nothing from the
  // scene, so it needs no Ref.
  Util::Instance()->FadeOut(kFadeTime * 0.6f, [] { Util::Instance()->FadeIn(kFadeTime * 0.6f); });
}

void CoreTestScene::CallNative() {
  VEM::PlaySound(this, "ui_click");
  auto* bridge = NativeManager::NativeBridge();
  if (!bridge) {
    engine::LogError("CoreTestScene: no native bridge");
    return;
  }
  if (engine::ui::Text* t = nativeText.Get()) t->SetText(engine::Format("v{0}", bridge->GetVersionCode()));
  engine::Ref<CoreTestScene> self = this;
  // The callback can arrive after the scene has gone, so it counts the closed advertisement and
  // plays the sound only if the Ref still holds.
  bridge->InterstitialAd("on", [self] {
    if (!self) return;
    ++self->adsClosed_;
    VEM::PlaySound(self.Get(), "eff_sparkle");
  });
}

// Lists the scene's references, its drop tolerance and the button handlers. The strings are
// separate from the C++ names, so renaming a member does not change its reflected name.
void CoreTestScene::Reflect(engine::TypeBuilder<CoreTestScene>& t) {
  t.Field("patient", &CoreTestScene::patient)
      .Field("bedSpot", &CoreTestScene::bedSpot)
      .Field("titleText", &CoreTestScene::titleText)
      .Field("hintText", &CoreTestScene::hintText)
      .Field("languageText", &CoreTestScene::languageText)
      .Field("nativeText", &CoreTestScene::nativeText)
      .Field("judgeDistance", &CoreTestScene::judgeDistance)
      .Method("ToggleLanguage", &CoreTestScene::ToggleLanguage)
      .Method("ToggleMusic", &CoreTestScene::ToggleMusic)
      .Method("PlayKnock", &CoreTestScene::PlayKnock)
      .Method("ToggleTicking", &CoreTestScene::ToggleTicking)
      .Method("PlayFade", &CoreTestScene::PlayFade)
      .Method("CallNative", &CoreTestScene::CallNative);
}
