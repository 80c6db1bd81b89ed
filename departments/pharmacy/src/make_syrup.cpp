/*
 * Plays the filling of a syrup bottle as three drags onto the same target: pour the refill cup,
 * put on the cap, attach the label. One set of touch handlers serves them all, because Piece and
 * Guide translate _step into the sprite being dragged and its hint. A drop on the bottle advances
 * _step and a miss sends the piece back to its start. During Pending, Progress and Success, Piece
 * returns null, and that is what blocks input while animations run.
 */
#include "pharmacy/make_syrup.h"

#include "core/effects/vorlin_effect.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "pharm_internal.h"

namespace pharmacy {

using VEM = VorlinExtensionMethod;
using engine::Vec3;
using namespace detail;

namespace {
void Star(const engine::Component* at) {
  if (at) Vorlin::VorlinEffect::Instance()->ShowStar360(at->transform()->Position(), 1);
}
}  // namespace

void MakeSyrup::MakeStart(SyrupColor color) {
  gameObject()->SetActive(true);
  // Stays Pending until the bottle has slid in; the tween's callback at the end opens DragRefill.
  _step = EStep::Pending;
  _pressed = false;
  const int c = static_cast<int>(color);
  ShowSprite(cup.Get(), cupColors, c, "the syrup bottle");
  ShowSprite(cap.Get(), capColors, c, "the syrup cap");
  ShowSprite(sticker.Get(), stickerColors, c, "the syrup label");
  ShowSprite(liquid.Get(), liquidColors, c, "the syrup");
  ShowSprite(refillCup.Get(), cupColors, c, "the refill cup");
  ShowSprite(refillLiquid.Get(), liquidColors, c, "the refill syrup");
  if (transferParticle) {
    if (c >= 0 && static_cast<size_t>(c) < colors.size()) {
      transferParticle->SetStartColor(colors[static_cast<size_t>(c)]);
    } else {
      engine::LogError("MakeSyrup: no syrup colour {}", c);
    }
  }

  // Cap and label stay hidden until ShowCap and ShowSticker bring them in at their own steps.
  SetShown(cap, false);
  SetShown(sticker, false);
  SetShown(dragRefillCupGuide, false);
  SetShown(dragCapGuide, false);
  SetShown(dragStickerGuide, false);
  SetShown(refillCup, true);

  if (cap) cap->transform()->SetLocalPosition(capStartPosition);
  if (sticker) sticker->transform()->SetLocalPosition(stickerStartPosition);
  if (refillCup) {
    refillCup->transform()->SetLocalPosition(refillCupStartPosition);
    refillCup->transform()->SetLocalEulerAngles(Vec3(0, 0, 0));
  }
  // White leaves the sprite's own colours unchanged, so alpha alone differs: the refill cup starts
  // full and the bottle empty. LiquidTransfer later swaps the two.
  if (refillLiquid) refillLiquid->color = engine::Color(1, 1, 1, 1);
  if (liquid) liquid->color = engine::Color(1, 1, 1, 0);
  if (refillCup) refillCup->transform()->SetAsLastSibling();  // drawn over the bottle

  if (!cup) {
    engine::LogError("MakeSyrup: the bottle is missing");
    // The slide-in is what opens the first step, so without a bottle _step remains Pending and no
    // piece can be grabbed.
    return;
  }
  cup->transform()->SetLocalPosition(cupStartPosition);
  engine::Ref<MakeSyrup> self(this);
  engine::tween::MoveLocal(cup->transform(), cupEndPosition, 0.75f)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([self] {
        if (!self) return;
        self->_step = EStep::DragRefill;
        SetShown(self->dragRefillCupGuide, true);
        if (self->refillCup) VEM::StartScaleLoop(self->refillCup.Get(), 1.1f, 1);
      });
}

// Maps the step to the piece the player may drag. The null result for other steps is relied on by
// all three touch handlers, so a new draggable step needs a case here and in Guide.
engine::SpriteRenderer* MakeSyrup::Piece() const {
  switch (_step) {
    case EStep::DragRefill:
      return refillCup.Get();
    case EStep::CloseCap:
      return cap.Get();
    case EStep::AttachSticker:
      return sticker.Get();
    default:
      return nullptr;
  }
}

engine::GameObject* MakeSyrup::Guide() const {
  switch (_step) {
    case EStep::DragRefill:
      return dragRefillCupGuide.Get();
    case EStep::CloseCap:
      return dragCapGuide.Get();
    case EStep::AttachSticker:
      return dragStickerGuide.Get();
    default:
      return nullptr;
  }
}

void MakeSyrup::OnClickStartScreen() {
  engine::SpriteRenderer* piece = Piece();
  const Vec3 p = TouchPoint();
  if (!piece || !Contains(piece, p)) return;
  VEM::PlaySound(this, _step == EStep::DragRefill ? "touch_potion" : "touch_object");
  _pressed = true;
  // Stores the gap between piece and finger, so the piece keeps its place under the touch instead
  // of centring on it.
  _touchOffset = piece->transform()->Position() - p;
  // A piece grabbed again within 0.1 seconds of a miss is still being moved home, and that tween
  // would fight the drag.
  engine::TweenManager::Kill(engine::TweenTag(piece->transform()));
  VEM::StopScaleLoop(piece);
}

void MakeSyrup::OnDragScreen() {
  engine::SpriteRenderer* piece = Piece();
  if (!_pressed || !piece) return;
  SetShown(Guide(), false);
  piece->transform()->SetPosition(TouchPoint() + _touchOffset);
}

void MakeSyrup::OnClickEndScreen() {
  if (!_pressed) return;
  _pressed = false;
  engine::SpriteRenderer* piece = Piece();
  if (!piece) return;
  // The piece's own position is tested against the bottle, not the finger's, which may be off by
  // _touchOffset.
  const bool hit = Contains(cup.Get(), piece->transform()->Position());
  switch (_step) {
    case EStep::DragRefill:
      if (hit)
        LiquidTransfer();
      else
        ReturnRefillCup();
      break;
    case EStep::CloseCap:
      if (hit) {
        VEM::PlaySound(this, "close_potion_cap");
        // Snaps the cap into its exact seat, since any point over the bottle counts as a hit.
        cap->transform()->SetLocalPosition(capEndPosition);
        _step = EStep::AttachSticker;
        VEM::PlaySound(this, "common_star_particle");
        Star(cap.Get());
        ShowSticker();
      } else {
        ReturnCap();
      }
      break;
    case EStep::AttachSticker:
      if (hit) {
        sticker->transform()->SetLocalPosition(stickerEndPosition);
        VEM::PlaySound(this, "common_star_particle");
        Star(sticker.Get());
        MakeEnd();
      } else {
        ReturnSticker();
      }
      break;
    default:
      break;
  }
}

// Uses refillCup without a check; OnClickEndScreen gets here after Piece has returned it non-null.
// Progress blocks new grabs while the cup tilts for 0.25 seconds and pours for 2.
void MakeSyrup::LiquidTransfer() {
  _step = EStep::Progress;
  engine::Transform* t = refillCup->transform();
  engine::Ref<MakeSyrup> self(this);
  engine::tween::MoveLocal(t, refillCupEndPosition, 0.25f);
  // Move and rotation take the same time, so one callback is enough to know that the cup is in
  // pouring position.
  engine::tween::RotateLocal(t, refillCupEndRotate, 0.25f).OnComplete([self] {
    if (!self) return;
    VEM::PlaySound(self.Get(), "transfer_potion");
    if (self->transferParticle) self->transferParticle->Play();
    // Undoes the SetAsLastSibling from MakeStart, which kept the cup in front while it was being
    // dragged.
    if (self->refillCup) self->refillCup->transform()->SetAsFirstSibling();  // now behind the bottle
    // Both fades last 2 seconds, so one level appears to sink as the other rises. The second one's
    // callback stops the particles and moves on to the cap.
    FadeSprite(self->refillLiquid.Get(), 0, 2);
    FadeSprite(self->liquid.Get(), 1, 2).OnComplete([self] {
      if (!self) return;
      if (self->transferParticle) self->transferParticle->Stop();
      VEM::PlaySound(self.Get(), "common_star_particle");
      Star(self->cup.Get());
      SetShown(self->refillCup, false);
      self->ShowCap();
    });
  });
}

// _step is left at DragRefill, so the cup can be picked up again at once. The hint does not come
// back, but the pulse does.
void MakeSyrup::ReturnRefillCup() {
  VEM::PlaySound(this, "return_potion");
  engine::tween::MoveLocal(refillCup->transform(), refillCupStartPosition, 0.1f);
  VEM::StartScaleLoop(refillCup.Get(), 1.1f, 1);
}

// Setting CloseCap makes Piece return the cap, which is what makes it draggable.
void MakeSyrup::ShowCap() {
  SetShown(cap, true);
  if (cap) VEM::StartScaleLoop(cap.Get(), 1.1f, 1);
  SetShown(dragCapGuide, true);
  _step = EStep::CloseCap;
}

// Leaves _step at CloseCap for another try. The cap needs no check here, as the drop handler has
// already found it non-null through Piece.
void MakeSyrup::ReturnCap() {
  VEM::PlaySound(this, "return_object");
  VEM::StartScaleLoop(cap.Get(), 1.1f, 1);
  engine::tween::MoveLocal(cap->transform(), capStartPosition, 0.1f);
}

void MakeSyrup::ShowSticker() {
  SetShown(sticker, true);
  if (sticker) VEM::StartScaleLoop(sticker.Get(), 1.1f, 1);
  SetShown(dragStickerGuide, true);
  // The drop handler has already set this step; repeating it lets the method open the label step
  // by itself.
  _step = EStep::AttachSticker;
}

void MakeSyrup::ReturnSticker() {
  VEM::PlaySound(this, "return_object");
  VEM::StartScaleLoop(sticker.Get(), 1.1f, 1);
  engine::tween::MoveLocal(sticker->transform(), stickerStartPosition, 0.1f);
}

// Success has no piece in Piece, so touches are ignored while FinishAfterDelay waits.
void MakeSyrup::MakeEnd() {
  _step = EStep::Success;
  FinishAfterDelay();
}

// Besides the references, the step methods are registered by name. The start and end positions are
// not in the list.
void MakeSyrup::Reflect(engine::TypeBuilder<MakeSyrup>& t) {
  t.Base<MakeGame>()
      .Field("cup", &MakeSyrup::cup)
      .Field("cap", &MakeSyrup::cap)
      .Field("liquid", &MakeSyrup::liquid)
      .Field("sticker", &MakeSyrup::sticker)
      .Field("refillCup", &MakeSyrup::refillCup)
      .Field("refillLiquid", &MakeSyrup::refillLiquid)
      .Field("colors", &MakeSyrup::colors)
      .Field("cupColors", &MakeSyrup::cupColors)
      .Field("capColors", &MakeSyrup::capColors)
      .Field("liquidColors", &MakeSyrup::liquidColors)
      .Field("stickerColors", &MakeSyrup::stickerColors)
      .Field("dragRefillCupGuide", &MakeSyrup::dragRefillCupGuide)
      .Field("dragCapGuide", &MakeSyrup::dragCapGuide)
      .Field("dragStickerGuide", &MakeSyrup::dragStickerGuide)
      .Field("transferParticle", &MakeSyrup::transferParticle)
      .Method("LiquidTransfer", &MakeSyrup::LiquidTransfer)
      .Method("ReturnRefillCup", &MakeSyrup::ReturnRefillCup)
      .Method("ShowCap", &MakeSyrup::ShowCap)
      .Method("ReturnCap", &MakeSyrup::ReturnCap)
      .Method("ShowSticker", &MakeSyrup::ShowSticker)
      .Method("ReturnSticker", &MakeSyrup::ReturnSticker)
      .Method("MakeEnd", &MakeSyrup::MakeEnd);
}

}  // namespace pharmacy
