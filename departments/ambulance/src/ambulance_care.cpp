/*
 * Runs the first-aid games, one class per patient, on a shared frame. CareBase::Play stores the
 * callback and activates the object, then the subclass sets out its pieces, and listeners added in
 * OnEnable turn drags or presses into treatment. When the treatment is complete the subclass calls
 * Success, which celebrates and, once its sound is over, calls Stop to hand control back through
 * the stored callback. A piece that is let go flies home through ReturnItem, while a piece that
 * lands is taken out of interaction before its closing animation starts.
 */
#include "ambulance/ambulance_care.h"

#include "ambulance_internal.h"
#include "core/effects/vorlin_effect.h"
#include "core/input/user_input.h"
#include "core/vorlin_extension_method.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "scene/flash/flash_object.h"

#include <algorithm>

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using namespace ambulance;

namespace {

// Null is accepted, so callers can pass a scene reference straight from Get() without testing it
// first.
void SetInteractable(Vorlin::Module::Input::UserInput* item, bool on) {
  if (item) item->SetInteractable(on);
}

}  // namespace

// ---------------------------------------------------------------- CareBase

void CareBase::Play(std::function<void()> onEnded) {
  // Stored, not called: the callback waits here until Stop, however long the child takes.
  // Subclasses call this base version first, so the object is active before they arrange their
  // pieces.
  _onEnded = std::move(onEnded);
  gameObject()->SetActive(true);
  SetShown(successEffect.Get(), false);
}

// Hands over first and deactivates afterwards, so the receiver runs while this game's object is
// still active. Calling a local copy keeps the function alive even if the callback leads to a new
// Play that replaces _onEnded.
void CareBase::Stop() {
  if (auto onEnded = _onEnded) onEnded();
  gameObject()->SetActive(false);
}

void CareBase::Success() {
  // However the last pieces fell, the celebration and the hand-over happen once.
  if (_successCount++ > 0) return;
  SetShown(successEffect.Get(), true);
  VEM::PlaySound(this, "eff_success");
  // PlaySound's result is used as a length in seconds: a sound of 2 s puts Stop at 2 s plus
  // SUCCESS_PAUSE from now.
  const float success = VEM::PlaySound(this, "success");
  VEM::DelaySec(this, success + SUCCESS_PAUSE, [this] { Stop(); });
}

// Sends a released piece back to its starting place. The sound comes before the null check, so it
// is heard even when there is no piece to move.
void CareBase::ReturnItem(UserInput* item, Vec3 to, const char* sound) {
  VEM::PlaySound(this, sound);
  if (!item) return;
  // Out of interaction for the whole flight, so a new touch does not compete with the tween for
  // the position. OnComplete switches it on again.
  SetInteractable(item, false);
  engine::Ref<UserInput> itemRef(item);
  engine::tween::Move(item->transform(), to, RETURN_TIME).SetLink(itemRef).OnComplete([itemRef] {
    if (!itemRef) return;
    // Grabbing the piece stopped its pulse, so the pulse starts anew once the piece is home and
    // can be taken again.
    Pulse(itemRef.Get());
    itemRef->SetInteractable(true);
  });
}

void CareBase::Pulse(engine::Component* item) {
  if (item) VEM::StartScaleLoop(item, PULSE_SCALE, PULSE_INTERVAL);
}

// Measures in the x-y plane only: pieces and spots may sit at different depths without affecting
// the result. A distance of exactly JUDGE_DISTANCE does not count, and a missing item is never
// within reach.
bool CareBase::Within(const engine::Component* item, Vec3 goal) {
  if (!item) return false;
  const Vec3 p = item->transform()->Position();
  return engine::Vec2::Distance({p.x, p.y}, {goal.x, goal.y}) < JUDGE_DISTANCE;
}

void CareBase::Reflect(engine::TypeBuilder<CareBase>& t) {
  t.Field("successEffect", &CareBase::successEffect);
}

// ---------------------------------------------------------------- CareMibu

void CareMibu::OnEnable() {
  // Each plaster gets its own three listeners, and each lambda carries its own reference to that
  // plaster, so one handler serves however many the scene lists. The reference is tested at call
  // time because the plaster may be gone by then.
  for (const auto& ref : dragItemList) {
    UserInput* plaster = ref.Get();
    if (!plaster) continue;
    engine::Ref<UserInput> p(plaster);
    plaster->onClickStart.AddListener(
        [this, p] {
          VEM::PlaySound(this, "bandage_touch2");
          if (p) VEM::StopScaleLoop(p.Get());
        },
        this);
    plaster->onDrag.AddListener(
        [this, p] {
          if (p) OnDragPlaster(p.Get());
        },
        this);
    plaster->onClickEnd.AddListener(
        [this, p] {
          if (p) ReturnItem(p.Get(), p->StartPosition, "bandage_return2");
        },
        this);
  }
}

void CareMibu::OnDisable() {
  // Mirrors OnEnable: without this, enabling the object again would add a second set of listeners
  // and every touch would be handled twice.
  for (const auto& ref : dragItemList)
    if (ref) ref->RemoveAllListeners();
}

void CareMibu::Play(std::function<void()> onEnded) {
  CareBase::Play(std::move(onEnded));
  for (const auto& spot : applyList) SetShown(spot.Get(), false);
  for (const auto& plaster : dragItemList) Pulse(plaster.Get());
  VEM::PlaySound(this, "narr_bandage_wing");
}

// Looks for the first free spot within reach of the dragged plaster. applyList holds just the
// spots still free, so any plaster fits any spot but a spot takes one plaster. If two spots are in
// reach, the earlier one in the list wins.
void CareMibu::OnDragPlaster(UserInput* plaster) {
  auto it =
      std::find_if(applyList.begin(), applyList.end(), [plaster](const engine::Ref<engine::GameObject>& s) {
        return s && Within(plaster, s->transform()->Position());
      });
  if (it == applyList.end()) return;
  // Copied before the erase, which invalidates the iterator; the tweens below still need the spot.
  engine::Ref<engine::GameObject> spot = *it;
  applyList.erase(it);
  // Decided now, not when the pause is over: plasters put on quickly must not each find the
  // list empty and celebrate again.
  const bool last = applyList.empty();
  VEM::PlaySound(this, "bandage_wing");
  plaster->SetInteractable(false);
  VEM::StopScaleLoop(plaster);
  engine::Ref<CareMibu> self(this);
  // The move and the shrink run side by side for the same APPLY_TIME, so the plaster vanishes just
  // as it reaches the spot. The follow-up hangs on the shrink alone, or it would run twice.
  engine::tween::Move(plaster->transform(), spot->transform()->Position(), APPLY_TIME).SetLink(self);
  engine::tween::Scale(plaster->transform(), 0.0f, APPLY_TIME).SetLink(self).OnComplete([self, spot, last] {
    if (!self || !spot) return;
    spot->SetActive(true);
    VEM::ScaleUpDown(spot.Get(), PULSE_SCALE, APPLIED_PULSE_TIME);
    // Every plaster starts this pause, but only the one that emptied the list carries last = true.
    // With two spots, the first plaster leaves one spot and gets false; the second leaves none and
    // leads to Success.
    VEM::DelaySec(self.Get(), SUCCESS_PAUSE, [self, last] {
      if (self && last) self->Success();
    });
  });
}

void CareMibu::Reflect(engine::TypeBuilder<CareMibu>& t) {
  t.Base<CareBase>().Field("dragItemList", &CareMibu::dragItemList).Field("applyList", &CareMibu::applyList);
}

// ---------------------------------------------------------------- CareBima

namespace {

// The cream on the finger is shown and hidden by its picture's alpha: its object carries the
// finger's collider, which has no bounds while the object is inactive.
void ShowCream(engine::GameObject* cream, bool shown) {
  if (cream) VEM::SetChildrenAlpha(cream, shown ? 1.0f : 0.0f);
}

}  // namespace

void CareBima::OnEnable() {
  // The medicine is a FlashObject whose touch input is a separate part that may be absent, hence
  // the two-step lookup; the bandage below is itself the input.
  if (UserInput* m = medicine ? medicine->UserInput() : nullptr) {
    m->onClickStart.AddListener(
        [this] {
          VEM::PlaySound(this, "medicine_touch");
          VEM::StopScaleLoop(medicine.Get());
        },
        this);
    m->onDrag.AddListener([this] { OnDragMedicine(); }, this);
    m->onClickEnd.AddListener(
        [this] {
          if (medicine) ReturnItem(medicine->UserInput(), medicine->StartPosition, "medicine_return");
        },
        this);
  }
  if (UserInput* b = bandage.Get()) {
    b->onClickStart.AddListener(
        [this] {
          VEM::PlaySound(this, "bandage_touch0");
          VEM::StopScaleLoop(bandage.Get());
        },
        this);
    b->onDrag.AddListener([this] { OnDragBandage(); }, this);
    b->onClickEnd.AddListener(
        [this] {
          if (bandage) ReturnItem(bandage.Get(), bandage->StartPosition, "bandage_return1");
        },
        this);
  }
}

void CareBima::OnDisable() {
  if (medicine && medicine->UserInput()) medicine->UserInput()->RemoveAllListeners();
  if (bandage) bandage->RemoveAllListeners();
}

void CareBima::Play(std::function<void()> onEnded) {
  CareBase::Play(std::move(onEnded));
  // Logs and carries on: each use below tests its own reference, so a missing piece costs that
  // piece and not a crash.
  if (!medicine || !medicine->UserInput() || !bandage || !applyMedicine || !applyBandage) {
    engine::LogError("CareBima {}: the cream, plaster, finger or plaster's spot is missing",
                     gameObject()->Path());
  }
  if (medicine) {
    medicine->SetActive(true);
    Pulse(medicine.Get());
  }
  // The plaster stays hidden until the cream is on, which fixes the order of the two steps.
  // OnDragMedicine brings it out.
  SetShown(bandage ? bandage->gameObject() : nullptr, false);
  ShowCream(applyMedicine ? applyMedicine->gameObject() : nullptr, false);
  SetShown(applyBandage.Get(), false);
  VEM::PlaySound(this, "narr_cure_finger");
}

// First step of two. A hit is an overlap of the medicine's collision bounds with the finger's
// world bounds, not a distance between centres as in Within, so touching the edge of the finger is
// enough.
void CareBima::OnDragMedicine() {
  FlashObject* m = medicine.Get();
  if (!m || !applyMedicine || !m->GetCollisionBounds().Intersects(applyMedicine->WorldBounds())) return;
  VEM::PlaySound(this, "medicine_finger");
  SetShown(applyParticle.Get(), true);
  engine::GameObject* cream = applyMedicine->gameObject();
  ShowCream(cream, true);
  VEM::ScaleUpDown(cream, PULSE_SCALE, APPLIED_PULSE_TIME);
  // Taken out of interaction at the hit, since the drag handler would otherwise run again for each
  // further drag event over the finger.
  SetInteractable(m->UserInput(), false);
  VEM::FadeChildren(m->gameObject(), 0, 1);
  // Waits as long as the fade above takes, 1 s, so the medicine is deactivated only when it is
  // invisible. The running narration is stopped first, so the next instruction does not talk over
  // it.
  VEM::DelaySec(this, 1, [this] {
    StopAllNarr();
    VEM::PlaySound(this, "narr_bandage_finger");
    if (medicine) medicine->SetActive(false);
    if (UserInput* b = bandage.Get()) {
      b->gameObject()->SetActive(true);
      Pulse(b);
    }
  });
}

// Second step. The plaster has to come within JUDGE_DISTANCE of its spot; it then shrinks into the
// spot, and the applied picture takes its place.
void CareBima::OnDragBandage() {
  UserInput* b = bandage.Get();
  if (!b || !applyBandage || !Within(b, applyBandage->transform()->Position())) return;
  VEM::PlaySound(this, "bandage_finger");
  b->SetInteractable(false);
  VEM::StopScaleLoop(b);
  engine::Ref<CareBima> self(this);
  engine::tween::Move(b->transform(), applyBandage->transform()->Position(), APPLY_TIME).SetLink(self);
  engine::tween::Scale(b->transform(), 0.0f, APPLY_TIME).SetLink(self).OnComplete([self] {
    if (!self) return;
    // The dragged plaster is swapped for the applied one in the same callback, so there is no gap
    // between them. Success follows at once, without the extra pause CareMibu makes.
    SetShown(self->bandage ? self->bandage->gameObject() : nullptr, false);
    if (self->applyBandage) {
      self->applyBandage->SetActive(true);
      VEM::ScaleUpDown(self->applyBandage.Get(), PULSE_SCALE, APPLIED_PULSE_TIME);
    }
    self->Success();
  });
}

void CareBima::Reflect(engine::TypeBuilder<CareBima>& t) {
  t.Base<CareBase>()
      .Field("medicine", &CareBima::medicine)
      .Field("bandage", &CareBima::bandage)
      .Field("applyMedicine", &CareBima::applyMedicine)
      .Field("applyBandage", &CareBima::applyBandage)
      .Field("applyParticle", &CareBima::applyParticle);
}

// ---------------------------------------------------------------- CareZuna

void CareZuna::OnEnable() {
  // The swab and the bandage are wired separately, so one missing piece does not leave the other
  // without its handlers.
  if (UserInput* s = swab.Get()) {
    s->onClickStart.AddListener(
        [this] {
          VEM::PlaySound(this, "swab_touch");
          VEM::StopScaleLoop(swab.Get());
        },
        this);
    s->onDrag.AddListener([this] { OnDragSwab(); }, this);
    s->onClickEnd.AddListener(
        [this] {
          if (swab) ReturnItem(swab.Get(), swab->StartPosition, "swab_return");
        },
        this);
  }
  if (UserInput* b = bandage.Get()) {
    b->onClickStart.AddListener(
        [this] {
          VEM::PlaySound(this, "bandage_touch1");
          VEM::StopScaleLoop(bandage.Get());
        },
        this);
    b->onDrag.AddListener([this] { OnDragBandage(); }, this);
    b->onClickEnd.AddListener(
        [this] {
          if (bandage) ReturnItem(bandage.Get(), bandage->StartPosition, "bandage_return");
        },
        this);
  }
}

void CareZuna::OnDisable() {
  if (swab) swab->RemoveAllListeners();
  if (bandage) bandage->RemoveAllListeners();
}

void CareZuna::Play(std::function<void()> onEnded) {
  CareBase::Play(std::move(onEnded));
  if (!swab || !bandage || !applySwab || !applyBandage) {
    engine::LogError("CareZuna {}: the swab, bandage or their spots are missing", gameObject()->Path());
  }
  // Both applied pictures and the bandage start hidden; only the swab is offered. OnDragSwab shows
  // the bandage later, which keeps the steps in order.
  SetShown(applySwab.Get(), false);
  SetShown(applyBandage.Get(), false);
  SetShown(bandage ? bandage->gameObject() : nullptr, false);
  if (UserInput* s = swab.Get()) {
    s->gameObject()->SetActive(true);
    Pulse(s);
  }
  VEM::PlaySound(this, "narr_medicine_leg");
}

// First step, a chain of callbacks: the swab moves to the knee in APPLY_TIME, fades for 1 s, then
// 1 s passes before the bandage is offered, so it appears APPLY_TIME + 2 s after the hit. Each
// stage tests self again, because the game may be gone by the time it runs.
void CareZuna::OnDragSwab() {
  UserInput* s = swab.Get();
  if (!s || !applySwab || !Within(s, applySwab->transform()->Position())) return;
  s->SetInteractable(false);
  VEM::StopScaleLoop(s);
  VEM::PlaySound(this, "medicine_knee");
  engine::Ref<CareZuna> self(this);
  engine::tween::Move(s->transform(), applySwab->transform()->Position(), APPLY_TIME)
      .SetLink(self)
      .OnComplete([self] {
        if (!self || !self->swab) return;
        SetShown(self->applySwab.Get(), true);
        VEM::FadeChildren(self->swab->gameObject(), 0, 1, [self] {
          if (!self) return;
          VEM::DelaySec(self.Get(), 1, [self] {
            if (!self) return;
            StopAllNarr();
            VEM::PlaySound(self.Get(), "narr_bandage_leg");
            if (UserInput* b = self->bandage.Get()) {
              b->gameObject()->SetActive(true);
              Pulse(b);
            }
          });
        });
      });
}

// Second step, with the same hit test and side-by-side tweens as CareBima's plaster. Its end calls
// Success, which only starts the celebration, so the applied bandage still appears well before
// Stop.
void CareZuna::OnDragBandage() {
  UserInput* b = bandage.Get();
  if (!b || !applyBandage || !Within(b, applyBandage->transform()->Position())) return;
  b->SetInteractable(false);
  VEM::StopScaleLoop(b);
  VEM::PlaySound(this, "bandage_knee");
  engine::Ref<CareZuna> self(this);
  engine::tween::Move(b->transform(), applyBandage->transform()->Position(), APPLY_TIME).SetLink(self);
  engine::tween::Scale(b->transform(), 0.0f, APPLY_TIME).SetLink(self).OnComplete([self] {
    if (!self) return;
    self->Success();
    if (self->applyBandage) {
      self->applyBandage->SetActive(true);
      VEM::ScaleUpDown(self->applyBandage.Get(), PULSE_SCALE, APPLIED_PULSE_TIME);
    }
  });
}

void CareZuna::Reflect(engine::TypeBuilder<CareZuna>& t) {
  t.Base<CareBase>()
      .Field("swab", &CareZuna::swab)
      .Field("bandage", &CareZuna::bandage)
      .Field("applySwab", &CareZuna::applySwab)
      .Field("applyBandage", &CareZuna::applyBandage);
}

// ---------------------------------------------------------------- CareRuvo

void CareRuvo::OnEnable() {
  if (UserInput* input = characterInput.Get()) {
    input->onClickStart.AddListener(
        [this] {
          // A press starts the bandaging clip only when it stands still; pressing during a round
          // must not restart it. The pulse ends with the first such press.
          if (character && !character->IsPlaying()) {
            character->Play(false);
            VEM::StopScaleLoop(character.Get());
          }
          // Remembered even if the clip is already running, because OnArounded reads it at the end
          // of the round to decide whether to go on.
          _press = true;
        },
        this);
    input->onClickEnd.AddListener([this] { _press = false; }, this);
  }
}

void CareRuvo::OnDisable() {
  if (characterInput) characterInput->RemoveAllListeners();
}

void CareRuvo::Play(std::function<void()> onEnded) {
  CareBase::Play(std::move(onEnded));
  if (!characterInput || !character) {
    engine::LogError("CareRuvo {}: the patient's input or the bandage's clip is missing",
                     gameObject()->Path());
  }
  if (character) VEM::StartScaleLoop(character.Get(), CHARACTER_PULSE_SCALE, PULSE_INTERVAL);
  VEM::PlaySound(this, "narr_bandage_head");
}

// Shows a heart beside the patient, then plays on only while the finger is still down. Holding
// therefore carries the bandaging from one round to the next; after letting go, a new press is
// needed.
void CareRuvo::OnArounded() {
  if (character) {
    const Vec3 at = character->transform()->Position() + HEART_OFFSET;
    Vorlin::VorlinEffect::Instance()->ShowHeart(engine::Vec2(at.x, at.y));
  }
  if (_press && character) character->Play(false);
}

void CareRuvo::OnEndedCharacterAnimation() {
  // No more presses once the bandage is finished: a press now would find the clip idle and start
  // it again during the celebration.
  SetInteractable(characterInput.Get(), false);
  Success();
}

void CareRuvo::Reflect(engine::TypeBuilder<CareRuvo>& t) {
  t.Base<CareBase>()
      .Field("characterInput", &CareRuvo::characterInput)
      .Field("character", &CareRuvo::character)
      .Method("OnArounded", &CareRuvo::OnArounded)
      .Method("OnEndedCharacterAnimation", &CareRuvo::OnEndedCharacterAnimation);
}
