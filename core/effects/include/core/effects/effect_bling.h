#pragma once
// Effect_Bling: a burst of sparks flying out from the effect's position, each turning half a turn
// and settling at three-quarter alpha before it goes. The effect's object is removed after the
// last spark; with no sparks at all it stays until its scene unloads.
//
// Random draws, in this order: the shuffle of the eight directions, then per spark w and k
// (each one of -1, 0, 1), the turn's sign, and p (one of 0, 1, 2).
#include <memory>
#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"

namespace engine {
class Sprite;
}

class Effect_Bling : public engine::Component {
 public:
  enum class EffectColorType { None = 0, Blue = 1, Green = 2, Yellow = 3, Red = 4, Purple = 5, Gray = 6 };

  static constexpr int SORTING_ORDER = 10000;
  static constexpr const char* SORTING_LAYER = "WorldUI";

  std::shared_ptr<const engine::Sprite> blingSprite;       // the spark
  std::shared_ptr<const engine::Sprite> sharpBlingSprite;  // a sharper spark the code does not use

  // The edge colour of a colour type; black for None and anything unknown.
  static engine::Color GetEdgeColor(EffectColorType type);

  // floor(count * 9) sparks; each flies to (direction + (k, k) / 10) * distance * 0.9, at three
  // units a second, after a pause of p / 10 + delay seconds. Sparks take `color`
  // when given, else the sprite's own white. useSound is accepted and ignored: callers play their
  // sounds themselves.
  void Play(float distance, float scale, float delay, float count, std::optional<engine::Color> color,
            bool useSound);

  static void Reflect(engine::TypeBuilder<Effect_Bling>& t);

 private:
  void OnSparkDone();

  int _sparkCount = 0;
  int _finishedCount = 0;
};
