#pragma once
// Effect_Drag: a trail of small spinning, shrinking particles behind the primary pointer (the
// mouse, or the finger the touch router tracks). While the pointer is held, each re-arm interval
// drops a burst of particles in the box between the last two pointer positions. From the first
// release on it counts game time and removes itself, particles and all, EXPIRE_TIME later; a new
// press meanwhile draws on, but the count keeps running.
//
// Both measures of the pointer's movement (the re-arm interval and the burst size) are in screen
// pixels, as the thresholds were tuned for; the particles are placed in world space.
#include <memory>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"

namespace engine {
class Sprite;
}

class Effect_Drag : public engine::Component {
 public:
  static constexpr float EXPIRE_TIME = 3;
  static constexpr int SORTING_ORDER = 9999;

  std::shared_ptr<const engine::Sprite> _curSprite;  // the particle
  engine::Color _color = engine::Color::White();
  float _scale = 1;
  float _interval = 0.2f;      // the re-arm interval last chosen
  int _distanceValue = 0;      // the last movement, whole pixels
  engine::Vec2 _beginPos;      // the previous pointer position (world); (0, 0) until the first
  bool _createStatus = false;  // waiting for the re-arm
  float _afterTouchEndTimer = 0;
  bool touchEnded = false;

  void SetSprite(std::shared_ptr<const engine::Sprite> sprite) { _curSprite = std::move(sprite); }
  void SetColor(engine::Color color) { _color = color; }
  void SetScale(float scale) { _scale = scale; }

  static void Reflect(engine::TypeBuilder<Effect_Drag>& t);

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Pace(engine::Vec2 pointer);
};
