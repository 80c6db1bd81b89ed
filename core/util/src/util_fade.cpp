// The service's creation, the overlay and the fade routine.
#include <cmath>
#include <utility>

#include "core/util/util.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

void Util::OnCreate() {
  PersistentSingleton<Util>::OnCreate();
  if (IsDestroyed()) return;
  engine::ui::Image* image = CreateFadeCanvas("Default", 50, 0);
  image->transform()->SetParent(transform(), false);
  fadeDarkObj = image;
}

engine::ui::Image* Util::CreateFadeCanvas(const std::string& layerName, int order, float darkness) {
  engine::GameObject* object = engine::GameObject::Create("Dark Canvas");
  auto* canvas = object->AddComponent<engine::ui::Canvas>();
  canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
  canvas->sortingLayerName = layerName;
  canvas->sortingOrder = order;
  canvas->worldCamera = engine::Camera::Main();
  // No UIRaycaster: the overlay never takes a touch, UI or world.
  auto* rect = object->AddComponent<engine::ui::UIRect>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  auto* image = object->AddComponent<engine::ui::Image>();
  image->color = engine::Color{0, 0, 0, darkness};
  image->raycastTarget = false;
  return image;
}

void Util::FadeOut(float fadeTime, std::function<void()> endAction) { StartFade(true, fadeTime, std::move(endAction)); }

void Util::FadeIn(float fadeTime, std::function<void()> endAction) { StartFade(false, fadeTime, std::move(endAction)); }

void Util::StartFade(bool fadeOut, float fadeTime, std::function<void()> endAction) {
  isFadeOut = fadeOut;
  fadeEndAction = std::move(endAction);
  if (!(fadeTime >= 0)) {
    engine::LogWarning("Util: fade time {} is not a duration; the fade ends at once", fadeTime);
    fadeTime = 0;
  }
  // A time of 0 makes the speed infinite: the first step reaches the end whatever the frame's
  // time step, even a time step of 0 while the game is paused.
  fadeSpeed = 1 / fadeTime;
  if (!isFading) StartRoutine(CFade());
}

float Util::Darkness() const {
  if (const engine::ui::Image* image = fadeDarkObj.Get()) return image->color.a;
  return darkness_;
}

void Util::SetDarkness(float alpha) {
  darkness_ = alpha;
  if (engine::ui::Image* image = fadeDarkObj.Get()) image->color.a = alpha;
}

// Clears isFading should the routine be stopped before its end (its object deactivated), so the
// next request starts a new one instead of waiting for a routine that is gone.
struct Util::FadingFlag {
  explicit FadingFlag(Util* util) : util_(util) { util_->isFading = true; }
  ~FadingFlag() {
    if (!ended) util_->isFading = false;
  }
  FadingFlag(const FadingFlag&) = delete;
  FadingFlag& operator=(const FadingFlag&) = delete;
  bool ended = false;

 private:
  Util* util_;
};

engine::Routine Util::CFade() {
  FadingFlag fading(this);
  for (;;) {
    const float step = std::isinf(fadeSpeed) ? 1.0f : engine::Time::DeltaTime() * fadeSpeed;
    const float target = isFadeOut ? 1.0f : 0.0f;
    const float alpha = engine::math::Clamp01(Darkness() + (isFadeOut ? step : -step));
    SetDarkness(alpha);
    if (alpha == target) {
      isFading = false;
      fading.ended = true;
      // Taken out first: the action may request the next fade, which sets a new one.
      if (auto action = std::exchange(fadeEndAction, nullptr)) action();
      co_return;
    }
    co_await engine::NextFrame();
  }
}
