/*
 * Plays a vitamin transfer between two cases: tap the right case open, tap the left one open, then
 * drag the vitamin from right to left. _step orders the three actions and is Pending while a cap
 * swings, so taps cannot overlap an opening. A drop on the left case closes its cap and finishes,
 * while a miss sends the vitamin back for another try.
 */
#include "pharmacy/make_vitamin.h"

#include "core/effects/vorlin_effect.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "pharm_internal.h"

namespace pharmacy {

using VEM = VorlinExtensionMethod;
using engine::Vec3;
using namespace detail;

void MakeVitamin::MakeStart(VitaminColor color) {
  gameObject()->SetActive(true);
  _step = EStep::RightCapOpen;
  _pressed = false;
  const int c = static_cast<int>(color);
  // The colour applies to the vitamin and the right case with its cap; the left case keeps the
  // look it already has.
  ShowSprite(vitamin.Get(), vitaminColors, c, "the vitamin");
  ShowSprite(caseRight.Get(), caseColors, c, "the right vitamin case");
  ShowSprite(capRight.Get(), capColors, c, "the right vitamin cap");
  if (capLeft) {
    capLeft->transform()->SetLocalPosition(capLeftStartPosition);
    capLeft->transform()->SetLocalEulerAngles(Vec3(0, 0, 0));
  }
  if (capRight) {
    capRight->transform()->SetLocalPosition(capRightStartPosition);
    capRight->transform()->SetLocalEulerAngles(Vec3(0, 0, 0));
  }
  // The vitamin stays hidden until it is first grabbed, when OnClickStartScreen activates it.
  SetShown(vitamin, false);
  SetShown(dragVitaminGuide, false);
  if (vitamin) vitamin->transform()->SetAsLastSibling();
  if (caseRight) VEM::StartScaleLoop(caseRight.Get(), 1.1f, 1);
}

void MakeVitamin::OnClickStartScreen() {
  const Vec3 p = TouchPoint();
  engine::Ref<MakeVitamin> self(this);
  switch (_step) {
    case EStep::RightCapOpen: {
      if (!Contains(caseRight.Get(), p) || !capRight) return;
      VEM::PlaySound(this, "open_case");
      _pressed = true;
      // Set before the tweens start, so a second tap during the half second of opening finds no
      // matching case.
      _step = EStep::Pending;
      VEM::StopScaleLoop(caseRight.Get());
      engine::tween::MoveLocal(capRight->transform(), capRightEndPosition, 0.5f);
      // Both tweens take 0.5 seconds, so the rotation's callback marks the end of the whole
      // opening and points the player to the left case by pulsing it.
      engine::tween::RotateLocal(capRight->transform(), capRightEndRotate, 0.5f).OnComplete([self] {
        if (!self) return;
        if (self->caseLeft) VEM::StartScaleLoop(self->caseLeft.Get(), 1.1f, 1);
        self->_step = EStep::LeftCapOpen;
      });
      break;
    }
    case EStep::LeftCapOpen: {
      if (!Contains(caseLeft.Get(), p) || !capLeft) return;
      VEM::PlaySound(this, "open_case");
      _pressed = true;
      _step = EStep::Pending;
      VEM::StopScaleLoop(caseLeft.Get());
      engine::tween::MoveLocal(capLeft->transform(), capLeftEndPosition, 0.5f);
      engine::tween::RotateLocal(capLeft->transform(), capLeftEndRotate, 0.5f).OnComplete([self] {
        if (!self) return;
        SetShown(self->dragVitaminGuide, true);
        self->_step = EStep::DragVitamin;
      });
      break;
    }
    case EStep::DragVitamin: {
      // The right case is the grab area, because the vitamin itself is still hidden when a drag
      // begins.
      if (!Contains(caseRight.Get(), p) || !vitamin) return;
      VEM::PlaySound(this, "select_capsule");
      _pressed = true;
      VEM::StopScaleLoop(caseRight.Get());
      // After a miss, the return tween hides the vitamin when it completes. Stopping it here keeps
      // a quick second grab from losing the piece under the finger.
      engine::TweenManager::Kill(engine::TweenTag(vitamin->transform()));
      vitamin->gameObject()->SetActive(true);
      VEM::SetZOrder(vitamin.Get(), VITAMIN_OUT_ZORDER);
      // The vitamin is held at a fixed offset from the finger, the same one OnDragScreen uses, so
      // it does not jump on the first move.
      vitamin->transform()->SetPosition(p + vitaminOffset);
      break;
    }
    default:
      break;
  }
}

void MakeVitamin::OnDragScreen() {
  // The step test matters because tapping a cap open also sets _pressed, and such a touch must not
  // move the vitamin.
  if (!_pressed || _step != EStep::DragVitamin || !vitamin) return;
  SetShown(dragVitaminGuide, false);
  vitamin->transform()->SetPosition(TouchPoint() + vitaminOffset);
}

void MakeVitamin::OnClickEndScreen() {
  if (!_pressed) return;
  if (_step == EStep::DragVitamin && vitamin) {
    SetShown(dragVitaminGuide, false);
    engine::Transform* t = vitamin->transform();
    if (Contains(caseLeft.Get(), t->Position())) {
      VEM::PlaySound(this, "in_to_case");
      // Set before the animation rather than after it, so the vitamin cannot be grabbed again in
      // mid-flight.
      _step = EStep::Success;
      engine::Ref<MakeVitamin> self(this);
      engine::Ref<engine::SpriteRenderer> vit(vitamin.Get());
      engine::Transform* capT = capLeft ? capLeft->transform() : nullptr;
      const Vec3 caseAt = caseLeft->transform()->Position();
      // Two phases of 0.3 seconds: the vitamin jumps while the left cap moves aside, then it drops
      // while the cap returns to its start position and rotation. MakeEnd runs from the last
      // callback, after the cap has closed.
      engine::Sequence::Create()
          .Append(engine::tween::MoveLocal(t, vitaminJumpPosition, 0.3f).SetEase(engine::Ease::OutQuad))
          .Join(engine::tween::MoveLocal(capT, capLeftOpenPosition, 0.3f))
          .Join(engine::tween::RotateLocal(capT, capLeftOpenRotate, 0.3f))
          .AppendCallback([vit] {
            // Switched at the top of the jump, so the falling vitamin is drawn with its
            // inside-the-case order.
            if (vit) VEM::SetZOrder(vit.Get(), VITAMIN_IN_ZORDER);
          })
          .Append(engine::tween::MoveLocal(t, caseAt, 0.3f).SetEase(engine::Ease::InQuad))
          .Join(engine::tween::MoveLocal(capT, capLeftStartPosition, 0.3f))
          .Join(engine::tween::RotateLocal(capT, capLeftStartRotate, 0.3f))
          .AppendCallback([self] {
            if (!self) return;
            VEM::PlaySound(self.Get(), "common_star_particle");
            if (self->caseLeft)
              Vorlin::VorlinEffect::Instance()->ShowStar360(self->caseLeft->transform()->Position(), 1);
            self->MakeEnd();
          })
          .SetLink(self);
    } else {
      VEM::PlaySound(this, "return_object");
      engine::Ref<engine::SpriteRenderer> vit(vitamin.Get());
      // Without a right case the vitamin stays where it was dropped, and the tween still runs so
      // that its callback can hide it.
      const Vec3 home = caseRight ? caseRight->transform()->Position() : t->Position();
      engine::tween::MoveLocal(t, home, 0.1f).OnComplete([vit] { SetShown(vit, false); });
      if (caseRight) VEM::StartScaleLoop(caseRight.Get(), 1.1f, 1);
    }
  }
  // Reached for every accepted press, including the cap taps, which have nothing else to do on
  // release.
  _pressed = false;
}

void MakeVitamin::MakeEnd() { FinishAfterDelay(); }

void MakeVitamin::Reflect(engine::TypeBuilder<MakeVitamin>& t) {
  t.Base<MakeGame>()
      .Field("capLeft", &MakeVitamin::capLeft)
      .Field("capRight", &MakeVitamin::capRight)
      .Field("caseLeft", &MakeVitamin::caseLeft)
      .Field("caseRight", &MakeVitamin::caseRight)
      .Field("vitamin", &MakeVitamin::vitamin)
      .Field("dragVitaminGuide", &MakeVitamin::dragVitaminGuide)
      .Field("caseColors", &MakeVitamin::caseColors)
      .Field("capColors", &MakeVitamin::capColors)
      .Field("vitaminColors", &MakeVitamin::vitaminColors)
      .Method("MakeEnd", &MakeVitamin::MakeEnd);
}

}  // namespace pharmacy
