/*
 * Runs the hold-to-pass check: enabling picks a random target colour and writes the instruction, a
 * press on the matching button starts charging, and each update fills the slider until it is full.
 * Passing runs onSuccess and then Close, which runs onClosed and destroys the object; closing by
 * any other call skips onSuccess. The closed_ flag makes the end happen once and stops further
 * presses and charging.
 */
#include "frontend/popup/parent_gate.h"

#include "core/game_manager.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

std::string ParentGate::Instruction(int index, bool korean) {
  // The index wraps, so 4 names the colour at 1.
  const GateColour& c = kColours[static_cast<size_t>(index) % kColours.size()];
  // Shown as whole seconds: 2.0 becomes "2", and a fraction would be cut off.
  const std::string seconds = fmt::format("{}", static_cast<int>(PRESS_TIME));
  if (korean)
    return fmt::format("부모님 확인을 위해서\n<color=#{}>{}</color> 버튼을 {}초간 눌러주세요.", c.hex, c.korean, seconds);
  return fmt::format("Press the <color=#{}>{}</color> Button for\n{} seconds to disable Kids Lock.", c.hex, c.english,
                     seconds);
}

ParentGate* ParentGate::CreateParentGate(std::function<void()> success, std::function<void()> onClosed) {
  // The template is shared by later gates; a failed load leaves it null, so the next call tries
  // again.
  if (!parentGateTemplate) parentGateTemplate = engine::Resources::LoadTemplate(TEMPLATE_PATH);
  if (!parentGateTemplate) {
    engine::LogError("the parental gate's template \"{}\" is missing", TEMPLATE_PATH);
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(parentGateTemplate);
  ParentGate* gate = object ? object->GetComponent<ParentGate>() : nullptr;
  if (!gate) {
    engine::LogError("\"{}\" has no ParentGate component", TEMPLATE_PATH);
    if (object) engine::Destroy(object);
    return nullptr;
  }
  gate->onSuccess = std::move(success);
  gate->onClosed = std::move(onClosed);
  return gate;
}

ParentGate* ParentGate::OpenLink(std::function<void()> leave, std::function<void()> onClosed) {
  return CreateParentGate(std::move(leave), std::move(onClosed));
}

void ParentGate::OnEnable() {
  if (auto* s = slider.Get()) s->SetValue(0);
  _pressed = false;
  charging_ = false;
  // The same index is compared with btnIndex, so the buttons must report their presses in the
  // order of kColours.
  targetIndex = engine::random::Range(0, static_cast<int>(kColours.size()));
  if (auto* t = text.Get()) t->SetText(Instruction(targetIndex, GameManager::Language() == ELanguage::Korean));
}

void ParentGate::SetButtonScale(int btnIndex, float scale) {
  if (btnIndex < 0 || btnIndex >= static_cast<int>(btns.size())) return;
  if (auto* b = btns[btnIndex].Get()) b->transform()->SetLocalScale({scale, scale, 1});
}

void ParentGate::OnButtonPressed(int btnIndex) {
  // While one button is held, a press on another is ignored and cannot start the charge.
  if (_pressed || closed_) return;
  _pressed = true;
  SetButtonScale(btnIndex, 1.2f);
  if (btnIndex == targetIndex) charging_ = true;
}

void ParentGate::OnButtonReleased(int btnIndex) {
  _pressed = false;
  SetButtonScale(btnIndex, 1);
  // Letting go of the target empties the slider, so the hold must be unbroken.
  if (btnIndex == targetIndex) {
    charging_ = false;
    if (auto* s = slider.Get()) s->SetValue(0);
  }
}

void ParentGate::OnUpdate() {
  if (!charging_ || closed_) return;
  engine::ui::Slider* s = slider.Get();
  if (!s) return;
  // Tested before adding, so success comes one update after the slider fills. At 0.5 per second,
  // four frames of 0.5 s add 0.25 each and the fifth passes. The slider's range must reach 1.
  if (s->Value() >= 1) {
    charging_ = false;
    // Once: a success closes the gate, and a closed gate takes no more presses.
    if (auto success = onSuccess) success();
    Close();
    return;
  }
  // Real time: a gate over a paused game still fills.
  s->SetValue(s->Value() + CHARGE_SPEED() * engine::Time::UnscaledDeltaTime());
}

void ParentGate::Close() {
  if (closed_) return;
  // Set before the callback, so a Close called from inside onClosed returns at once.
  closed_ = true;
  charging_ = false;
  if (auto closed = onClosed) closed();
  engine::Destroy(gameObject());
}

void ParentGate::Reflect(engine::TypeBuilder<ParentGate>& t) {
  t.Field("text", &ParentGate::text)
      .Field("slider", &ParentGate::slider)
      .Field("btns", &ParentGate::btns)
      .Method("OnButtonPressed", &ParentGate::OnButtonPressed)
      .Method("OnButtonReleased", &ParentGate::OnButtonReleased)
      .Method("Close", &ParentGate::Close);
}
