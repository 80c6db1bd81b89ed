/*
 * Reacts to a clip's current frame in several ways. The three event components share one
 * subscription to frameChanged and differ in Matches, which decides whether the new frame raises
 * onFrameReached. The pose component instead looks the frame up at each update in a map built from
 * its records, and the yoyo reacts to the controller's stopped event by turning the direction
 * round.
 */
#include "scene/flash/swf_clip_events.h"

#include "engine/log.h"
#include "engine/random.h"
#include "engine/transform.h"

#include <algorithm>

void SwfClipFrameListener::OnStart() {
  auto* clip = GetComponent<engine::FrameClip>();
  if (!clip) {
    engine::LogWarning("{} {}: no frame clip on the object, so it never raises", TypeName(),
                       gameObject()->Path());
    return;
  }
  clip_ = clip;
  // The frame is read from the clip when the event fires. Frames count from 0, so in a clip of 30
  // the end event matches 29, as 29 + 1 == 30, and SwfClipEvent's default of 1 is the second
  // frame.
  listener_ = clip->frameChanged.AddListener(
      [this] {
        if (auto* c = clip_.Get(); c && Matches(c->CurrentFrame(), c->FrameCount())) onFrameReached.Invoke();
      },
      this);
}

void SwfClipFrameListener::OnDestroy() {
  // When OnStart found no clip, or the clip has gone already, the reference is null and there is
  // nothing to unsubscribe from.
  if (auto* c = clip_.Get()) c->frameChanged.RemoveListener(listener_);
}

// An empty list matches no frame, and a number listed twice still raises once per frame change.
bool SwfClipEventByFrameList::Matches(int current, int) const {
  return std::find(frames.begin(), frames.end(), current) != frames.end();
}

void SwfClipEndEvent::Reflect(engine::TypeBuilder<SwfClipEndEvent>& t) {
  t.Field("onFrameReached", &SwfClipEndEvent::onFrameReached);
}

void SwfClipEvent::Reflect(engine::TypeBuilder<SwfClipEvent>& t) {
  t.Field("frame", &SwfClipEvent::frame).Field("onFrameReached", &SwfClipEvent::onFrameReached);
}

void SwfClipEventByFrameList::Reflect(engine::TypeBuilder<SwfClipEventByFrameList>& t) {
  t.Field("frames", &SwfClipEventByFrameList::frames)
      .Field("onFrameReached", &SwfClipEventByFrameList::onFrameReached);
}

// The map is a snapshot: records put straight into datas afterwards are not seen by OnUpdate,
// which is why AddCurrentTransformData writes to both.
void SwfClipFrameTransform::OnCreate() {
  _frameDataDict.clear();
  for (const FrameData& d : datas) _frameDataDict.emplace(d.frame, d);  // the first record of a frame wins
}

void SwfClipFrameTransform::OnUpdate() {
  auto* clip = targetClip.Get();
  if (!clip) return;
  auto it = _frameDataDict.find(clip->CurrentFrame());
  // Keeps the last pose between records: with records for 0 and 10, frames 1 to 9 show the pose of
  // frame 0 when played forwards from there.
  if (it == _frameDataDict.end()) return;
  transform()->SetLocalPosition(it->second.position);
  transform()->SetLocalScale(it->second.scale);
  transform()->SetLocalEulerAngles(it->second.eulerAngle);
}

// Reads the same local values that OnUpdate writes, so a recorded pose plays back unchanged.
void SwfClipFrameTransform::AddCurrentTransformData() {
  auto* clip = targetClip.Get();
  if (!clip) return;
  FrameData d;
  d.frame = clip->CurrentFrame();
  d.position = transform()->LocalPosition();
  d.eulerAngle = transform()->LocalEulerAngles();
  d.scale = transform()->LocalScale();
  datas.push_back(d);
  // emplace ignores a frame that is already present: a second record for frame 5 is added to
  // datas, but the first one still sets the pose.
  _frameDataDict.emplace(d.frame, d);
}

void SwfClipFrameTransform::FrameData::Reflect(engine::TypeBuilder<FrameData>& t) {
  t.Field("frame", &FrameData::frame)
      .Field("position", &FrameData::position)
      .Field("eulerAngle", &FrameData::eulerAngle)
      .Field("scale", &FrameData::scale);
}

void SwfClipFrameTransform::Reflect(engine::TypeBuilder<SwfClipFrameTransform>& t) {
  t.Field("targetClip", &SwfClipFrameTransform::targetClip)
      .Field("datas", &SwfClipFrameTransform::datas)
      .Method("AddCurrentTransformData", &SwfClipFrameTransform::AddCurrentTransformData);
}

void SwfClipTint::OnCreate() {
  auto* clip = GetComponent<engine::FrameClip>();
  if (!clip || colorList.empty()) return;
  // The list is known not to be empty here. The index relies on Range leaving out its upper bound:
  // three colours give 0, 1 or 2.
  clip->SetTint(colorList[size_t(engine::random::Range(0, int(colorList.size())))]);
}

void SwfClipTint::Reflect(engine::TypeBuilder<SwfClipTint>& t) {
  t.Field("colorList", &SwfClipTint::colorList);
}

// Sets up the direction and the listener but doesn't start the clip; the alternation begins with
// the first stop.
void SwfYoyo::OnStart() {
  if (!swfClipController) swfClipController = GetComponent<engine::FrameClipController>();
  auto* controller = swfClipController.Get();
  if (!controller) {
    engine::LogWarning("SwfYoyo {}: no clip controller", gameObject()->Path());
    return;
  }
  controller->playMode = engine::ClipPlayMode::Forward;
  // Once makes the clip stop at its end; a looping clip would give the listener below no stop to
  // turn on.
  controller->loopMode = engine::ClipLoopMode::Once;
  controller->stopped.AddListener(
      [this] {
        auto* c = swfClipController.Get();
        if (!c) return;
        // The direction is flipped before Play, so the new run already goes the other way:
        // Forward, Backward, Forward and so on.
        c->playMode = c->playMode == engine::ClipPlayMode::Forward ? engine::ClipPlayMode::Backward
                                                                   : engine::ClipPlayMode::Forward;
        c->Play(true);
      },
      this);
}

void SwfYoyo::Reflect(engine::TypeBuilder<SwfYoyo>& t) {
  t.Field("swfClipController", &SwfYoyo::swfClipController);
}
