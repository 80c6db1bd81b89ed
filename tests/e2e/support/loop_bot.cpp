/*
 * Plays a scene of the hospital loop, chosen by name, from its first step until the following
 * scene is active. PlayScene picks the player; each player puts a bot on the world, goes through
 * the scene's steps in order and returns false at the first that fails. NextScene takes the order
 * from kLoop, while the players name their successor themselves, so a change of order has to be
 * made in both. The characters chosen are static and outlive a world, which is why ResetChoices
 * exists.
 */
#include "loop_bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cold/cold_bed.h"
#include "cold/cold_exam.h"
#include "dentist/dental_care.h"
#include "dentist/dentist_lobby.h"
#include "emergency/emergency_intro.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "eye/eye_lobby.h"
#include "pharmacy/pharm_find.h"
#include "pharmacy/pharm_steps.h"
#include "skin/skin_medical_check.h"
#include "story/story_dialogue.h"
#include "story/story_types.h"
#include "support/cold_bot.h"
#include "support/dentist_bot.h"
#include "support/emergency_bot.h"
#include "support/eye_bot.h"
#include "support/pharmacy_bot.h"
#include "support/skin_bot.h"
#include "support/story_bot.h"
#include "support/xray_bot.h"
#include "xray/xray_shot.h"
#ifdef HP_LOOP_HAS_AMBULANCE
#include "ambulance/ambulance_steps.h"
#include "support/ambulance_bot.h"
#endif

namespace loop_test {
namespace {

// Also finds objects that are switched off, so a result shows that the scene holds a T, not that
// it is running. Active adds that test.
template <class T>
T* Find() {
  return engine::GameObject::FindObjectOfType<T>(true);
}
template <class T>
bool Active() {
  T* t = Find<T>();
  return t && t->IsActiveAndEnabled();
}
bool SceneIs(std::string_view name) { return engine::SceneManager::ActiveSceneName() == name; }

bool PlayStory(harness::HeadlessWorld& world) {
  story_test::StoryBot bot(world);
  // Set before the first wait, because the waits also sit through the story steps between the
  // games.
  bot.patience = 120;
  // The order matters here and below: Find is dereferenced only after the wait has seen the step
  // active, so the pointer is not null.
  if (!bot.Wait([] { return Active<Story1>(); }, "the walk to the hospital") || !bot.Walk(*Find<Story1>()))
    return false;
  if (!bot.Wait([] { return Active<Story2>(); }, "the front desk") ||
      !bot.MeasureTemperature(*Find<Story2>()->temperature))
    return false;
  if (!bot.Wait([] { return Active<Story4>(); }, "the office") || !bot.Listen(*Find<Story4>())) return false;
  if (!bot.Wait([] { return Active<Story6>(); }, "the walk to the pharmacy") || !bot.Walk(*Find<Story6>()))
    return false;
  if (!bot.Wait([] { return Active<Story8>(); }, "the shelf") || !bot.FindMedicines(*Find<Story8>()))
    return false;
  return bot.Wait([] { return SceneIs("Dentist"); }, "the dentist");
}

bool PlayDentist(harness::HeadlessWorld& world) {
  dentist_test::DentistBot bot(world);
  if (!bot.ChooseFirstPatient(DentistLobby::ECharacter::Wexo)) return false;
  for (int visit = 0; visit < DentistLobby::CHARACTER_COUNT; ++visit) {
    // Only the first patient is chosen by hand. For the later ones the treatment has to open
    // without a choice, and this wait picks it up.
    if (!bot.Wait([] { return Active<DentalCare>(); }, "the dentist's treatment") || !bot.PlayVisit()) return false;
  }
  return bot.Wait([] { return SceneIs("Eye"); }, "the eye clinic");
}

bool PlayEye(harness::HeadlessWorld& world) {
  eye_test::EyeBot bot(world);
  if (!bot.ChoosePatient(EyeLobby::ECharacter::Wexo)) return false;
  for (int visit = 0; visit < EyeLobby::CHARACTER_COUNT; ++visit) {
    // Nothing waits between two visits here, so Examine is called straight after the previous
    // Treat.
    if (!bot.Examine() || !bot.Treat()) return false;
  }
  return bot.Wait([] { return SceneIs("Skin"); }, "the skin clinic");
}

bool PlaySkin(harness::HeadlessWorld& world) {
  skin_test::SkinBot bot(world);
  for (int visit = 0; visit < SkinMedicalCheck::CHARACTER_COUNT; ++visit) {
    // No patient is picked here; ResetChoices leaves TargetPatient at None and the clinic goes on
    // from there.
    if (!bot.PlayVisit()) return false;
  }
  return bot.Wait([] { return SceneIs("Pharm"); }, "the pharmacy");
}

bool PlayPharmacy(harness::HeadlessWorld& world) {
  using pharmacy_test::PharmacyBot;
  PharmacyBot bot(world);
  auto active = [](const engine::Component* c) { return c && c->IsActiveAndEnabled(); };
  for (int visit = 0; visit < pharmacy::PharmLobby::CHARACTER_MAX; ++visit) {
    if (!bot.WaitFor([&] { return active(PharmacyBot::Search()); }, "the shelf search") || !bot.PlaySearch())
      return false;
    if (!bot.WaitFor([&] { return active(Find<pharmacy::PharmEnding>()); }, "the pharmacy's thanks")) return false;
    // The last visit has no lobby after it. With a CHARACTER_MAX of 3, visits 0 and 1 wait for the
    // lobby, while visit 2 falls through to the wait for the x-ray room.
    if (visit + 1 < pharmacy::PharmLobby::CHARACTER_MAX &&
        !bot.WaitFor([&] { return active(Find<pharmacy::PharmLobby>()); }, "the pharmacy's next visit"))
      return false;
  }
  return bot.Wait([] { return SceneIs("Xray"); }, "the x-ray room");
}

bool PlayXray(harness::HeadlessWorld& world) {
  xray_test::XrayBot bot(world);
  for (int visit = 0; visit < XrayShot::CHARACTER_COUNT; ++visit) {
    if (!bot.PlayVisit()) return false;
  }
  // PlayVisit may return as soon as the last thanks is switched off, before the scene has changed,
  // so the change gets a wait of its own.
  return bot.Wait([] { return SceneIs("Cold"); }, "the cold clinic");
}

bool PlayCold(harness::HeadlessWorld& world) {
  cold_test::ColdBot bot(world);
  // The night's sleep and the thanks after the last activity take a while.
  return bot.PlayAll() && bot.Wait([] { return SceneIs("Ambulance"); }, "the ambulance", 60);
}

bool PlayAmbulance([[maybe_unused]] harness::HeadlessWorld& world) {
#ifdef HP_LOOP_HAS_AMBULANCE
  ambulance_test::AmbulanceBot bot(world);
  // The scene is checked once, without a wait, so PlayScene must not return before the change has
  // happened. PlayEmergency relies on the same.
  return bot.PlayScene() && SceneIs("Emergency");
#else
  // Recorded as a test failure, so the reason shows up beside the plain false. HasBot lets a
  // caller ask beforehand.
  ADD_FAILURE() << "this build has no bot for the ambulance";
  return false;
#endif
}

bool PlayEmergency(harness::HeadlessWorld& world) {
  emergency_test::EmergencyBot bot(world);
  return bot.PlayScene() && SceneIs("Hospital");
}

}  // namespace

std::string_view NextScene(std::string_view scene) {
  const auto at = std::find(kLoop.begin(), kLoop.end(), scene);
  if (at == kLoop.end()) return {};
  // The last entry wraps round to the first. A name that is not in the loop has already returned
  // an empty view above.
  return std::next(at) == kLoop.end() ? kLoop.front() : *std::next(at);
}

bool HasBot(std::string_view scene) {
#ifndef HP_LOOP_HAS_AMBULANCE
  // Without the ambulance bot this answers false even if kLoop lists the scene.
  if (scene == "Ambulance") return false;
#endif
  return std::find(kLoop.begin(), kLoop.end(), scene) != kLoop.end();
}

// Tells whether a scene's objects are loaded by looking for one component typical of it, switched
// off or not. An unknown name gives false without a test failure, and so does "Ambulance" in a
// build without its bot.
bool Present(std::string_view scene) {
  if (scene == "Hospital") return Find<Story0>() != nullptr;
  if (scene == "Dentist") return Find<DentistLobby>() != nullptr;
  if (scene == "Eye") return Find<EyeLobby>() != nullptr;
  if (scene == "Skin") return Find<SkinMedicalCheck>() != nullptr;
  if (scene == "Pharm") return Find<pharmacy::PharmLobby>() != nullptr;
  if (scene == "Xray") return Find<XrayShot>() != nullptr;
  if (scene == "Cold") return Find<ColdIntro>() != nullptr;
#ifdef HP_LOOP_HAS_AMBULANCE
  if (scene == "Ambulance") return Find<AmbulanceIntro>() != nullptr;
#endif
  if (scene == "Emergency") return Find<EmergencyIntro>() != nullptr;
  return false;
}

void ResetChoices() {
  DentistLobby::SelectCharacter = DentistLobby::ECharacter::Wexo;
  EyeLobby::SelectCharacter = EyeLobby::ECharacter::Wexo;
  // None instead of a patient, unlike the other choices, so no patient carries over from an
  // earlier run.
  SkinMedicalCheck::TargetPatient = SkinMedicalCheck::ECharacter::None;
  pharmacy::PharmLobby::SelectCharacter = pharmacy::PharmLobby::ECharacter::Wexo;
  EmergencyIntro::SelectCharacter = EmergencyIntro::ECharacter::Wexo;
#ifdef HP_LOOP_HAS_AMBULANCE
  AmbulanceIntro::SelectCharacter = AmbulanceIntro::ECharacter::Bima;
#endif
}

bool PlayScene(harness::HeadlessWorld& world, std::string_view scene) {
  if (scene == "Hospital") return PlayStory(world);
  if (scene == "Dentist") return PlayDentist(world);
  if (scene == "Eye") return PlayEye(world);
  if (scene == "Skin") return PlaySkin(world);
  if (scene == "Pharm") return PlayPharmacy(world);
  if (scene == "Xray") return PlayXray(world);
  if (scene == "Cold") return PlayCold(world);
  if (scene == "Ambulance") return PlayAmbulance(world);
  if (scene == "Emergency") return PlayEmergency(world);
  // An unknown name is reported with its text, so a misspelt scene is not mistaken for one that
  // was played and lost.
  ADD_FAILURE() << "no scene " << scene << " in the loop";
  return false;
}

}  // namespace loop_test
