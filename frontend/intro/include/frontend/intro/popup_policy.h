#pragma once
// PopupPolicy: the consent scene. Two toggles (the terms, the privacy policy) that must both be
// on, a button under each that opens its page, and OK, which stores the consent and goes on to
// the lobby.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/reflect.h"
#include "engine/ref.h"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui

class PopupPolicy : public engine::Component {
 public:
  engine::Ref<engine::ui::Toggle> service;
  engine::Ref<engine::ui::Toggle> policy;
  engine::Ref<engine::ui::Button> serviceRead;
  engine::Ref<engine::ui::Button> policyRead;
  engine::Ref<engine::ui::Button> btnOk;

  static constexpr float OK_SCALE = 1.1f;
  static constexpr float OK_SCALE_TIME = 0.2f;

  void OnValueChangeToggle(bool isOn);
  void OpenURL(const std::string& url);
  void OnButtonOk();

  bool Clicked() const { return _clicked; }

  static void Reflect(engine::TypeBuilder<PopupPolicy>& t);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool _clicked = false;
  std::vector<engine::ListenerId> toggleListeners_;
  std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::ListenerId>> buttonListeners_;
};
