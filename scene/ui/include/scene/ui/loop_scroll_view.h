#pragma once
// LoopScrollView: a horizontal UI scroll view turned into an endless carousel of equally spaced
// items. Items that drift too far to one side move by the length of the whole row to the other
// side, so the row never ends. The item nearest the centre is kept in the process-wide
// centerIndex; each time it changes, the rolling sound plays. Scene data binds OnScrolling to the
// scroll view's value change and InitScrollItem to whatever opens the carousel.
//
// InitScrollItem centres the item of the last department played (LastPlayScene - Dentist) when a
// department was recorded, and otherwise the current centerIndex (set by LoopScrollSelect); the
// index is kept inside the item list either way.
//
// LoopScrollItem is each item's component; LoopScrollSelect presets centerIndex from scene data.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "scene/flow/e_scene.h"

#include <vector>

class ScaleAnimation;

class LoopScrollItem : public engine::Component {
 public:
  enum class EState { NONE = 0, CENTER = 1, SIDE = 2 };

  int index = 0;
  engine::Ref<ScaleAnimation> scaleAnimation;
  EState state = EState::NONE;

  engine::ui::UIRect* Trans() const { return trans.Get(); }
  void ClearState() { state = EState::NONE; }
  void CenterState() { state = EState::CENTER; }
  void SideState() { state = EState::SIDE; }

  static void Reflect(engine::TypeBuilder<LoopScrollItem>& t);

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::ui::UIRect> trans;
};

class LoopScrollView : public engine::Component,
                       public engine::ui::BeginDragHandler,
                       public engine::ui::EndDragHandler {
 public:
  static constexpr float MARGIN_OF_ERROR = 2;
  static constexpr const char* kRollingSound = "eff_contents_rolling";

  static inline EScene LastPlayScene = EScene::Video;
  static inline int centerIndex = 0;

  engine::Ref<engine::ui::ScrollView> scrollRect;
  std::vector<engine::Ref<LoopScrollItem>> items;
  engine::ui::MovementType movementType = engine::ui::MovementType::Unrestricted;
  int itemDistance = 100;
  int rightLimitCount = 3;

  void InitScrollItem();
  void OnScrolling();
  void UpdateOffsetForLoop();
  void SetTouchEnable(bool isEnable);

  void OnBeginDrag(const engine::ui::PointerEvent&) override {}
  void OnEndDrag(const engine::ui::PointerEvent&) override {}

  static void Reflect(engine::TypeBuilder<LoopScrollView>& t);

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  float ItemX(size_t i) const;
  void SetItemX(size_t i, float x);
  bool CenterValid() const { return centerIndex >= 0 && size_t(centerIndex) < items.size(); }
  void ClampCenter();

  float _rightLimitDistance = 0;
  float _leftLimitDistance = 0;
  float _distanceForLoop = 0;
  int _prevCenterIndex = 0;
  engine::Vec2 _dest;
};

class LoopScrollSelect : public engine::Component {
 public:
  int selectIndex = 0;
  static void Reflect(engine::TypeBuilder<LoopScrollSelect>& t);

 protected:
  void OnStart() override;
};
