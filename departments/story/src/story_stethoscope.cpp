/*
 * Runs the listening step: CSequence plays the dialogue and the zoom, then opens screen input. A
 * press activates the stethoscope and a drag moves it; OnUpdate takes its active state as the sign
 * of a held touch and tests its position against the spots left in holdSpotList. Staying on one
 * spot fills _gaugeValue with frame time, and a full gauge removes that spot. When the list runs
 * empty, SuccessStethoscope ends the step.
 */
#include "story/story_stethoscope.h"

#include "core/effects/vorlin_effect.h"
#include "core/input/input_manager.h"
#include "core/input/user_input.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/slider.h"
#include "scene/flash/flash_object.h"

#include <algorithm>

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using Vorlin::Module::Input::InputManager;
using namespace story;

namespace {

constexpr const char* kGaugeSound = "gauge_stethoscope";

// The marker is the spot's first child, so the order of children in the scene matters. A missing
// or childless spot gives null.
engine::GameObject* Marker(engine::CircleCollider* spot) {
  if (!spot) return nullptr;
  engine::Transform* t = spot->transform();
  return t->ChildCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
}

}  // namespace

const StoryData& Story4::Data() const {
  static const StoryData fallback;
  if (data) return *data;
  // OnUpdate may ask for the data every frame; the static flag keeps the error to one message,
  // shared by all instances of this step.
  static bool logged = false;
  if (!logged) {
    logged = true;
    engine::LogError("{}: no StoryData; using the built-in tuning", gameObject()->Path());
  }
  return fallback;
}

void Story4::OnEnable() {
  StoryStep::OnEnable();
  if (UserInput* input = screenInput.Get()) {
    input->onClickStart.AddListener([this] { OnClickStartScreen(); }, this);
    input->onDrag.AddListener([this] { OnDragScreen(); }, this);
    input->onClickEnd.AddListener([this] { OnClickEndScreen(); }, this);
  } else {
    engine::LogError("{}: screenInput is missing; the stethoscope cannot be used", gameObject()->Path());
  }
}

void Story4::OnDisable() {
  // This clears every listener on the input, including ones added by other owners.
  if (UserInput* input = screenInput.Get()) input->RemoveAllListeners();
  StopSound(kGaugeSound);
  StoryStep::OnDisable();
}

void Story4::SetGaugeShown(bool shown) {
  // The gauge's sound belongs to the gauge: it never outlasts it.
  if (_gaugeShown && !shown) StopSound(kGaugeSound);
  // Stored only after the test above, which needs the previous state to notice the gauge going
  // from shown to hidden.
  _gaugeShown = shown;
  if (engine::ui::Slider* gauge = stethoscopeGauge.Get()) gauge->gameObject()->SetActive(shown);
}

void Story4::SetGaugeValue(float value) {
  // The member holds the true reading and the slider merely mirrors it, so listening also works
  // without a slider.
  _gaugeValue = value;
  if (engine::ui::Slider* gauge = stethoscopeGauge.Get()) gauge->SetValue(value);
}

engine::Routine Story4::CSequence() {
  if (engine::Transform* bg = root.Get()) {
    bg->SetPosition(BG_ROOT_START_POSITION);
    bg->SetLocalScale(BG_ROOT_START_SCALE);
  }
  if (engine::ui::Slider* gauge = stethoscopeGauge.Get()) {
    gauge->SetValue(0);
    // The gauge counts in seconds: its maximum is the same hold time that OnUpdate compares
    // _gaugeValue with.
    gauge->SetMaxValue(Data().stethoscopeDuration);
  }
  SetGaugeShown(false);
  if (FlashObject* pair = tumbelAndWexo.Get()) pair->transform()->SetLocalPosition(CHR_START_POSITION);
  // Touches stay off through the whole dialogue and are enabled at the end of this routine;
  // otherwise the stethoscope could appear during the intro.
  if (UserInput* input = screenInput.Get()) input->SetInteractable(false);
  SetShown(wexoBody.Get(), false);
  if (engine::Transform* s = stethoscope.Get()) s->gameObject()->SetActive(false);
  Still(zuna.Get(), "intro");
  Play(tumbelAndWexo.Get(), "intro");
  co_await engine::WaitSeconds(0.5f);
  co_await Line(0, "arrived_office");
  co_await Line(1, "explain_sick");

  Play(tumbelAndWexo.Get(), "walk");
  if (FlashObject* pair = tumbelAndWexo.Get())
    engine::tween::MoveLocal(pair->transform(), CHR_END_POSITION, ZOOM_TIME);
  if (engine::Transform* bg = root.Get()) {
    engine::tween::Scale(bg, BG_ROOT_END_SCALE, ZOOM_TIME);
    engine::Tween zoom = engine::tween::Move(bg, BG_ROOT_END_POSITION, ZOOM_TIME);
    // Only the background's move is awaited. The pair's walk and the scaling were started just
    // before with the same ZOOM_TIME, so they finish along with it.
    co_await zoom;
  }

  Play(zuna.Get(), "hello");
  Play(tumbelAndWexo.Get(), "hello");
  co_await Line(2, "hello1_tmb");
  co_await Line(3, "hello1_bma");
  SetShown(dim.Get(), true);
  Still(zuna.Get(), "listen");
  Still(tumbelAndWexo.Get(), "say_wexo");
  co_await Line(4, "fever_nose");
  Play(zuna.Get(), "say");
  co_await Line(5, "examination");

  SetShown(zuna.Get(), false);
  SetShown(tumbelAndWexo.Get(), false);
  VEM::PlaySound(this, "stethoscope");
  if (holdSpotList.empty()) {
    // Nothing to listen at: the examination is over before it starts.
    engine::LogError("{}: no spots to listen at", gameObject()->Path());
    SuccessStethoscope();
    co_return;
  }
  if (UserInput* input = screenInput.Get()) input->SetInteractable(true);
  SetShown(wexoBody.Get(), true);
}

void Story4::OnClickStartScreen() {
  engine::Transform* s = stethoscope.Get();
  if (!s) return;
  // Activating the object is what makes OnUpdate start looking for spots.
  s->gameObject()->SetActive(true);
  if (InputManager* input = InputManager::Instance()) s->SetPosition(input->GetInputWorldPosition());
}

void Story4::OnDragScreen() {
  engine::Transform* s = stethoscope.Get();
  if (!s) return;
  if (InputManager* input = InputManager::Instance()) s->SetPosition(input->GetInputWorldPosition());
}

// Lifting the finger throws away a partial reading and brings the spot's marker back, so each spot
// needs one unbroken hold.
void Story4::OnClickEndScreen() {
  if (engine::Transform* s = stethoscope.Get()) s->gameObject()->SetActive(false);
  SetGaugeShown(false);
  StopSound(kGaugeSound);
  SetGaugeValue(0);
  ReleaseSpot();
}

void Story4::ReleaseSpot() {
  if (engine::CircleCollider* spot = _detectHoldSpot.Get()) SetShown(Marker(spot), true);
  _detectHoldSpot = nullptr;
}

void Story4::OnUpdate() {
  engine::Transform* s = stethoscope.Get();
  // After success the stethoscope stays active while it fades, so _succeeded is needed as well to
  // stop the listening.
  if (_succeeded || !s || !s->gameObject()->ActiveSelf()) return;
  const Vec3 at = s->Position();
  engine::CircleCollider* spot = nullptr;
  // The first match wins, so where two spots overlap, their order in the list decides which one is
  // heard.
  for (auto& candidate : holdSpotList) {
    if (candidate && candidate->OverlapPoint(engine::Vec2(at.x, at.y))) {
      spot = candidate.Get();
      break;
    }
  }
  if (!spot) {
    SetGaugeShown(false);
    SetGaugeValue(0);
    ReleaseSpot();
    return;
  }
  if (spot != _detectHoldSpot.Get()) {
    // Onto another spot without lifting: that one starts from empty, the first one waits again.
    ReleaseSpot();
    SetGaugeValue(0);
    _detectHoldSpot = spot;
  }
  SetShown(Marker(spot), false);
  // The sound starts only when the gauge appears. Sliding directly from one spot to another keeps
  // the gauge up and the sound running, although the value restarts.
  if (!GaugeShown()) {
    VEM::PlaySound(this, kGaugeSound);
    SetGaugeShown(true);
  }
  // Progress follows time, not frames: at 0.02 seconds a frame, a duration of 2 takes about 100
  // frames.
  SetGaugeValue(_gaugeValue + engine::Time::DeltaTime());
  if (_gaugeValue >= Data().stethoscopeDuration) CompleteSpot(spot);
}

void Story4::CompleteSpot(engine::CircleCollider* spot) {
  VEM::PlaySound(this, "common_star_particle");
  const Vec3 at = spot->transform()->Position();
  if (auto* effect = Vorlin::VorlinEffect::Instance()) effect->ShowStar360(at, 1);
  spot->gameObject()->SetActive(false);
  SetGaugeShown(false);
  SetGaugeValue(0);
  // Cleared directly instead of through ReleaseSpot, which would show the marker of the finished
  // spot again.
  _detectHoldSpot = nullptr;
  // OnUpdate has already left its loop over this list when it calls here, so erasing does not
  // disturb an iteration.
  std::erase_if(holdSpotList,
                [spot](const engine::Ref<engine::CircleCollider>& s) { return s.Get() == spot; });
  if (holdSpotList.empty()) SuccessStethoscope();
}

void Story4::SuccessStethoscope() {
  // Reached from the last spot, from an empty list and by name through Reflect; the guard lets
  // MarkDone and NextGame run just once.
  if (_succeeded) return;
  _succeeded = true;
  VEM::PlaySound(this, "success_stethoscope");
  if (UserInput* input = screenInput.Get()) input->SetInteractable(false);
  SetGaugeShown(false);
  SetShown(successEffect.Get(), true);
  if (engine::Transform* s = stethoscope.Get()) VEM::FadeChildren(s->gameObject(), 0, 1);
  MarkDone();
  NextGame(nullptr, 1);
}

void Story4::Reflect(engine::TypeBuilder<Story4>& t) {
  t.Base<StoryStep>()
      .Field("data", &Story4::data)
      .Field("zuna", &Story4::zuna)
      .Field("tumbelAndWexo", &Story4::tumbelAndWexo)
      .Field("root", &Story4::root)
      .Field("dim", &Story4::dim)
      .Field("screenInput", &Story4::screenInput)
      .Field("wexoBody", &Story4::wexoBody)
      .Field("stethoscope", &Story4::stethoscope)
      .Field("stethoscopeGauge", &Story4::stethoscopeGauge)
      .Field("successEffect", &Story4::successEffect)
      .Field("holdSpotList", &Story4::holdSpotList)
      .Method("SuccessStethoscope", &Story4::SuccessStethoscope);
}
