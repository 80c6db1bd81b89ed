/*
 * Plays each step of the clinic as presses, glides and taps, then watches the live game state to
 * learn whether the touch worked. The steps must be called in the game's order: patient,
 * flashlight, doctor, then finding dirt, blowing it away, dabbing hearts and dropping eyes. Each
 * one first waits until its piece takes touches. The treatment stages share the offset that Grab
 * stores and GlideTip adds, so a tool has to be grabbed before its tip is moved. They work from
 * the front of the game's own to-do lists, which shrink as targets are dealt with.
 */
#include "support/eye_bot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/input/user_input.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "eye/eye_data.h"
#include "scene/flash/flash_object.h"

namespace eye_test {

using engine::Vec2;
using ETool = EyeCare::ETool;
using EPurpose = EyeCare::ETweezerPurpose;
using Vorlin::Module::Input::UserInput;

namespace {

// Matches by address; the item is only compared, never dereferenced.
template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item) {
  return std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.Get() == item; });
}

// The middle of the collider's box in world space, with the depth dropped.
Vec2 Centre(engine::Collider* c) {
  const engine::Bounds b = c->WorldBounds();
  return {b.center.x, b.center.y};
}

}  // namespace

// These lookups also find steps that are not active yet, so a caller that needs a running step has
// to ask IsActiveAndEnabled as well.
EyeLobby* EyeBot::Lobby() const { return engine::GameObject::FindObjectOfType<EyeLobby>(true); }
EyeMedicalCheck* EyeBot::Check() const { return engine::GameObject::FindObjectOfType<EyeMedicalCheck>(true); }
EyeCare* EyeBot::Care() const { return engine::GameObject::FindObjectOfType<EyeCare>(true); }

bool EyeBot::ChoosePatient(EyeLobby::ECharacter patient) {
  const size_t i = static_cast<size_t>(patient);
  // Runs again on every poll, because the waiting room may not be active yet when the wait begins;
  // until it is, the answer is null.
  auto input = [&]() -> UserInput* {
    EyeLobby* lobby = Lobby();
    if (!lobby || !lobby->IsActiveAndEnabled() || i >= lobby->characters.size() || !lobby->characters[i])
      return nullptr;
    return lobby->characters[i]->UserInput();
  };
  if (!Wait([&] { return Ready(input()); }, "the patient to take touches")) return false;
  world_.Tap(Where(input()));
  return true;
}

bool EyeBot::HandOverFlashlight() {
  if (!Wait([&] { return Check() && Check()->IsActiveAndEnabled() && Ready(Check()->flashlight.Get()); },
            "the flashlight"))
    return false;
  EyeMedicalCheck* check = Check();
  UserInput* light = check->flashlight.Get();
  Press(Where(light));
  Glide(Centre(check->doctor->CollisionCollider()));
  // Held there, the doctor takes it after a moment.
  const bool taken =
      Wait([&] { return !light->gameObject()->ActiveSelf(); }, "the doctor to take the flashlight");
  // Let go whether or not the doctor took it, so a failed wait does not leave the pointer pressed.
  Release();
  return taken;
}

bool EyeBot::HoldDoctor() {
  // Relies on HandOverFlashlight having already waited for the examination, so the step is not
  // checked again here.
  EyeMedicalCheck* check = Check();
  UserInput* doctor = check->doctor->UserInput();
  if (!Wait([&] { return Ready(doctor); }, "the doctor to take touches")) return false;
  Press(Where(doctor));
  // The gauge itself is not read: the doctor ceasing to take touches is the sign that it is full.
  const bool done = Wait([&] { return !doctor->Interactable(); }, "the gauge to fill");
  Release();
  // Success includes the treatment being active, so FindDirt can use Care() at once.
  return done && Wait([&] { return Care() && Care()->IsActiveAndEnabled(); }, "the treatment");
}

void EyeBot::Grab(FlashObject* tool) {
  const Vec2 at = Centre(tool->UserInput()->TouchCollider());
  // With the touch area's middle at (3, 2) and the working point at (1, 2), the offset is (2, 0).
  // GlideTip to (5, 5) then sends the pointer to (7, 5), which puts the working point on the
  // target.
  grab_ = at - Where(tool);
  Press(at);
}

bool EyeBot::WaitForTool(ETool tool, FlashObject* piece) {
  return Wait(
      [&] {
        EyeCare* care = Care();
        return care && care->IsActiveAndEnabled() && care->CurrentTool() == tool && Ready(piece->UserInput());
      },
      "the " + engine::Registry::EnumName(tool) + " to be ready");
}

bool EyeBot::FindDirt() {
  EyeCare* care = Care();
  if (!WaitForTool(ETool::Flashlight, care->flashlight.Get())) return false;
  Grab(care->flashlight.Get());
  // The 40 tries keep a speck that never gets found from looping for ever. Each try glides to the
  // first speck left, then wiggles up to four times, 0.05 to the left and right in turn, stopping
  // once the speck leaves the list.
  for (int tries = 0; !care->DirtyList().empty() && tries < 40; ++tries) {
    engine::SpriteRenderer* dirt = care->DirtyList().front().Get();
    GlideTip(Where(dirt));
    // Light is looked for while it moves: a little wiggle over a speck not yet found.
    for (int w = 0; w < 4 && Holds(care->DirtyList(), dirt); ++w)
      GlideTip(Where(dirt) + Vec2(w % 2 ? 0.05f : -0.05f, 0));
  }
  Release();
  return care->DirtyList().empty();
}

bool EyeBot::BlowDirtAway() {
  EyeCare* care = Care();
  if (!WaitForTool(ETool::Inhaler, care->inhaler.Get())) return false;
  Grab(care->inhaler.Get());
  // Needs no limit on tries: each round either removes the speck or ends the stage through the
  // failed wait. The tool stays pressed from one speck to the next.
  while (!care->FoundList().empty()) {
    engine::SpriteRenderer* dirt = care->FoundList().front().Get();
    GlideTip(Where(dirt));
    if (!Wait([&] { return !Holds(care->FoundList(), dirt); }, "a speck to be blown away")) {
      Release();
      return false;
    }
  }
  Release();
  return true;
}

bool EyeBot::DabHearts() {
  EyeCare* care = Care();
  FlashObject* tweezer = care->tweezer.Get();
  UserInput* input = tweezer->UserInput();
  if (!WaitForTool(ETool::Tweezers, tweezer)) return false;
  // Into the bottle first.
  Grab(tweezer);
  GlideTip(Centre(care->bottle->CollisionCollider()));
  Release();
  // The dip is over when the tweezers look for a heart and take touches, or when the treatment has
  // moved on to another tool.
  if (!Wait(
          [&] {
            return (care->TweezerPurpose() == EPurpose::FindHeart && Ready(input)) ||
                   care->CurrentTool() != ETool::Tweezers;
          },
          "the dip"))
    return false;
  // Each heart takes two phases: the tweezers are dragged onto it and let go to lock on, then
  // tapped until it leaves the list. The next heart has to wait until their purpose is FindHeart
  // again.
  while (!care->HeartList().empty()) {
    engine::Transform* heart = care->HeartList().front().Get();
    if (!Wait([&] { return care->TweezerPurpose() == EPurpose::FindHeart && Ready(input); }, "the tweezers"))
      return false;
    Grab(tweezer);
    GlideTip(Where(heart));
    Release();
    if (!Wait([&] { return care->TweezerPurpose() == EPurpose::TouchHeart && Ready(input); },
              "the lock on a heart"))
      return false;
    // Dab, dab, dab: each tap waits for the tweezers to take touches again.
    while (Holds(care->HeartList(), heart)) {
      // The tap lands on the tweezers, not on the heart, and their place is read afresh for each
      // dab.
      world_.Tap(Centre(input->TouchCollider()));
      // The last dab removes the heart, and that alone must end the wait, since the tweezers need
      // not take touches again at that moment.
      if (!Wait([&] { return Ready(input) || !Holds(care->HeartList(), heart); }, "the tweezers after a dab"))
        return false;
    }
  }
  return true;
}

bool EyeBot::DropEyes() {
  EyeCare* care = Care();
  if (!WaitForTool(ETool::EyeDrop, care->eyeDrop.Get())) return false;
  Grab(care->eyeDrop.Get());
  // One press serves all the eyes: the tool is held over each until that eye leaves the list, then
  // glides on to the next.
  while (!care->EyeList().empty()) {
    engine::CircleCollider* eye = care->EyeList().front().Get();
    GlideTip(Centre(eye));
    if (!Wait([&] { return !Holds(care->EyeList(), eye); }, "an eye to take its drops")) {
      Release();
      return false;
    }
  }
  Release();
  return true;
}

}  // namespace eye_test
