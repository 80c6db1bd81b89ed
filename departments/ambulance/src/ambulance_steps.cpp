// The steps around the drive: the call for help, setting off, the arrival with its first aid,
// and the doors shut for the ride.
#include "ambulance/ambulance_steps.h"

#include "ambulance/ambulance_care.h"
#include "ambulance_internal.h"
#include "core/input/user_input.h"
#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "core/util/util.h"
#include "core/vorlin_extension_method.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "scene/flash/flash_object.h"

#include <algorithm>
#include <array>

using engine::Vec3;
using VEM = VorlinExtensionMethod;

namespace ambulance {

// The enum's value doubles as the index into every per-patient list in the scene, so those lists
// must keep the order of ECharacter.
int Patient() { return static_cast<int>(AmbulanceIntro::SelectCharacter); }

// Appends the current patient's code to the prefix: with Zuna, value 2, "popup_hurt_" becomes
// "popup_hurt_zna". The codes stand in enum order, so a new patient needs its code at the same
// index.
std::string PatientKey(const std::string& prefix) {
  static constexpr std::array<const char*, AmbulanceIntro::CHARACTER_COUNT> codes = {"bma", "rvq", "zna",
                                                                                     "mbz"};
  // The clamp keeps the lookup inside the table, from 0 to 3, whatever value the selection holds.
  return prefix + codes[static_cast<size_t>(std::clamp(Patient(), 0, AmbulanceIntro::CHARACTER_COUNT - 1))];
}

// Does nothing when the sound manager or its extension is absent, so steps can call it during
// setup and teardown without checks.
void StopSound(const std::string& key) {
  if (auto* manager = Vorlin::Module::Sound::SoundManager::Instance()) {
    if (auto* extension = manager->Extension()) extension->Stop(key);
  }
}

// Called before a new narration or the closing sound, so that two voices do not overlap.
void StopAllNarr() {
  if (auto* manager = Vorlin::Module::Sound::SoundManager::Instance()) manager->StopAllNarr();
}

}  // namespace ambulance

using namespace ambulance;

// ---------------------------------------------------------------- AmbulanceIntro

void AmbulanceIntro::OnCreate() {
  GameBase::OnCreate();
  // Refilled from scratch with every patient. This happens on creation and not on enabling,
  // because the list has to shrink from visit to visit.
  _characterList.clear();
  for (int i = 0; i < CHARACTER_COUNT; ++i) _characterList.push_back(ECharacter(i));
  // Kept because CallForHelp moves the bubble away; OnEnable puts it back here before each new
  // call.
  if (bubble) _bubbleStart = bubble->LocalPosition();
  if (characters.size() != static_cast<size_t>(CHARACTER_COUNT)) {
    engine::LogError("AmbulanceIntro: {} patients in the scene, {} expected", characters.size(),
                     CHARACTER_COUNT);
  }
}

void AmbulanceIntro::OnEnable() {
  GameBase::OnEnable();
  // This step is enabled once per visit, but the music is started only the first time, or it would
  // be started over with every patient.
  if (!_musicStarted) {
    _musicStarted = true;
    VEM::PlaySound(this, "bgm_ambulance");
  }
  if (bubble) bubble->SetLocalPosition(_bubbleStart);
  // The patient is chosen and shown before the fade starts, so the right figure is in place when
  // CallForHelp runs.
  SelectRandomCharacter();
  InterstitialWithFade([this] { CallForHelp(); });
}

// Draws the next patient and removes it from the list, so nobody is driven twice in one scene
// load: four patients leave 3, 2, 1 and then 0. The choice goes into the static SelectCharacter,
// from which the later steps learn whom they are treating.
void AmbulanceIntro::SelectRandomCharacter() {
  if (_characterList.empty()) {
    // Only a scene that chains more visits than it has patients gets here.
    engine::LogError("AmbulanceIntro: no patient is left; the visit keeps the last one");
  } else {
    SelectCharacter = VEM::PopRandom(_characterList);
  }
  // Runs in both branches, so exactly the selected figure is visible even when the list was empty
  // and the last patient stays.
  ShowOnly(characters, Patient());
}

void AmbulanceIntro::CallForHelp() {
  VEM::PlaySound(this, PatientKey("popup_hurt_"));
  if (bubble)
    engine::tween::MoveLocal(bubble.Get(), bubbleAppearPosition, BUBBLE_TIME)
        .SetLink(engine::Ref<AmbulanceIntro>(this));
  // The length of this sound sets the pace: a sound of 4 s moves on after 4.5 s. The patient's cry
  // above and the bubble's move of 0.7 s run alongside and are not waited for.
  const float intro = VEM::PlaySound(this, "intro");
  NextGame(nullptr, intro + 0.5f);
}

void AmbulanceIntro::Reflect(engine::TypeBuilder<AmbulanceIntro>& t) {
  t.Base<GameBase>()
      .Field("characters", &AmbulanceIntro::characters)
      .Field("bubble", &AmbulanceIntro::bubble)
      .Field("bubbleAppearPosition", &AmbulanceIntro::bubbleAppearPosition)
      .Method("SelectRandomCharacter", &AmbulanceIntro::SelectRandomCharacter);
}

// ---------------------------------------------------------------- AmbulanceReady

void AmbulanceReady::OnEnable() {
  GameBase::OnEnable();
  const float letsGo = VEM::PlaySound(this, "lets_go");
  // The second line starts when the first has ended, and the step moves on when the second has
  // ended, so the total time is the sum of both sounds.
  VEM::DelaySec(this, letsGo, [this] {
    const float crew = VEM::PlaySound(this, "lets_go_wx");
    NextGame(nullptr, crew);
  });
}

void AmbulanceReady::Reflect(engine::TypeBuilder<AmbulanceReady>& t) { t.Base<GameBase>(); }

// ---------------------------------------------------------------- AmbulanceArrive

void AmbulanceArrive::OnEnable() {
  GameBase::OnEnable();
  if (dim) dim->gameObject()->SetActive(false);
  // Read once and kept, so every part of this step works on the same patient.
  _characterIndex = Patient();
  const size_t i = static_cast<size_t>(_characterIndex);
  // A patient without an entry keeps the background that is already set; the bounds test also
  // covers an empty list.
  if (bg && i < bgSprites.size()) bg->sprite = bgSprites[i];
  if (i < characters.size()) SetShown(characters[i].Get(), true);
  if (tumbel) tumbel->PlayFrom(TUMBEL_WALK_FRAME);
  if (wexo) wexo->PlayFrom(0);
  // The whole step in order: walk, talk, first aid. Each stage starts the next through its
  // callback, so a stage must call it exactly once or the visit stops there.
  WalkToPatient([this] { TalkAboutHurt([this] { Care(); }); });
}

// Brings the crew in from the patient's outPos to inPos in WALK_TIME. Without a group or an entry
// for the patient it calls onEnded before returning, so the talk still follows.
void AmbulanceArrive::WalkToPatient(std::function<void()> onEnded) {
  const size_t i = static_cast<size_t>(_characterIndex);
  VEM::PlaySound(this, "ruok");
  engine::Transform* group = walkRoot.Get();
  if (!group || i >= appearInfos.size()) {
    engine::LogError(
        "AmbulanceArrive: no walking group or no place for patient {}; the crew is there at once",
        _characterIndex);
    if (group) group->gameObject()->SetActive(true);
    if (onEnded) onEnded();
    return;
  }
  const AppearInfo& info = appearInfos[i];
  // Scale and starting place are set while the group may still be hidden, and only then is it
  // shown; otherwise it could appear for a moment where the last visit left it.
  group->SetLocalScale(info.scale);
  group->SetPosition(info.outPos);
  group->gameObject()->SetActive(true);
  engine::tween::Move(group, info.inPos, WALK_TIME)
      .SetLink(engine::Ref<AmbulanceArrive>(this))
      .OnComplete(std::move(onEnded));
}

// Plays the patient's complaint, then the crew's answer, then calls onEnded. Sounds of 3 s and 2 s
// therefore delay the first aid by 5 s.
void AmbulanceArrive::TalkAboutHurt(std::function<void()> onEnded) {
  const float hurt = VEM::PlaySound(this, PatientKey("hurt_"));
  // The callback is moved into the lambda, because it must outlive this call until the second
  // delay has run.
  VEM::DelaySec(this, hurt, [this, onEnded = std::move(onEnded)] {
    const float firstAid = VEM::PlaySound(this, "first_aid");
    VEM::DelaySec(this, firstAid, onEnded);
  });
}

// Swaps the arrival for the first-aid game: the dim layer comes on, and the walking group and the
// patient's standing figure go off before the game is started.
void AmbulanceArrive::Care() {
  const size_t i = static_cast<size_t>(_characterIndex);
  if (dim) dim->gameObject()->SetActive(true);
  if (walkRoot) walkRoot->gameObject()->SetActive(false);
  if (i < characters.size()) SetShown(characters[i].Get(), false);
  // A list that is too short and an empty entry both end up as null, so one check below covers the
  // two cases.
  CareBase* care = i < cares.size() ? cares[i].Get() : nullptr;
  if (!care) {
    // Without a first-aid game the visit would wait for ever: say so and go on.
    engine::LogError("AmbulanceArrive: no first aid for patient {}; the visit goes on without one",
                     _characterIndex);
    EndCare();
    return;
  }
  engine::Ref<AmbulanceArrive> self(this);
  // The game keeps this callback until its own end, which is up to the child, so it holds a tested
  // reference instead of a bare this.
  care->Play([self] {
    if (self) self->EndCare();
  });
}

void AmbulanceArrive::EndCare() {
  // Shared by the normal end and the case without a game; the dim layer is switched off here so
  // that it does not stay on in either.
  if (dim) dim->gameObject()->SetActive(false);
  NextGame(nullptr, 0);
}

void AmbulanceArrive::Reflect(engine::TypeBuilder<AmbulanceArrive>& t) {
  t.Base<GameBase>()
      .Field("bg", &AmbulanceArrive::bg)
      .Field("bgSprites", &AmbulanceArrive::bgSprites)
      .Field("dim", &AmbulanceArrive::dim)
      .Field("characters", &AmbulanceArrive::characters)
      .Field("walkRoot", &AmbulanceArrive::walkRoot)
      .Field("tumbel", &AmbulanceArrive::tumbel)
      .Field("wexo", &AmbulanceArrive::wexo)
      .Field("appearInfos", &AmbulanceArrive::appearInfos)
      .Field("cares", &AmbulanceArrive::cares)
      .Method("EndCare", &AmbulanceArrive::EndCare);
}

// ---------------------------------------------------------------- AmbulanceRide

void AmbulanceRide::OnEnable() {
  GameBase::OnEnable();
  SetShown(leftDragGuide.Get(), true);
  SetShown(rightDragGuide.Get(), true);
  // Counts the doors of this visit only. _clearCount is left alone, as it adds up the visits of
  // the whole scene load.
  _closeCount = 0;
  _characterIndex = Patient();
  if (static_cast<size_t>(_characterIndex) < characterList.size())
    SetShown(characterList[static_cast<size_t>(_characterIndex)].Get(), true);
  for (const auto& ref : doors) {
    FlashObject* door = ref.Get();
    if (!door) continue;
    // Puts the door back to the first frame; the visit before left it shut by the "close"
    // animation.
    door->PauseAnimation(0);
    auto* input = door->UserInput();
    if (!input) {
      engine::LogError("AmbulanceRide: door {} takes no touches; it cannot be shut",
                       door->gameObject()->Path());
      continue;
    }
    input->SetInteractable(true);
    engine::Ref<FlashObject> doorRef(door);
    input->onClickStart.AddListener([this, doorRef] { OnClickStartDoor(doorRef.Get()); }, this);
    input->onDrag.AddListener(
        [this, doorRef] {
          if (doorRef) OnDragDoor(doorRef.Get());
        },
        this);
  }
  // The key depends on the patient, so this must follow the intro's selection in the same visit.
  VEM::PlaySound(this, PatientKey("thx_"));
}

void AmbulanceRide::OnDisable() {
  for (const auto& ref : doors)
    if (ref && ref->UserInput()) ref->UserInput()->RemoveAllListeners();
  // Hides the figure by the index kept in OnEnable, so the one that was shown is the one that
  // goes, leaving the next visit with only its own patient.
  if (static_cast<size_t>(_characterIndex) < characterList.size())
    SetShown(characterList[static_cast<size_t>(_characterIndex)].Get(), false);
  GameBase::OnDisable();
}

// Marks where the drag begins; OnDragDoor measures from here and not from the previous event, so
// slow drags add up.
void AmbulanceRide::OnClickStartDoor(FlashObject*) { _startPosition = InputPosition(); }

// A door shuts when the finger is more than CLOSE_DISTANCE from the start and has gone towards the
// middle. The side comes from the door's world x: below 0 is left and must be dragged to the
// right. From (-5, 0) to (-1, 0) is 4 units inwards and shuts it; the same distance outwards does
// not.
void AmbulanceRide::OnDragDoor(FlashObject* door) {
  const Vec3 now = InputPosition();
  // The vertical part counts too: 1 unit inwards and 3 units up make about 3.16, which is enough.
  const float d = engine::Vec2::Distance({_startPosition.x, _startPosition.y}, {now.x, now.y});
  const bool left = door->transform()->Position().x < 0;
  // The hint for this side goes at the first drag event, even if the door is not shut in the end.
  SetShown((left ? leftDragGuide : rightDragGuide).Get(), false);
  const bool inwards = left ? now.x > _startPosition.x : now.x < _startPosition.x;
  if (d > CLOSE_DISTANCE && inwards) CloseDoor(door);
}

void AmbulanceRide::CloseDoor(FlashObject* door) {
  auto* input = door->UserInput();
  // The input's state doubles as the "shut" mark. Drag events can go on after the limit is passed,
  // and without this test each one would count the door again.
  if (input && !input->Interactable()) return;  // shut already
  VEM::PlaySound(this, "close_door");
  door->PlayAnimation("close");
  if (input) input->SetInteractable(false);
  engine::Ref<AmbulanceRide> self(this);
  // A brief bounce of the car, delayed so that it falls after the start of the closing animation.
  // It is started for each door.
  VEM::DelaySec(this, BOUNCE_DELAY, [self] {
    if (self && self->car) VEM::ScaleUpDown(self->car.Get(), 1.01f, 0.1f);
  });
  // Goes on only at the last door: with two doors, the first makes the count 1 and returns, and
  // the second makes it 2.
  if (++_closeCount != static_cast<int>(doors.size())) return;
  ++_clearCount;
  StopAllNarr();
  const float ending = VEM::PlaySound(this, "ending");
  VEM::DelaySec(this, ending, [this] {
    // One visit per entry in characterList: with four, visits 1 to 3 take the fade below and lead
    // to another game, and the fourth goes to the emergency room.
    if (_clearCount >= static_cast<int>(characterList.size())) {
      NextScene(EScene::Emergency, true);
      return;
    }
    engine::Ref<AmbulanceRide> self(this);
    // The change of step waits for the fade to finish, so the screen is already covered when the
    // next one is set up.
    Util::Instance()->FadeOut(FADE_TIME_GAME, [self] {
      if (self) self->NextGame(nullptr, 0);
    });
  });
}

void AmbulanceRide::Reflect(engine::TypeBuilder<AmbulanceRide>& t) {
  t.Base<GameBase>()
      .Field("characterList", &AmbulanceRide::characterList)
      .Field("doors", &AmbulanceRide::doors)
      .Field("leftDragGuide", &AmbulanceRide::leftDragGuide)
      .Field("rightDragGuide", &AmbulanceRide::rightDragGuide)
      .Field("car", &AmbulanceRide::car);
}
