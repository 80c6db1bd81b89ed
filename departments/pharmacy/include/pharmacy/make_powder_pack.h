/*
 * Holds the state, scene references and fixed poses of a touch-driven game whose current stage is
 * kept in _step. Touches arrive through the three hooks inherited from MakeGame, which wires them
 * while the game object is enabled, so the object must be active for a round to progress.
 * MakeStart takes the colour and the two count limits, and the const accessors expose the stage
 * and counters without letting callers change them.
 */
#pragma once
// MakePowderPack: open the capsule bottle, drop capsules one by one into the bowl, grind them
// with the pestle by strokes down and up, then carry the bowl over the paper pack and pour.
// Each stroke counts when the pestle reaches the bottom after having been at the top.
#include <vector>

#include "engine/anim/particle_emitter.h"
#include "engine/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/transform.h"
#include "pharmacy/medicine_game.h"
#include "pharmacy/pharm_board.h"

namespace pharmacy {

class MakePowderPack : public MakeGame {
 public:
  // The numbers run without gaps from OpenCap at 0 to Success at 5, so comparing two values
  // compares their place in the game.
  enum class EStep { OpenCap = 0, Pending = 1, DragCapsule = 2, Grind = 3, PowderTransfer = 4, Success = 5 };

  static constexpr engine::Vec3 capStartPosition{0, 4.63f, 0};
  static constexpr engine::Vec3 capEndPosition{0, 7.1f, 0};
  static constexpr engine::Vec3 powderPackStartPosition{-2, -8.1f, 0};
  static constexpr engine::Vec3 powderPackEndPosition{-2, -1, 0};
  static constexpr engine::Vec3 powderCenterPosition{0, 0, 0};
  // The z angle of 60 leans the pestle at its side place, while stickCenterRotate stands it
  // upright at x 0.
  static constexpr engine::Vec3 stickStartPosition{-5, 2.2f, 0};
  static constexpr engine::Vec3 stickStartRotate{0, 0, 60};
  // Top and bottom share x 0 and differ only in height: from 2.2 down to 0.8 a full stroke covers
  // 1.4 units.
  static constexpr engine::Vec3 stickCenterTopPosition{0, 2.2f, 0};
  static constexpr engine::Vec3 stickCenterBotPosition{0, 0.8f, 0};
  static constexpr engine::Vec3 stickCenterRotate{0, 0, 0};
  static constexpr engine::Vec3 capsuleJump{-2.66f, 0.57f, 0};
  static constexpr engine::Vec3 bowlStartPosition{-2.68f, -1.69f, 0};
  static constexpr engine::Vec3 bowlCenterPosition{0, -0.5f, 0};
  static constexpr engine::Vec3 bowlEndPosition{4, -0.6f, 0};
  static constexpr engine::Vec3 bowlTransferPosition{1.51f, 1.87f, 0};
  static constexpr engine::Vec3 bowlTransferRotate{0, 0, 65};
  static constexpr int CAPSULE_IN_ZORDER = 99;
  static constexpr float BOWL_SCALE = 1.34f;
  // 1.5 against 1.34 is a swell of about 12 percent over BOWL_SCALE.
  static constexpr float BOWL_BOUNCE_SCALE = 1.5f;

  engine::Ref<engine::Transform> bowl;
  engine::Ref<engine::Transform> stick;
  std::vector<engine::Color> colors;
  engine::Ref<engine::SpriteRenderer> powderPack;
  engine::Ref<engine::SpriteRenderer> powder;
  engine::Ref<engine::Transform> bottle;
  engine::Ref<engine::Transform> cap;
  std::vector<engine::Ref<engine::SpriteRenderer>> capsules;
  engine::Ref<engine::SpriteRenderer> dragCapsuleTemplete;
  SpriteList capsuleColors, packColors, powderColors;
  engine::Ref<engine::GameObject> dragCapsuleGuide, dragStickGuide, dragBowlGuide;
  engine::Ref<engine::ParticleEmitter> powderParticleTemplate;
  engine::Ref<engine::ParticleEmitter> transferParticle;

  // The limits come in as arguments; PharmData, which holds such counts, defaults to 3 capsules
  // and 3 strokes.
  void MakeStart(PowderPackColor color, int capsuleCountMax, int grindCountMax);

  void CheckTouchCap(engine::Vec3 p);
  void CheckTouchCapsule(engine::Vec3 p);
  void ReadyGrindStick(engine::Vec3 p);
  void CheckTouchPowderBowl(engine::Vec3 p);
  void MoveCapsule(engine::Vec3 p);
  void MoveGrindStick(engine::Vec3 p);
  void MovePowderBowl(engine::Vec3 p);
  void DropCapsule(engine::Vec3 p);
  void ReleaseGrindStick();
  void DropPowder();
  void Grind();
  void Powder();
  void PowderTransfer();
  void ReturnBowl();
  void ShowPowderParticle();
  void BowlScaleUpDown();
  void MakeEnd();

  EStep Step() const { return _step; }
  int DragCapsuleCount() const { return _dragCapsuleCount; }
  int GrindCount() const { return _grindCount; }
  bool CanGrind() const { return _canGrind; }
  // Read from _dragCapsule itself instead of a separate flag, so the answer cannot drift from the
  // reference.
  bool HoldsCapsule() const { return static_cast<bool>(_dragCapsule); }

  static void Reflect(engine::TypeBuilder<MakePowderPack>& t);

 protected:
  void OnClickStartScreen() override;
  void OnDragScreen() override;
  void OnClickEndScreen() override;

 private:
  EStep _step = EStep::OpenCap;
  engine::Ref<engine::SpriteRenderer> _dragCapsule;
  // -1 stands for none and is no valid vector index, so test for it before indexing with this
  // value.
  int _hiddenCapsule = -1;  // the bottle's capsule hidden at the press
  int _dragCapsuleCount = 0;
  int _capsuleCountMax = 0;
  int _grindCountMax = 0;
  bool _canGrind = false;
  int _grindCount = 0;
  bool _pressed = false;
  engine::Vec3 _touchOffset;
  engine::Vec3 _prevInputWorldPos;
  engine::Color _powderColor = engine::Color::White();
  int _colorIndex = 0;
};

}  // namespace pharmacy
