/*
 * Plays a powder-making sequence as a state machine on _step: open the bottle, drag capsules into
 * the bowl, grind them, then pour the powder into a pack. The touch handlers route each press,
 * drag and release to the method for the current step, and _pressed ties drags and releases to an
 * accepted press. While an animation runs, _step is Pending, which the routers ignore; the
 * callback that ends the animation opens the next step. MakeStart must run first, because it sets
 * the counts, colours and start positions the later steps rely on.
 */
#include "pharmacy/make_powder_pack.h"

#include "core/effects/vorlin_effect.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "pharm_internal.h"

namespace pharmacy {

using VEM = VorlinExtensionMethod;
using engine::Vec3;
using namespace detail;

namespace {
// Passes an empty Ref on as null, so callers need one check for both a missing transform and a
// missing renderer.
engine::SpriteRenderer* SpriteOf(const engine::Ref<engine::Transform>& t) {
  return t ? t->GetComponent<engine::SpriteRenderer>() : nullptr;
}
void Star(const engine::Component* at) {
  if (at) Vorlin::VorlinEffect::Instance()->ShowStar360(at->transform()->Position(), 1);
}
}  // namespace

void MakePowderPack::MakeStart(PowderPackColor color, int capsuleCountMax, int grindCountMax) {
  gameObject()->SetActive(true);
  // _canGrind is not reset here because Grind arms it each time the grinding step is about to
  // open.
  _grindCount = 0;
  _step = EStep::OpenCap;
  _dragCapsuleCount = 0;
  _capsuleCountMax = capsuleCountMax;
  _grindCountMax = grindCountMax;
  _colorIndex = static_cast<int>(color);
  _pressed = false;
  _hiddenCapsule = -1;
  // A copy still held from an interrupted drag would otherwise stay on screen into the new run.
  if (_dragCapsule) engine::Destroy(_dragCapsule->gameObject());
  _dragCapsule = nullptr;
  // A negative count is raised to zero before the cast, since converting it to size_t would give a
  // huge number and a false error. The mismatch is logged and the run goes on.
  if (static_cast<size_t>(std::max(0, _capsuleCountMax)) > capsules.size()) {
    engine::LogError("MakePowderPack: {} capsules to drop but {} in the bottle", _capsuleCountMax,
                     capsules.size());
  }

  for (auto& c : capsules) {
    ShowSprite(c.Get(), capsuleColors, _colorIndex, "a capsule in the bottle");
    SetShown(c, true);
  }
  ShowSprite(dragCapsuleTemplete.Get(), capsuleColors, _colorIndex, "the capsule template");
  ShowSprite(powderPack.Get(), packColors, _colorIndex, "the powder pack");
  ShowSprite(powder.Get(), powderColors, _colorIndex, "the powder");

  // The same index picks the sprites and this tint, which colours both the grinding puffs and the
  // pouring particles. An index outside the list falls back to white.
  if (_colorIndex >= 0 && static_cast<size_t>(_colorIndex) < colors.size()) {
    _powderColor = colors[static_cast<size_t>(_colorIndex)];
  } else {
    engine::LogError("MakePowderPack: no powder colour {}", _colorIndex);
    _powderColor = engine::Color::White();
  }
  if (transferParticle) transferParticle->SetStartColor(_powderColor);

  if (cap) cap->SetLocalPosition(capStartPosition);
  if (powderPack) powderPack->transform()->SetLocalPosition(powderPackStartPosition);
  if (stick) {
    stick->SetLocalPosition(stickStartPosition);
    stick->SetLocalEulerAngles(stickStartRotate);
  }
  if (bowl) {
    bowl->SetLocalPosition(bowlStartPosition);
    bowl->SetLocalEulerAngles(Vec3(0, 0, 0));
    // BowlScaleUpDown returns to this same scale, so the bounce and the resting bowl agree.
    bowl->SetLocalScale(Vec3(BOWL_SCALE, BOWL_SCALE, 1));
  }
  SetShown(dragCapsuleGuide, false);
  SetShown(dragStickGuide, false);
  SetShown(dragBowlGuide, false);

  SetAlpha(SpriteOf(stick), 1);
  SetAlpha(SpriteOf(cap), 1);
  SetAlpha(SpriteOf(bowl), 1);
  // The powder starts transparent and becomes visible when PowderTransfer fades it in.
  SetAlpha(powder.Get(), 0);
  if (bottle) VEM::SetChildrenAlpha(bottle.Get(), 1);
  // The pulse marks what to touch next. Each step stops it on a grab and restarts it when the
  // piece is waiting again.
  if (bottle) VEM::StartScaleLoop(bottle.Get(), 1.1f, 1);
}

// ---------------------------------------------------------------- routing

void MakePowderPack::OnClickStartScreen() {
  const Vec3 p = TouchPoint();
  switch (_step) {
    case EStep::OpenCap:
      CheckTouchCap(p);
      break;
    case EStep::DragCapsule:
      CheckTouchCapsule(p);
      break;
    case EStep::Grind:
      ReadyGrindStick(p);
      break;
    case EStep::PowderTransfer:
      CheckTouchPowderBowl(p);
      break;
    default:
      break;
  }
}

void MakePowderPack::OnDragScreen() {
  if (!_pressed) return;
  const Vec3 p = TouchPoint();
  switch (_step) {
    case EStep::DragCapsule:
      MoveCapsule(p);
      break;
    case EStep::Grind:
      MoveGrindStick(p);
      break;
    case EStep::PowderTransfer:
      MovePowderBowl(p);
      break;
    default:
      break;
  }
}

void MakePowderPack::OnClickEndScreen() {
  if (!_pressed) return;
  switch (_step) {
    case EStep::DragCapsule:
      DropCapsule(TouchPoint());
      break;
    case EStep::Grind:
      ReleaseGrindStick();
      break;
    case EStep::PowderTransfer:
      DropPowder();
      break;
    default:
      break;
  }
  // Cleared after the switch, so a release also ends presses that have no drop action, such as the
  // tap that opens the cap.
  _pressed = false;
}

// ---------------------------------------------------------------- opening

void MakePowderPack::CheckTouchCap(Vec3 p) {
  if (!Contains(bottle.Get(), p)) return;
  VEM::PlaySound(this, "open_bottle");
  _pressed = true;
  _step = EStep::Pending;
  VEM::StopScaleLoop(bottle.Get());
  if (engine::SpriteRenderer* capSprite = SpriteOf(cap)) FadeSprite(capSprite, 0, 1);
  engine::Ref<MakePowderPack> self(this);
  engine::tween::MoveLocal(cap.Get(), capEndPosition, 1).SetEase(engine::Ease::OutQuad).OnComplete([self] {
    if (!self) return;
    SetShown(self->dragCapsuleGuide, true);
    if (self->bottle) VEM::StartScaleLoop(self->bottle.Get(), 1.1f, 1);
    self->_step = EStep::DragCapsule;
  });
}

// ---------------------------------------------------------------- capsules

void MakePowderPack::CheckTouchCapsule(Vec3 p) {
  if (!Contains(bottle.Get(), p) || !dragCapsuleTemplete) return;
  // Capsules leave from the end of the list. With 5 in the bottle and 2 already dropped, 5 - 1 - 2
  // gives index 2; a miss does not raise the count, so the same capsule is offered again.
  const int index = static_cast<int>(capsules.size()) - 1 - _dragCapsuleCount;
  VEM::PlaySound(this, "select_capsule3");
  _pressed = true;
  VEM::StopScaleLoop(bottle.Get());
  // The player drags a copy of the template, while the matching capsule in the bottle is merely
  // hidden and can be shown again.
  engine::GameObject* copy =
      engine::Instantiate(dragCapsuleTemplete->gameObject(), p, dragCapsuleTemplete->transform()->Parent());
  if (!copy) return;
  copy->transform()->SetEulerAngles(Vec3(0, 0, 0));
  copy->SetActive(true);
  _dragCapsule = copy->GetComponent<engine::SpriteRenderer>();
  // Remembered so that DropCapsule can show this capsule again if the drop misses the bowl.
  _hiddenCapsule = index;
  if (index >= 0 && static_cast<size_t>(index) < capsules.size())
    SetShown(capsules[static_cast<size_t>(index)], false);
}

void MakePowderPack::MoveCapsule(Vec3 p) {
  SetShown(dragCapsuleGuide, false);
  if (_dragCapsule) _dragCapsule->transform()->SetPosition(p);
}

// Decides by the finger's position, not the copy's. A miss restores the bottle to its state before
// the grab; a hit counts the capsule and lets its copy fly into the bowl.
void MakePowderPack::DropCapsule(Vec3 p) {
  engine::SpriteRenderer* capsule = _dragCapsule.Get();
  if (!capsule) return;
  if (!Contains(bowl.Get(), p)) {
    VEM::PlaySound(this, "return_object3");
    if (_hiddenCapsule >= 0 && static_cast<size_t>(_hiddenCapsule) < capsules.size())
      SetShown(capsules[static_cast<size_t>(_hiddenCapsule)], true);
    if (bottle) VEM::StartScaleLoop(bottle.Get(), 1.1f, 1);
    _dragCapsule = nullptr;  // cleared before the copy goes, so nothing holds a dead piece
    _hiddenCapsule = -1;
    engine::Destroy(capsule->gameObject());
    return;
  }
  // The member lets go of the copy here, so the next capsule can be picked up while this one is
  // still flying. From now on the sequence below destroys it.
  _dragCapsule = nullptr;
  _hiddenCapsule = -1;
  ++_dragCapsuleCount;
  engine::Ref<MakePowderPack> self(this);
  // The count was raised just above, so with a maximum of 3 the first two drops restart the
  // bottle's pulse and the third locks input and schedules Grind. The 1.5 second wait outlasts the
  // 0.6 second flight, so the last capsule lands before the bowl moves.
  if (_dragCapsuleCount == _capsuleCountMax) {
    _step = EStep::Pending;
    VEM::DelaySec(this, 1.5f, [this] { Grind(); });
  } else if (bottle) {
    VEM::StartScaleLoop(bottle.Get(), 1.1f, 1);
  }
  VEM::PlaySound(this, "in_to_bowl");

  engine::Transform* t = capsule->transform();
  engine::Ref<engine::SpriteRenderer> copy(capsule);
  // The landing point is read once, at the drop. Without a bowl the capsule falls back to where it
  // was released.
  const Vec3 bowlAt = bowl ? bowl->LocalPosition() : t->LocalPosition();
  // Two phases of 0.3 seconds each: up to capsuleJump, then down into the bowl. Join runs the
  // scaling alongside the move, and SetLink ties the sequence to the copy's lifetime.
  engine::Sequence::Create()
      .Append(engine::tween::MoveLocal(t, capsuleJump, 0.3f).SetEase(engine::Ease::OutQuad))
      .Join(engine::tween::Scale(t, 0.6f, 0.3f).SetEase(engine::Ease::OutQuad))
      .AppendCallback([copy] {
        // The order changes at the top of the jump, between rising and falling, so the switch
        // applies to the fall alone.
        if (copy) VEM::SetZOrderRecursive(copy.Get(), CAPSULE_IN_ZORDER);
      })
      .Append(engine::tween::MoveLocal(t, bowlAt, 0.3f).SetEase(engine::Ease::InQuad))
      .Join(engine::tween::Scale(t, 0.4f, 0.3f).SetEase(engine::Ease::InQuad))
      .AppendCallback([self, copy] {
        if (copy) engine::Destroy(copy->gameObject());
        // The copy is destroyed before this test, so it is cleaned up even when the owner is gone.
        if (!self) return;
        VEM::PlaySound(self.Get(), "common_star_particle");
        Star(self->bowl.Get());
        self->BowlScaleUpDown();
      })
      .SetLink(copy);
}

void MakePowderPack::BowlScaleUpDown() {
  if (!bowl) return;
  // Capsules can land in quick succession. Killing the running bounce and restoring the base scale
  // keeps a new one from starting at a half-grown size and leaving the bowl too large.
  engine::TweenManager::Kill(engine::TweenTag(bowl.Get()));
  bowl->SetLocalScale(Vec3(BOWL_SCALE, BOWL_SCALE, 1));
  // Two yoyo loops go out and back, so the bowl is at its base scale again after 0.2 seconds.
  engine::tween::Scale(bowl.Get(), BOWL_BOUNCE_SCALE, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
}

// ---------------------------------------------------------------- grinding

void MakePowderPack::Grind() {
  if (bottle) VEM::FadeChildren(bottle.Get(), 0, 1);
  engine::tween::MoveLocal(bowl.Get(), bowlCenterPosition, 1);
  engine::tween::MoveLocal(stick.Get(), stickCenterTopPosition, 1);
  engine::Ref<MakePowderPack> self(this);
  engine::tween::RotateLocal(stick.Get(), stickCenterRotate, 1).OnComplete([self] {
    if (!self) return;
    SetShown(self->dragStickGuide, true);
    if (self->stick) VEM::StartScaleLoop(self->stick.Get(), 1.1f, 1);
    self->_canGrind = true;
    self->_step = EStep::Grind;
  });
}

// There is no hit test: a press anywhere takes hold of the stick. Killing its tweens stops the
// return started by ReleaseGrindStick from pulling against the finger.
void MakePowderPack::ReadyGrindStick(Vec3 p) {
  VEM::PlaySound(this, "touch_object");
  _pressed = true;
  if (stick) {
    VEM::StopScaleLoop(stick.Get());
    engine::TweenManager::Kill(engine::TweenTag(stick.Get()));
  }
  _prevInputWorldPos = p;
}

// Follows the finger's vertical travel and clamps the stick between its top and bottom positions.
// A stroke counts when the bottom is reached with _canGrind set; the flag then stays off until the
// stick is back at the top, so jiggling at the bottom adds nothing.
void MakePowderPack::MoveGrindStick(Vec3 p) {
  SetShown(dragStickGuide, false);
  if (!stick) return;
  const Vec3 at = stick->Position();
  // Adds the finger's travel since the last event: a stick at 3.0 with the finger going from 1.0
  // to 0.4 lands at 2.4.
  const float y = at.y + (p.y - _prevInputWorldPos.y);
  if (y >= stickCenterTopPosition.y) {
    stick->SetLocalPosition(stickCenterTopPosition);
    _canGrind = true;
  } else if (y <= stickCenterBotPosition.y) {
    stick->SetLocalPosition(stickCenterBotPosition);
    if (_canGrind) {
      VEM::PlaySound(this, "grind_capsule");
      ShowPowderParticle();
      BowlScaleUpDown();
      _canGrind = false;
      ++_grindCount;
      if (_grindCount == _grindCountMax) {
        VEM::PlaySound(this, "common_star_particle");
        Star(bowl.Get());
        // Leaving Grind here stops further strokes during the one second delay. The coming release
        // also skips ReleaseGrindStick, so the stick stays down until Powder fades it out.
        _step = EStep::Pending;
        VEM::DelaySec(this, 1, [this] { Powder(); });
      }
    }
  } else {
    stick->SetPosition(Vec3(at.x, y, at.z));
  }
  _prevInputWorldPos = p;
}

// Sends the stick back up and rearms it on arrival, so letting go and pressing again works as a
// full upstroke.
void MakePowderPack::ReleaseGrindStick() {
  if (!stick) return;
  VEM::StartScaleLoop(stick.Get(), 1.1f, 1);
  engine::Ref<MakePowderPack> self(this);
  engine::tween::MoveLocal(stick.Get(), stickCenterTopPosition, 0.2f).OnComplete([self] {
    if (self) self->_canGrind = true;
  });
}

void MakePowderPack::ShowPowderParticle() {
  if (!powderParticleTemplate || !bowl) return;
  engine::GameObject* puff =
      engine::Instantiate(powderParticleTemplate->gameObject(), bowl->Position() + Vec3(0, 1.4f, 0),
                          powderParticleTemplate->transform()->Parent());
  if (!puff) return;
  puff->SetActive(true);
  if (auto* emitter = puff->GetComponent<engine::ParticleEmitter>()) {
    emitter->SetStartColor(_powderColor);
    emitter->Play();
  }
  // Each stroke makes its own puff, and the delayed destroy keeps them from piling up.
  engine::Destroy(puff, 1.5f);
}

// ---------------------------------------------------------------- pouring

void MakePowderPack::Powder() {
  if (engine::SpriteRenderer* pestle = SpriteOf(stick)) FadeSprite(pestle, 0, 1);
  if (stick) VEM::StopScaleLoop(stick.Get());
  engine::tween::MoveLocal(bowl.Get(), bowlEndPosition, 1);
  engine::Ref<MakePowderPack> self(this);
  engine::Transform* pack = powderPack ? powderPack->transform() : nullptr;
  engine::tween::MoveLocal(pack, powderPackEndPosition, 1).OnComplete([self] {
    if (!self) return;
    SetShown(self->dragBowlGuide, true);
    if (self->bowl) VEM::StartScaleLoop(self->bowl.Get(), 1.1f, 1);
    self->_step = EStep::PowderTransfer;
  });
}

void MakePowderPack::CheckTouchPowderBowl(Vec3 p) {
  if (!Contains(bowl.Get(), p)) return;
  VEM::PlaySound(this, "touch_object");
  _pressed = true;
  VEM::StopScaleLoop(bowl.Get());
  // Keeps the grip point: a bowl at x 2.0 touched at 2.5 stores -0.5, so the first drag does not
  // make it jump to the finger.
  _touchOffset = bowl->Position() - p;
}

void MakePowderPack::MovePowderBowl(Vec3 p) {
  SetShown(dragBowlGuide, false);
  if (bowl) bowl->SetPosition(p + _touchOffset);
}

void MakePowderPack::DropPowder() {
  // The bowl's own position must lie over the pack; where the finger is does not matter.
  if (bowl && Contains(powderPack.Get(), bowl->Position())) {
    PowderTransfer();
  } else {
    ReturnBowl();
  }
}

void MakePowderPack::ReturnBowl() {
  VEM::PlaySound(this, "return_object");
  engine::tween::MoveLocal(bowl.Get(), bowlEndPosition, 0.1f);
  if (bowl) VEM::StartScaleLoop(bowl.Get(), 1.1f, 1);
}

// Chains the finale through nested callbacks: 0.25 seconds of tilting, 2 of pouring, then 1 while
// the pack slides to the centre. Every level tests self again, because the object may disappear
// between stages.
void MakePowderPack::PowderTransfer() {
  _step = EStep::Pending;
  engine::Ref<MakePowderPack> self(this);
  engine::tween::MoveLocal(bowl.Get(), bowlTransferPosition, 0.25f);
  engine::tween::RotateLocal(bowl.Get(), bowlTransferRotate, 0.25f).OnComplete([self] {
    if (!self) return;
    VEM::PlaySound(self.Get(), "transfer_powder");
    if (self->transferParticle) self->transferParticle->Play();
    // The particles run exactly as long as the powder takes to appear, since this fade's callback
    // stops them.
    FadeSprite(self->powder.Get(), 1, 2).OnComplete([self] {
      if (!self) return;
      if (self->transferParticle) self->transferParticle->Stop();
      VEM::PlaySound(self.Get(), "common_star_particle");
      Star(self->powderPack.Get());
      if (engine::SpriteRenderer* bowlSprite = SpriteOf(self->bowl)) FadeSprite(bowlSprite, 0, 1);
      engine::Transform* pack = self->powderPack ? self->powderPack->transform() : nullptr;
      engine::tween::MoveLocal(pack, powderCenterPosition, 1).OnComplete([self] {
        if (!self) return;
        if (self->powderPack) VEM::ScaleUpDown(self->powderPack.Get(), 1.1f, 0.15f);
        self->MakeEnd();
      });
    });
  });
}

void MakePowderPack::MakeEnd() {
  _step = EStep::Success;
  FinishAfterDelay();
}

// Registers the scene references and colour lists. Run state such as _step and _grindCount is left
// out, as MakeStart sets it.
void MakePowderPack::Reflect(engine::TypeBuilder<MakePowderPack>& t) {
  t.Base<MakeGame>()
      .Field("bowl", &MakePowderPack::bowl)
      .Field("stick", &MakePowderPack::stick)
      .Field("colors", &MakePowderPack::colors)
      .Field("powderPack", &MakePowderPack::powderPack)
      .Field("powder", &MakePowderPack::powder)
      .Field("bottle", &MakePowderPack::bottle)
      .Field("cap", &MakePowderPack::cap)
      .Field("capsules", &MakePowderPack::capsules)
      .Field("dragCapsuleTemplete", &MakePowderPack::dragCapsuleTemplete)
      .Field("capsuleColors", &MakePowderPack::capsuleColors)
      .Field("packColors", &MakePowderPack::packColors)
      .Field("powderColors", &MakePowderPack::powderColors)
      .Field("dragCapsuleGuide", &MakePowderPack::dragCapsuleGuide)
      .Field("dragStickGuide", &MakePowderPack::dragStickGuide)
      .Field("dragBowlGuide", &MakePowderPack::dragBowlGuide)
      .Field("powderParticleTemplate", &MakePowderPack::powderParticleTemplate)
      .Field("transferParticle", &MakePowderPack::transferParticle)
      .Method("Grind", &MakePowderPack::Grind)
      .Method("Powder", &MakePowderPack::Powder)
      .Method("MakeEnd", &MakePowderPack::MakeEnd);
}

}  // namespace pharmacy
