// DentalCare: the forceps stage for the patients with loose molars. The forceps grip a molar
// once held over it long enough; the child then pulls the molar out with a few up-and-inward
// drags, and finally seats one implant after the other in the empty sockets.
#include "dentist/dental_care.h"

#include "core/effects/vorlin_effect.h"
#include "core/input/user_input.h"
#include "core/vorlin_extension_method.h"
#include "dental_care_internal.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "scene/flash/flash_object.h"
#include "scene/guides/timer.h"

#include <algorithm>

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using namespace dental;
using Vorlin::Module::Input::UserInput;

namespace {

// Runs the pulling stage by handing input from one object to the next. Forceps held over a molar
// let its timer run, and the timer's end calls OnGrabMolar, which hides the forceps and moves
// input from the screen to the molar. Drags add up in _dragDistance and _dragCount until PullMolar
// takes the molar out and gives the screen back, or, after the last one, goes on to StartImplants.
// CImplantMolar then presents the implants in turn, waiting for OnDragImplant to raise
// _implantCount, and starts CEnding. The drag fields are shared, so one molar is handled at a
// time.
constexpr float MOLAR_PULSE = 1.05f;
constexpr float PULL_DISTANCE = 1;  // summed drag distance that makes one pull
constexpr float MOLAR_WOBBLE_ANGLE = 10;
constexpr float SOCKET_DISTANCE = 0.5f;  // how close an implant must come to a socket
constexpr int SEATED_ORDER = -5;

// The loose shake moves this child, while wobble and pull act on the molar's own transform, so the
// two don't disturb each other.
engine::Transform* MolarImage(FlashObject* molar) {
  return molar ? molar->transform()->Find("Image") : nullptr;
}

void SetMolarInput(FlashObject* molar, bool interactable) {
  if (auto* input = molar ? molar->UserInput() : nullptr) input->SetInteractable(interactable);
}

void StartMolarPulse(FlashObject* molar) {
  // Grab, release and the end of a wobble all come here; stopping first keeps the pulses from
  // piling up.
  VEM::StopScaleLoop(molar);
  VEM::StartScaleLoop(molar, MOLAR_PULSE, 1);
}

// Swells to 1.05 and back without end, 0.3 seconds each way. The tag is shared with the return
// move in OnClickEndImplant, so one Kill stops both.
engine::Tween ImplantPulse(UserInput* implant) {
  return engine::tween::Scale(implant->transform(), 1.05f, 0.3f)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTag(TargetTag(implant));
}

}  // namespace

void DentalCare::InitExtract() {
  SetShown(extractUI.Get(), true);
  SetShown(fillerUI.Get(), false);
  const auto patient = DentistLobby::SelectCharacter;
  _targetMolars.clear();
  if (const MolarGroup* group = FirstGroup(molarGroups, patient)) _targetMolars = group->molars;
  for (auto& ref : _targetMolars) {
    FlashObject* molar = ref.Get();
    if (!molar) continue;
    if (UserInput* input = molar->UserInput()) {
      // The molars are scene objects that each Init goes through again; with old listeners left in
      // place one drag event would count twice.
      input->RemoveAllListeners();
      input->onClickStart.AddListener(
          [this, ref] {
            if (ref) OnClickStartMolar(ref.Get());
          },
          this);
      input->onClickEnd.AddListener(
          [this, ref] {
            if (ref) OnClickEndMolar(ref.Get());
          },
          this);
      input->onDrag.AddListener(
          [this, ref] {
            if (ref) OnDragMolar(ref.Get());
          },
          this);
      // Stays off until OnGrabMolar, so a molar can't be dragged before the forceps have gripped
      // it.
      input->SetInteractable(false);
    } else {
      engine::LogError("DentalCare: molar {} has no UserInput", molar->gameObject()->Path());
    }
    PrepareTarget(molar, Data().extractDuration, &DentalCare::OnGrabMolar);
  }
  // The implants come from the last group of the patient.
  _targetImplants.clear();
  if (const ImplantGroup* group = LastGroup(implantGroups, patient)) _targetImplants = group->implants;
  for (auto& ref : _targetImplants) {
    UserInput* implant = ref.Get();
    if (!implant) continue;
    implant->RemoveAllListeners();
    implant->onClickStart.AddListener(
        [this, ref] {
          if (ref) OnClickStartImplant(ref.Get());
        },
        this);
    implant->onClickEnd.AddListener(
        [this, ref] {
          if (ref) OnClickEndImplant(ref.Get());
        },
        this);
    implant->onDrag.AddListener(
        [this, ref] {
          if (ref) OnDragImplant(ref.Get());
        },
        this);
  }
}

void DentalCare::MolarLoose() {
  for (auto& ref : _targetMolars) {
    engine::Transform* image = MolarImage(ref.Get());
    if (!image) continue;
    // The rest position is read before the shake and put back after each round, so leftovers can't
    // add up. A round takes 1.3 seconds, 0.3 of shaking and 1 of pause, and repeats until
    // OnGrabMolar kills it by its image tag.
    const Vec3 rest = image->LocalPosition();
    engine::Ref<engine::Transform> imageRef(image);
    engine::Sequence::Create()
        .Append(engine::tween::Shake(image, 0.3f, 0.04f, 10, 0, false))
        .AppendCallback([imageRef, rest] {
          if (imageRef) imageRef->SetLocalPosition(rest);
        })
        .AppendInterval(1)
        .SetLoops(-1)
        .SetTag(image)
        .SetLink(imageRef);
  }
}

// ---------------------------------------------------------------- forceps on the screen

void DentalCare::OnClickStartExtract() { PressCommon(); }

void DentalCare::UpdateExtract() {
  FlashObject* hit = DetectTarget(_curTool ? _curTool->Position() : Vec3(), _targetMolars);
  // Covers both cases without a change, still over the same molar and still over none; the timer
  // is left as it is.
  if (hit == _extractMolar.Get()) return;
  if (!hit) {
    if (Timer* t = _extractMolar ? _extractMolar->GetComponent<Timer>() : nullptr) t->Pause();
    _extractMolar = nullptr;
    return;
  }
  // When the forceps slide straight from one molar to the next, the old timer must be paused
  // before the new one is resumed, or both would run and two molars could be gripped.
  ReleaseMolar();
  _extractMolar = hit;
  if (Timer* t = hit->GetComponent<Timer>()) t->Resume();
}

void DentalCare::ReleaseMolar() {
  if (Timer* t = _extractMolar ? _extractMolar->GetComponent<Timer>() : nullptr) t->Pause();
}

// The forceps let go, but the molar under them stays held: its grip comes once its time is up.
void DentalCare::OnClickEndExtract() { ReleaseCommon(); }

// Called by the molar's timer, which can end after the finger has already been lifted, so nothing
// here may count on a press.
void DentalCare::OnGrabMolar(FlashObject* molar) {
  VEM::PlaySound(this, "grab_teeth");
  _dragCount = 0;
  _dragDistance = 0;
  if (_curTool) _curTool->gameObject()->SetActive(false);

  if (engine::Transform* image = MolarImage(molar)) {
    image->SetLocalPosition(Vec3());
    engine::TweenManager::Kill(image);
  }
  // The finger may also still be down, and switching input off ends a press without a release.
  // Without this call _pressed would stay set and OnUpdate would go on moving the hidden forceps.
  PressOff();
  SetScreenInteractable(false);
  engine::TweenManager::Kill(TargetTag(molar));
  molar->ShowImage("grab");

  _prevDragPosition = FingerPosition() + _touchOffset;
  StartMolarPulse(molar);
  SetMolarInput(molar, true);
  // A molar at x below 0 gets the left guide; exactly 0 counts as right.
  SetShown(molar->transform()->Position().x < 0 ? leftMolarDragGuide.Get() : rightMolarDragGuide.Get(), true);
}

// ---------------------------------------------------------------- pulling the molar

void DentalCare::OnClickStartMolar(FlashObject* molar) {
  VEM::PlaySound(this, "touch_tool");
  VEM::StopScaleLoop(molar);
  // This is the press point and stays fixed during the drag: OnDragMolar compares with it, not
  // with the previous event.
  _prevDragPosition = FingerPosition();
}

void DentalCare::OnClickEndMolar(FlashObject* molar) { StartMolarPulse(molar); }

void DentalCare::OnDragMolar(FlashObject* molar) {
  VEM::StopScaleLoop(molar);
  SetShown(leftMolarDragGuide.Get(), false);
  SetShown(rightMolarDragGuide.Get(), false);
  const Vec3 p = _prevDragPosition;
  const Vec3 f = FingerPosition();
  // Only up and towards the middle of the mouth pulls.
  if (f.x < 0) {
    // The finger's half of the screen decides the direction, not the molar's. After a press at
    // (-2, -1), a finger at (-1.5, -0.6) counts, being further right and higher; at (-2.5, -0.6)
    // it doesn't.
    if (f.x > p.x && f.y > p.y) UpdateDragMolar(molar, Vec3(3, 1.5f, 0), Vec3(0, 0, -1));
  } else {
    if (f.x < p.x && f.y > p.y) UpdateDragMolar(molar, Vec3(-3, 1.5f, 0), Vec3(0, 0, 1));
  }
}

// Every counting drag event adds the finger's whole distance from the press point, so a pull
// needs far less than a unit of travel.
void DentalCare::UpdateDragMolar(FlashObject* molar, Vec3 offset, Vec3 axis) {
  // A finger 0.64 from the press point brings the sum to 0.64 at the first event and, if still
  // there, to 1.28 at the second, which is over PULL_DISTANCE and makes a pull.
  _dragDistance += Vec3::Distance(_prevDragPosition, FingerPosition());
  if (_dragDistance <= PULL_DISTANCE) return;
  ++_dragCount;
  _dragDistance = 0;
  SetMolarInput(molar, false);  // ends this drag; the next pull is a new press
  // With extractDragCount at 3, the first and second pulls only wobble the molar and the third
  // takes it out. At 1 or less the first pull is enough.
  if (_dragCount < Data().extractDragCount) {
    VEM::PlaySound(this, "pull_try_teeth");
    engine::Ref<FlashObject> ref(molar);
    // Out and back take 0.2 seconds each, so the molar can be pressed again after 0.4.
    engine::tween::RotateLocal(molar->transform(), axis * MOLAR_WOBBLE_ANGLE, 0.2f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetTag(TargetTag(molar))
        .OnComplete([ref] {
          if (!ref) return;
          SetMolarInput(ref.Get(), true);
          StartMolarPulse(ref.Get());
        });
  } else {
    PullMolar(molar, offset);
  }
}

void DentalCare::PullMolar(FlashObject* molar, Vec3 offset) {
  VEM::PlaySound(this, "pull_done_teeth");
  engine::Transform* t = molar->transform();
  engine::Ref<DentalCare> self(this);
  engine::Ref<FlashObject> ref(molar);
  // Straightening and moving start together, so the callback comes after the longer of them, 1
  // second. The move is relative: a molar at (-2, -1) with offset (3, 1.5) ends at (1, 0.5).
  engine::Sequence::Create()
      .Append(engine::tween::RotateLocal(t, Vec3(), 0.2f))
      .Join(engine::tween::Move(t, offset, 1).SetRelative().SetEase(engine::Ease::OutBack))
      .AppendCallback([self, ref] {
        if (!self) return;
        DentalCare& care = *self;
        // Gives back what OnGrabMolar took, the screen input and the forceps. After the last molar
        // HideTool switches the input off again.
        care.SetScreenInteractable(true);
        if (care._curTool) {
          care._curTool->gameObject()->SetActive(true);
          care._curTool->SetPosition(TOOL_WORK_POSITION);
        }
        if (ref) ref->gameObject()->SetActive(false);
        ++care._extractCount;
        if (care._extractCount < static_cast<int>(care._targetMolars.size())) {
          care.OnClickEndExtract();  // the forceps rest, breathing, for the next molar
          return;
        }
        const float length = VEM::PlaySound(self.Get(), "through");
        const double started = engine::Time::GameTimePrecise();
        care.HideTool(ETool::Extract, [self, length, started] {
          if (!self) return;
          self->_currentTool = ETool::None;
          const float elapsed = static_cast<float>(engine::Time::GameTimePrecise() - started);
          // Waits for what is left of the spoken line plus half a second. If HideTool took 2
          // seconds, a line of 3 gives 3 - 2 + 0.5 = 1.5, while a line of 1 gives -0.5, which is
          // raised to 0.
          self->StartImplants(std::max(0.0f, length - elapsed + 0.5f));
        });
      })
      .SetLink(self);
}

// ---------------------------------------------------------------- implants

void DentalCare::StartImplants(float delay) {
  VEM::DelaySec(this, delay, [this] { StartRoutine(CImplantMolar()); });
}

engine::Routine DentalCare::CImplantMolar() {
  _implantCount = 0;
  VEM::PlaySound(this, "newteeth");
  for (size_t i = 0; i < _targetImplants.size(); ++i) {
    UserInput* implant = _targetImplants[i].Get();
    if (!implant) {
      ++_implantCount;  // a missing implant is skipped, not waited for
      continue;
    }
    implant->gameObject()->SetActive(true);
    // Off during the flight, or finger and tween would both set the position.
    implant->SetInteractable(false);
    engine::Tween present =
        engine::tween::Move(implant->transform(), TOOL_WORK_POSITION, 1).SetEase(engine::Ease::OutBack);
    co_await present;
    // The implant may have been destroyed during the wait, so the Ref is asked again before the
    // raw pointer is used.
    if (!_targetImplants[i]) continue;
    // Saved only after the arrival, so that a dropped implant returns to where it was presented
    // and not to where it flew in from.
    implant->SaveStartPosition();
    ImplantPulse(implant);
    implant->SetInteractable(true);
    // The sockets are opened once, with the first implant. Showing them again later would reopen
    // those that OnDragImplant has hidden as filled.
    if (i == 0) {
      SetShown(implantGuide.Get(), true);
      for (auto& socket : molarPlaceLines) SetShown(socket.Get(), true);
    }
    // The count runs over the whole row, so the third implant, i = 2, waits for a count of 3.
    const int seated = static_cast<int>(i) + 1;
    auto placed = [this, seated] { return _implantCount >= seated; };
    co_await engine::WaitUntil(placed);
    co_await engine::WaitSeconds(0.5f);
  }
  CheckPanel(UI_EXTRACT, nullptr);
  VEM::PlaySound(this, "clean_effect");
  SetShown(ToolParticle(ETool::Extract), true);
  StartRoutine(CEnding());
}

void DentalCare::OnClickStartImplant(UserInput* implant) {
  VEM::PlaySound(this, "touch_teeth");
  SetShown(implantGuide.Get(), false);
  engine::TweenManager::Kill(TargetTag(implant));
  // The pulse can be cut at a size above 1, so the scale is put back.
  implant->transform()->SetLocalScale(Vec3::One());
}

void DentalCare::OnDragImplant(UserInput* implant) {
  // Seating switches the implant off; a drag event arriving after that must not seat it a second
  // time.
  if (!implant->Interactable()) return;
  const Vec3 here = implant->transform()->Position();
  for (auto& ref : molarPlaceLines) {
    engine::GameObject* socket = ref.Get();
    if (!socket || !socket->ActiveInHierarchy()) continue;
    const Vec3 place = socket->transform()->Position();
    if (Vec3::Distance(here, place) >= SOCKET_DISTANCE) continue;
    // Hidden before the tween starts, so the socket is taken at once and no other implant can snap
    // to it.
    socket->SetActive(false);
    implant->SetInteractable(false);  // ends the drag, without a release
    if (auto* picture = implant->GetComponent<engine::SpriteRenderer>()) picture->sortingOrder = SEATED_ORDER;
    engine::Ref<DentalCare> self(this);
    engine::Transform* t = implant->transform();
    // The snap takes 0.1 seconds and the swell 0.2, so the count rises after about 0.3. Only then
    // does CImplantMolar go on, after another half second.
    engine::Sequence::Create()
        .Append(engine::tween::Move(t, place, 0.1f))
        .Append(engine::tween::Scale(t, 1.05f, 0.1f).SetLoops(2, engine::LoopType::Yoyo))
        .AppendCallback([self, place] {
          if (!self) return;
          VEM::PlaySound(self.Get(), "common_star_particle");
          Vorlin::VorlinEffect::Instance()->ShowStar360(place, 1);
          ++self->_implantCount;
        })
        .SetTag(TargetTag(implant))
        .SetLink(self);
    return;
  }
}

// Reached when an implant is let go away from a socket, since seating ends the drag without a
// release.
void DentalCare::OnClickEndImplant(UserInput* implant) {
  VEM::PlaySound(this, "return_teeth");
  engine::tween::Move(implant->transform(), implant->StartPosition, 0.2f).SetTag(TargetTag(implant));
  ImplantPulse(implant);
}
