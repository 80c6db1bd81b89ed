#pragma once
// Sign: a short-lived correct or wrong mark. It fades in over fadeTime, holds showTime, fades out
// over fadeTime and removes itself (0.4 s with the defaults); with `vibrate` it also jitters
// sideways the whole time. CreateSignObject makes one from the template "Sign".
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

#include <memory>

class Sign : public engine::Component {
 public:
  enum class SIGN_TYPE { Correct = 0, Wrong = 1 };
  static constexpr float kVibrateStep = -0.1f;
  static constexpr float kVibrateTime = 0.05f;

  float fadeTime = 0.1f;
  float showTime = 0.2f;
  bool vibrate = true;
  std::shared_ptr<const engine::Sprite> correct;
  std::shared_ptr<const engine::Sprite> wrong;
  SIGN_TYPE type = SIGN_TYPE::Correct;

  // A new sign of that kind, from the template "Sign" (loaded once and kept). The kind is written
  // into the copy, never into the shared template. None (and a log line) without the template.
  static Sign* CreateSignObject(SIGN_TYPE signType, bool vibrate);

  static void Reflect(engine::TypeBuilder<Sign>& t);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Ref<engine::SpriteRenderer> render;
};
