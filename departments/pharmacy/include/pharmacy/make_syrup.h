#pragma once
// MakeSyrup: the bottle rises; drag the refill cup over it (the syrup pours in), then the cap,
// then the label. A drop counts when the piece's own centre ends over the bottle; a missed piece
// flies back to its place and pulses again.
#include <vector>

#include "engine/anim/particle_emitter.h"
#include "engine/math.h"
#include "engine/render/sprite_renderer.h"
#include "pharmacy/medicine_game.h"
#include "pharmacy/pharm_board.h"

namespace pharmacy {

class MakeSyrup : public MakeGame {
 public:
  enum class EStep {
    Pending = 0,
    DragRefill = 1,
    Progress = 2,
    CloseCap = 3,
    AttachSticker = 4,
    Success = 5
  };

  static constexpr engine::Vec3 cupStartPosition{0, -11, 0};
  static constexpr engine::Vec3 cupEndPosition{0, 0, 0};
  static constexpr engine::Vec3 capStartPosition{0, 6.26f, 0};
  static constexpr engine::Vec3 capEndPosition{0, 4.56f, 0};
  static constexpr engine::Vec3 stickerStartPosition{7.96f, -0.38f, 0};
  static constexpr engine::Vec3 stickerEndPosition{0.03f, -0.38f, 0};
  static constexpr engine::Vec3 refillCupStartPosition{4.53f, 1.16f, 0};
  static constexpr engine::Vec3 refillCupEndPosition{1.59f, 3.71f, 0};
  static constexpr engine::Vec3 refillCupEndRotate{0, 0, 125};

  engine::Ref<engine::SpriteRenderer> cup, cap, liquid, sticker, refillCup, refillLiquid;
  std::vector<engine::Color> colors;
  SpriteList cupColors, capColors, liquidColors, stickerColors;
  engine::Ref<engine::GameObject> dragRefillCupGuide, dragCapGuide, dragStickerGuide;
  engine::Ref<engine::ParticleEmitter> transferParticle;

  void MakeStart(SyrupColor color);
  void LiquidTransfer();
  void ReturnRefillCup();
  void ShowCap();
  void ReturnCap();
  void ShowSticker();
  void ReturnSticker();
  void MakeEnd();

  EStep Step() const { return _step; }
  bool Pressed() const { return _pressed; }

  static void Reflect(engine::TypeBuilder<MakeSyrup>& t);

 protected:
  void OnClickStartScreen() override;
  void OnDragScreen() override;
  void OnClickEndScreen() override;

 private:
  engine::SpriteRenderer* Piece() const;  // the piece the current step drags, if any
  engine::GameObject* Guide() const;

  EStep _step = EStep::Pending;
  bool _pressed = false;
  engine::Vec3 _touchOffset;
};

}  // namespace pharmacy
