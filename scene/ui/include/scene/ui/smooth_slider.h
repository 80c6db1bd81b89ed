#pragma once
// SmoothSlider: a gauge on a UI slider whose value glides toward its target instead of jumping.
// Callers add progress in steps, hang one-shot events on fill ratios and hear when it is full.
//
// Each AddProgress starts a glide routine that moves the value by its amount over its time, in
// steps of game time each frame; several glides run at once, and no step carries the value past
// the sum of the amounts added so far (ToValue). The glide that fills the gauge ends every glide,
// raises OnFullCharged once, and a full gauge ignores further progress. After each filling step
// and each SetProgress the ratio events whose ratio has been reached fire, in the order they
// were added, once each; draining fires nothing. Init sets a new maximum and empties the gauge
// but keeps the events still pending.
//
// A step that ends a hair from its target (float error of summed frame steps) lands on it, so
// a gauge filled by whole amounts always reaches its maximum exactly.
//
// Scene-data fields: "OnFullCharged" (bindings), "slider" (else the slider on the same object).
// Operations bound by name: Init, SetProgress, ResetValue, ClearEvents, SetActive.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "engine/ui/slider.h"

#include <cstdint>
#include <functional>
#include <vector>

struct SliderEvent {
  float gaugeRatio = 0;          // the fill ratio (0..1) from which it fires
  std::function<void()> action;
};

class SmoothSlider : public engine::Component {
 public:
  engine::Event<> OnFullCharged;
  engine::Ref<engine::ui::Slider> slider;

  // Slider maximum, value 0, target 0; pending events stay.
  void Init(float maxValue);
  // Unless full: a glide that moves the value by addTo over `time` seconds (at once for a time
  // of 0 or less). Negative amounts drain.
  void AddProgress(float addTo, float time);
  // The value at once. At or above the maximum it raises OnFullCharged (at every such call) and
  // is cut to the maximum; then the ratio events are tested. ToValue stays.
  void SetProgress(float value);
  bool IsFullCharged();
  // Value over maximum (0 for an empty range).
  float GetChargedRatio();
  // A one-shot event at `ratio`. Callbacks have no identity to compare, so each call adds an
  // event of its own, also for a ratio already used; callers that set up again clear first.
  void AddEvent(float ratio, std::function<void()> action);
  void ClearEvents();
  // Value 0; ToValue stays.
  void ResetValue();
  void SetActive(bool active);

  // The slider on the same object unless scene data named one; looked up again while missing.
  engine::ui::Slider* Slider();
  float Value();
  float ToValue() const { return toValue; }
  int PendingEventCount() const { return int(sliderGaugeEvents.size()); }

  static void Reflect(engine::TypeBuilder<SmoothSlider>& t);

 protected:
  void OnCreate() override;

 private:
  struct PendingEvent {
    uint64_t id;
    SliderEvent event;
  };

  engine::Routine CGlide(float value, float time);
  void TestEvents();
  // The slider, or a log line naming the operation that needed it.
  engine::ui::Slider* Need(const char* operation);
  // Writes the value, landing on `target` when within a hair of it, and on the maximum likewise.
  void Write(engine::ui::Slider* s, float value, float target);

  // Pending ratio events in the order they were added.
  std::vector<PendingEvent> sliderGaugeEvents;
  uint64_t nextEventId_ = 1;
  float toValue = 0;
};
