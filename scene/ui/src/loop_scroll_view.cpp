/*
 * Makes a fixed set of items scroll sideways without end. InitScrollItem lays out the row and
 * computes the limits, OnScrolling makes the item nearest the middle the centre, and
 * UpdateOffsetForLoop moves items beyond a limit to the other end of the row. An item is in the
 * middle when content x plus item x is 0. OnUpdate derives _dest from centerIndex and plays a
 * sound when the centre has changed, so InitScrollItem has to run before scrolling for the limits
 * to be set.
 */
#include "scene/ui/loop_scroll_view.h"

#include "core/sound/sound_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "scene/behaviours/look_effects.h"

#include <algorithm>
#include <cmath>

void LoopScrollItem::OnCreate() { trans = GetComponent<engine::ui::UIRect>(); }

void LoopScrollItem::Reflect(engine::TypeBuilder<LoopScrollItem>& t) {
  t.Field("index", &LoopScrollItem::index)
      .Field("scaleAnimation", &LoopScrollItem::scaleAnimation)
      .Field("state", &LoopScrollItem::state)
      .Method("ClearState", &LoopScrollItem::ClearState)
      .Method("CenterState", &LoopScrollItem::CenterState)
      .Method("SideState", &LoopScrollItem::SideState);
}

float LoopScrollView::ItemX(size_t i) const {
  auto* item = items[i].Get();
  auto* rect = item ? item->Trans() : nullptr;
  return rect ? rect->AnchoredPosition().x : 0;
}

void LoopScrollView::SetItemX(size_t i, float x) {
  auto* item = items[i].Get();
  auto* rect = item ? item->Trans() : nullptr;
  if (rect) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

// Brings the centre into the list before it is used as an index: with 5 items, 7 becomes 4 and -1
// becomes 0. For an empty list it yields 0, which is no valid index, so callers must also test for
// emptiness.
void LoopScrollView::ClampCenter() {
  if (items.empty()) {
    centerIndex = 0;
    return;
  }
  if (!CenterValid()) {
    engine::LogWarning("LoopScrollView {}: centre {} is outside its {} items; using {}", gameObject()->Path(),
                       centerIndex, items.size(), std::clamp(centerIndex, 0, int(items.size()) - 1));
    centerIndex = std::clamp(centerIndex, 0, int(items.size()) - 1);
  }
}

void LoopScrollView::InitScrollItem() {
  // Only department scenes name a card; before any was played the preset centre stays.
  const int department = int(LastPlayScene) - int(EScene::Dentist);
  // The first department maps to item 0, so the items must stand in the same order as the
  // department scenes.
  if (LastPlayScene >= EScene::Dentist && LastPlayScene <= EScene::Emergency) centerIndex = department;
  ClampCenter();
  // Starting both equal keeps OnUpdate from playing the rolling sound for the initial placement.
  _prevCenterIndex = centerIndex;
  const int count = int(items.size());
  // With 5 items, a distance of 100 and a rightLimitCount of 3, the limits are 300 and -200, each
  // widened by the margin, and the loop is 500. The items then stand at 0, 100, 200, -200 and
  // -100. The margin keeps an item lying exactly on a limit from being moved by rounding.
  _rightLimitDistance = float(itemDistance * rightLimitCount) + MARGIN_OF_ERROR;
  _leftLimitDistance = float(itemDistance * (rightLimitCount - count)) - MARGIN_OF_ERROR;
  _distanceForLoop = float(itemDistance * count);
  for (int a = 0; a < count; ++a) {
    float x = float(a * itemDistance);
    if (a >= rightLimitCount) x -= _distanceForLoop;
    SetItemX(size_t(a), x);
    if (auto* item = items[size_t(a)].Get()) item->index = a;
  }
  if (count == 0) return;
  // The content moves opposite to the item: a centre item at -200 needs the content at 200.
  _dest = {-ItemX(size_t(centerIndex)), 0};
  if (auto* view = scrollRect.Get()) {
    if (auto* content = view->content.Get()) {
      content->SetAnchoredPosition(_dest);
      content->SetSizeDelta({0, 0});
    }
    view->horizontal = true;
    view->vertical = false;
    view->movementType = movementType;
  }
  UpdateOffsetForLoop();
}

// Distances are measured from _dest, not from the content's present position. One call shifts an
// item by at most one row width.
void LoopScrollView::UpdateOffsetForLoop() {
  const float d = _dest.x;
  for (size_t i = 0; i < items.size(); ++i) {
    const float x = ItemX(i);
    if (d + x > _rightLimitDistance) {
      SetItemX(i, x - _distanceForLoop);
    } else if (d + x < _leftLimitDistance) {
      SetItemX(i, x + _distanceForLoop);
    }
  }
}

void LoopScrollView::OnScrolling() {
  auto* view = scrollRect.Get();
  auto* content = view ? view->content.Get() : nullptr;
  if (!content || items.empty()) return;
  ClampCenter();
  const float c = content->AnchoredPosition().x;
  for (size_t i = 0; i < items.size(); ++i) {
    // The comparison is against the centre found so far, and a tie keeps it. With the content at
    // -160, items at 100 and 200 are 60 and 40 away, so the second wins.
    if (std::fabs(c + ItemX(i)) < std::fabs(c + ItemX(size_t(centerIndex)))) {
      centerIndex = int(i);
      UpdateOffsetForLoop();
    }
  }
}

void LoopScrollView::OnUpdate() {
  if (items.empty()) return;
  ClampCenter();
  _dest = {-ItemX(size_t(centerIndex)), 0};
  if (centerIndex != _prevCenterIndex) {
    // The centre is compared once a frame, so several changes between two updates give a single
    // sound.
    Vorlin::Module::Sound::SoundManager::Instance()->PlayEffectByKey(kRollingSound, -1, false, 0);
    _prevCenterIndex = centerIndex;
  }
}

void LoopScrollView::OnDisable() {
  for (auto& item : items)
    if (auto* i = item.Get()) i->ClearState();
}

void LoopScrollView::SetTouchEnable(bool isEnable) {
  for (auto& item : items)
    if (auto* i = item.Get())
      if (auto* button = i->GetComponent<engine::ui::Button>()) button->SetInteractable(isEnable);
  if (auto* view = scrollRect.Get()) view->horizontal = isEnable;
}

void LoopScrollView::Reflect(engine::TypeBuilder<LoopScrollView>& t) {
  t.Field("scrollRect", &LoopScrollView::scrollRect)
      .Field("items", &LoopScrollView::items)
      .Field("movementType", &LoopScrollView::movementType)
      .Field("itemDistance", &LoopScrollView::itemDistance)
      .Field("rightLimitCount", &LoopScrollView::rightLimitCount)
      .Method("InitScrollItem", &LoopScrollView::InitScrollItem)
      .Method("OnScrolling", &LoopScrollView::OnScrolling)
      .Method("UpdateOffsetForLoop", &LoopScrollView::UpdateOffsetForLoop)
      .Method("SetTouchEnable", &LoopScrollView::SetTouchEnable);
}

// This presets the centre only if it runs before InitScrollItem, where a last played department
// scene still overrides it.
void LoopScrollSelect::OnStart() { LoopScrollView::centerIndex = selectIndex; }

void LoopScrollSelect::Reflect(engine::TypeBuilder<LoopScrollSelect>& t) {
  t.Field("selectIndex", &LoopScrollSelect::selectIndex);
}
