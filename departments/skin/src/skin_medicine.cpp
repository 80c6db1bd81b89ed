/*
 * Drives the ointment treatment as a chain in which steps start a tween, a routine or a delay
 * whose end callback starts the next step. _medicineStep names the body part in hand and decides
 * where the chain goes after a squeeze or a finished part. Input is open for one piece at a time,
 * cap, tube, swab or scar, and closed while things move by themselves. The tube and swab steps run
 * once for the hands and again for the face, so AppearMedicine and AppearSwab undo what the
 * previous round left behind.
 */
#include "skin/skin_medicine.h"

#include "core/effects/vorlin_effect.h"
#include "core/input/user_input.h"
#include "core/util/util.h"
#include "core/vorlin_extension_method.h"
#include "engine/anim/animator.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "scene/flash/flash_object.h"
#include "skin/skin_medical_check.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;
using engine::Vec3;
using VEM = VorlinExtensionMethod;
using Step = SkinApplyMedicine::EMedicineStep;

namespace {

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

Vec2 Flat(const engine::Transform* t) { return {t->Position().x, t->Position().y}; }

// The current patient's part, or null with a log line; ShowScarTarget treats null as a part
// already done.
engine::GameObject* Entry(const std::vector<engine::Ref<engine::GameObject>>& list, const char* what) {
  const size_t i = size_t(SkinMedicalCheck::PatientIndex());
  if (i < list.size() && list[i]) return list[i].Get();
  engine::LogError("SkinApplyMedicine: no {} for the patient {}", what,
                   engine::Registry::EnumName(SkinMedicalCheck::TargetPatient));
  return nullptr;
}

// Rotations carry the object as their tag, moves its transform, so a move can replace a move
// without stopping a turn that runs beside it.
engine::TweenTag MoveTag(const engine::Component* c) { return engine::TweenTag(c->transform()); }
engine::TweenTag TurnTag(const engine::Component* c) { return engine::TweenTag(c->gameObject()); }

// Stops moves and turns together. The pulsing scale loop is separate, which is why callers also
// use StopScaleLoop where it may be running.
void KillAll(const engine::Component* c) {
  engine::TweenManager::Kill(MoveTag(c));
  engine::TweenManager::Kill(TurnTag(c));
}

}  // namespace

// ---------------------------------------------------------------- the cut scene

void SkinCutScene::OnEnable() {
  GameBase::OnEnable();
  const float length = VEM::PlaySound(this, "lets_treat");
  // Waits for the line to end; a negative length counts as zero.
  NextGame(nullptr, std::max(0.f, length));
}

void SkinCutScene::Reflect(engine::TypeBuilder<SkinCutScene>& t) { t.Base<GameBase>(); }

// ---------------------------------------------------------------- set-up

const SkinData& SkinApplyMedicine::Data() const {
  // Shared default tuning, used when the scene gives no asset.
  static const SkinData fallback;
  if (data) return *data;
  static bool logged = false;
  if (!logged) {
    logged = true;
    engine::LogError("SkinApplyMedicine: no SkinData; using the built-in tuning");
  }
  return fallback;
}

SkinApplyMedicine::UserInput* SkinApplyMedicine::InputOf(FlashObject* o) const {
  // Null stands for both a missing object and an object without a UserInput, so callers need a
  // single test.
  return o ? o->UserInput() : nullptr;
}

void SkinApplyMedicine::SetInteractable(FlashObject* o, bool on) {
  if (UserInput* input = InputOf(o)) input->SetInteractable(on);
}

engine::GameObject* SkinApplyMedicine::CurrentPart() const { return _currentPart.Get(); }

// Returns everything to its place off screen with input closed, then starts the chain.
// _successCount is left as it is on purpose of EndCare, which tells the first visit from the
// second by it.
void SkinApplyMedicine::OnEnable() {
  GameBase::OnEnable();
  // None is what sends the first squeeze to the hands in SuccessMedicine.
  _medicineStep = Step::None;
  _currentPart = nullptr;
  _findingScarList.clear();
  _squeezing = false;
  _spinning = false;
  if (swab) {
    // Tweens from the last visit have to end before the position is set, or they would move the
    // swab away again.
    KillAll(swab.Get());
    swab->transform()->SetPosition(SWAB_START);
  }
  if (medicine) {
    KillAll(medicine.Get());
    medicine->transform()->SetPosition(MEDICINE_START);
  }
  for (auto* list : {&leftHands, &rightHands})
    for (auto& part : *list)
      if (part) part->transform()->SetPosition(HAND_START);
  for (auto* list : {&leftFaces, &rightFaces})
    for (auto& part : *list)
      if (part) part->transform()->SetPosition(FACE_START);
  // Input is opened later by the step that needs it: the cap by AppearMedicine, the tube by
  // AppearSwab, the swab by ShowScarTarget.
  SetInteractable(swab.Get(), false);
  SetInteractable(medicine.Get(), false);
  if (capArea) capArea->SetInteractable(false);
  SetShown(cleanEffect.Get(), false);
  SetShown(dragCapGuide.Get(), false);
  SetShown(touchSwabGuide.Get(), false);

  const size_t p = size_t(SkinMedicalCheck::PatientIndex());
  // With no sprite for this patient the background keeps the one it has.
  if (bg && p < bgSprites.size()) bg->sprite = bgSprites[p];
  _leftHand = Entry(leftHands, "left hand");
  _rightHand = Entry(rightHands, "right hand");
  _leftFace = Entry(leftFaces, "left face");
  _rightFace = Entry(rightFaces, "right face");

  // Each touchable piece of the treatment: its press, release and drag handlers.
  auto listen = [this](UserInput* input, const char* missing, void (SkinApplyMedicine::*start)(),
                       void (SkinApplyMedicine::*end)(), void (SkinApplyMedicine::*drag)()) {
    // A missing piece is logged and skipped, so the others still get their handlers.
    if (!input) {
      engine::LogError("SkinApplyMedicine: {}", missing);
      return;
    }
    input->onClickStart.AddListener([this, start] { (this->*start)(); }, this);
    input->onClickEnd.AddListener([this, end] { (this->*end)(); }, this);
    input->onDrag.AddListener([this, drag] { (this->*drag)(); }, this);
  };
  listen(capArea.Get(), "the cap area is missing", &SkinApplyMedicine::OnClickStartCap,
         &SkinApplyMedicine::OnClickEndCap, &SkinApplyMedicine::OnDragCap);
  listen(InputOf(medicine.Get()), "the tube has no UserInput", &SkinApplyMedicine::OnClickStartMedicine,
         &SkinApplyMedicine::OnClickEndMedicine, &SkinApplyMedicine::OnDragMedicine);
  listen(InputOf(swab.Get()), "the swab has no UserInput", &SkinApplyMedicine::OnClickStartSwab,
         &SkinApplyMedicine::OnClickEndSwab, &SkinApplyMedicine::OnDragSwab);
  // Comes last, because it relies on the parts, flags and listeners set above.
  AppearMedicine();
}

void SkinApplyMedicine::OnDisable() {
  // OnEnable adds the three handlers to each piece again; without this the next visit would run
  // them twice.
  if (capArea) capArea->RemoveAllListeners();
  if (UserInput* input = InputOf(medicine.Get())) input->RemoveAllListeners();
  if (UserInput* input = InputOf(swab.Get())) input->RemoveAllListeners();
  GameBase::OnDisable();
}

// Glides obj to a world position in one second and then calls onEnded, which may be empty. A null
// obj calls it at once, so a missing object does not break the chain.
void SkinApplyMedicine::MoveObject(engine::Component* obj, Vec3 to, std::function<void()> onEnded) {
  if (!obj) {
    if (onEnded) onEnded();
    return;
  }
  // The callback runs only while this component exists, which is why callers can pass lambdas that
  // capture a plain this.
  engine::Ref<SkinApplyMedicine> self(this);
  engine::TweenManager::Kill(MoveTag(obj));
  engine::tween::Move(obj->transform(), to, 1)
      .SetTag(MoveTag(obj))
      .OnComplete([self, onEnded = std::move(onEnded)] {
        if (self && onEnded) onEnded();
      })
      .SetLink(self);
}

// ---------------------------------------------------------------- the cap

void SkinApplyMedicine::AppearMedicine() {
  // Starts a round with a closed tube, at the beginning of the visit and again after the right
  // hand. It does not touch _medicineStep, which is how SuccessMedicine later knows the round.
  VEM::PlaySound(this, "appear_medicine");
  VEM::PlaySound(this, "do_open");
  _totalDragDistance = 0;
  _spinCount = 0;
  _squeezing = false;
  FlashObject* tube = medicine.Get();
  if (!tube) {
    engine::LogError("SkinApplyMedicine: the tube is missing");
    return;
  }
  if (engine::Animator* c = cap.Get()) {
    // The cap's animation stands still until CSpinCap gives it speed.
    c->speed = 0;
    engine::Transform* t = c->transform();
    VEM::Kill(c);
    // AppearSwab moved the cap off the tube in the previous round. The local position, angles and
    // scale are set after the parent, since they are relative to it.
    t->SetParent(tube->transform(), false);
    t->SetLocalPosition(CAP_START_POSITION);
    t->SetLocalEulerAngles(Vec3(0, 0, 0));
    t->SetLocalScale(Vec3::One());
    // SuccessOpenCap faded the cap out; the second round needs it visible again.
    VEM::SetChildrenAlpha(c, 1);
  }
  KillAll(tube);
  VEM::StopScaleLoop(tube);
  tube->transform()->SetLocalScale(Vec3::One());
  tube->transform()->SetLocalEulerAngles(Vec3(0, 0, 0));
  tube->transform()->SetPosition(MEDICINE_START);
  VEM::SetZOrderRecursive(tube, 0);
  engine::Ref<SkinApplyMedicine> self(this);
  // One second of waiting and one of rising; the guide and the cap's input follow, so rubbing
  // starts on a tube that stands still.
  engine::Sequence::Create()
      .AppendInterval(1)
      .Append(engine::tween::Move(tube->transform(), MEDICINE_SHOW, 1).SetEase(engine::Ease::OutBack))
      .AppendCallback([self] {
        if (!self) return;
        SetShown(self->dragCapGuide.Get(), true);
        if (self->capArea) self->capArea->SetInteractable(true);
      })
      .SetTag(MoveTag(tube))
      .SetLink(self);
}

void SkinApplyMedicine::OnClickStartCap() {
  VEM::PlaySound(this, "select_obj");
  // The first drag event measures from the press, not from where the last stroke ended.
  _prevPosition = InputPosition();
  _dragParticle = Vorlin::VorlinEffect::Instance()->ShowDrag();
}

// Adds up sideways rubbing until the cap turns once. Moving from x 0.2 to 0.7 adds 0.5 and going
// back adds another 0.5, while vertical movement adds nothing. The total is kept across releases,
// so several short strokes work like a long one.
void SkinApplyMedicine::OnDragCap() {
  const Vec3 touch = InputPosition();
  // How much further from (or nearer to) the cap's vertical line the finger went.
  _totalDragDistance += std::fabs(std::fabs(touch.x) - std::fabs(_prevPosition.x));
  _prevPosition = touch;
  if (_totalDragDistance < Data().capDragDistance) return;
  SetShown(dragCapGuide.Get(), false);
  _totalDragDistance = 0;
  // Closed while the cap turns, so that a second spin is not started on top of the first; the
  // callback opens it again if more spins are needed.
  if (capArea) capArea->SetInteractable(false);
  engine::Ref<SkinApplyMedicine> self(this);
  StartRoutine(CSpinCap([self] {
    if (!self) return;
    ++self->_spinCount;
    // With a spin count of 3, the first two spins bring the guide back and the third opens the
    // cap.
    if (self->_spinCount >= self->Data().capSpinCount) {
      self->SuccessOpenCap();
    } else {
      if (self->capArea) self->capArea->SetInteractable(true);
      SetShown(self->dragCapGuide.Get(), true);
    }
  }));
}

void SkinApplyMedicine::OnClickEndCap() {
  // This stroke's trail, not whichever a later press makes: the handle is taken now.
  if (engine::GameObject* trail = _dragParticle.Get()) engine::Destroy(trail, TRAIL_AFTER_RELEASE);
}

void SkinApplyMedicine::DestroyDragParticle() {
  // The handle is empty if the trail has already gone by its own lifetime or by the delayed
  // destroy after a release.
  if (engine::GameObject* trail = _dragParticle.Get()) engine::Destroy(trail);
  _dragParticle = nullptr;
}

// One turn of the cap. Speed falls from 1 by the frame time, so the turn lasts about a second and
// slows evenly, while the cap climbs 0.2 per second, about 0.2 in all. The next spin starts from
// the height reached, as only AppearMedicine resets it.
engine::Routine SkinApplyMedicine::CSpinCap(std::function<void()> onEnded) {
  _spinning = true;
  VEM::PlaySound(this, "opening_cap");
  float speed = 1;
  while (speed > 0) {
    co_await engine::NextFrame();
    const float dt = engine::Time::DeltaTime();
    // Fetched anew after each wait, because the cap may be destroyed between two frames.
    engine::Animator* c = cap.Get();
    if (c) {
      c->speed = speed;
      Vec3 p = c->transform()->LocalPosition();
      p.y += dt * 0.2f;
      c->transform()->SetLocalPosition(p);
    }
    speed -= dt;
  }
  // The loop's last assignment was still above zero, so without this the animation would creep on.
  if (engine::Animator* c = cap.Get()) c->speed = 0;
  _spinning = false;
  if (onEnded) onEnded();
}

void SkinApplyMedicine::SuccessOpenCap() {
  engine::Animator* c = cap.Get();
  engine::Ref<SkinApplyMedicine> self(this);
  // The finger may still be down when the cap opens, so the trail is removed here and does not
  // depend on a release.
  auto then = [self] {
    if (!self) return;
    self->DestroyDragParticle();
    self->AppearSwab();
  };
  // Without a cap there is nothing to fade, and the chain goes straight on to the swab.
  if (!c) {
    then();
    return;
  }
  VEM::ScaleUpDown(c, 1.1f, 0.15f);
  VEM::FadeChildren(c, 0, 1, then);
}

// ---------------------------------------------------------------- cream onto the swab

void SkinApplyMedicine::AppearSwab() {
  _selectSwab = nullptr;
  // The swab starts bare; the squeeze in OnDragMedicine grows the cream to full size.
  if (cream) cream->SetLocalScale(Vec3(0, 0, 0));
  if (FlashObject* s = swab.Get()) {
    // ReadySwab left the swab turned by 120 degrees in the previous round, so its tweens end and
    // its angle returns to zero before it slides in.
    KillAll(s);
    s->transform()->SetLocalEulerAngles(Vec3(0, 0, 0));
    s->transform()->SetPosition(SWAB_START);
    engine::tween::Move(s->transform(), SWAB_SHOW, 1).SetEase(engine::Ease::OutQuad).SetTag(MoveTag(s));
  }
  // The cap comes off the tube; it stays out of sight.
  if (cap) cap->transform()->SetParent(transform(), true);
  if (FlashObject* tube = medicine.Get()) {
    engine::Ref<SkinApplyMedicine> self(this);
    KillAll(tube);
    engine::tween::Move(tube->transform(), MEDICINE_READY_POSITION, 0.8f)
        .SetEase(engine::Ease::OutQuad)
        .SetTag(MoveTag(tube));
    // Runs beside the move under its own tag. The tube can be grabbed when the turn ends, so a
    // press does not cut the arrival short.
    engine::tween::RotateLocal(tube->transform(), MEDICINE_READY_ROTATION, 0.8f)
        .SetEase(engine::Ease::OutQuad)
        .SetTag(TurnTag(tube))
        .OnComplete([self] {
          if (!self || !self->medicine) return;
          self->SetInteractable(self->medicine.Get(), true);
          VEM::StartScaleLoop(self->medicine.Get(), 1.1f, 1);
        })
        .SetLink(self);
  }
  VEM::PlaySound(this, "take_swab");
}

// Runs as a listener on the tube's own input and so takes the tube as present. The tube tilts from
// its resting 90 degrees to 120 and is raised in the drawing order while held.
void SkinApplyMedicine::OnClickStartMedicine() {
  FlashObject* tube = medicine.Get();
  VEM::PlaySound(this, "select_obj");
  // Ends a glide back to the resting place that may still run from the last release; it would pull
  // against the finger.
  KillAll(tube);
  engine::tween::RotateLocal(tube->transform(), MEDICINE_USE_ANGLE, 0.3f).SetTag(TurnTag(tube));
  VEM::StopScaleLoop(tube);
  VEM::SetZOrderRecursive(tube, 2);
}

void SkinApplyMedicine::OnClickEndMedicine() {
  FlashObject* tube = medicine.Get();
  // During the squeeze the tube belongs to the sequence in OnDragMedicine. Going on here would
  // kill that sequence by its move tag, and SuccessMedicine would not be reached.
  if (_squeezing) return;
  KillAll(tube);
  engine::tween::Move(tube->transform(), MEDICINE_READY_POSITION, 0.2f).SetTag(MoveTag(tube));
  engine::tween::RotateLocal(tube->transform(), MEDICINE_READY_ROTATION, 0.2f).SetTag(TurnTag(tube));
  VEM::StartScaleLoop(tube, 1.1f, 1);
  VEM::SetZOrderRecursive(tube, 0);
}

// Waits for the nozzle's collider to cover the cream's position, then takes the tube out of the
// child's hand and plays the squeeze.
void SkinApplyMedicine::OnDragMedicine() {
  FlashObject* tube = medicine.Get();
  engine::Collider* nozzle = tube->CollisionCollider();
  if (_squeezing || !nozzle || !cream || !nozzle->OverlapPoint(Flat(cream.Get()))) return;
  // Set before the sequence is built, so further drag events do not start a second one.
  // AppearMedicine clears it for the next round.
  _squeezing = true;
  SetInteractable(tube, false);
  engine::Ref<SkinApplyMedicine> self(this);
  engine::Transform* t = tube->transform();
  // Just the move is stopped; the tilt begun at the press may still finish beside the squeeze.
  engine::TweenManager::Kill(MoveTag(tube));
  // 0.1 s to snap into place, then 1 s in which the tube shrinks and recovers (two halves of 0.5)
  // while the cream grows, then a 0.5 s rest: 1.6 s before SuccessMedicine.
  engine::Sequence::Create()
      .Append(engine::tween::Move(t, MEDICINE_USE_POSITION, 0.1f))
      .AppendCallback([self] {
        if (self) VEM::PlaySound(self.Get(), "get_medicine");
      })
      .Append(engine::tween::Scale(t, t->LocalScale() * 0.9f, 0.5f).SetLoops(2, engine::LoopType::Yoyo))
      .Join(engine::tween::Scale(cream.Get(), 1.f, 1))
      .AppendInterval(0.5f)
      .AppendCallback([self] {
        if (self) self->SuccessMedicine();
      })
      .SetTag(MoveTag(tube))
      .SetLink(self);
}

void SkinApplyMedicine::SuccessMedicine() {
  FlashObject* tube = medicine.Get();
  VEM::StopScaleLoop(tube);
  VEM::SetZOrderRecursive(tube, 0);
  // The tube sinks 10 units out of the way. _squeezing is still true during this, so a late
  // release does not fetch it back.
  MoveObject(tube, tube->transform()->Position() + Vec3(0, -10, 0), [this] {
    // None means the first round, which goes to the hands. The second round arrives with RightHand
    // and goes to the face.
    if (_medicineStep == Step::None) {
      VEM::PlaySound(this, "spread_arm");
      ReadySwab();
      // Set before ShowScarTarget: with a missing part that call goes straight to SuccessScarCare,
      // which chooses its branch by the step.
      _medicineStep = Step::LeftHand;
      ShowScarTarget(_leftHand.Get(), HAND_SHOW);
    } else {
      VEM::PlaySound(this, "spread_face");
      ReadySwab();
      _medicineStep = Step::LeftFace;
      ShowScarTarget(_leftFace.Get(), FACE_SHOW);
    }
  });
}

// ---------------------------------------------------------------- scars

void SkinApplyMedicine::ReadySwab() {
  // Brings the swab to its resting place, tilted for use. It does not open input; that happens
  // once the body part has arrived.
  FlashObject* s = swab.Get();
  if (!s) return;
  engine::TweenManager::Kill(MoveTag(s));
  engine::TweenManager::Kill(TurnTag(s));
  engine::tween::Move(s->transform(), SWAB_READY_POSITION, 1).SetTag(MoveTag(s));
  engine::tween::RotateLocal(s->transform(), SWAB_READY_ROTATION, 1).SetTag(TurnTag(s));
}

// Slides a body part in and then collects its scars. The swab opens for input only after the
// slide, so it is not dragged over scars that are still moving.
void SkinApplyMedicine::ShowScarTarget(engine::GameObject* target, Vec3 showPosition) {
  _currentPart = target;
  if (!target) {
    // No part to treat would stop the visit here; it goes on as if the part were done.
    SuccessScarCare();
    return;
  }
  engine::Ref<SkinApplyMedicine> self(this);
  engine::Ref<engine::GameObject> part(target);
  engine::TweenManager::Kill(target->transform());
  engine::tween::Move(target->transform(), showPosition, 1)
      .SetEase(engine::Ease::OutQuad)
      .SetTag(target->transform())
      .OnComplete([self, part] {
        if (!self || !part) return;
        self->SetInteractable(self->swab.Get(), true);
        if (self->swab) VEM::StartScaleLoop(self->swab.Get(), 1.1f, 1);
        self->_findingScarList.clear();
        for (UserInput* scar : part->GetComponentsInChildren<UserInput>(false)) {
          // A scar takes no tap until the swab has locked onto it in SuccessSwab.
          scar->SetInteractable(false);
          self->_findingScarList.emplace_back(scar);
        }
        // Without scars no tap would ever finish the part, so it is counted as done here.
        if (self->_findingScarList.empty()) {
          engine::LogError("SkinApplyMedicine: {} has no scars", part->Path());
          self->SuccessScarCare();
        }
      })
      .SetLink(self);
}

void SkinApplyMedicine::AppearRightHand() {
  // The step comes first, for a missing right hand must finish as the right hand and not repeat
  // the left one's branch.
  _medicineStep = Step::RightHand;
  ShowScarTarget(_rightHand.Get(), HAND_SHOW);
}

void SkinApplyMedicine::AppearRightFace() {
  _medicineStep = Step::RightFace;
  ShowScarTarget(_rightFace.Get(), FACE_SHOW);
}

void SkinApplyMedicine::OnClickStartSwab() {
  VEM::PlaySound(this, "select_obj");
  VEM::StopScaleLoop(swab.Get());
  _selectSwab = swab;
}

// Looks for the first untreated scar whose centre is under the swab's tip and locks the swab
// there. One scar is taken per call.
void SkinApplyMedicine::OnDragSwab() {
  FlashObject* s = swab.Get();
  engine::Collider* tip = s->CollisionCollider();
  if (!tip) return;
  for (auto it = _findingScarList.begin(); it != _findingScarList.end(); ++it) {
    UserInput* scar = it->Get();
    if (!scar || !tip->OverlapPoint(Flat(scar->transform()))) continue;
    VEM::PlaySound(this, "lock_swab");
    SetInteractable(s, false);
    // The lock sets the position directly, so a running glide must not carry the swab on.
    KillAll(s);
    // The offset is from the scar to the swab's own origin: a scar at (1, 2) puts the swab at
    // (2.84, 0.2).
    s->transform()->SetPosition(scar->transform()->Position() + SWAB_FIX_TO_SCAR_OFFSET);
    engine::Ref<SkinApplyMedicine> self(this);
    engine::Ref<UserInput> locked(scar);
    // A pulse of 0.2 s shows the lock; the scar opens for its tap when it ends.
    engine::tween::Scale(s->transform(), 1.05f, 0.1f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetTag(TurnTag(s))
        .OnComplete([self, locked] {
          if (self && locked) self->SuccessSwab(locked.Get());
        })
        .SetLink(self);
    // A locked scar leaves the list at once, so an empty list at the next dab means that was the
    // last scar. Erasing ends the use of the iterator, hence the immediate return.
    _findingScarList.erase(it);
    return;
  }
}

void SkinApplyMedicine::OnClickEndSwab() {
  FlashObject* s = swab.Get();
  // Closed during the 0.2 s glide back, so the swab is not grabbed halfway; the end of the glide
  // opens it and restarts the pulsing.
  SetInteractable(s, false);
  engine::Ref<SkinApplyMedicine> self(this);
  engine::TweenManager::Kill(MoveTag(s));
  engine::tween::Move(s->transform(), SWAB_READY_POSITION, 0.2f)
      .SetTag(MoveTag(s))
      .OnComplete([self] {
        if (!self || !self->swab) return;
        self->SetInteractable(self->swab.Get(), true);
        VEM::StartScaleLoop(self->swab.Get(), 1.1f, 1);
      })
      .SetLink(self);
}

void SkinApplyMedicine::SuccessSwab(UserInput* scar) {
  if (engine::GameObject* guide = touchSwabGuide.Get()) {
    guide->transform()->SetPosition(scar->transform()->Position());
    guide->SetActive(true);
  }
  scar->SetInteractable(true);
  // Ensures a single tap handler, even if an earlier one of this component was left on the scar;
  // listeners of other owners stay.
  scar->onClickStart.RemoveListenersOf(this);
  engine::Ref<UserInput> ref(scar);
  scar->onClickStart.AddListener(
      [this, ref] {
        if (ref) OnClickScar(ref.Get());
      },
      this);
}

void SkinApplyMedicine::OnClickScar(UserInput* scar) {
  VEM::PlaySound(this, "touch_swab");
  // One tap is enough: input and handler go before the dabbing begins, so a second tap cannot
  // finish the same scar twice.
  scar->SetInteractable(false);
  scar->onClickStart.RemoveListenersOf(this);
  SetShown(touchSwabGuide.Get(), false);
  FlashObject* s = swab.Get();
  VEM::StopScaleLoop(s);
  // Four loops of 0.2 s make two dips in 0.8 s, which end before the one-second cream below and so
  // before the swab is sent on.
  engine::tween::Scale(s->transform(), 0.9f, 0.2f).SetLoops(4, engine::LoopType::Yoyo).SetTag(TurnTag(s));
  engine::Transform* scarCream = scar->transform()->Find("Cream");
  engine::Ref<SkinApplyMedicine> self(this);
  engine::Ref<UserInput> ref(scar);
  auto done = [self, ref] {
    if (!self) return;
    VEM::PlaySound(self.Get(), "common_star_particle");
    if (ref) {
      Vorlin::VorlinEffect::Instance()->ShowStar360(ref->transform()->Position(), 1);
      VEM::ScaleUpDown(ref.Get(), 1.1f, 0.15f);
    }
    // With three scars, the locks leave 2, 1 and 0 in the list, so the third dab finishes the
    // part.
    if (self->_findingScarList.empty()) {
      self->SuccessScarCare();
    } else {
      self->ActiveSwab();
    }
  };
  if (scarCream) {
    engine::tween::Scale(scarCream, 1.f, 1).SetTag(scarCream).OnComplete(done).SetLink(self);
  } else {
    engine::LogError("SkinApplyMedicine: the scar {} has no \"Cream\"", scar->gameObject()->Path());
    // Waits as long as the cream would take to grow, so the dabbing is seen and the part can still
    // be finished.
    VEM::DelaySec(this, 1, done);
  }
}

// Frees the swab from a treated scar and offers it for the next one. Input opens on arrival, as
// after a release.
void SkinApplyMedicine::ActiveSwab() {
  FlashObject* s = swab.Get();
  engine::Ref<SkinApplyMedicine> self(this);
  engine::TweenManager::Kill(MoveTag(s));
  engine::tween::Move(s->transform(), SWAB_READY_POSITION, 0.3f)
      .SetTag(MoveTag(s))
      .OnComplete([self] {
        if (!self || !self->swab) return;
        self->SetInteractable(self->swab.Get(), true);
        VEM::StartScaleLoop(self->swab.Get(), 1.1f, 1);
      })
      .SetLink(self);
}

void SkinApplyMedicine::PlayPartAnimation(engine::GameObject* part) {
  // Called for the two face halves; a part without a frame clip controller just shows no
  // animation.
  if (!part) return;
  if (auto* controller = part->GetComponentInChildren<engine::FrameClipController>(true))
    controller->PlayFrom(0);
}

// Closes the current part and picks what follows: left to right within a pair, a new tube after
// the right hand, the end of the visit after the right face. The next step starts from the end of
// a movement.
void SkinApplyMedicine::SuccessScarCare() {
  FlashObject* s = swab.Get();
  switch (_medicineStep) {
    case Step::LeftHand:
      ShowCleanEffect([this] {
        ReadySwab();
        // A null part makes MoveObject call back at once, so the right hand still comes.
        MoveObject(_leftHand.Get() ? _leftHand->transform() : nullptr, HAND_START,
                   [this] { AppearRightHand(); });
      });
      break;
    case Step::RightHand:
      ShowCleanEffect([this, s] {
        ReadySwab();
        // The hand leaves without a callback here; the swab's departure is what the next round
        // waits for.
        MoveObject(_rightHand.Get() ? _rightHand->transform() : nullptr, HAND_START);
        // Replaces the move ReadySwab has just begun, since both use the move tag, while the turn
        // it began runs on.
        MoveObject(s, SWAB_START, [this] { AppearMedicine(); });
      });
      break;
    case Step::LeftFace:
      PlayPartAnimation(_leftFace.Get());
      ShowCleanEffect([this] {
        ReadySwab();
        MoveObject(_leftFace.Get() ? _leftFace->transform() : nullptr, FACE_START,
                   [this] { AppearRightFace(); });
      });
      break;
    case Step::RightFace:
      PlayPartAnimation(_rightFace.Get());
      VEM::PlaySound(this, "ending");
      ShowCleanEffect([this, s] {
        ReadySwab();
        MoveObject(_rightFace.Get() ? _rightFace->transform() : nullptr, FACE_START);
        // The visit ends when the swab is out of sight; the face slides away in the same second.
        MoveObject(s, SWAB_START, [this] { EndCare(); });
      });
      break;
    default:
      engine::LogError("정의되지 않는 동작 : {}", engine::Registry::EnumName(_medicineStep));
      break;
  }
}

void SkinApplyMedicine::ShowCleanEffect(std::function<void()> onEnded) {
  VEM::PlaySound(this, "clean_effect");
  SetShown(cleanEffect.Get(), true);
  VEM::DelaySec(this, CLEAN_TIME, [this, onEnded = std::move(onEnded)] {
    SetShown(cleanEffect.Get(), false);
    // Cleared before onEnded, which may bring in the next part at once when the old one is
    // missing; clearing afterwards would wipe the new part.
    _currentPart = nullptr;
    if (onEnded) onEnded();
  });
}

// _successCount goes from 0 to 1 on the first pass, which leads to NextGame after the fade. The
// next pass finds 1, makes it 2 and changes the scene.
void SkinApplyMedicine::EndCare() {
  if (_successCount == 0) {
    _successCount = 1;
    engine::Ref<SkinApplyMedicine> self(this);
    Util::Instance()->FadeOut(FADE_TIME_GAME, [self] {
      // No further delay, as the fade has already covered the wait.
      if (self) self->NextGame(nullptr, 0);
    });
  } else {
    ++_successCount;
    NextScene(EScene::Pharm, true);
  }
}

void SkinApplyMedicine::Reflect(engine::TypeBuilder<SkinApplyMedicine>& t) {
  t.Base<GameBase>()
      .Field("data", &SkinApplyMedicine::data)
      .Field("bg", &SkinApplyMedicine::bg)
      .Field("bgSprites", &SkinApplyMedicine::bgSprites)
      .Field("leftHands", &SkinApplyMedicine::leftHands)
      .Field("rightHands", &SkinApplyMedicine::rightHands)
      .Field("leftFaces", &SkinApplyMedicine::leftFaces)
      .Field("rightFaces", &SkinApplyMedicine::rightFaces)
      .Field("medicine", &SkinApplyMedicine::medicine)
      .Field("cap", &SkinApplyMedicine::cap)
      .Field("capArea", &SkinApplyMedicine::capArea)
      .Field("swab", &SkinApplyMedicine::swab)
      .Field("cream", &SkinApplyMedicine::cream)
      .Field("dragCapGuide", &SkinApplyMedicine::dragCapGuide)
      .Field("touchSwabGuide", &SkinApplyMedicine::touchSwabGuide)
      .Field("cleanEffect", &SkinApplyMedicine::cleanEffect);
}
