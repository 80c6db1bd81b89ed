#pragma once
// TextBox: the box of one narrated caption (its line is scene data; the box never sets the text).
// Show and Hide fade the text and its backdrop together over showDuration / hideDuration; a new
// fade replaces the running one, whose completion then never runs.
//
// IsShow is false while a show fade runs and once a hide fade has ended, true once a show fade
// has ended and while a hide fade runs. A hide ends with the box's object switched off.
#include <functional>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class TextBox : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> msg;
  engine::Ref<engine::ui::Image> bg;
  float showDuration = 0.5f;
  float hideDuration = 0.5f;

  bool IsShow() const { return isShow_; }

  // cbEnded may be empty.
  void Show(std::function<void()> cbEnded);
  void Hide(std::function<void()> cbEnded);
  void Fade(float to, float duration, std::function<void()> cbEnded);

  static void Reflect(engine::TypeBuilder<TextBox>& t);

 protected:
  void OnCreate() override;

 private:
  bool isShow_ = false;
};

// Waits for scripted sequences: co_await WaitForShowTextBox(box). Each ends at once when the box
// is gone, so a sequence never hangs on a destroyed caption.
class WaitForShowTextBox {
 public:
  explicit WaitForShowTextBox(TextBox* box) : box_(box) {}
  bool Done() const { return !box_ || box_->IsShow(); }

 private:
  engine::Ref<TextBox> box_;
};

class WaitForHideTextBox {
 public:
  explicit WaitForHideTextBox(TextBox* box) : box_(box) {}
  bool Done() const { return !box_ || !box_->IsShow(); }

 private:
  engine::Ref<TextBox> box_;
};
