/*
 * Runs the opening of the visit and the examinations, with routines for the talk and input
 * callbacks for the handling. For the thermometer and the stethoscope the callbacks mainly set
 * _pressed, and OnUpdate does the measuring. The gauge is itself the timer: its value is the
 * seconds held so far and its maximum comes from ColdData. The magnifier works from drag events
 * alone, and the last mark it removes starts the closing routine. Listeners are added on each
 * enable and removed on disable, while the _introStarted flags let the talk start only once. Both
 * examinations end by showing the done row, popping an icon and calling NextGame.
 */
#include "cold/cold_exam.h"

#include "cold_internal.h"
#include "core/input/user_input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "engine/ui/slider.h"
#include "scene/flash/flash_object.h"

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using namespace cold;

namespace {

// The time is used both for the fade and for the wait after it, so a close-up appears only once
// the background has reached this dimness.
constexpr float kDimAlpha = 0.5f;
constexpr float kDimTime = 0.5f;

// Returns a reference, so the fallback is static and outlives the call. A reference into the asset
// is good only while the asset is held; the callers here read one duration from it at once.
const ColdData& DataOr(const std::shared_ptr<const ColdData>& data, const char* who) {
  static const ColdData fallback;
  if (data) return *data;
  engine::LogError("{}: no ColdData; using the built-in tuning", who);
  return fallback;
}

}  // namespace

// ---------------------------------------------------------------- ColdIntro

void ColdIntro::OnEnable() {
  GameBase::OnEnable();
  // The flag covers the music alone. The interstitial and the intro after it are requested on each
  // activation.
  if (!_musicStarted) {
    _musicStarted = true;
    VEM::PlaySound(this, "bgm_cold");
  }
  InterstitialWithFade([this] { StartRoutine(CIntro()); });
}

engine::Routine ColdIntro::CIntro() {
  co_await engine::WaitSeconds(VEM::PlaySound(this, "intro"));
  co_await engine::WaitSeconds(VEM::PlaySound(this, "sniff"));
  NextGame(nullptr, 0);
}

void ColdIntro::Reflect(engine::TypeBuilder<ColdIntro>& t) { t.Base<GameBase>(); }

// ---------------------------------------------------------------- ColdTempurature

void ColdTempurature::OnCreate() {
  GameBase::OnCreate();
  if (dim) VEM::SetAlpha(dim.Get(), 0);
  if (gauge) {
    // The maximum is in seconds because OnUpdate adds the frame's delta time to the value.
    gauge->SetMaxValue(DataOr(data, "ColdTempurature").earCheckDuration);
    gauge->SetValue(0);
  }
  SetShown(dragGuide.Get(), false);
  SetShown(tempurature, false);
  SetShown(tempuratureResult.Get(), false);
  SetShown(ruvoEar, false);
  SetShown(uiCanvas.Get(), true);
  // The resting place has to be saved before a drag can move the thermometer, since OnClickEnd
  // sends it back to StartPosition.
  if (tempurature) tempurature->SaveStartPosition();
}

void ColdTempurature::OnEnable() {
  GameBase::OnEnable();
  if (auto* input = tempurature ? tempurature->UserInput() : nullptr) {
    input->onClickStart.AddListener([this] { OnClickStart(); }, this);
    input->onDrag.AddListener([this] { OnDrag(); }, this);
    input->onClickEnd.AddListener([this] { OnClickEnd(); }, this);
  } else {
    engine::LogError("ColdTempurature: the thermometer has no UserInput");
  }
  // The listeners above are needed again after each disable, but a repeated intro would talk over
  // an examination already under way.
  if (!_introStarted) {
    _introStarted = true;
    StartRoutine(CIntro());
  }
}

void ColdTempurature::OnDisable() {
  if (auto* input = tempurature ? tempurature->UserInput() : nullptr) input->RemoveAllListeners();
  GameBase::OnDisable();
}

// The thermometer and the ear stay hidden until the talk and the fade are over, which also keeps
// the measuring from starting early. The last line is not waited for, so dragging can begin while
// it plays.
engine::Routine ColdTempurature::CIntro() {
  co_await engine::WaitSeconds(VEM::PlaySound(this, "welcome") + TALK_INTERVAL);
  co_await engine::WaitSeconds(VEM::PlaySound(this, "fever") + TALK_INTERVAL);
  co_await engine::WaitSeconds(VEM::PlaySound(this, "check"));
  if (dim) VEM::Fade(dim.Get(), kDimAlpha, kDimTime);
  co_await engine::WaitSeconds(kDimTime);
  SetShown(uiCanvas.Get(), false);
  SetShown(dragGuide.Get(), true);
  SetShown(tempurature, true);
  SetShown(ruvoEar, true);
  VEM::PlaySound(this, "ear");
}

// Doubles as the record that the hold sound is playing. OnUpdate compares it with the current
// position to notice the moment of entering or leaving the ear.
bool ColdTempurature::GaugeShown() const { return gauge && gauge->gameObject()->ActiveSelf(); }
void ColdTempurature::ShowGauge(bool shown) { SetShown(gauge, shown); }

// Compares bounding boxes, not exact shapes, so the ear's circle counts as the square around it
// and the test is a little generous at the corners. The thermometer's own collider is preferred,
// with its collision bounds as the fallback. If either object is missing the answer is false.
bool ColdTempurature::InEar() const {
  if (!tempurature || !ruvoEar) return false;
  engine::Collider* own = tempurature->CollisionCollider();
  const engine::Bounds bounds = own ? own->WorldBounds() : tempurature->GetCollisionBounds();
  return bounds.Intersects(ruvoEar->WorldBounds());
}

void ColdTempurature::OnClickStart() {
  VEM::PlaySound(this, "touch_object");
  _pressed = true;
  // Input stays on during the glide home, so the thermometer can be caught on its way. The return
  // tween must then stop, or it would keep pulling against the drag.
  engine::TweenManager::Kill(engine::TweenTag(tempurature.Get()));
}

void ColdTempurature::OnDrag() { SetShown(dragGuide.Get(), false); }

void ColdTempurature::OnClickEnd() {
  StopSound("hold_thermometer");
  VEM::PlaySound(this, "return_object");
  _pressed = false;
  ShowGauge(false);
  if (gauge) gauge->SetValue(0);
  if (tempurature) {
    engine::tween::Move(tempurature->transform(), tempurature->StartPosition, RETURN_TIME)
        .SetTag(engine::TweenTag(tempurature.Get()));
  }
}

void ColdTempurature::OnUpdate() {
  if (!_pressed || !gauge) return;
  if (!InEar()) {
    // Out of the ear the reading pauses: back in, it goes on from where it was.
    if (GaugeShown()) {
      StopSound("hold_thermometer");
      ShowGauge(false);
    }
    return;
  }
  // True only on the first frame in the ear, so the sound starts once per entry and not on each
  // frame.
  if (!GaugeShown()) {
    ShowGauge(true);
    VEM::PlaySound(this, "hold_thermometer");
  }
  // Adds game seconds, so the hold does not depend on the frame rate: at 60 frames a second, 1.5
  // seconds take about 90 updates.
  gauge->SetValue(gauge->Value() + engine::Time::DeltaTime());
  if (gauge->Value() < gauge->MaxValue()) return;

  StopSound("hold_thermometer");
  VEM::PlaySound(this, "result_thermometer");
  // Cleared straight away, so that later frames return at the top. Otherwise the full gauge would
  // schedule TempuratureDone again on each frame of the RESULT_TIME wait.
  _pressed = false;
  if (auto* input = tempurature->UserInput()) input->SetInteractable(false);
  SetShown(tempuratureResult.Get(), true);
  VEM::DelaySec(this, RESULT_TIME, [this] { TempuratureDone(); });
}

// Also registered as a method, so it clears the press and turns input off itself and does not rely
// on OnUpdate having done so. The row is shown before its icon pops, and the next step waits until
// the "high" line has been heard.
void ColdTempurature::TempuratureDone() {
  _pressed = false;
  if (auto* input = tempurature ? tempurature->UserInput() : nullptr) input->SetInteractable(false);
  if (dim) VEM::SetAlpha(dim.Get(), 0);
  SetShown(tempurature, false);
  SetShown(tempuratureResult.Get(), false);
  SetShown(ruvoEar, false);
  ShowGauge(false);
  SetShown(uiCanvas.Get(), true);
  ActiveDoneUI();
  if (bima) bima->PlayAnimation("worry");
  NextGame(nullptr, VEM::PlaySound(this, "high") + TALK_INTERVAL);
}

void ColdTempurature::ActiveDoneUI() { ShowDoneIcon(this, itemUI.Get()); }

void ColdTempurature::Reflect(engine::TypeBuilder<ColdTempurature>& t) {
  t.Base<GameBase>()
      .Field("data", &ColdTempurature::data)
      .Field("uiCanvas", &ColdTempurature::uiCanvas)
      .Field("tempurature", &ColdTempurature::tempurature)
      .Field("bima", &ColdTempurature::bima)
      .Field("tempuratureResult", &ColdTempurature::tempuratureResult)
      .Field("ruvoEar", &ColdTempurature::ruvoEar)
      .Field("dim", &ColdTempurature::dim)
      .Field("dragGuide", &ColdTempurature::dragGuide)
      .Field("gauge", &ColdTempurature::gauge)
      .Field("itemUI", &ColdTempurature::itemUI)
      .Method("TempuratureDone", &ColdTempurature::TempuratureDone)
      .Method("ActiveDoneUI", &ColdTempurature::ActiveDoneUI);
}

// ---------------------------------------------------------------- ColdExamine

void ColdExamine::OnCreate() {
  GameBase::OnCreate();
  for (auto& mark : questionMarkList) {
    // Shrunk to nothing, so that CExamineMouth can grow them into view one at a time.
    if (mark) mark->SetLocalScale(Vec3(0, 0, 0));
  }
  if (dim) VEM::SetAlpha(dim.Get(), 0);
  if (gauge) {
    gauge->SetMaxValue(DataOr(data, "ColdExamine").scopeCheckDuration);
    gauge->SetValue(0);
  }
  // The screen takes no presses until CExamineBody has finished its talk and turns this on.
  if (screenInput) screenInput->SetInteractable(false);
  SetShown(ruvoBody, false);
  SetShown(holdGuide.Get(), false);
  SetShown(scope.Get(), false);
  SetShown(magnify, false);
}

void ColdExamine::OnEnable() {
  GameBase::OnEnable();
  if (screenInput) {
    screenInput->onClickStart.AddListener([this] { OnScreenStart(); }, this);
    screenInput->onClickEnd.AddListener([this] { OnScreenEnd(); }, this);
  } else {
    engine::LogError("ColdExamine: screenInput is missing; the stethoscope cannot be used");
  }
  if (auto* input = magnify ? magnify->UserInput() : nullptr) {
    input->onClickStart.AddListener([this] { OnMagnifyStart(); }, this);
    input->onDrag.AddListener([this] { OnMagnifyDrag(); }, this);
    input->onClickEnd.AddListener([this] { OnMagnifyEnd(); }, this);
  } else {
    engine::LogError("ColdExamine: the magnifier has no UserInput");
  }
  if (!_introStarted) {
    _introStarted = true;
    StartRoutine(CIntro());
  }
}

void ColdExamine::OnDisable() {
  if (screenInput) screenInput->RemoveAllListeners();
  if (auto* input = magnify ? magnify->UserInput() : nullptr) input->RemoveAllListeners();
  GameBase::OnDisable();
}

engine::Routine ColdExamine::CIntro() {
  co_await engine::WaitSeconds(VEM::PlaySound(this, "explain") + TALK_INTERVAL);
  co_await engine::WaitSeconds(VEM::PlaySound(this, "examine") + TALK_INTERVAL);
  StartRoutine(CExamineBody());
}

// The screen input and _step come last. OnUpdate ignores a press unless the step is Body, so no
// listening can count during the talk.
engine::Routine ColdExamine::CExamineBody() {
  if (dim) VEM::Fade(dim.Get(), kDimAlpha, kDimTime);
  co_await engine::WaitSeconds(kDimTime);
  SetShown(ruvoBody, true);
  SetShown(uiCanvas.Get(), false);
  co_await engine::WaitSeconds(VEM::PlaySound(this, "breath") + TALK_INTERVAL);
  if (ruvoBody) ruvoBody->PlayAnimation("sigh");
  co_await engine::WaitSeconds(VEM::PlaySound(this, "phew") + TALK_INTERVAL);
  co_await engine::WaitSeconds(VEM::PlaySound(this, "stethoscope") + TALK_INTERVAL);
  SetShown(holdGuide.Get(), true);
  if (screenInput) screenInput->SetInteractable(true);
  _step = EStep::Body;
}

bool ColdExamine::GaugeShown() const { return gauge && gauge->gameObject()->ActiveSelf(); }
void ColdExamine::ShowGauge(bool shown) { SetShown(gauge, shown); }

void ColdExamine::OnScreenStart() {
  _pressed = true;
  SetShown(scope.Get(), true);
}

void ColdExamine::OnScreenEnd() {
  StopSound("hold_stethoscope");
  _pressed = false;
  if (engine::GameObject* head = scope.Get()) {
    // The tween has to be killed before the scale is reset, or it would go on writing its own
    // values over the 1. The next press then starts with a head of full size.
    engine::TweenManager::Kill(engine::TweenTag(head));
    head->transform()->SetLocalScale(Vec3::One());
    head->SetActive(false);
  }
  if (gauge) gauge->SetValue(0);
  ShowGauge(false);
  if (ruvoBody) ruvoBody->PauseAnimation(0);
}

void ColdExamine::OnUpdate() {
  if (!_pressed || _step != EStep::Body) return;
  const Vec3 point = InputPosition();
  // Follows the pointer in x and y but keeps the head's own z, so its depth does not change.
  if (scope) scope->transform()->SetPosition(Vec3(point.x, point.y, scope->transform()->Position().z));
  engine::Collider* body = ruvoBody ? ruvoBody->CollisionCollider() : nullptr;
  if (!body || !body->OverlapPoint({point.x, point.y})) {
    // Off the body the listening starts over.
    if (GaugeShown()) {
      StopSound("hold_stethoscope");
      ShowGauge(false);
    }
    if (gauge) gauge->SetValue(0);
    return;
  }
  // The guide goes away only when the head is really over the body, not at the first press.
  SetShown(holdGuide.Get(), false);
  if (!GaugeShown()) {
    VEM::PlaySound(this, "hold_stethoscope");
    ShowGauge(true);
  }
  if (!gauge) return;
  gauge->SetValue(gauge->Value() + engine::Time::DeltaTime());
  // The tag check keeps a new tween from starting on each frame, which would restart the easing
  // before it could get anywhere.
  if (engine::GameObject* head = scope.Get();
      head && !engine::TweenManager::IsTweening(engine::TweenTag(head))) {
    engine::tween::Scale(head->transform(), 0.9f, 0.2f)
        .SetEase(engine::Ease::OutBack)
        .SetTag(engine::TweenTag(head));
  }
  if (gauge->Value() >= gauge->MaxValue()) StartRoutine(CScopeDone());
}

engine::Routine ColdExamine::CScopeDone() {
  StopSound("hold_stethoscope");
  if (screenInput) screenInput->SetInteractable(false);
  // Cleared before the first wait, because _step is still Body. OnUpdate then fails its first test
  // and cannot start this routine again while the gauge fades.
  _pressed = false;
  if (gauge) VEM::FadeChildren(gauge.Get(), 0, 1);
  // Matches the 1 second fade, so the gauge is gone before the close-up is taken away.
  co_await engine::WaitSeconds(1);
  SetShown(uiCanvas.Get(), true);
  if (dim) VEM::SetAlpha(dim.Get(), 0);
  SetShown(ruvoBody, false);
  SetShown(scope.Get(), false);
  ActiveDoneUI(scopeUI.Get());
  co_await engine::WaitSeconds(VEM::PlaySound(this, "throat"));
  StartRoutine(CExamineMouth());
}

engine::Routine ColdExamine::CExamineMouth() {
  if (dim) VEM::Fade(dim.Get(), kDimAlpha, kDimTime);
  co_await engine::WaitSeconds(kDimTime);
  SetShown(ruvoMouth.Get(), true);
  SetShown(uiCanvas.Get(), false);
  SetShown(magnify, true);
  // Input must stay off during the loop below. The loop holds its position in questionMarkList
  // across waits, and OnMagnifyDrag erases from the same list, which would invalidate that
  // position.
  if (auto* input = magnify ? magnify->UserInput() : nullptr) input->SetInteractable(false);
  VEM::PlaySound(this, "ah");
  VEM::PlaySound(this, "create_qmark");
  for (auto& mark : questionMarkList) {
    if (mark) {
      engine::tween::Scale(mark.Get(), Vec3(QUESTIONMARK_SCALE, QUESTIONMARK_SCALE, QUESTIONMARK_SCALE), 0.5f)
          .SetEase(engine::Ease::OutBack);
    }
    // Staggers the marks, and an empty entry still takes its turn. With four marks the last starts
    // at 0.45 seconds and the loop ends at 0.6, so the magnifier can be used while that mark is
    // still growing until 0.95.
    co_await engine::WaitSeconds(0.15f);
  }
  if (magnify) {
    if (auto* input = magnify->UserInput()) input->SetInteractable(true);
    VEM::StartScaleLoop(magnify.Get(), 1.1f, 1);
  }
  _step = EStep::Mouth;
}

void ColdExamine::OnMagnifyStart() {
  VEM::PlaySound(this, "touch_mag");
  VEM::StopScaleLoop(magnify.Get());
}

// The magnifier stays where it was let go; only its pulse starts again.
void ColdExamine::OnMagnifyEnd() { VEM::StartScaleLoop(magnify.Get(), 1.1f, 1); }

// Removes at most one mark per drag event: the erase invalidates the iterator, so the method
// returns straight after it. Two marks under the lens therefore go on successive events. Once the
// list is empty the check at the top ends further calls, so CMagnifyDone starts only once.
void ColdExamine::OnMagnifyDrag() {
  engine::Collider* lens = magnify ? magnify->CollisionCollider() : nullptr;
  if (!lens || questionMarkList.empty()) return;
  for (auto it = questionMarkList.begin(); it != questionMarkList.end(); ++it) {
    engine::Transform* mark = it->Get();
    if (!mark) continue;
    // Copied before the erase, as is the pointer to the mark, because both are still needed after
    // its list entry has gone.
    const Vec3 at = mark->Position();
    if (!lens->OverlapPoint({at.x, at.y})) continue;
    VEM::PlaySound(this, "remove_qmark");
    questionMarkList.erase(it);
    mark->gameObject()->SetActive(false);
    Vorlin::VorlinEffect::Instance()->ShowStar360(at, 1);
    if (questionMarkList.empty()) StartRoutine(CMagnifyDone());
    return;
  }
}

// Takes 3 seconds before the row returns: 1 for the lens to fade and 2 to look at the alert.
// NextGame then waits for the last line as well.
engine::Routine ColdExamine::CMagnifyDone() {
  if (magnify) VEM::FadeChildren(magnify.Get(), 0, 1);
  co_await engine::WaitSeconds(1);
  VEM::PlaySound(this, "tonsil");
  SetShown(alert.Get(), true);
  co_await engine::WaitSeconds(2);
  if (dim) VEM::SetAlpha(dim.Get(), 0);
  SetShown(ruvoMouth.Get(), false);
  SetShown(magnify, false);
  SetShown(uiCanvas.Get(), true);
  ActiveDoneUI(magnifyUI.Get());
  NextGame(nullptr, VEM::PlaySound(this, "feel_better") + TALK_INTERVAL);
}

// Takes the icon as an argument because this step earns two, one for the stethoscope and one for
// the magnifier.
void ColdExamine::ActiveDoneUI(engine::Transform* icon) { ShowDoneIcon(this, icon); }

void ColdExamine::Reflect(engine::TypeBuilder<ColdExamine>& t) {
  t.Base<GameBase>()
      .Field("data", &ColdExamine::data)
      .Field("dim", &ColdExamine::dim)
      .Field("uiCanvas", &ColdExamine::uiCanvas)
      .Field("gauge", &ColdExamine::gauge)
      .Field("ruvoBody", &ColdExamine::ruvoBody)
      .Field("screenInput", &ColdExamine::screenInput)
      .Field("holdGuide", &ColdExamine::holdGuide)
      .Field("scope", &ColdExamine::scope)
      .Field("scopeUI", &ColdExamine::scopeUI)
      .Field("ruvoMouth", &ColdExamine::ruvoMouth)
      .Field("questionMarkList", &ColdExamine::questionMarkList)
      .Field("alert", &ColdExamine::alert)
      .Field("magnify", &ColdExamine::magnify)
      .Field("magnifyUI", &ColdExamine::magnifyUI);
}
