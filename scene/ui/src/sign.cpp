/*
 * Shows a short-lived correct or wrong mark. CreateSignObject copies a cached template and sets
 * type and vibrate, which OnStart then reads to choose the picture, fade it in, hold it, fade it
 * out and destroy the object. Callers must expect a null result and must not keep the pointer
 * beyond the mark's life.
 */
#include "scene/ui/sign.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"

namespace {
// Returned by reference so that CreateSignObject can fill the one cache all signs share.
std::shared_ptr<const engine::Template>& SignTemplate() {
  static std::shared_ptr<const engine::Template> cached;
  return cached;
}
}  // namespace

Sign* Sign::CreateSignObject(SIGN_TYPE signType, bool vibrate) {
  auto& cached = SignTemplate();
  // Only a successful load is kept; after a failure the next call tries again.
  if (!cached) cached = engine::Resources::LoadTemplate("Sign");
  if (!cached) {
    engine::LogError("Sign: the template \"Sign\" is missing");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(cached);
  Sign* sign = copy ? copy->GetComponent<Sign>() : nullptr;
  if (!sign) {
    engine::LogError("Sign: the template \"Sign\" carries no Sign");
    return nullptr;
  }
  // The copy starts next frame, so what it shows is settled here.
  sign->type = signType;
  sign->vibrate = vibrate;
  return sign;
}

void Sign::OnCreate() { render = GetComponent<engine::SpriteRenderer>(); }

void Sign::OnStart() {
  engine::SpriteRenderer* r = render.Get();
  if (!r) {
    engine::LogError("Sign {}: no sprite renderer", gameObject()->Path());
    return;
  }
  r->sprite = type == SIGN_TYPE::Correct ? correct : wrong;
  r->color.a = 0;
  // The tween's callbacks can run after the renderer is gone, so they hold a Ref and test it each
  // time.
  engine::Ref<engine::SpriteRenderer> ref(r);
  auto alpha = [ref](float to, float time) {
    return engine::tween::To<float>(
        ref.Get(), [ref] { return ref ? ref->color.a : 0.0f; },
        [ref](float a) {
          if (ref) ref->color.a = a;
        },
        to, time);
  };
  engine::Ref<engine::GameObject> self(gameObject());
  // The sign lives for two fades plus the hold: a fadeTime of 0.3 and a showTime of 1 make 1.6
  // seconds.
  engine::Sequence::Create()
      .Append(alpha(1, fadeTime))
      .AppendInterval(showTime)
      .Append(alpha(0, fadeTime))
      .AppendCallback([self] {
        if (auto* g = self.Get()) engine::Destroy(g);
      })
      .SetLink(self);
  if (vibrate) {
    // Each loop restarts from the same x, so the sign shakes in place instead of drifting away.
    engine::tween::MoveX(transform(), kVibrateStep, kVibrateTime)
        .SetRelative()
        .SetLoops(-1, engine::LoopType::Restart);
  }
}

void Sign::Reflect(engine::TypeBuilder<Sign>& t) {
  t.Field("fadeTime", &Sign::fadeTime)
      .Field("showTime", &Sign::showTime)
      .Field("vibrate", &Sign::vibrate)
      .Field("correct", &Sign::correct)
      .Field("wrong", &Sign::wrong)
      .Field("type", &Sign::type);
}
