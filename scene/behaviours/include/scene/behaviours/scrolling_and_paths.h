#pragma once
// Components that keep a scene in motion.
//
// BackGroundMover        an endless background from copies of one piece: the pieces' parent moves
//                        along moveDirection and a new copy is laid one piece length
//                        (duplicateInterval) behind the newest each time it has travelled that far
//                        (the step is cut at the boundary, so none is skipped at low frame rates);
//                        the oldest beyond maxActiveObjectCount goes. Play/Stop glide the speed.
// LoopingObject          runs again and again from startSpot to endSpot (local positions and
//                        scales, through moveCurve), raising endSpotEvent as the ratio passes 1
//                        and startSpotEvent the frame after.
// ConnectTargetToBG      a side-scroll rule (a plain object): the walker moves until a step would
//                        cross the screen's centre line, then the background scrolls instead,
//                        unless the background's edge is already inside the screen.
// FakePerspectiveObject  a figure on a waypoint path (a TweenComponent of kind Path) that fades in
//                        small and grows as if it came closer; scene data binds the path's start to
//                        FakePerspectiveAction and its end to Complete, which restarts the path once
//                        the figure's own tweens are done.
#include "engine/anim_curve.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tween/tween_component.h"

#include <functional>
#include <limits>
#include <vector>

class FlashObject;

class BackGroundMover : public engine::Component {
 public:
  engine::Event<engine::GameObject*> onDuplicated;
  bool moveOnAwake = true;
  engine::Vec2 moveDirection{-1, 0};
  float movementSpeed = 1;
  engine::Ref<engine::GameObject> duplicateTargetObject;
  int maxActiveObjectCount = 2;
  float duplicateInterval = 20;
  std::vector<engine::Ref<engine::GameObject>> activeObjects;
  engine::Ref<engine::Transform> duplicatedObjectsParent;
  float curMoveDistance = 0;
  float currentMovementSpeed = 0;
  int sortingOrder = 0;
  bool hasSortingGroup = false;

  void Play(float changeDuration);
  void Stop(float changeDuration);
  void ChangeSpeed(float speed);
  void Duplicate(engine::GameObject* targetObject);
  void MoveAndDuplicate(float moveDistance);

  static void Reflect(engine::TypeBuilder<BackGroundMover>& t);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Routine CGlide(float to, float duration);
};

class LoopingObject : public engine::Component {
 public:
  engine::Ref<engine::Transform> startSpot;
  engine::Ref<engine::Transform> endSpot;
  float ratio = 0;
  float speed = 0;
  engine::AnimationCurve moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Vec3 startScale = engine::Vec3::One();
  engine::Vec3 endScale = engine::Vec3::One();
  engine::Event<> startSpotEvent;
  engine::Event<> endSpotEvent;

  void LocaltionByRatio();
  void LocationStart();
  void LocationEnd();

  static void Reflect(engine::TypeBuilder<LoopingObject>& t);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  float _prevRatio = std::numeric_limits<float>::max();
  float _addedRatio = 0;
};

class ConnectTargetToBG {
 public:
  enum class EBGState { LeftBound = 0, Middle = 1, RightBound = 2 };

  engine::Event<EBGState> onBGStateChanged;
  engine::Ref<engine::GameObject> targetObject;
  engine::Ref<engine::GameObject> bg;
  engine::Bounds bgBounds;
  engine::Vec3 offsetBoundsFromBG;
  float screenWidth = 0;

  ConnectTargetToBG(engine::GameObject* target, engine::GameObject* background, float width,
                    engine::Bounds bounds);

  void MoveTarget(float distance);
  void AppendBGBounds(engine::Vec3 append);
  EBGState GetBGState() const;
};

class FakePerspectiveObject : public engine::Component {
 public:
  static constexpr int START_ORDER = 30;
  static constexpr float kFadeInTime = 1;
  static constexpr float kGrowTime = 2.5f;
  static constexpr float kFadeOutTime = 1.5f;

  engine::Ref<engine::TweenComponent> pathTween;
  std::vector<engine::Ref<engine::SpriteRenderer>> fadeRenderers;
  std::vector<engine::Ref<engine::GameObject>> zOrderRenderers;
  engine::Ref<FlashObject> wolf;
  float startScale = 0.5f;
  float endScale = 1;
  float wolfAppearProb = 0;
  std::function<void()> onStart;  // may stay empty
  bool tweenEnd = false;

  void Play();
  void FakePerspectiveAction();
  void Complete();
  void DecreaseAllZOrder(int value);

  static void Reflect(engine::TypeBuilder<FakePerspectiveObject>& t);

 private:
  engine::Routine CRestartWhenDone();
  engine::RoutineHandle restart_;
};
