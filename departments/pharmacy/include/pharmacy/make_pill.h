#pragma once
// MakePill: tap the case to open its cap, then drag one pill from the bottle into the case; the
// pill hops in, the cap closes and a star marks the success. A pill let go anywhere else flies
// back into the bottle.
#include <vector>

#include "engine/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/transform.h"
#include "pharmacy/medicine_game.h"
#include "pharmacy/pharm_board.h"

namespace pharmacy {

class MakePill : public MakeGame {
 public:
  enum class EStep { OpenCap = 0, Progress = 1, DragPill = 2, Success = 3 };

  static constexpr engine::Vec3 capStartPosition{0, 1.65f, 0};
  static constexpr engine::Vec3 capStartRotate{0, 0, 0};
  static constexpr engine::Vec3 capEndPosition{-2.11f, 3.8f, 0};
  static constexpr engine::Vec3 capEndRotate{0, 0, 90};
  static constexpr engine::Vec3 pillJumpPosition{-2.55f, 2.3f, 0};
  static constexpr engine::Vec3 pillEndPosition{-2.55f, -0.28f, 0};
  static constexpr int PILL_IN_ZORDER = 99;
  static constexpr int PILL_OUT_ZORDER = 103;

  engine::Ref<engine::Transform> pillCase;
  engine::Ref<engine::Transform> cap;
  engine::Ref<engine::Transform> bottle;
  engine::Ref<engine::SpriteRenderer> dragPill;
  std::vector<engine::Ref<engine::SpriteRenderer>> pills;
  SpriteList pillColors;
  engine::Ref<engine::GameObject> dragPillToCaseGuide;

  void MakeStart(PillColor color);
  void MakeEnd();

  EStep Step() const { return _step; }
  bool Pressed() const { return _pressed; }

  static void Reflect(engine::TypeBuilder<MakePill>& t);

 protected:
  void OnClickStartScreen() override;
  void OnDragScreen() override;
  void OnClickEndScreen() override;

 private:
  EStep _step = EStep::OpenCap;
  bool _pressed = false;
};

}  // namespace pharmacy
