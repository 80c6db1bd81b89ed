/*
 * Runs the pill game as a small state machine: _step selects what a press means, while _pressed
 * ties drags and releases to a press that really took the pill. The release decides between
 * success and a flight home, which leaves the step unchanged so the player can try again. Tween
 * callbacks move the game on between stages and finally call MakeEnd, which hands over to the
 * shared ending in MakeGame.
 */
#include "pharmacy/make_pill.h"

#include "core/effects/vorlin_effect.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "pharm_internal.h"

namespace pharmacy {

using VEM = VorlinExtensionMethod;
using engine::Vec3;
using namespace detail;

void MakePill::MakeStart(PillColor color) {
  // Activation makes MakeGame wire the screen events; the rest resets what an earlier round may
  // have left. The drag pill's position needs no reset, because the press sets it.
  gameObject()->SetActive(true);
  _step = EStep::OpenCap;
  _pressed = false;
  const int c = static_cast<int>(color);
  ShowSprite(dragPill.Get(), pillColors, c, "the pill in the finger");
  for (auto& p : pills) ShowSprite(p.Get(), pillColors, c, "a pill in the bottle");
  if (cap) {
    cap->SetLocalPosition(capStartPosition);
    cap->SetLocalEulerAngles(capStartRotate);
  }
  SetShown(dragPill, false);
  SetShown(dragPillToCaseGuide, false);
  if (pillCase) VEM::StartScaleLoop(pillCase.Get(), 1.1f, 1);
}

void MakePill::OnClickStartScreen() {
  const Vec3 p = TouchPoint();
  switch (_step) {
    case EStep::OpenCap: {
      if (!Contains(pillCase.Get(), p)) return;
      VEM::PlaySound(this, "open_case2");
      // Progress matches no case in the switch, so presses are ignored for the 0.5 s the cap takes
      // to open.
      _step = EStep::Progress;
      VEM::StopScaleLoop(pillCase.Get());
      engine::Ref<MakePill> self(this);
      engine::tween::MoveLocal(cap.Get(), capEndPosition, 0.5f);
      engine::tween::RotateLocal(cap.Get(), capEndRotate, 0.5f).OnComplete([self] {
        if (!self) return;
        self->_step = EStep::DragPill;
        if (self->bottle) VEM::StartScaleLoop(self->bottle.Get(), 1.1f, 1);
        SetShown(self->dragPillToCaseGuide, true);
      });
      break;
    }
    case EStep::DragPill: {
      if (!Contains(bottle.Get(), p) || !dragPill) return;
      VEM::PlaySound(this, "select_capsule2");
      _pressed = true;
      VEM::StopScaleLoop(bottle.Get());
      // A missed pill may still be on its 0.1 s flight home. Left running, that tween would pull
      // the pill from the finger and its callback would hide it.
      engine::TweenManager::Kill(engine::TweenTag(dragPill->transform()));
      dragPill->gameObject()->SetActive(true);
      dragPill->transform()->SetPosition(Vec3(p.x, p.y, 0));
      VEM::SetZOrder(dragPill.Get(), PILL_OUT_ZORDER);
      break;
    }
    default:
      break;
  }
}

void MakePill::OnDragScreen() {
  if (!_pressed || _step != EStep::DragPill) return;
  SetShown(dragPillToCaseGuide, false);
  if (dragPill) dragPill->transform()->SetPosition(TouchPoint());
}

void MakePill::OnClickEndScreen() {
  if (!_pressed) return;
  if (_step == EStep::DragPill && dragPill) {
    engine::Transform* pillT = dragPill->transform();
    if (Contains(pillCase.Get(), TouchPoint())) {
      // Set before the animation starts, so a new press cannot take the pill out of its hop.
      _step = EStep::Success;
      VEM::PlaySound(this, "success_capsule2");
      engine::Ref<MakePill> self(this);
      engine::Ref<engine::SpriteRenderer> pillRef(dragPill.Get());
      // The hop takes 0.3 s up and 0.3 s down, then the cap moves and turns together in 0.3 s, so
      // the star comes 0.9 s after the release and the shared ending follows 1 s later.
      engine::Sequence::Create()
          .Append(engine::tween::MoveLocal(pillT, pillJumpPosition, 0.3f).SetEase(engine::Ease::OutQuad))
          .AppendCallback([pillRef] {
            // The order drops from 103 to 99 at the top of the hop, before the fall, so sprites
            // ordered between them cover the pill as it goes in.
            if (pillRef) VEM::SetZOrder(pillRef.Get(), PILL_IN_ZORDER);
          })
          .Append(engine::tween::MoveLocal(pillT, pillEndPosition, 0.3f).SetEase(engine::Ease::InQuad))
          .Append(engine::tween::MoveLocal(cap.Get(), capStartPosition, 0.3f))
          .Join(engine::tween::RotateLocal(cap.Get(), capStartRotate, 0.3f))
          .AppendCallback([self, pillRef] {
            if (!self) return;
            VEM::PlaySound(self.Get(), "common_star_particle");
            if (pillRef) Vorlin::VorlinEffect::Instance()->ShowStar360(pillRef->transform()->Position(), 1);
            self->MakeEnd();
          })
          .SetLink(self);
    } else {
      VEM::PlaySound(this, "return_capsule2");
      engine::Ref<engine::SpriteRenderer> pillRef(dragPill.Get());
      // The bottle's local position serves as a target in the pill's local space, so both need the
      // same parent frame for the pill to land on the bottle.
      const Vec3 home = bottle ? bottle->LocalPosition() : pillT->LocalPosition();
      engine::tween::MoveLocal(pillT, home, 0.1f).OnComplete([pillRef] { SetShown(pillRef, false); });
      if (bottle) VEM::StartScaleLoop(bottle.Get(), 1.1f, 1);
    }
  }
  _pressed = false;
}

void MakePill::MakeEnd() {
  _step = EStep::Success;
  FinishAfterDelay();
}

void MakePill::Reflect(engine::TypeBuilder<MakePill>& t) {
  t.Base<MakeGame>()
      .Field("pillCase", &MakePill::pillCase)
      .Field("cap", &MakePill::cap)
      .Field("bottle", &MakePill::bottle)
      .Field("dragPill", &MakePill::dragPill)
      .Field("pills", &MakePill::pills)
      .Field("pillColors", &MakePill::pillColors)
      .Field("dragPillToCaseGuide", &MakePill::dragPillToCaseGuide)
      .Method("MakeEnd", &MakePill::MakeEnd);
}

}  // namespace pharmacy
