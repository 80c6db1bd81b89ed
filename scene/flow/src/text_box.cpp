#include "scene/flow/text_box.h"

#include <utility>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/ui_tweens.h"

void TextBox::Reflect(engine::TypeBuilder<TextBox>& t) {
  t.Field("msg", &TextBox::msg)
      .Field("bg", &TextBox::bg)
      .Field("showDuration", &TextBox::showDuration)
      .Field("hideDuration", &TextBox::hideDuration);
}

void TextBox::OnCreate() {
  if (engine::ui::Text* text = msg.Get()) text->SetAlpha(0);
  if (engine::ui::Image* image = bg.Get()) image->SetAlpha(0);
}

void TextBox::Show(std::function<void()> cbEnded) {
  gameObject()->SetActive(true);
  isShow_ = false;
  engine::Ref<TextBox> self(this);
  Fade(1, showDuration, [self, cbEnded = std::move(cbEnded)] {
    if (TextBox* box = self.Get()) box->isShow_ = true;
    if (cbEnded) cbEnded();
  });
}

void TextBox::Hide(std::function<void()> cbEnded) {
  isShow_ = true;
  engine::Ref<TextBox> self(this);
  Fade(0, hideDuration, [self, cbEnded = std::move(cbEnded)] {
    if (TextBox* box = self.Get()) box->isShow_ = false;
    if (cbEnded) cbEnded();
    if (TextBox* box = self.Get()) box->gameObject()->SetActive(false);
  });
}

void TextBox::Fade(float to, float duration, std::function<void()> cbEnded) {
  engine::TweenManager::Kill(this);
  // The backdrop's fade carries the box's tag too, so a new fade stops both halves: otherwise a
  // hide during a longer show would leave the backdrop running on to opaque behind a hidden box.
  if (engine::ui::Image* image = bg.Get()) engine::tween::Fade(image, to, duration).SetTag(this);
  auto done = [cbEnded = std::move(cbEnded)] {
    if (cbEnded) cbEnded();
  };
  if (engine::ui::Text* text = msg.Get()) {
    engine::tween::Fade(text, to, duration).SetTag(this).OnComplete(std::move(done));
    return;
  }
  // Without a text the fade still ends on time, so nothing waiting on the box hangs.
  engine::LogWarning("TextBox on \"{}\" has no msg text", gameObject()->Path());
  engine::tween::After(duration, std::move(done)).SetTag(this).SetLink(engine::Ref<TextBox>(this));
}
