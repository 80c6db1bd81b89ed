#pragma once
// MakePillDozen: pull the blister card out of its box to the right. Only rightward finger motion
// counts; once the card is out far enough the box slides away, the card glides to the middle and
// pulses. There is no drop target and no star.
#include "engine/math.h"
#include "engine/render/sprite_renderer.h"
#include "pharmacy/medicine_game.h"
#include "pharmacy/pharm_board.h"

namespace pharmacy {

class MakePillDozen : public MakeGame {
 public:
  static constexpr engine::Vec2 boxStartPosition{-2.93f, 0};
  static constexpr engine::Vec2 boxEndPosition{-10.6f, 0};
  static constexpr engine::Vec2 pillDozenStartPosition{-2.93f, 0};
  static constexpr engine::Vec2 pillDozenEndPosition{2.3f, 0};

  engine::Ref<engine::SpriteRenderer> box;
  engine::Ref<engine::SpriteRenderer> pillDozen;
  SpriteList boxColors;
  SpriteList fillDozenColors;
  engine::Ref<engine::GameObject> dragGuide;

  void MakeStart(PillDozenColor color);
  void HideBox();
  void MakeEnd();

  bool Pressed() const { return _pressed; }
  // From the card's pull-out until the game hides itself.
  bool PulledOut() const { return _pulledOut; }

  static void Reflect(engine::TypeBuilder<MakePillDozen>& t);

 protected:
  void OnClickStartScreen() override;
  void OnDragScreen() override;
  void OnClickEndScreen() override;

 private:
  bool _pressed = false;
  bool _pulledOut = false;
  engine::Vec3 _prevInputWorldPos;
};

}  // namespace pharmacy
