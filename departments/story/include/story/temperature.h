#pragma once
// Temperature: the thermometer popup of the reception. The child drags the thermometer onto
// Wexo and holds it there until the gauge is full (2 s); leaving Wexo empties the gauge, and
// letting go before it is full sends the thermometer home in 0.2 s. When the reading is done
// the gauge fades, and 2 s after it was full the popup closes and calls back. Opening it again
// starts afresh: the thermometer back home, touchable, the gauge visible.
#include "engine/component.h"
#include "engine/physics/collider.h"
#include "engine/ui/slider.h"
#include "scene/flash/flash_object.h"
#include "engine/ref.h"
#include "engine/reflect.h"

#include <functional>

class Temperature : public engine::Component {
 public:
  engine::Ref<FlashObject> thermometer;  // draggable; "thermometer" shows the reading
  engine::Ref<engine::CircleCollider> wexo;
  engine::Ref<engine::ui::Slider> gauge;

  static constexpr float GAUGE_MAX = 2;
  static constexpr float RETURN_TIME = 0.2f;
  static constexpr float FADE_TIME = 1;
  static constexpr float CLOSE_DELAY = 1;

  void Open(std::function<void()> onEnded);
  void Close();
  void OnClickStartTempurature();
  void OnClickEndTempureature();

  bool Pressed() const { return _press; }
  bool GaugeShown() const { return _gaugeShown; }
  float GaugeValue() const { return _value; }
  bool Finished() const { return _done; }

  static void Reflect(engine::TypeBuilder<Temperature>& t);

 protected:
  void OnUpdate() override;

 private:
  void SetGaugeShown(bool shown);
  void Succeed();

  std::function<void()> _onEnded;
  float _value = 0;
  bool _gaugeShown = false;
  bool _press = false;
  bool _done = false;
};
