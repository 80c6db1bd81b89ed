/*
 * Moves a slider's value by glide routines or direct writes and runs callbacks as the fill ratio
 * rises. AddProgress starts one CGlide per accepted call; running glides share toValue as their
 * common limit and write through Write, whose snapping makes the exact comparison in IsFullCharged
 * reliable. CGlide and SetProgress raise OnFullCharged first and call TestEvents after it, so a
 * listener can still clear or add ratio events.
 */
#include "scene/ui/smooth_slider.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {
// How close to a target counts as on it, relative to the gauge's size.
constexpr float kHair = 1e-5f;
}  // namespace

void SmoothSlider::OnCreate() {
  if (!slider) slider = GetComponent<engine::ui::Slider>();
}

engine::ui::Slider* SmoothSlider::Slider() {
  if (!slider) slider = GetComponent<engine::ui::Slider>();
  return slider.Get();
}

engine::ui::Slider* SmoothSlider::Need(const char* operation) {
  engine::ui::Slider* s = Slider();
  if (!s) engine::LogError("SmoothSlider {}: {} needs a slider on the object", gameObject()->Path(), operation);
  return s;
}

float SmoothSlider::Value() {
  engine::ui::Slider* s = Slider();
  return s ? s->Value() : 0;
}

void SmoothSlider::Init(float maxValue) {
  engine::ui::Slider* s = Need("Init");
  if (!s) return;
  s->SetMaxValue(maxValue);
  s->SetValue(0);
  toValue = 0;
}

void SmoothSlider::AddProgress(float addTo, float time) {
  // An infinite or NaN amount is refused because toValue is a running sum: once NaN got in, every
  // later glide would be limited by it.
  if (!std::isfinite(addTo)) {
    engine::LogError("SmoothSlider {}: progress {} is not a number; ignored", gameObject()->Path(), addTo);
    return;
  }
  if (!Need("AddProgress") || IsFullCharged()) return;
  StartRoutine(CGlide(addTo, time));
}

void SmoothSlider::SetProgress(float value) {
  engine::ui::Slider* s = Need("SetProgress");
  if (!s) return;
  // NaN needs its own test: it compares false with the maximum and would be written as an ordinary
  // value. Positive infinity passes and simply fills the gauge.
  if (std::isnan(value)) {
    engine::LogError("SmoothSlider {}: progress NaN is not a number; ignored", gameObject()->Path());
    return;
  }
  const bool full = value >= s->MaxValue();
  s->SetValue(full ? s->MaxValue() : value);
  if (full) {
    OnFullCharged.Invoke();
    // A listener may have destroyed this component, so nothing more is touched.
    if (IsDestroyed()) return;
  }
  TestEvents();
}

bool SmoothSlider::IsFullCharged() {
  engine::ui::Slider* s = Slider();
  // With value and maximum both 0 this is true, although GetChargedRatio returns 0 for that range.
  return s && s->Value() == s->MaxValue();
}

float SmoothSlider::GetChargedRatio() {
  engine::ui::Slider* s = Slider();
  if (!s || s->MaxValue() == 0) return 0;
  return s->Value() / s->MaxValue();
}

void SmoothSlider::AddEvent(float ratio, std::function<void()> action) {
  if (!action) return;
  sliderGaugeEvents.push_back({nextEventId_++, SliderEvent{ratio, std::move(action)}});
}

void SmoothSlider::ClearEvents() { sliderGaugeEvents.clear(); }

void SmoothSlider::ResetValue() {
  if (engine::ui::Slider* s = Need("ResetValue")) s->SetValue(0);
}

void SmoothSlider::SetActive(bool active) { gameObject()->SetActive(active); }

void SmoothSlider::Write(engine::ui::Slider* s, float value, float target) {
  // The tolerance grows with the maximum but never falls below 1e-5: for a maximum of 100 it is
  // 0.001, so 99.9995 becomes 100.
  const float hair = kHair * std::max(1.0f, std::fabs(s->MaxValue()));
  if (std::fabs(value - target) <= hair) value = target;
  if (std::fabs(value - s->MaxValue()) <= hair) value = s->MaxValue();
  s->SetValue(value);
}

engine::Routine SmoothSlider::CGlide(float value, float time) {
  toValue += value;
  const float amount = std::fabs(value);
  // Written as a negation so that a NaN time also counts as instant, along with 0 and negative
  // times.
  const bool instant = !(time > 0);
  const float speed = instant ? 0 : amount / time;
  float moved = 0;
  while (moved < amount) {
    engine::ui::Slider* s = Slider();
    if (!s) co_return;
    const float step = instant ? amount : speed * engine::Time::DeltaTime();
    // Counts the planned step, not what the slider really moved, so a glide held back by toValue
    // still ends. An amount of 5 over 2 seconds at 0.3 second frames takes steps of 0.75 and stops
    // after the seventh, with moved at 5.25.
    moved += step;
    if (value >= 0) {
      Write(s, std::min(s->Value() + step, toValue), toValue);
      if (s->Value() == s->MaxValue()) {
        // Every glide ends with this frame's work, this one included.
        StopAllRoutines();
        OnFullCharged.Invoke();
        if (IsDestroyed()) co_return;
      }
      TestEvents();
    } else {
      Write(s, std::max(s->Value() - step, toValue), toValue);
      if (s->Value() == 0) StopAllRoutines();
    }
    co_await engine::NextFrame();
  }
}

void SmoothSlider::TestEvents() {
  if (sliderGaugeEvents.empty()) return;
  // Taken once for the whole pass. At value 5 of 10, events at 0.25 and 0.5 are due and one at
  // 0.75 waits; events added by an action wait for another test.
  const float ratio = GetChargedRatio();
  auto due = [ratio](const PendingEvent& e) { return e.event.gaugeRatio <= ratio; };
  if (std::none_of(sliderGaugeEvents.begin(), sliderGaugeEvents.end(), due)) return;

  // Ids stay valid where iterators would not: an action may add, clear or fire events and so shift
  // the list.
  std::vector<uint64_t> firing;
  for (const PendingEvent& e : sliderGaugeEvents)
    if (due(e)) firing.push_back(e.id);
  // Each leaves the list before it runs, so an action that tests again (or clears) never fires
  // it twice; one cleared by an earlier action of this pass does not fire.
  for (uint64_t id : firing) {
    auto it = std::find_if(sliderGaugeEvents.begin(), sliderGaugeEvents.end(),
                           [id](const PendingEvent& e) { return e.id == id; });
    if (it == sliderGaugeEvents.end()) continue;
    std::function<void()> action = std::move(it->event.action);
    sliderGaugeEvents.erase(it);
    try {
      action();
    } catch (const std::exception& e) {
      engine::LogError("SmoothSlider {}: a ratio event threw: {}", gameObject()->Path(), e.what());
    } catch (...) {
      engine::LogError("SmoothSlider {}: a ratio event threw", gameObject()->Path());
    }
  }
}

void SmoothSlider::Reflect(engine::TypeBuilder<SmoothSlider>& t) {
  t.Field("OnFullCharged", &SmoothSlider::OnFullCharged)
      .Field("slider", &SmoothSlider::slider)
      .Method("Init", &SmoothSlider::Init)
      .Method("SetProgress", &SmoothSlider::SetProgress)
      .Method("ResetValue", &SmoothSlider::ResetValue)
      .Method("ClearEvents", &SmoothSlider::ClearEvents)
      .Method("SetActive", &SmoothSlider::SetActive);
}
