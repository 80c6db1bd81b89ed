#pragma once
// Components that sit on an object carrying a frame clip and add one behaviour each:
//
// SwfClipEndEvent          raises onFrameReached each time the clip's last frame becomes current
//                          (on every loop too).
// SwfClipEvent             raises onFrameReached each time frame `frame` becomes current.
// SwfClipEventByFrameList  raises onFrameReached each time a frame of `frames` becomes current.
// SwfClipFrameTransform    poses its object (local position, Euler angles, scale) from the record
//                          of targetClip's current frame, each frame; frames without a record
//                          leave the pose as it is. A repeated frame number keeps its first record.
// SwfClipTint              gives the clip on its object one colour of colorList, picked at random
//                          when created.
// SwfYoyo                  plays the controller on its object forwards and backwards in turn, for
//                          ever: each time the clip stops at an end, the direction flips and it
//                          plays again from that end.
//
// The event components listen to the clip on their own object from their start.
#include "engine/anim/frame_clip.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"

#include <map>
#include <vector>

// The shared part of the three frame events: the subscription to the own clip.
class SwfClipFrameListener : public engine::Component {
 public:
  engine::Event<> onFrameReached;

 protected:
  void OnStart() override;
  void OnDestroy() override;
  virtual bool Matches(int frame, int frameCount) const = 0;

 private:
  engine::Ref<engine::FrameClip> clip_;
  engine::ListenerId listener_ = 0;
};

class SwfClipEndEvent : public SwfClipFrameListener {
 public:
  static void Reflect(engine::TypeBuilder<SwfClipEndEvent>& t);

 protected:
  bool Matches(int frame, int frameCount) const override { return frame + 1 == frameCount; }
};

class SwfClipEvent : public SwfClipFrameListener {
 public:
  int frame = 1;
  static void Reflect(engine::TypeBuilder<SwfClipEvent>& t);

 protected:
  bool Matches(int current, int) const override { return current == frame; }
};

class SwfClipEventByFrameList : public SwfClipFrameListener {
 public:
  std::vector<int> frames;
  static void Reflect(engine::TypeBuilder<SwfClipEventByFrameList>& t);

 protected:
  bool Matches(int current, int) const override;
};

class SwfClipFrameTransform : public engine::Component {
 public:
  struct FrameData {
    int frame = 0;
    engine::Vec3 position;
    engine::Vec3 eulerAngle;
    engine::Vec3 scale = engine::Vec3::One();
    static void Reflect(engine::TypeBuilder<FrameData>& t);
  };

  engine::Ref<engine::FrameClip> targetClip;
  std::vector<FrameData> datas;

  // Editing aid: records the current local pose for targetClip's current frame.
  void AddCurrentTransformData();

  static void Reflect(engine::TypeBuilder<SwfClipFrameTransform>& t);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::map<int, FrameData> _frameDataDict;
};

class SwfClipTint : public engine::Component {
 public:
  std::vector<engine::Color> colorList;
  static void Reflect(engine::TypeBuilder<SwfClipTint>& t);

 protected:
  void OnCreate() override;
};

class SwfYoyo : public engine::Component {
 public:
  engine::Ref<engine::FrameClipController> swfClipController;
  static void Reflect(engine::TypeBuilder<SwfYoyo>& t);

 protected:
  void OnStart() override;
};
