#pragma once
// Drawing order, path events and lifetime, placed by scene data.
//
// ZOrderByPositionY      order = defaultAdd + trunc((camera's orthographic size - y) * multiple):
//                        lower objects draw in front. Computed when created, and again after all
//                        other per-frame work of each frame while updateOrder.
// ZOrderFlipByPositionX  order = biggerZ right of conditionX, smallerZ elsewhere.
// UpdateFollowZOrder     its clip and sprite renderer take target's order + offset each frame.
// EventByPath            raises onEvent when its path tween reaches waypoint pathIndex.
// ZOrderByPath           at a waypoint, the first entry naming it sets the object's own order.
// ZOrderByFlip           at a listed waypoint, plays the ToggleFlip on its object.
// LifeTime               destroys its object `sec` seconds after it began counting.
// LifeTimeEvent          raises startEvent when first active.
// KillObjectAtDestroyed  when destroyed, destroys the listed objects that still exist.
// MakeEmptyParent, SetupScale  authoring tools.
// Dark, CustomColliderOrder, AlphaZeroByForMovie, FindChildBone, FixedAlpha  markers only.
//
// The path listeners use the waypoint-path tween component named by pathTween, or the one on
// their own object, and listen to it from their start.
#include "engine/anim/frame_clip.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_component.h"
#include "engine/ui/image.h"

#include <string>
#include <vector>

class ZOrderByPositionY : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> targetRenderer;
  float multiple = 1;
  int defaultAdd = 0;
  bool updateOrder = false;
  std::string findItem;

  void UpdateZOrder();
  void FindSpriteRenderer();
  static void Reflect(engine::TypeBuilder<ZOrderByPositionY>& t);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  float _orthoSize = 0;
};

class ZOrderFlipByPositionX : public engine::Component {
 public:
  float conditionX = 0;
  int smallerZ = 0, biggerZ = 0;
  engine::Ref<engine::SpriteRenderer> targetRenderer;
  static void Reflect(engine::TypeBuilder<ZOrderFlipByPositionX>& t);

 protected:
  void OnUpdate() override;
};

class UpdateFollowZOrder : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> target;
  int offset = 0;
  static void Reflect(engine::TypeBuilder<UpdateFollowZOrder>& t);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Ref<engine::FrameClip> swfClip;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

// The shared part of the path listeners.
class PathWaypointListener : public engine::Component {
 public:
  engine::Ref<engine::TweenComponent> pathTween;

 protected:
  void OnStart() override;
  virtual void OnWaypoint(int index) = 0;
};

class EventByPath : public PathWaypointListener {
 public:
  engine::Event<> onEvent;
  int pathIndex = 0;
  static void Reflect(engine::TypeBuilder<EventByPath>& t);

 protected:
  void OnWaypoint(int index) override;
};

struct ZOrderInfo {
  int pathIndex = 0;
  int zOrder = 0;
  static void Reflect(engine::TypeBuilder<ZOrderInfo>& t);
};

class ZOrderByPath : public PathWaypointListener {
 public:
  std::vector<ZOrderInfo> changeZOrderInfoList;
  static void Reflect(engine::TypeBuilder<ZOrderByPath>& t);

 protected:
  void OnWaypoint(int index) override;
};

class ZOrderByFlip : public PathWaypointListener {
 public:
  std::vector<int> flipPointIndexList;
  static void Reflect(engine::TypeBuilder<ZOrderByFlip>& t);

 protected:
  void OnWaypoint(int index) override;
};

class LifeTime : public engine::Component {
 public:
  float sec = 0;
  float timer = 0;
  static void Reflect(engine::TypeBuilder<LifeTime>& t);

 protected:
  void OnUpdate() override;
};

class LifeTimeEvent : public engine::Component {
 public:
  engine::Event<> startEvent;
  static void Reflect(engine::TypeBuilder<LifeTimeEvent>& t);

 protected:
  void OnStart() override;
};

class KillObjectAtDestroyed : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> killTargetList;
  static void Reflect(engine::TypeBuilder<KillObjectAtDestroyed>& t);

 protected:
  void OnDestroy() override;
};

class MakeEmptyParent : public engine::Component {
 public:
  void Make();
  static void Reflect(engine::TypeBuilder<MakeEmptyParent>& t);
};

class SetupScale : public engine::Component {
 public:
  engine::Vec3 scale = engine::Vec3::One();
  void Setup();
  static void Reflect(engine::TypeBuilder<SetupScale>& t);
};

class Dark : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> darkImage;
  static void Reflect(engine::TypeBuilder<Dark>& t);
};

class CustomColliderOrder : public engine::Component {
 public:
  int layer = 0;
  int order = 0;
  static void Reflect(engine::TypeBuilder<CustomColliderOrder>& t);
};

class AlphaZeroByForMovie : public engine::Component {};

class FindChildBone : public engine::Component {
 public:
  std::string chrRoot;
  int boneNumber = 0;
  static void Reflect(engine::TypeBuilder<FindChildBone>& t);
};

class FixedAlpha : public engine::Component {
 public:
  float alpha = 1;
  static void Reflect(engine::TypeBuilder<FixedAlpha>& t);
};
