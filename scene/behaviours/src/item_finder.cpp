/*
 * Points the player towards items outside the view by switching on a left or right arrow. Targets
 * are kept as UI rectangles: the Add and Remove overloads turn a component into the rectangle on
 * its object, then share AddRect and RemoveRect. OnCreate measures half the view width once, and
 * OnUpdate compares the x of each live target with it while _playing is set. One target in view is
 * enough to switch both arrows off.
 */
#include "scene/behaviours/item_finder.h"

#include "core/input/input_manager.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "scene/behaviours/find_target.h"

#include <algorithm>

void ItemFinder::OnCreate() {
  ActiveArrow(ArrowType::None);
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    engine::LogWarning("ItemFinder {}: no main camera to measure the screen with; every item counts as off screen",
                       gameObject()->Path());
    _limitScreenHorizontal = 0;
    return;
  }
  const float aspect = float(engine::Screen::Width()) / float(engine::Screen::Height());
  // Half the view width in world units, with very wide screens capped at MaxScreenRatio. A 1920 by
  // 1080 screen with orthographicSize 5 gives about 1.78 * 5 = 8.9, if the cap is not lower. It is
  // not measured again, so a later change of screen or camera size has no effect here.
  _limitScreenHorizontal =
      std::min(aspect, Vorlin::Module::Input::InputManager::MaxScreenRatio) * camera->orthographicSize;
}

void ItemFinder::OnUpdate() {
  if (!_playing) return;
  bool onScreen = false, left = false, right = false;
  for (const auto& target : _correctTargetList) {
    if (!target) continue;
    const float x = target->transform()->Position().x;
    // The range is centred on world x 0, not on the camera's position. Both ends are exclusive,
    // and a target exactly on a limit also sets neither left nor right below.
    if (x > -_limitScreenHorizontal && x < _limitScreenHorizontal) {
      onScreen = true;
      break;
    }
    left = left || x < -_limitScreenHorizontal;
    right = right || x > _limitScreenHorizontal;
  }
  if (onScreen) {
    ActiveArrow(ArrowType::None);
    return;
  }
  // Both arrows can light up together when targets wait on both sides.
  if (left) ActiveArrow(ArrowType::Left);
  if (right) ActiveArrow(ArrowType::Right);
}

void ItemFinder::AddRect(engine::ui::UIRect* rect, const engine::Component* from) {
  if (!rect) {
    if (from) {
      engine::LogWarning("ItemFinder {}: {} has no UI rectangle to follow", gameObject()->Path(),
                         from->gameObject()->Path());
    }
    return;
  }
  // Duplicates are kept, and RemoveRect erases only the first match, so a rectangle added twice
  // has to be removed twice.
  _correctTargetList.emplace_back(rect);
}

void ItemFinder::RemoveRect(engine::ui::UIRect* rect) {
  if (!rect) return;
  auto it = std::find(_correctTargetList.begin(), _correctTargetList.end(), engine::Ref<engine::ui::UIRect>(rect));
  if (it != _correctTargetList.end()) _correctTargetList.erase(it);
}

void ItemFinder::Add(engine::ui::UIRect* target) { AddRect(target, nullptr); }
void ItemFinder::Add(FindTarget* target) {
  if (target) AddRect(target->GetComponent<engine::ui::UIRect>(), target);
}
void ItemFinder::Add(engine::ui::Button* target) {
  if (target) AddRect(target->GetComponent<engine::ui::UIRect>(), target);
}
void ItemFinder::Remove(engine::ui::UIRect* target) { RemoveRect(target); }
void ItemFinder::Remove(FindTarget* target) {
  if (target) RemoveRect(target->GetComponent<engine::ui::UIRect>());
}
void ItemFinder::Remove(engine::ui::Button* target) {
  if (target) RemoveRect(target->GetComponent<engine::ui::UIRect>());
}

void ItemFinder::Clear() {
  // Switched off here because OnUpdate finds no target in an empty list and then leaves the arrows
  // as they are.
  ActiveArrow(ArrowType::None);
  _correctTargetList.clear();
}

void ItemFinder::Stop() {
  // With the flag down OnUpdate cannot light an arrow again. The target list is kept, unlike in
  // Clear.
  _playing = false;
  ActiveArrow(ArrowType::None);
}

void ItemFinder::SetOn(const engine::Ref<engine::GameObject>& arrow, bool on) {
  if (arrow) arrow->SetActive(on);
}

void ItemFinder::ActiveArrow(ArrowType type) {
  switch (type) {
    // Left and Right switch on their own arrow and leave the other alone; None is the case that
    // switches arrows off.
    case ArrowType::Right: SetOn(rightArrow, true); break;
    case ArrowType::Left: SetOn(leftArrow, true); break;
    case ArrowType::None:
      SetOn(rightArrow, false);
      SetOn(leftArrow, false);
      break;
  }
}

void ItemFinder::Reflect(engine::TypeBuilder<ItemFinder>& t) {
  t.Field("_correctTargetList", &ItemFinder::_correctTargetList)
      .Field("_arrowType", &ItemFinder::_arrowType)
      .Field("rightArrow", &ItemFinder::rightArrow)
      .Field("leftArrow", &ItemFinder::leftArrow)
      .Field("_limitScreenHorizontal", &ItemFinder::_limitScreenHorizontal)
      .Field("_playing", &ItemFinder::_playing)
      .Method("Play", &ItemFinder::Play)
      .Method("Pause", &ItemFinder::Pause)
      .Method("Stop", &ItemFinder::Stop)
      .Method("Clear", &ItemFinder::Clear)
      .Method("ActiveArrow", &ItemFinder::ActiveArrow);
}
