/*
 * Runs the germ hunt on the patient's hand or face in two phases that share one germ list. First
 * the magnifier is dragged over the germs to find them; once the last is found the screen dims,
 * the germs wander and taps wear them down. A germ's HP carries the phase: 1 is hidden, 0 is
 * found, and after the dimming it is the number of taps left. The hand and face variants run the
 * base set-up, pick the patient's body part and pass it to InitGerms. The last kill, or a part
 * with nothing to find, leads to NextGame.
 */
#include "skin/skin_care.h"

#include "core/camera/camera_controller.h"
#include "core/effects/vorlin_effect.h"
#include "core/input/user_input.h"
#include "core/native/native_manager.h"
#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "core/vorlin_extension_method.h"
#include "engine/anim/frame_clip.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "scene/behaviours/move_in_boundary.h"
#include "scene/flash/flash_object.h"
#include "skin/skin_medical_check.h"

#include <algorithm>

using engine::Vec2;
using engine::Vec3;
using VEM = VorlinExtensionMethod;
using Vorlin::Module::Input::UserInput;

namespace {

// Does nothing when the sound manager or its extension is absent, so it can be called while the
// scene is being torn down.
void StopSound(const std::string& key) {
  if (auto* manager = Vorlin::Module::Sound::SoundManager::Instance()) {
    if (auto* extension = manager->Extension()) extension->Stop(key);
  }
}

// World position without z, the form the 2D overlap tests and the effects take.
Vec2 Flat(const engine::Component* c) {
  const Vec3 p = c->transform()->Position();
  return {p.x, p.y};
}

// The patient's entry of a per-patient array, or null with a log line.
engine::GameObject* PatientEntry(const std::vector<engine::Ref<engine::GameObject>>& list, const char* what) {
  // The index is 0 or 1, so the list needs two entries in the order PatientIndex gives.
  const size_t i = size_t(SkinMedicalCheck::PatientIndex());
  if (i >= list.size() || !list[i]) {
    engine::LogError("{}: no entry for the patient {}", what,
                     engine::Registry::EnumName(SkinMedicalCheck::TargetPatient));
    return nullptr;
  }
  return list[i].Get();
}

}  // namespace

float SkinData::Range::Pick() const { return engine::random::Range(min, max); }

// ---------------------------------------------------------------- the base

const SkinData& SkinCareBase::Data() const {
  // The fallback is built once and returned by reference, so callers may keep the result for the
  // length of a call whether or not an asset is set.
  static const SkinData fallback;
  if (data) return *data;
  // Static, so the missing asset is logged once and not at every germ or tap that asks for tuning.
  static bool logged = false;
  if (!logged) {
    logged = true;
    engine::LogError("SkinCare: no SkinData; using the built-in tuning");
  }
  return fallback;
}

void SkinCareBase::OnCreate() {
  GameBase::OnCreate();
  // InitMagnifyGlass puts the glass back to this position on every enable, so it has to be saved
  // before the first one.
  if (magnifyGlass) magnifyGlass->SaveStartPosition();
}

// Common set-up for both variants. It leaves the germ list alone: a derived OnEnable calls this
// first and then InitGerms with its own body part.
void SkinCareBase::OnEnable() {
  GameBase::OnEnable();
  _wandering = false;
  if (UserInput* input = magnifyGlass ? magnifyGlass->UserInput() : nullptr) {
    input->onClickStart.AddListener([this] { OnClickStartMagnifyGlass(); }, this);
    input->onDrag.AddListener([this] { OnDragMagnifyGlass(); }, this);
    input->onClickEnd.AddListener([this] { OnClickEndMagnifyGlass(); }, this);
  } else {
    engine::LogError("SkinCare: the magnifier has no UserInput");
  }
  InitMagnifyGlass();
  // Black but fully transparent; AutoMoveFloatingVirus raises the alpha when the second phase
  // starts.
  if (dim) dim->color = engine::Color(0, 0, 0, 0);
  // Both loudness layers start together; OnClickStartGerm stops them one after the other as the
  // germs die, and OnDisable stops whatever is left.
  VEM::PlaySound(this, "alive_germ_many");
  VEM::PlaySound(this, "alive_germ_few");
}

void SkinCareBase::OnDisable() {
  StopSound("alive_germ_many");
  StopSound("alive_germ_few");
  // OnEnable and InitGerms add the listeners again on the next visit, so leaving them here would
  // make one touch run its handler twice.
  if (UserInput* input = magnifyGlass ? magnifyGlass->UserInput() : nullptr) input->RemoveAllListeners();
  for (auto& germ : _germList) {
    if (UserInput* input = germ ? germ->UserInput() : nullptr) input->RemoveAllListeners();
  }
  GameBase::OnDisable();
}

void SkinCareBase::InitMagnifyGlass() {
  FlashObject* glass = magnifyGlass.Get();
  if (!glass) return;
  // The flight upwards from the last visit carries this tag; if it still ran, it would pull the
  // glass away from the position set next.
  engine::TweenManager::Kill(glass->transform());
  glass->transform()->SetPosition(glass->StartPosition);
  VEM::StopScaleLoop(glass);
  VEM::StartScaleLoop(glass, 1.1f, 1);
  if (UserInput* input = glass->UserInput()) input->SetInteractable(true);
}

// Fills the germ list from the direct children of root and puts each germ in the hidden state.
// Children without a FlashObject are passed over, and deeper descendants are not looked at.
// Expects the base OnEnable to have run.
void SkinCareBase::InitGerms(engine::Transform* root, SkinData::Range scaleRange,
                             SkinData::Range rotateRange) {
  _findCount = 0;
  _killCount = 0;
  _germList.clear();
  if (!root) {
    NextGame(nullptr, 1);  // no body part to care for: the visit goes on rather than wait
    return;
  }
  for (int i = 0; i < root->ChildCount(); ++i) {
    auto* germ = root->GetChild(i)->GetComponent<FlashObject>();
    if (!germ) continue;
    // 1 marks a germ as not yet found; OnDragMagnifyGlass sets it to 0 when the lens reaches it.
    germ->HP = 1;
    UserInput* input = germ->UserInput();
    // Taps mean nothing until the germs wander, so touch stays off until AutoMoveFloatingVirus
    // turns it on.
    if (input) input->SetInteractable(false);
    germ->SaveStartScale();
    _germList.emplace_back(germ);
    const float s = scaleRange.Pick();
    // One pick serves all three axes, which keeps the germ's proportions.
    germ->transform()->SetLocalScale(Vec3(s, s, s));
    germ->transform()->SetLocalEulerAngles(Vec3(0, 0, rotateRange.Pick()));
    if (input) {
      input->RemoveAllListeners();
      // The listener may outlive the germ, so it holds a checked handle and not the raw pointer.
      engine::Ref<FlashObject> ref(germ);
      input->onClickStart.AddListener(
          [this, ref] {
            if (ref) OnClickStartGerm(ref.Get());
          },
          this);
    } else {
      engine::LogError("SkinCare: the germ {} has no UserInput", germ->gameObject()->Path());
    }
  }
  // Nothing to find would leave the visit waiting for ever.
  if (_germList.empty()) {
    engine::LogError("SkinCare: {} has no germs; the care is done", root->gameObject()->Path());
    NextGame(nullptr, 1);
  }
}

void SkinCareBase::OnClickStartMagnifyGlass() {
  VEM::PlaySound(this, "select_maginify");
  // The pulsing is an invitation to pick the glass up; it rests while the glass is held and
  // resumes on release.
  if (magnifyGlass) VEM::StopScaleLoop(magnifyGlass.Get());
}

void SkinCareBase::OnClickEndMagnifyGlass() {
  if (magnifyGlass) VEM::StartScaleLoop(magnifyGlass.Get(), 1.1f, 1);
}

// Finds at most one germ per drag event: the loop returns after a hit, so two germs under the lens
// are found by two successive events. The test is whether the germ's centre lies in the lens
// collider.
void SkinCareBase::OnDragMagnifyGlass() {
  if (_wandering || !magnifyGlass) return;
  engine::Collider* lens = magnifyGlass->CollisionCollider();
  if (!lens) return;
  for (auto& ref : _germList) {
    FlashObject* germ = ref.Get();
    if (!germ || germ->HP == 0 || !lens->OverlapPoint(Flat(germ))) continue;
    VEM::PlaySound(this, "find_germ");
    // Marks the germ as found before anything else can test it, so it is counted once however long
    // the lens stays over it.
    germ->HP = 0;
    for (engine::FrameClip* clip : germ->GetComponentsInChildren<engine::FrameClip>(true))
      clip->SetTint(engine::Color::White());
    VEM::ScaleUpDown(germ, 1.2f, 0.15f);
    Vorlin::VorlinEffect::Instance()->ShowStar360(Flat(germ), 1);
    ++_findCount;
    // The list keeps its size during the hunt, so with 8 germs the eighth find starts the second
    // phase.
    if (_findCount == int(_germList.size())) AutoMoveFloatingVirus();
    return;
  }
}

// The area the germs may wander in: the camera's view around the world origin, with the bottom
// raised by the ad banner. For a 20 by 10 view and a banner of 1 it gives x -10, y -4, width 20,
// height 9, so the top stays at 5.
engine::Rect SkinCareBase::WanderRect() const {
  const Vec2 size = camController ? camController->CameraSize() : CameraController::DeviceCameraSize();
  float banner = 0;
  if (auto* bridge = Vorlin::Module::Native::NativeManager::NativeBridge())
    banner = std::max(0.f, bridge->GetBannerHeight());
  return engine::Rect(-size.x / 2, banner - size.y / 2, size.x, size.y - banner);
}

// Switches from finding to tapping. The glass leaves at once, but the germs get their taps and
// their movement only when the dimming has ended.
void SkinCareBase::AutoMoveFloatingVirus() {
  // Set first: OnDragMagnifyGlass tests it, and a finger may still be dragging the glass at this
  // moment.
  _wandering = true;
  const engine::Rect rect = WanderRect();
  if (FlashObject* glass = magnifyGlass.Get()) {
    if (UserInput* input = glass->UserInput()) input->SetInteractable(false);
    VEM::StopScaleLoop(glass);
    engine::tween::MoveY(glass->transform(), MAGNIFY_AWAY_Y, 1).SetTag(glass->transform());
  }
  VEM::PlaySound(this, "touch_germs");
  engine::Ref<SkinCareBase> self(this);
  auto startWandering = [self, rect] {
    if (!self) return;
    for (auto& ref : self->_germList) {
      FlashObject* germ = ref.Get();
      if (!germ) continue;
      // From here HP counts taps. Until this line it is 0, which OnClickStartGerm ignores.
      germ->HP = self->Data().moveGermTouchCount;
      if (UserInput* input = germ->UserInput()) input->SetInteractable(true);
      if (auto* mover = germ->GetComponent<MoveInBoundary>()) {
        mover->Play(rect);
      } else {
        engine::LogError("SkinCare: the germ {} has no MoveInBoundary", germ->gameObject()->Path());
      }
    }
  };
  if (engine::SpriteRenderer* layer = dim.Get()) {
    engine::Ref<engine::SpriteRenderer> d(layer);
    // The tween reads and writes alpha through a checked handle, so a destroyed layer reads as 0
    // and is not written to.
    engine::tween::To<float>([d] { return d ? d->color.a : 0.f; },
                             [d](float a) {
                               if (d) d->color.a = a;
                             },
                             DIM_ALPHA, DIM_TIME)
        .SetTag(layer)
        .OnComplete(startWandering)
        .SetLink(self);
  } else {
    // Without a layer to dim, the wait is the same length, so the germs start moving at the usual
    // moment.
    VEM::DelaySec(this, DIM_TIME, startWandering);
  }
}

void SkinCareBase::OnClickStartGerm(FlashObject* germ) {
  if (!germ || germ->HP <= 0) return;
  Vorlin::VorlinEffect::Instance()->ShowSmoke(Flat(germ), 1);
  VEM::PlaySound(this, "attack_germ");
  engine::Transform* t = germ->transform();
  // The germ's own tag covers just this pulse, so its other tweens go on. Killing it and restoring
  // the start scale keeps quick taps from growing the germ step by step.
  engine::TweenManager::Kill(engine::TweenTag(germ));
  t->SetLocalScale(germ->StartScale);
  engine::tween::Scale(t, germ->StartScale * 1.2f, 0.1f)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetTag(engine::TweenTag(germ));
  // With a touch count of 5, the taps leave 4, 3, 2, 1 and 0, and the fade below goes to 1, 1,
  // 0.67, 0.33 and 0.
  germ->HP -= 1;
  // Three taps from the end it starts to fade: 2/3, 1/3, 0; more taps than that stay opaque.
  VEM::FadeChildren(germ, std::min(1.f, float(germ->HP) / 3.f), 0.1f);
  if (germ->HP > 0) return;

  // The germ stands still and takes no more taps while it fades, so it cannot be killed and
  // counted twice.
  if (auto* mover = germ->GetComponent<MoveInBoundary>()) mover->Stop();
  if (UserInput* input = germ->UserInput()) input->SetInteractable(false);
  VEM::PlaySound(this, "die_germ");
  ++_killCount;
  const int count = int(_germList.size());
  // The crowd sound ends when three germs remain and the quieter one with the last: of 8 germs,
  // the fifth kill stops the first sound and the eighth the second.
  if (count - _killCount == 3) {
    StopSound("alive_germ_many");
  } else if (_killCount == count) {
    StopSound("alive_germ_few");
  }
  // Only the last germ's own fade hands over: an earlier germ's fade may end after the last kill,
  // and would cut the last one's fade short.
  engine::Ref<SkinCareBase> self(this);
  // Decided now, not in the callback: by the time an earlier germ has faded, _killCount may
  // already have reached the total.
  const bool last = _killCount == count;
  VEM::FadeChildren(germ, 0, 1, [self, last] {
    if (self && last) self->NextGame(nullptr, 1);
  });
}

void SkinCareBase::Reflect(engine::TypeBuilder<SkinCareBase>& t) {
  t.Base<GameBase>()
      .Field("data", &SkinCareBase::data)
      .Field("magnifyGlass", &SkinCareBase::magnifyGlass)
      .Field("dim", &SkinCareBase::dim)
      .Field("camController", &SkinCareBase::camController);
}

// ---------------------------------------------------------------- hand and face

engine::Transform* SkinCareHand::InitHand() {
  // Hides both patients' hands before showing one, because the previous visit may have left the
  // other patient's hand active.
  for (auto& hand : hands)
    if (hand) hand->SetActive(false);
  engine::GameObject* hand = PatientEntry(hands, "SkinCareHand");
  if (!hand) return nullptr;
  hand->SetActive(true);
  engine::TweenManager::Kill(hand->transform());
  // The germs are children of the hand and travel with it; the lens test reads their world
  // positions, so finding works during the slide too.
  engine::tween::Move(hand->transform(), Vec3(0, 0, 0), HAND_MOVE_TIME)
      .SetEase(engine::Ease::OutQuad)
      .SetTag(hand->transform())
      .SetLink(engine::Ref<SkinCareHand>(this));
  return hand->transform();
}

void SkinCareHand::OnEnable() {
  SkinCareBase::OnEnable();
  engine::Transform* hand = InitHand();
  // A missing hand arrives here as null, which InitGerms turns into NextGame.
  InitGerms(hand, Data().handGermScale, Data().handGermRotateZ);
  VEM::PlaySound(this, "look_hand");
}

void SkinCareHand::Reflect(engine::TypeBuilder<SkinCareHand>& t) {
  t.Base<SkinCareBase>().Field("hands", &SkinCareHand::hands);
}

// Unlike the hand, the face does not slide in; it is shown where the scene placed it.
engine::Transform* SkinCareFace::InitFace() {
  for (auto& face : faces)
    if (face) face->SetActive(false);
  engine::GameObject* face = PatientEntry(faces, "SkinCareFace");
  if (!face) return nullptr;
  face->SetActive(true);
  return face->transform();
}

void SkinCareFace::OnEnable() {
  // The base has to come first: it resets _wandering, which would otherwise still block the drags
  // after an earlier visit.
  SkinCareBase::OnEnable();
  engine::Transform* face = InitFace();
  InitGerms(face, Data().faceGermScale, Data().faceGermRotateZ);
  VEM::PlaySound(this, "look_face");
}

void SkinCareFace::Reflect(engine::TypeBuilder<SkinCareFace>& t) {
  t.Base<SkinCareBase>().Field("faces", &SkinCareFace::faces);
}
