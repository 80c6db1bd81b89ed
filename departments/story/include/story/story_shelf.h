#pragma once
// Story8, the pharmacy shelf: three medicines picked at random are wanted. The shelf first
// scrolls out and back by itself while it takes no touches; then the child scrolls it, arrows
// point toward wanted medicines off screen, and a tap on a wanted one collects it. With all
// three found Ruvo brings them and the step goes on.
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_raycaster.h"
#include "scene/behaviours/item_finder.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "story/story_step.h"

#include <functional>
#include <vector>

class Story8 : public StoryStep {
 public:
  std::vector<engine::Ref<engine::ui::Button>> itemList;
  std::vector<engine::Ref<engine::GameObject>> touchGuideList;
  engine::Ref<engine::SpriteRenderer> dim;
  engine::Ref<engine::ui::ScrollView> scroll;
  engine::Ref<engine::GameObject> ruvo;
  engine::Ref<engine::ui::UIRaycaster> contentCanvasRaycaster;
  engine::Ref<ItemFinder> itemFinder;

  static constexpr int TARGET_COUNT = 3;
  static constexpr float PREVIEW_X = -660;
  static constexpr float PREVIEW_TIME = 2;
  static constexpr float RUVO_DELAY = 1.5f;

  void CameraWork(std::function<void()> onEnded);
  void ScrollEvent();
  void OnClickStartTarget(int idx);
  void AppearDrRuvo();

  const std::vector<engine::Ref<engine::ui::Button>>& TargetList() const { return _targetList; }
  int Count() const { return _count; }
  int ScrollDir() const { return _scrollDir; }

  static void Reflect(engine::TypeBuilder<Story8>& t);

 protected:
  void OnDisable() override;
  engine::Routine CSequence() override;

 private:
  float ContentX() const;

  std::vector<engine::Ref<engine::ui::Button>> _targetList;
  int _count = 0;
  float _prevScrollX = 0;
  int _scrollDir = 0;
};
