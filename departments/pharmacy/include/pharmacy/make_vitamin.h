#pragma once
// MakeVitamin: open the right case (the asked vitamins), then the left one (the patient's), and
// drag a vitamin from the right into the left. The vitamin hangs a unit above the finger and the
// drop is judged by the vitamin, not the finger; a missed one flies back into the right case.
#include "engine/math.h"
#include "engine/render/sprite_renderer.h"
#include "pharmacy/medicine_game.h"
#include "pharmacy/pharm_board.h"

namespace pharmacy {

class MakeVitamin : public MakeGame {
 public:
  enum class EStep { Pending = 0, RightCapOpen = 1, LeftCapOpen = 2, DragVitamin = 3, Success = 4 };

  static constexpr engine::Vec3 capLeftStartPosition{0, 1.64f, 0};
  static constexpr engine::Vec3 capLeftStartRotate{0, 0, 0};
  static constexpr engine::Vec3 capLeftEndPosition{-0.94f, 3.6f, 0};
  static constexpr engine::Vec3 capLeftEndRotate{0, 0, 47};
  static constexpr engine::Vec3 capLeftOpenPosition{-1.9f, 4, 0};
  static constexpr engine::Vec3 capLeftOpenRotate{0, 0, 90};
  static constexpr engine::Vec3 capRightStartPosition{0, 2.62f, 0};
  static constexpr engine::Vec3 capRightEndPosition{0.91f, 4.38f, 0};
  static constexpr engine::Vec3 capRightEndRotate{0, 0, -47};
  static constexpr engine::Vec3 vitaminJumpPosition{-2.83f, 2.27f, 0};
  static constexpr engine::Vec3 vitaminOffset{0, 1, 0};
  static constexpr int VITAMIN_OUT_ZORDER = 103;
  static constexpr int VITAMIN_IN_ZORDER = 100;

  engine::Ref<engine::SpriteRenderer> capLeft, capRight, caseLeft, caseRight, vitamin;
  engine::Ref<engine::GameObject> dragVitaminGuide;
  SpriteList caseColors, capColors, vitaminColors;

  void MakeStart(VitaminColor color);
  void MakeEnd();

  EStep Step() const { return _step; }
  bool Pressed() const { return _pressed; }

  static void Reflect(engine::TypeBuilder<MakeVitamin>& t);

 protected:
  void OnClickStartScreen() override;
  void OnDragScreen() override;
  void OnClickEndScreen() override;

 private:
  EStep _step = EStep::RightCapOpen;
  bool _pressed = false;
};

}  // namespace pharmacy
