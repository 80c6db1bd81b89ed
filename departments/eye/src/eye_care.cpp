#include "eye/eye_care.h"

#include "core/effects/vorlin_effect.h"
#include "core/input/user_input.h"
#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "core/util/util.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "eye/eye_data.h"
#include "scene/flash/flash_object.h"
#include "scene/guides/timer.h"

#include <algorithm>
#include <string>

using engine::Vec2;
using engine::Vec3;
using VEM = VorlinExtensionMethod;

namespace {

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void StopSound(const std::string& key) {
  if (auto* manager = Vorlin::Module::Sound::SoundManager::Instance()) {
    if (auto* extension = manager->Extension()) extension->Stop(key);
  }
}

Vec2 Flat(const engine::Component* c) {
  const Vec3 p = c->transform()->Position();
  return {p.x, p.y};
}

float FlatDistance(const engine::Component* a, const engine::Component* b) {
  return Vec2::Distance(Flat(a), Flat(b));
}

// Idle pulses: an earlier one is stopped first, so they never stack.
void RestartPulse(engine::Component* target, float mul, float interval) {
  if (!target) return;
  VEM::StopScaleLoop(target);
  VEM::StartScaleLoop(target, mul, interval);
}

void StopPulse(engine::Component* target) {
  if (target) VEM::StopScaleLoop(target);
}

// Throbs and blinks a step puts on a target carry the target's object as their tag.
engine::TweenTag TargetTag(const engine::Component* target) { return engine::TweenTag(target->gameObject()); }

Timer* HoldTimer(const engine::Component* target) { return target ? target->GetComponent<Timer>() : nullptr; }

template <class T>
void Erase(std::vector<engine::Ref<T>>& list, const T* item) {
  list.erase(
      std::remove_if(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.Get() == item; }),
      list.end());
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void EyeCare::OnCreate() {
  GameBase::OnCreate();
  for (FlashObject* tool : Tools())
    if (tool) tool->SaveStartPosition();
}

std::vector<FlashObject*> EyeCare::Tools() const {
  return {flashlight.Get(), inhaler.Get(), tweezer.Get(), bottle.Get(), eyeDrop.Get()};
}

EyeCare::UserInput* EyeCare::InputOf(FlashObject* tool) const { return tool ? tool->UserInput() : nullptr; }

void EyeCare::Subscribe(FlashObject* tool, void (EyeCare::*press)(), void (EyeCare::*release)(),
                        void (EyeCare::*drag)()) {
  UserInput* input = InputOf(tool);
  if (!input) {
    engine::LogError("EyeCare: {} has no UserInput",
                     tool ? tool->gameObject()->Path() : std::string("a tool"));
    return;
  }
  input->onClickStart.AddListener([this, press] { (this->*press)(); }, this);
  input->onClickEnd.AddListener([this, release] { (this->*release)(); }, this);
  if (drag) input->onDrag.AddListener([this, drag] { (this->*drag)(); }, this);
}

void EyeCare::OnEnable() {
  GameBase::OnEnable();
  Subscribe(flashlight.Get(), &EyeCare::OnClickStartFlashlight, &EyeCare::OnClickEndFlashlight,
            &EyeCare::OnDragFlashlight);
  Subscribe(inhaler.Get(), &EyeCare::OnClickStartInhaler, &EyeCare::OnClickEndInhaler, nullptr);
  Subscribe(tweezer.Get(), &EyeCare::OnClickStartTweezer, &EyeCare::OnClickEndTweezer,
            &EyeCare::OnDragTweezer);
  Subscribe(eyeDrop.Get(), &EyeCare::OnClickStartEyeDrop, &EyeCare::OnClickEndEyeDrop, nullptr);

  _pressed = false;
  _targetDirty = nullptr;
  _targetHeart = nullptr;
  _targetEye = nullptr;
  _heartTouchCount = 0;
  ActiveCharacter();
  InitDirty();
  InitHeart();
  InitEye();
  UseFlashLight();
}

void EyeCare::OnDisable() {
  for (FlashObject* tool : {flashlight.Get(), inhaler.Get(), tweezer.Get(), eyeDrop.Get()}) {
    if (UserInput* input = InputOf(tool)) input->RemoveAllListeners();
  }
  GameBase::OnDisable();
}

void EyeCare::OnUpdate() {
  if (!_pressed) return;
  switch (_currentTool) {
    case ETool::Inhaler: UpdateInhaler(); break;
    case ETool::EyeDrop: UpdateEyeDrop(); break;
    default: break;
  }
}

const EyeData& EyeCare::Data() const {
  static const EyeData fallback;
  if (data) return *data;
  static bool logged = false;
  if (!logged) {
    logged = true;
    engine::LogError("EyeCare: no EyeData; using the built-in tuning");
  }
  return fallback;
}

// ---------------------------------------------------------------- tools

void EyeCare::StartTool(FlashObject* tool, Vec3 start, Vec3 to, std::function<void()> onEnded) {
  if (!tool) {
    engine::LogError("EyeCare: a tool is missing");
    if (onEnded) onEnded();
    return;
  }
  UserInput* input = InputOf(tool);
  if (input) input->SetInteractable(false);
  tool->gameObject()->SetActive(true);
  tool->transform()->SetPosition(start);
  VEM::PlaySound(this, "appear_tool");
  engine::Ref<EyeCare> self(this);
  engine::Ref<FlashObject> toolRef(tool);
  engine::TweenManager::Kill(tool->transform());
  engine::tween::Move(tool->transform(), to, 1)
      .SetEase(engine::Ease::OutBack)
      .SetTag(tool->transform())
      .OnComplete([self, toolRef, onEnded = std::move(onEnded)] {
        if (!self || !toolRef) return;
        if (UserInput* in = toolRef->UserInput()) in->SetInteractable(true);
        if (onEnded) onEnded();
      })
      .SetLink(self);
}

void EyeCare::StopTool(FlashObject* tool, std::function<void()> onEnded) {
  VEM::PlaySound(this, "disappear_tool");
  if (!tool) {
    if (onEnded) onEnded();
    return;
  }
  if (UserInput* input = InputOf(tool)) input->SetInteractable(false);
  engine::Ref<EyeCare> self(this);
  engine::Ref<FlashObject> toolRef(tool);
  engine::TweenManager::Kill(tool->transform());
  engine::tween::Move(tool->transform(), Vec3(0, -10, 0), 1)
      .SetRelative()
      .SetEase(engine::Ease::InBack)
      .SetTag(tool->transform())
      .OnComplete([self, toolRef, onEnded = std::move(onEnded)] {
        if (!self) return;
        if (toolRef) {
          toolRef->gameObject()->SetActive(false);
          toolRef->transform()->SetPosition(TOOL_START_POSITION);
        }
        if (onEnded) onEnded();
      })
      .SetLink(self);
}

// ---------------------------------------------------------------- set-up

void EyeCare::ActiveCharacter() {
  SetShown(wexo ? wexo->gameObject() : nullptr, false);
  SetShown(bima ? bima->gameObject() : nullptr, false);
  SetShown(cleanEffect.Get(), false);
  SetShown(eyeDropGuide.Get(), false);
  _targetChr = EyeLobby::SelectCharacter == EyeLobby::ECharacter::Bima ? bima : wexo;
  if (_targetChr) {
    _targetChr->gameObject()->SetActive(true);
  } else {
    engine::LogError("EyeCare: the patient {} is missing",
                     engine::Registry::EnumName(EyeLobby::SelectCharacter));
  }
}

void EyeCare::InitDirty() {
  _dirtyList.clear();
  _foundList.clear();
  engine::Transform* dirty = _targetChr ? _targetChr->transform()->Find("Dirty") : nullptr;
  const int group = engine::random::Range(0, 2);
  engine::Transform* chosen = dirty ? dirty->Find("Group " + std::to_string(group)) : nullptr;
  if (!chosen) {
    engine::LogError("EyeCare: the patient has no dirt \"Group {}\"", group);
    return;
  }
  chosen->gameObject()->SetActive(true);
  for (int i = 0; i < chosen->ChildCount(); ++i) {
    auto* dirt = chosen->GetChild(i)->GetComponent<engine::SpriteRenderer>();
    Timer* timer = HoldTimer(dirt);
    if (!dirt || !timer) {
      engine::LogError("EyeCare: dirt {} needs a SpriteRenderer and a Timer",
                       chosen->GetChild(i)->gameObject()->Path());
      continue;
    }
    timer->Stop();
    timer->SetMaxTime(Data().dirtyRemoveTimeSec);
    timer->ResetTimer();
    timer->OnTimerEnd.RemoveListenersOf(this);
    engine::Ref<engine::SpriteRenderer> ref(dirt);
    timer->OnTimerEnd.AddListener(
        [this, ref] {
          if (ref) OnClearDirty(ref.Get());
        },
        this);
    _dirtyList.emplace_back(dirt);
  }
}

void EyeCare::InitHeart() {
  _heartList.clear();
  engine::Transform* hearts = _targetChr ? _targetChr->transform()->Find("Heart") : nullptr;
  if (!hearts) return;
  for (int i = 0; i < hearts->ChildCount(); ++i) {
    engine::Transform* heart = hearts->GetChild(i);
    heart->SetLocalScale(Vec3(0, 0, 1));
    heart->gameObject()->SetActive(true);
    _heartList.emplace_back(heart);
  }
}

void EyeCare::InitEye() {
  _eyeList.clear();
  engine::Transform* eyes = _targetChr ? _targetChr->transform()->Find("Eyes") : nullptr;
  if (!eyes) return;
  for (int i = 0; i < eyes->ChildCount(); ++i) {
    auto* eye = eyes->GetChild(i)->GetComponent<engine::CircleCollider>();
    Timer* timer = HoldTimer(eye);
    if (!eye || !timer) {
      engine::LogError("EyeCare: eye {} needs a CircleCollider and a Timer",
                       eyes->GetChild(i)->gameObject()->Path());
      continue;
    }
    timer->Stop();
    timer->SetMaxTime(Data().eyeDropJudgeTimeSec);
    timer->ResetTimer();
    timer->OnTimerEnd.RemoveListenersOf(this);
    engine::Ref<engine::CircleCollider> ref(eye);
    timer->OnTimerEnd.AddListener(
        [this, ref] {
          if (ref) OnEyeDropEnded(ref.Get());
        },
        this);
    _eyeList.emplace_back(eye);
  }
}

// ---------------------------------------------------------------- flashlight

void EyeCare::UseFlashLight() {
  _currentTool = ETool::Flashlight;
  if (flashlight) flashlight->HideImage("light");
  StartTool(flashlight.Get(), flashlight ? flashlight->StartPosition : TOOL_START_POSITION,
            TOOL_WORK_POSITION, [this] {
              VEM::PlaySound(this, "lookfor_dirty");
              RestartPulse(flashlight.Get(), 1.05f, 1);
              // Nothing hidden to find would leave the visit waiting for ever.
              if (_dirtyList.empty()) {
                engine::LogError("EyeCare: no dirt to find; the flashlight is done");
                SuccessFlashLight();
              }
            });
}

void EyeCare::OnClickStartFlashlight() {
  VEM::PlaySound(this, "touch_tool");
  _pressed = true;
  if (flashlight) flashlight->ShowImage("light");
  StopPulse(flashlight.Get());
}

void EyeCare::OnClickEndFlashlight() {
  _pressed = false;
  if (flashlight) flashlight->HideImage("light");
  RestartPulse(flashlight.Get(), 1.05f, 1);
}

void EyeCare::OnDragFlashlight() {
  if (_currentTool != ETool::Flashlight || !flashlight) return;
  VEM::PlaySound(this, "drag_light");
  for (auto& ref : _dirtyList) {
    engine::SpriteRenderer* dirt = ref.Get();
    if (!dirt) continue;
    if (FlatDistance(dirt, flashlight.Get()) > FIND_DISTANCE) {
      dirt->color = engine::Color(1, 1, 1, 0.5f);
      continue;
    }
    VEM::PlaySound(this, "find_dirty");
    Vorlin::VorlinEffect::Instance()->ShowBling(Flat(dirt), 1.2f, 1.7f, 0, 1, std::nullopt, true);
    dirt->color = engine::Color::White();
    engine::tween::Scale(dirt->transform(), 1.1f, 0.2f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetTag(TargetTag(dirt));
    _foundList.push_back(ref);
    Erase(_dirtyList, dirt);
    if (_dirtyList.empty()) SuccessFlashLight();
    return;
  }
}

void EyeCare::SuccessFlashLight() {
  if (flashlight) flashlight->HideImage("light");
  _pressed = false;
  StopPulse(flashlight.Get());
  StopTool(flashlight.Get(), [this] { UseInhaler(); });
}

// ---------------------------------------------------------------- inhaler

void EyeCare::UseInhaler() {
  _currentTool = ETool::Inhaler;
  StartTool(inhaler.Get(), inhaler ? inhaler->StartPosition : TOOL_START_POSITION, TOOL_WORK_POSITION,
            [this] {
              VEM::PlaySound(this, "remove_dirty");
              RestartPulse(inhaler.Get(), 1.1f, 1);
              if (_foundList.empty()) {
                engine::LogError("EyeCare: no found dirt to blow away; the inhaler is done");
                SuccessRemoveDirty();
              }
            });
}

void EyeCare::OnClickStartInhaler() {
  VEM::PlaySound(this, "touch_tool");
  StopPulse(inhaler.Get());
  _pressed = true;
  _targetDirty = nullptr;
}

void EyeCare::OnClickEndInhaler() {
  _pressed = false;
  ReleaseDirty();
  RestartPulse(inhaler.Get(), 1.1f, 1);
}

void EyeCare::UpdateInhaler() {
  if (!inhaler) return;
  engine::SpriteRenderer* close = nullptr;
  for (auto& ref : _foundList) {
    if (ref && FlatDistance(ref.Get(), inhaler.Get()) < INHALE_DISTANCE) {
      close = ref.Get();
      break;
    }
  }
  if (close == _targetDirty.Get()) return;
  // Only a change of dirt starts or stops the sound and the throb.
  if (_targetDirty) ReleaseDirty();
  if (!close) return;
  VEM::PlaySound(this, "cleaner");
  if (Timer* timer = HoldTimer(close)) timer->Resume();
  engine::tween::Scale(close->transform(), 1.05f, 0.15f)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTag(TargetTag(close));
  _targetDirty = close;
}

void EyeCare::ReleaseDirty() {
  StopSound("cleaner");
  engine::SpriteRenderer* dirt = _targetDirty.Get();
  if (!dirt) return;
  if (Timer* timer = HoldTimer(dirt)) timer->Pause();
  engine::TweenManager::Kill(TargetTag(dirt));
  dirt->transform()->SetLocalScale(Vec3::One());
  _targetDirty = nullptr;
}

void EyeCare::OnClearDirty(engine::SpriteRenderer* dirt) {
  engine::TweenManager::Kill(TargetTag(dirt));
  dirt->transform()->SetLocalScale(Vec3::One());
  VEM::Fade(dirt, 0, 1);
  StopSound("cleaner");
  VEM::PlaySound(this, "common_star_particle");
  Vorlin::VorlinEffect::Instance()->ShowStar360(Flat(dirt), 1);
  Erase(_foundList, dirt);
  _targetDirty = nullptr;
  if (_foundList.empty()) SuccessRemoveDirty();
}

void EyeCare::SuccessRemoveDirty() {
  _pressed = false;
  StopPulse(inhaler.Get());
  StopTool(inhaler.Get());
  VEM::DelaySec(this, 0.5f, [this] { UseTweezer(); });
}

// ---------------------------------------------------------------- tweezers

void EyeCare::UseTweezer() {
  _currentTool = ETool::Tweezers;
  SetShown(cleanEffect.Get(), true);
  VEM::PlaySound(this, "clean_eyes");
  // Paced by the line's length rather than its end call, which a missing clip would never make.
  const float length = VEM::PlaySound(this, "put_medicine");
  VEM::DelaySec(this, std::max(0.f, length), [this] {
    SetShown(cleanEffect.Get(), false);
    SetShown(dim ? dim->gameObject() : nullptr, true);
    StartTool(bottle.Get(), bottle ? bottle->StartPosition : TOOL_START_POSITION, BOTTLE_APPEAR_POSITION);
    StartTool(
        tweezer.Get(), tweezer ? tweezer->StartPosition : TOOL_START_POSITION, TWEEZER_APPEAR_POSITION,
        [this] {
          if (tweezer) VEM::SetZOrderRecursive(tweezer.Get(), TWEEZER_DRAG_Z);
          for (auto& heart : _heartList) {
            if (heart)
              engine::tween::Scale(heart.Get(), 1, 0.5f).SetEase(engine::Ease::OutBack).SetTag(heart.Get());
          }
          VEM::PlaySound(this, "cotton_medicine");
          _tweezerPurpose = ETweezerPurpose::Bottle;
          RestartPulse(tweezer.Get(), 1.1f, 1);
          SetShown(tweezerDragGuide.Get(), true);
        });
  });
}

void EyeCare::OnClickStartTweezer() {
  if (_currentTool != ETool::Tweezers) return;
  switch (_tweezerPurpose) {
    case ETweezerPurpose::Bottle:
      VEM::PlaySound(this, "touch_tool");
      StopPulse(tweezer.Get());
      break;
    case ETweezerPurpose::FindHeart:
      VEM::PlaySound(this, "touch_tool");
      SetHeartsPulsing(true);
      break;
    case ETweezerPurpose::TouchHeart: TouchHeart(); break;
  }
}

void EyeCare::OnClickEndTweezer() {
  if (_currentTool != ETool::Tweezers) return;
  switch (_tweezerPurpose) {
    case ETweezerPurpose::Bottle: RestartPulse(tweezer.Get(), 1.1f, 1); break;
    case ETweezerPurpose::FindHeart:
      RestartPulse(tweezer.Get(), 1.1f, 1);
      SetHeartsPulsing(false);
      break;
    case ETweezerPurpose::TouchHeart: break;
  }
}

void EyeCare::OnDragTweezer() {
  if (_currentTool != ETool::Tweezers || !tweezer) return;
  if (_tweezerPurpose == ETweezerPurpose::Bottle) {
    SetShown(tweezerDragGuide.Get(), false);
    engine::Collider* mouth = bottle ? bottle->CollisionCollider() : nullptr;
    if (mouth && mouth->OverlapPoint(Flat(tweezer.Get()))) DipTweezer();
  } else if (_tweezerPurpose == ETweezerPurpose::FindHeart) {
    for (auto& heart : _heartList) {
      if (heart && FlatDistance(heart.Get(), tweezer.Get()) < HEART_DISTANCE) {
        LockOnHeart(heart.Get());
        return;
      }
    }
  }
}

void EyeCare::DipTweezer() {
  FlashObject* t = tweezer.Get();
  if (UserInput* input = InputOf(t)) input->SetInteractable(false);
  StopPulse(t);
  engine::Ref<EyeCare> self(this);
  engine::Ref<FlashObject> tw(t);
  engine::TweenManager::Kill(t->transform());
  engine::Sequence::Create()
      .Append(engine::tween::Move(t->transform(), TWEEZER_BOTTLE_ANIM_POSITION, 0.5f))
      .AppendCallback([self, tw] {
        if (!self || !tw) return;
        VEM::PlaySound(self.Get(), "ready_tweezer");
        VEM::SetZOrderRecursive(tw.Get(), TWEEZER_Z);
      })
      .Append(engine::tween::Move(t->transform(), Vec3(0, -0.5f, 0), 0.3f)
                  .SetRelative()
                  .SetLoops(6, engine::LoopType::Yoyo))
      .AppendCallback([self, tw] {
        if (!self || !tw) return;
        SetShown(self->dim ? self->dim->gameObject() : nullptr, false);
        SetShown(self->bottle ? self->bottle->gameObject() : nullptr, false);
        RestartPulse(tw.Get(), 1.1f, 1);
        if (UserInput* input = tw->UserInput()) input->SetInteractable(true);
        self->_tweezerPurpose = ETweezerPurpose::FindHeart;
        if (self->_heartList.empty()) {
          engine::LogError("EyeCare: no hearts to dab; the tweezers are done");
          self->SuccessTweezer();
        }
      })
      .SetTag(t->transform())
      .SetLink(self);
}

void EyeCare::SetHeartsPulsing(bool pulsing) {
  for (auto& heart : _heartList) {
    if (!heart) continue;
    if (pulsing) {
      RestartPulse(heart.Get(), 1.1f, 1);
    } else {
      StopPulse(heart.Get());
    }
  }
}

void EyeCare::LockOnHeart(engine::Transform* heart) {
  SetHeartsPulsing(false);
  _targetHeart = heart;
  FlashObject* t = tweezer.Get();
  if (UserInput* input = InputOf(t)) input->SetInteractable(false);
  StopPulse(t);
  t->transform()->SetLocalScale(Vec3::One());
  engine::Ref<EyeCare> self(this);
  engine::Ref<FlashObject> tw(t);
  const Vec3 onHeart(heart->Position().x, heart->Position().y, t->transform()->Position().z);
  engine::TweenManager::Kill(t->transform());
  engine::Sequence::Create()
      .Append(engine::tween::Move(t->transform(), onHeart, 0.2f))
      .AppendCallback([self] {
        if (self) VEM::PlaySound(self.Get(), "lock_tweezer");
      })
      .Append(engine::tween::Scale(t->transform(), 1.1f, 0.2f).SetLoops(2, engine::LoopType::Yoyo))
      .AppendCallback([self, tw] {
        if (!self || !tw) return;
        SetShown(self->tweezerTouchGuide.Get(), true);
        if (UserInput* input = tw->UserInput()) {
          input->useDrag = false;
          input->SetInteractable(true);
        }
        self->_tweezerPurpose = ETweezerPurpose::TouchHeart;
      })
      .SetTag(t->transform())
      .SetLink(self);
}

void EyeCare::TouchHeart() {
  FlashObject* t = tweezer.Get();
  VEM::PlaySound(this, "touch_tweezer");
  t->transform()->SetLocalScale(Vec3::One());
  VEM::ScaleUpDown(t, 1.1f, 0.15f);
  SetShown(tweezerTouchGuide.Get(), false);
  UserInput* input = InputOf(t);
  if (input) input->SetInteractable(false);
  VEM::DelaySec(this, HEART_TOUCH_PAUSE, [this] {
    if (UserInput* in = InputOf(tweezer.Get())) in->SetInteractable(true);
    ++_heartTouchCount;
    if (_heartTouchCount < Data().heartTouchCount) {
      SetShown(tweezerTouchGuide.Get(), true);
    } else {
      FinishHeart();
    }
  });
}

void EyeCare::FinishHeart() {
  engine::Transform* heart = _targetHeart.Get();
  VEM::PlaySound(this, "common_star_particle");
  if (heart) Vorlin::VorlinEffect::Instance()->ShowStar360(heart->Position(), 1);
  _heartTouchCount = 0;
  if (heart) VEM::FadeChildren(heart, 0, 1);
  if (UserInput* input = InputOf(tweezer.Get())) input->useDrag = true;
  Erase(_heartList, heart);
  _targetHeart = nullptr;
  _tweezerPurpose = ETweezerPurpose::FindHeart;
  RestartPulse(tweezer.Get(), 1.1f, 1);
  if (_heartList.empty()) SuccessTweezer();
}

void EyeCare::SuccessTweezer() {
  VEM::PlaySound(this, "clean_eyes");
  _pressed = false;
  SetShown(cleanEffect.Get(), true);
  StopPulse(tweezer.Get());
  SetShown(tweezerTouchGuide.Get(), false);
  StopTool(tweezer.Get(), [this] {
    SetShown(cleanEffect.Get(), false);
    UseEyeDrop();
  });
}

// ---------------------------------------------------------------- eye drop

void EyeCare::UseEyeDrop() {
  _currentTool = ETool::EyeDrop;
  StartTool(eyeDrop.Get(), eyeDrop ? eyeDrop->StartPosition : TOOL_START_POSITION, TOOL_WORK_POSITION,
            [this] {
              VEM::PlaySound(this, "drops");
              RestartPulse(eyeDrop.Get(), 1.05f, 1);
              if (_eyeList.empty()) {
                engine::LogError("EyeCare: no eyes for the drops; the visit ends");
                _eyeList.clear();
                OnEyeDropEnded(nullptr);
              }
            });
}

void EyeCare::OnClickStartEyeDrop() {
  VEM::PlaySound(this, "touch_tool");
  _pressed = true;
  _targetEye = nullptr;
  StopPulse(eyeDrop.Get());
  SetShown(eyeDropGuide.Get(), true);
}

void EyeCare::OnClickEndEyeDrop() {
  _pressed = false;
  ReleaseEyeDrop();
  RestartPulse(eyeDrop.Get(), 1.05f, 1);
  SetShown(eyeDropGuide.Get(), false);
}

void EyeCare::UpdateEyeDrop() {
  if (!eyeDrop) return;
  const Vec2 tip = Flat(eyeDrop.Get());
  engine::CircleCollider* over = nullptr;
  for (auto& eye : _eyeList) {
    if (eye && eye->OverlapPoint(tip)) {
      over = eye.Get();
      break;
    }
  }
  if (over == _targetEye.Get()) return;
  if (_targetEye) ReleaseEyeDrop();
  if (!over) return;
  VEM::PlaySound(this, "drop_eyewash");
  eyeDrop->PlayAnimation("drop");
  if (Timer* timer = HoldTimer(over)) timer->Resume();
  _targetEye = over;
}

void EyeCare::ReleaseEyeDrop() {
  StopSound("drop_eyewash");
  if (eyeDrop) eyeDrop->PauseAnimation(0);
  if (engine::CircleCollider* eye = _targetEye.Get()) {
    if (Timer* timer = HoldTimer(eye)) timer->Pause();
  }
  _targetEye = nullptr;
}

void EyeCare::OnEyeDropEnded(engine::CircleCollider* eye) {
  StopSound("drop_eyewash");
  if (eye) {
    VEM::PlaySound(this, "common_star_particle");
    Vorlin::VorlinEffect::Instance()->ShowStar360(Flat(eye), 1);
    Erase(_eyeList, eye);
  }
  ReleaseEyeDrop();
  if (!_eyeList.empty()) return;
  VEM::PlaySound(this, "clean_eyes");
  _currentTool = ETool::None;
  _pressed = false;
  if (UserInput* input = InputOf(eyeDrop.Get())) input->SetInteractable(false);
  SetShown(eyeDropGuide.Get(), false);
  StopPulse(eyeDrop.Get());
  if (_targetChr) _targetChr->PlayAnimation("finish");
  VEM::PlaySound(this, "all_done");
  StopTool(eyeDrop.Get(), [this] { CEnding(); });
}

// ---------------------------------------------------------------- ending

void EyeCare::CEnding() {
  FlashObject* who = _targetChr.Get();
  if (!who) {
    NextGame(_successCount == 0 ? nullptr : ending.Get(), 0);
    return;
  }
  engine::Ref<EyeCare> self(this);
  engine::Transform* t = who->transform();
  engine::Sequence::Create()
      .Append(engine::tween::Move(t, ENDING_CHARACTER_POSITION, 2))
      .Join(engine::tween::Scale(t, ENDING_CHARACTER_SCALE, 2))
      .SetEase(engine::Ease::OutQuad)
      .AppendInterval(1)
      .AppendCallback([self] {
        if (!self) return;
        const bool bimaVisit = EyeLobby::SelectCharacter == EyeLobby::ECharacter::Bima;
        const float length = VEM::PlaySound(self.Get(), bimaVisit ? "refresh_bma" : "refresh_wx");
        VEM::DelaySec(self.Get(), std::max(0.f, length), [self] {
          if (!self) return;
          if (self->_successCount == 0) {
            self->_successCount = 1;
            Util::Instance()->FadeOut(FADE_TIME_GAME, [self] {
              if (self) self->NextGame(nullptr, 0);
            });
          } else {
            ++self->_successCount;
            self->NextGame(self->ending.Get(), 0);
          }
        });
      })
      .SetLink(self);
}

void EyeCare::Reflect(engine::TypeBuilder<EyeCare>& t) {
  t.Base<GameBase>()
      .Field("data", &EyeCare::data)
      .Field("ending", &EyeCare::ending)
      .Field("wexo", &EyeCare::wexo)
      .Field("bima", &EyeCare::bima)
      .Field("flashlight", &EyeCare::flashlight)
      .Field("inhaler", &EyeCare::inhaler)
      .Field("tweezer", &EyeCare::tweezer)
      .Field("bottle", &EyeCare::bottle)
      .Field("eyeDrop", &EyeCare::eyeDrop)
      .Field("dim", &EyeCare::dim)
      .Field("cleanEffect", &EyeCare::cleanEffect)
      .Field("tweezerDragGuide", &EyeCare::tweezerDragGuide)
      .Field("tweezerTouchGuide", &EyeCare::tweezerTouchGuide)
      .Field("eyeDropGuide", &EyeCare::eyeDropGuide);
}
