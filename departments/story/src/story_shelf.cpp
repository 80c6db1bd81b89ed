/*
 * Runs the shelf step. CSequence draws random buttons out of itemList, gives each a hint and a
 * click listener carrying its index, then has CameraWork pan the shelf once before the finder
 * plays. Clicks go to OnClickStartTarget, which counts finds in _count; when the count matches the
 * size of _targetList, AppearDrRuvo closes the step. A target and its hint share one index across
 * _targetList and touchGuideList, so neither list may be reordered once the listeners are
 * attached.
 */
#include "story/story_shelf.h"

#include "core/effects/vorlin_effect.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_raycaster.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "scene/behaviours/item_finder.h"

#include <algorithm>

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using namespace story;

float Story8::ContentX() const {
  const engine::ui::ScrollView* view = scroll.Get();
  const engine::ui::UIRect* content = view ? view->content.Get() : nullptr;
  return content ? content->AnchoredPosition().x : 0;
}

engine::Routine Story8::CSequence() {
  _prevScrollX = ContentX();
  _scrollDir = 0;
  _count = 0;
  _targetList.clear();
  VEM::Shuffle(itemList);
  if (ItemFinder* finder = itemFinder.Get()) finder->Clear();

  // Empty references must go before the counting and drawing below, because the loop uses each
  // pick without a null check.
  std::erase_if(itemList, [](const engine::Ref<engine::ui::Button>& b) { return !b; });
  if (static_cast<int>(itemList.size()) < TARGET_COUNT ||
      static_cast<int>(touchGuideList.size()) < TARGET_COUNT) {
    engine::LogError("{}: {} medicines and {} hints on the shelf, {} of each needed", gameObject()->Path(),
                     itemList.size(), touchGuideList.size(), TARGET_COUNT);
  }
  // A short shelf lowers the goal instead of blocking the step: with two usable buttons at most
  // two become targets, and the finish test compares against _targetList, not TARGET_COUNT.
  const int wanted = std::min<int>(TARGET_COUNT, static_cast<int>(itemList.size()));
  for (int idx = 0; idx < wanted; ++idx) {
    engine::Ref<engine::ui::Button> pick = VEM::PopRandom(itemList);
    engine::ui::Button* medicine = pick.Get();
    VEM::StartScaleLoop(medicine, 1.1f, 1);
    // The index is captured by value, and passing this as owner lets OnDisable take off just this
    // step's listeners.
    medicine->onClick.AddListener([this, idx] { OnClickStartTarget(idx); }, this);
    _targetList.push_back(pick);
    if (ItemFinder* finder = itemFinder.Get()) finder->Add(medicine);
    const size_t hint = static_cast<size_t>(idx);
    if (engine::GameObject* guide = hint < touchGuideList.size() ? touchGuideList[hint].Get() : nullptr) {
      guide->transform()->SetPosition(medicine->transform()->Position());
      guide->transform()->SetParent(medicine->transform(), true);
    }
  }
  // With no targets no click could ever complete the count, so the ending is started directly.
  if (_targetList.empty()) {
    AppearDrRuvo();
    co_return;
  }

  // The preview tween can outlast this step, so the callback holds a Ref and checks it before
  // touching the finder.
  engine::Ref<Story8> self(this);
  CameraWork([self] {
    if (!self) return;
    if (ItemFinder* finder = self->itemFinder.Get()) finder->Play();
  });
  VEM::PlaySound(this, "touch_medicine");
}

void Story8::OnDisable() {
  for (auto& medicine : _targetList)
    if (medicine) medicine->onClick.RemoveListenersOf(this);
  StoryStep::OnDisable();
}

void Story8::CameraWork(std::function<void()> onEnded) {
  // The shelf shows itself once, out and back, before it takes touches.
  if (engine::ui::UIRaycaster* raycaster = contentCanvasRaycaster.Get()) raycaster->SetEnabled(false);
  engine::ui::ScrollView* view = scroll.Get();
  engine::ui::UIRect* content = view ? view->content.Get() : nullptr;
  engine::Ref<engine::ui::UIRaycaster> raycasterRef = contentCanvasRaycaster;
  // Both ways out of CameraWork go through this closure, since the raycaster switched off above
  // has to come back on even when there is no content to move.
  auto finish = [raycasterRef, onEnded = std::move(onEnded)] {
    if (engine::ui::UIRaycaster* raycaster = raycasterRef.Get()) raycaster->SetEnabled(true);
    if (onEnded) onEnded();
  };
  if (!content) {
    engine::LogError("{}: the shelf has no content to scroll", gameObject()->Path());
    finish();
    return;
  }
  // Two Yoyo loops are one trip out and one back, so the preview lasts twice PREVIEW_TIME and ends
  // where the content started.
  engine::tween::MoveAnchoredX(content, PREVIEW_X, PREVIEW_TIME)
      .SetLoops(2, engine::LoopType::Yoyo)
      .OnComplete(std::move(finish));
}

// Plays the drag sound once per change of direction, not per event. For x going 0, -10, -25, -20
// it sounds at -10 and again at -20; an unchanged x does nothing.
void Story8::ScrollEvent() {
  const float x = ContentX();
  if (x < _prevScrollX && _scrollDir != -1) {
    _scrollDir = -1;
    VEM::PlaySound(this, "scroll_drag");
  } else if (x > _prevScrollX && _scrollDir != 1) {
    _scrollDir = 1;
    VEM::PlaySound(this, "scroll_drag");
  }
  _prevScrollX = x;
}

void Story8::OnClickStartTarget(int idx) {
  const size_t i = static_cast<size_t>(idx);
  engine::ui::Button* medicine = idx >= 0 && i < _targetList.size() ? _targetList[i].Get() : nullptr;
  // A found medicine is made non-interactable below, so this test also keeps a second tap during
  // its fade from being counted twice.
  if (!medicine || !medicine->Interactable()) return;
  VEM::PlaySound(this, "common_star_particle");
  if (ItemFinder* finder = itemFinder.Get()) finder->Remove(medicine);
  if (auto* effect = Vorlin::VorlinEffect::Instance())
    effect->ShowStar360(medicine->transform()->Position(), 1);
  medicine->SetInteractable(false);
  VEM::FadeChildren(medicine, 0, 1);
  if (i < touchGuideList.size()) SetShown(touchGuideList[i].Get(), false);
  ++_count;
  if (_count == static_cast<int>(_targetList.size())) {
    if (engine::ui::ScrollView* view = scroll.Get()) view->SetEnabled(false);
    VEM::DelaySec(this, RUVO_DELAY, [this] { AppearDrRuvo(); });
  }
}

void Story8::AppearDrRuvo() {
  VEM::PlaySound(this, "give_medicine");
  if (engine::SpriteRenderer* d = dim.Get()) d->gameObject()->SetActive(true);
  SetShown(ruvo.Get(), true);
  const float length = VEM::PlaySound(this, "here_medicine");
  MarkDone();
  // The next game waits for the spoken line plus a pause. A negative length counts as zero,
  // leaving just TALK_INTERVAL.
  NextGame(nullptr, std::max(0.0f, length) + TALK_INTERVAL);
}

void Story8::Reflect(engine::TypeBuilder<Story8>& t) {
  t.Base<StoryStep>()
      .Field("itemList", &Story8::itemList)
      .Field("touchGuideList", &Story8::touchGuideList)
      .Field("dim", &Story8::dim)
      .Field("scroll", &Story8::scroll)
      .Field("ruvo", &Story8::ruvo)
      .Field("contentCanvasRaycaster", &Story8::contentCanvasRaycaster)
      .Field("itemFinder", &Story8::itemFinder)
      .Method("ScrollEvent", &Story8::ScrollEvent)
      .Method("OnClickStartTarget", &Story8::OnClickStartTarget)
      .Method("AppearDrRuvo", &Story8::AppearDrRuvo);
}
