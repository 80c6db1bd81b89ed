/*
 * Runs the search for the prescribed medicines on a scrolling shelf and starts the mini-game for
 * each one found. SetCorrect must deliver the list before the step is enabled, because OnEnable
 * matches the shelf against it. From there a tap leads through OnClickItem, a short delay and Make
 * to a game, whose onEnded calls MakeEnd; ActiveTargets then either waits for the next tap or
 * leaves the step. _correctTargetList holds what is still to be made, and its being empty is what
 * ends the visit.
 */
#include "pharmacy/pharm_find.h"

#include <algorithm>

#include "core/effects/vorlin_effect.h"
#include "core/input/input_manager.h"
#include "core/vorlin_extension_method.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "pharm_internal.h"
#include "pharmacy/make_pill.h"
#include "pharmacy/make_pill_dozen.h"
#include "pharmacy/make_powder_pack.h"
#include "pharmacy/make_syrup.h"
#include "pharmacy/make_vitamin.h"
#include "scene/behaviours/find_target.h"
#include "scene/behaviours/item_finder.h"

namespace pharmacy {

using VEM = VorlinExtensionMethod;
using Vorlin::Module::Input::InputManager;

namespace {
engine::ui::UIRect* Content(engine::ui::ScrollView* scroll) {
  return scroll ? scroll->content.Get() : nullptr;
}
}  // namespace

const PharmData& PharmFind::Data() const {
  static const PharmData fallback;
  if (data) return *data;
  // The flag is static, so the missing asset is logged once per run, not once per call or per
  // object.
  static bool logged = false;
  if (!logged) {
    logged = true;
    engine::LogError("PharmFind: no PharmData; using the built-in tuning");
  }
  return fallback;
}

void PharmFind::OnCreate() {
  GameBase::OnCreate();
  if (engine::ui::UIRect* content = Content(scroll.Get())) {
    // Gives ScrollEvent a real starting position, so its first comparison is not made against an
    // arbitrary value.
    _prevScrollX = content->AnchoredPosition().x;
  } else {
    engine::LogError("PharmFind: the shelf's scroll view or its content is missing");
  }
  VEM::PlaySound(this, "take_medicine");
  // The finder and the prompt wait until the shelf has finished its opening move. On later enables
  // OnEnable plays the prompt itself, since _cameraWorking is false by then.
  CameraWork([this] {
    _cameraWorking = false;
    if (itemFinder) itemFinder->Play();
    VEM::PlaySound(this, "choose_medicine");
  });
}

// Rebuilds the search from nothing at every enable: finder, open targets and click handlers are
// cleared before the shelf is matched again, so nothing from the last visit is left over.
void PharmFind::OnEnable() {
  GameBase::OnEnable();
  if (!_cameraWorking) VEM::PlaySound(this, "choose_medicine");
  if (itemFinder) itemFinder->Clear();
  _correctTargetList.clear();
  RemoveClickHandlers();

  std::vector<FindTarget*> shelf;
  if (itemRoot) {
    shelf = itemRoot->GetComponentsInChildren<FindTarget>(false);
  } else {
    engine::LogError("PharmFind: itemRoot is missing; the shelf is empty");
  }
  for (FindTarget* target : shelf) {
    // Putting the shelf item into the prescription's own type lets std::find compare the two. Each
    // matching target is added by itself, so two alike on the shelf must both be made.
    const PharmBoard::Correct medicine{target->kind, target->uniqueType};
    const bool asked =
        std::find(_correctDataList.begin(), _correctDataList.end(), medicine) != _correctDataList.end();
    if (!asked) {
      target->HideTouchGuide();
      continue;
    }
    if (itemFinder) itemFinder->Add(target);
    _correctTargetList.emplace_back(target);
    target->ShowTouchGuide();
    if (auto* button = target->GetComponent<engine::ui::Button>()) {
      engine::Ref<FindTarget> ref(target);
      const engine::ListenerId id = button->onClick.AddListener(
          [this, ref] {
            if (ref) OnClickItem(ref.Get());
          },
          this);
      // The listener's id is kept so that RemoveClickHandlers takes off just this handler and
      // leaves others on the button alone.
      _clickHandlers.emplace_back(engine::Ref<engine::ui::Button>(button), id);
    }
  }
  if (itemFinder) itemFinder->Play();

  if (_correctTargetList.empty()) {
    // Nothing on the shelf matches: waiting would never end, so the visit moves on.
    engine::LogError("PharmFind: nothing on the shelf matches the prescription ({} asked); the visit ends",
                     _correctDataList.size());
    ActiveTargets();
  }
}

void PharmFind::OnDisable() {
  RemoveClickHandlers();
  LiftUIBlock(false);
  GameBase::OnDisable();
}

// Does nothing more for the block if OnDisable has already put it back, because _liftedUIBlock is
// false by then.
void PharmFind::OnDestroy() {
  LiftUIBlock(false);
  GameBase::OnDestroy();
}

void PharmFind::RemoveClickHandlers() {
  for (auto& [button, id] : _clickHandlers)
    if (button) button->onClick.RemoveListener(id);
  _clickHandlers.clear();
}

// BlockUIIgnore belongs to the shared InputManager, so the flag records that this step set it, and
// only then is it reset. The Exist check keeps a teardown from calling Instance() once the manager
// has gone.
void PharmFind::LiftUIBlock(bool lift) {
  if (lift) {
    InputManager::Instance()->BlockUIIgnore = true;
    _liftedUIBlock = true;
  } else if (_liftedUIBlock) {
    _liftedUIBlock = false;
    if (InputManager::Exist()) InputManager::Instance()->BlockUIIgnore = false;
  }
}

void PharmFind::SetCorrect(std::vector<PharmBoard::Correct> correctList) {
  _correctDataList = std::move(correctList);
}

void PharmFind::OnClickItem(FindTarget* targetItem) {
  auto it =
      std::find(_correctTargetList.begin(), _correctTargetList.end(), engine::Ref<FindTarget>(targetItem));
  if (!targetItem || it == _correctTargetList.end()) return;  // not asked, or made already
  // Runs before the erase, so the tapped item's guide is hidden along with the others.
  for (auto& target : _correctTargetList)
    if (target) target->HideTouchGuide();
  if (itemFinder) itemFinder->Stop();
  // Erasing at the tap, not at the end of the game, makes a second tap on the same item return
  // early and lets ActiveTargets see only what remains.
  _correctTargetList.erase(it);
  _making = true;

  VEM::ScaleUpDown(targetItem, 1.1f, 0.15f);
  VEM::PlaySound(this, "common_star_particle");
  Vorlin::VorlinEffect::Instance()->ShowStar360(targetItem->transform()->Position(), 1);
  engine::Ref<FindTarget> ref(targetItem);
  // If the target is destroyed during the delay, the medicine counts as made and the visit goes on
  // through MakeEnd.
  VEM::DelaySec(this, MAKE_DELAY, [this, ref] {
    if (ref) {
      Make(ref.Get());
    } else {
      MakeEnd();
    }
  });
}

void PharmFind::Make(FindTarget* target) {
  if (!target) return;
  LiftUIBlock(true);
  SetRaycaster(false);  // the shelf stays where it is under the game
  if (itemFinder) {
    itemFinder->Pause();
    itemFinder->Remove(target);
  }
  _making = true;
  FadeDim(DIM_ALPHA, nullptr);

  // uniqueType is a plain number whose meaning depends on the kind, so each case casts it to that
  // medicine's own colour enum.
  const int color = target->uniqueType;
  switch (target->kind) {
    case PharmKind::Syrup:
      MakeSyrupGame(SyrupColor(color));
      break;
    case PharmKind::Pill:
      MakePillGame(PillColor(color));
      break;
    case PharmKind::PowderPack:
      MakePowderPackGame(PowderPackColor(color));
      break;
    case PharmKind::PillDozen:
      MakePillDozenGame(PillDozenColor(color));
      break;
    case PharmKind::Vitamin:
      MakeVitaminGame(VitaminColor(color));
      break;
  }
}

namespace {
// Shared launch for all five games; args are passed on to that game's MakeStart. A missing game
// goes straight to MakeEnd, so the step does not wait for an onEnded that would never come.
template <class Game, class... Args>
void Start(PharmFind* find, Game* game, const char* name, Args... args) {
  if (!game) {
    engine::LogError("PharmFind: the {} game is missing; the medicine counts as made", name);
    find->MakeEnd();
    return;
  }
  game->MakeStart(args...);
  game->onEnded = [ref = engine::Ref<PharmFind>(find)] {
    if (ref) ref->MakeEnd();
  };
}
}  // namespace

void PharmFind::MakeSyrupGame(SyrupColor color) { Start(this, syrup.Get(), "syrup", color); }
void PharmFind::MakePillGame(PillColor color) { Start(this, pill.Get(), "pill", color); }
void PharmFind::MakePowderPackGame(PowderPackColor color) {
  Start(this, powderPack.Get(), "powder", color, Data().capsuleDragCountMax, Data().grindCountMax);
}
void PharmFind::MakePillDozenGame(PillDozenColor color) { Start(this, pillDozen.Get(), "blister", color); }
void PharmFind::MakeVitaminGame(VitaminColor color) { Start(this, vitamin.Get(), "vitamin", color); }

// The shelf takes taps again only after the dim has faded out, and ActiveTargets decides last,
// once input is restored.
void PharmFind::MakeEnd() {
  FadeDim(0, [this] {
    LiftUIBlock(false);
    SetRaycaster(true);
    _making = false;
    ActiveTargets();
  });
}

void PharmFind::ActiveTargets() {
  if (_correctTargetList.empty()) {
    NextGame(nullptr, 0.5f);
    return;
  }
  if (itemFinder) itemFinder->Play();
  for (auto& target : _correctTargetList)
    if (target) target->ShowTouchGuide();
}

// Two Yoyo loops take the content to CAMERA_WORK_X and back, so the move lasts twice
// CAMERA_WORK_TIME. The raycaster is off meanwhile; without content it is switched on again and
// onEnded runs at once.
void PharmFind::CameraWork(std::function<void()> onEnded) {
  engine::ui::UIRect* content = Content(scroll.Get());
  SetRaycaster(false);
  if (!content) {
    SetRaycaster(true);
    if (onEnded) onEnded();
    return;
  }
  engine::Ref<PharmFind> self(this);
  engine::tween::MoveAnchoredX(content, CAMERA_WORK_X, CAMERA_WORK_TIME)
      .SetLoops(2, engine::LoopType::Yoyo)
      .OnComplete([self, onEnded = std::move(onEnded)] {
        if (!self) return;
        self->SetRaycaster(true);
        if (onEnded) onEnded();
      });
}

// Sounds once per change of direction, not per event. Moving from 0 to -10 sets _scrollDir to -1
// and plays; going on to -20 is silent; turning back to -15 sets it to 1 and plays again.
void PharmFind::ScrollEvent() {
  engine::ui::UIRect* content = Content(scroll.Get());
  if (!content) return;
  const float x = content->AnchoredPosition().x;
  if (_prevScrollX > x && _scrollDir != -1) {
    _scrollDir = -1;
    VEM::PlaySound(this, "scroll_drag");
  } else if (_prevScrollX < x && _scrollDir != 1) {
    _scrollDir = 1;
    VEM::PlaySound(this, "scroll_drag");
  }
  _prevScrollX = x;
}

void PharmFind::SetRaycaster(bool on) {
  if (uiGraphicRaycaster) uiGraphicRaycaster->SetEnabled(on);
}

void PharmFind::FadeDim(float alpha, std::function<void()> onComplete) {
  engine::SpriteRenderer* renderer = dim.Get();
  if (!renderer) {
    // Without a renderer the callback still comes after the same time, so the flow keeps its pace.
    if (onComplete) VEM::DelaySec(this, DIM_TIME, std::move(onComplete));
    return;
  }
  // MakeEnd can ask for a fade while Make's is still running, as when a game is missing. Without
  // the kill both would write the same alpha.
  engine::TweenManager::Kill(engine::TweenTag(renderer));
  auto fade = detail::FadeSprite(renderer, alpha, DIM_TIME);
  if (onComplete) {
    engine::Ref<PharmFind> self(this);
    fade.OnComplete([self, onComplete = std::move(onComplete)] {
      // The tween is bound to the renderer, not to this step, so it can finish after the step was
      // destroyed or switched off; the callback is then dropped and cannot move the flow on.
      if (self && self->gameObject()->ActiveInHierarchy()) onComplete();
    });
  }
}

void PharmFind::Reflect(engine::TypeBuilder<PharmFind>& t) {
  t.Base<GameBase>()
      .Field("data", &PharmFind::data)
      .Field("itemRoot", &PharmFind::itemRoot)
      .Field("uiGraphicRaycaster", &PharmFind::uiGraphicRaycaster)
      .Field("dim", &PharmFind::dim)
      .Field("scroll", &PharmFind::scroll)
      .Field("itemFinder", &PharmFind::itemFinder)
      .Field("syrup", &PharmFind::syrup)
      .Field("pill", &PharmFind::pill)
      .Field("pillDozen", &PharmFind::pillDozen)
      .Field("powderPack", &PharmFind::powderPack)
      .Field("vitamin", &PharmFind::vitamin)
      .Method("ScrollEvent", &PharmFind::ScrollEvent)
      .Method("MakeEnd", &PharmFind::MakeEnd)
      .Method("ActiveTargets", &PharmFind::ActiveTargets);
}

}  // namespace pharmacy
