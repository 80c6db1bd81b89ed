/*
 * Opens a visit by choosing the patient, driving the ambulance in and waiting for the bed to be
 * dragged out. OnEnable sets the scene up and hands AmbulanceArrive to the fade; the end of the
 * drive unlocks the bed, and OnDragBed finishes the step once the bed is far enough left. The
 * choice is kept in the static SelectCharacter, which the helpers here read through Patient.
 * PatientKey and StopSound serve the other steps as well.
 */
#include "emergency/emergency_intro.h"

#include "core/effects/vorlin_effect.h"
#include "core/input/user_input.h"
#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "core/vorlin_extension_method.h"
#include "emergency_internal.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"

#include <algorithm>
#include <array>

using engine::Vec3;
using VEM = VorlinExtensionMethod;

namespace emergency {

// The codes stand in the order of ECharacter, so with Ruvo (1) chosen, "pain_" becomes "pain_rvq".
// The clamp keeps an out-of-range patient inside the table.
std::string PatientKey(const std::string& prefix) {
  static constexpr std::array<const char*, EmergencyIntro::CHARACTER_COUNT> codes = {"wx", "rvq", "zna"};
  return prefix + codes[static_cast<size_t>(std::clamp(Patient(), 0, EmergencyIntro::CHARACTER_COUNT - 1))];
}

void StopSound(const std::string& key) {
  if (auto* manager = Vorlin::Module::Sound::SoundManager::Instance()) {
    if (auto* extension = manager->Extension()) extension->Stop(key);
  }
}

}  // namespace emergency

using namespace emergency;

void EmergencyIntro::OnCreate() {
  GameBase::OnCreate();
  _characterList.clear();
  // Filled once per creation and not per visit, so that later visits draw from the patients who
  // are left.
  for (int i = 0; i < CHARACTER_COUNT; ++i) _characterList.push_back(ECharacter(i));
  if (characters.size() != static_cast<size_t>(CHARACTER_COUNT)) {
    engine::LogError("EmergencyIntro: {} patients in the scene, {} expected", characters.size(), CHARACTER_COUNT);
  }
}

void EmergencyIntro::OnEnable() {
  GameBase::OnEnable();
  // The step is enabled again at each visit; the flag keeps the music from being started over.
  if (!_musicStarted) {
    _musicStarted = true;
    VEM::PlaySound(this, "bgm_emergency");
  }
  if (_characterList.empty()) {
    // Only a scene that chains more visits than it has patients gets here.
    engine::LogError("EmergencyIntro: no patient is left; the visit keeps the last one");
  } else {
    SelectCharacter = VEM::PopRandom(_characterList);
  }
  ShowOnly(characters, Patient());
  UserInput* input = bed.Get();
  if (input) {
    // The bed stays locked until the ambulance has arrived, otherwise it could be dragged out
    // during the drive.
    input->SetInteractable(false);
    input->transform()->SetLocalPosition(bedStartPosition);
  } else {
    engine::LogError("EmergencyIntro: the bed is missing; the patient cannot be taken out");
  }
  SetShown(dragGuide.Get(), false);
  if (ambulance) ambulance->SetPosition(ambulanceStartPosition);
  InterstitialWithFade([this] { AmbulanceArrive(); });
  if (input) input->onDrag.AddListener([this] { OnDragBed(); }, this);
}

void EmergencyIntro::OnDisable() {
  HideAll(characters);
  if (bed) bed->RemoveAllListeners();
  GameBase::OnDisable();
}

void EmergencyIntro::AmbulanceArrive() {
  VEM::PlaySound(this, "stop_ambulance");
  // The drive lasts as long as the intro line but at least 3 seconds: a line of 4.2 seconds gives
  // 4.2, one of 1.5 gives 3.
  const float introLength = VEM::PlaySound(this, "intro");
  engine::Ref<EmergencyIntro> self(this);
  auto arrived = [self] {
    if (!self) return;
    if (self->bed) self->bed->SetInteractable(true);
    SetShown(self->dragGuide.Get(), true);
    VEM::PlaySound(self.Get(), "take_patient");
  };
  // With no ambulance to wait for, the bed is unlocked at once, so the visit can still go on.
  if (!ambulance) {
    arrived();
    return;
  }
  engine::tween::Move(ambulance.Get(), ambulanceEndPosition, std::max(AMBULANCE_MIN_TIME, introLength))
      .SetEase(engine::Ease::OutQuad)
      .SetLink(self)
      .OnComplete(arrived);
}

void EmergencyIntro::OnDragBed() {
  UserInput* input = bed.Get();
  // The drag goes left, towards smaller x. With the end at -8, a bed at -5 returns here, while one
  // at -8 or -8.3 goes on and is set exactly on the end position.
  if (!input || input->transform()->LocalPosition().x > bedEndPosition.x) return;
  VEM::PlaySound(this, "draged");
  SetShown(dragGuide.Get(), false);
  input->SetInteractable(false);
  input->transform()->SetLocalPosition(bedEndPosition);
  VEM::PlaySound(this, "common_star_particle");
  Vorlin::VorlinEffect::Instance()->ShowStar360(input->transform()->Position(), 1);
  const float length = VEM::PlaySound(this, PatientKey("pain_"));
  // The next step waits for the patient's line to finish, plus a short pause.
  NextGame(nullptr, length + TALK_INTERVAL);
}

void EmergencyIntro::Reflect(engine::TypeBuilder<EmergencyIntro>& t) {
  t.Base<GameBase>()
      .Field("ambulance", &EmergencyIntro::ambulance)
      .Field("dragGuide", &EmergencyIntro::dragGuide)
      .Field("characters", &EmergencyIntro::characters)
      .Field("bed", &EmergencyIntro::bed)
      .Field("ambulanceStartPosition", &EmergencyIntro::ambulanceStartPosition)
      .Field("ambulanceEndPosition", &EmergencyIntro::ambulanceEndPosition)
      .Field("bedStartPosition", &EmergencyIntro::bedStartPosition)
      .Field("bedEndPosition", &EmergencyIntro::bedEndPosition)
      .Method("OnDragBed", &EmergencyIntro::OnDragBed);
}
