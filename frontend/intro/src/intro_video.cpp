/*
 * Plays the intro while the next scene loads, then switches to that scene behind a fade. The
 * stored consent picks the scene, and the native end message, heard only while the component is
 * enabled, leads to NextScene.
 */
#include "frontend/intro/intro_video.h"

#include "core/native/native_event.h"
#include "core/native/native_manager.h"
#include "core/player_pref_keys.h"
#include "core/util/util.h"
#include "engine/prefs.h"
#include "engine/tween/tween_manager.h"
#include "scene/flow/scene_load_manager.h"

using Vorlin::Module::Native::NativeManager;

void IntroVideo::Reflect(engine::TypeBuilder<IntroVideo>& t) {
  t.Field("fadeTime", &IntroVideo::fadeTime)
      .Method("OnIntroVideoFinish", &IntroVideo::OnIntroVideoFinish)
      .Method("NextScene", &IntroVideo::NextScene);
}

// Only a stored 1 leads to the lobby; a missing key reads as 0 and leads to the consent scene.
EScene IntroVideo::TargetScene() {
  return engine::Prefs::Shared().GetInt(PlayerPrefKeys::PRIVACY_POLICY, 0) == 1 ? EScene::Lobby : EScene::Policy;
}

void IntroVideo::OnStart() {
  const EScene target = TargetScene();
  // Nothing goes out before the player has agreed to the privacy policy: the connectivity probe
  // waits for a launch with consent.
  if (target == EScene::Lobby) StartRoutine(Util::CCheckInternetConnection(nullptr));
  SceneLoadManager::Instance()->LoadSceneAsync(target, false, nullptr);
  NativeManager::NativeBridge()->ShowIntroVideo();
}

void IntroVideo::OnEnable() {
  listener_ = NativeManager::NativeEvent()->AddIntroVideoListener([this] { OnIntroVideoFinish(); }, this);
}

void IntroVideo::OnDisable() {
  if (listener_) NativeManager::NativeEvent()->RemoveIntroVideoListener(listener_);
  listener_ = 0;
}

void IntroVideo::OnIntroVideoFinish() { NextScene(); }

void IntroVideo::NextScene() {
  if (_switching) return;
  _switching = true;
  // Copied so that the fade callback does not need this component.
  const float fade = fadeTime;
  Util::Instance()->FadeOut(fade, [fade] {
    // Running tweens are stopped before FadeIn is called, so KillAll cannot touch what the new
    // fade starts.
    engine::TweenManager::KillAll();
    Util::Instance()->FadeIn(fade);
    SceneLoadManager::Instance()->ActiveScene();
  });
}
