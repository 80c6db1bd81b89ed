#pragma once
// Effect_Twinkle: a field of sparkles that light up one after another and fade. Sparkle i fades
// in over step * i and out over a fifth of that, so the last one appears step * (n - 1) after the
// first. The container "Twinkle" goes with the last sparkle; the effect's object itself stays
// until its scene unloads.
//
// Random draws per sparkle, in this order: x, y, then its size.
#include <memory>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"

namespace engine {
class Sprite;
}

class Effect_Twinkle : public engine::Component {
 public:
  static constexpr int SORTING_ORDER = 10000;
  static constexpr const char* SORTING_LAYER = "WorldUI";

  std::shared_ptr<const engine::Sprite> twinkleSprite;
  std::shared_ptr<const engine::Sprite> sharpTwinkleSprite;  // a sharper sparkle the code does not use

  // About one sparkle per 0.7 x 0.7 of the field, times cntVal, at sizes between 0.3 and 0.8
  // times twincleScale, each waiting `delay` before it lights up.
  void Play(engine::Vec2 activeSize, float twincleScale, float delay, float cntVal);

  // The number of sparkles Play makes for a field.
  static int SparkleCount(engine::Vec2 activeSize, float cntVal);

  static void Reflect(engine::TypeBuilder<Effect_Twinkle>& t);

 private:
  void OnSparkleDone();

  engine::Ref<engine::GameObject> _container;
  int _sparkleCount = 0;
  int _finishedCount = 0;
};
