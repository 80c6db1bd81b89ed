/*
 * Plays the FrameClip on the same object, advancing it by the frame's delta time in OnUpdate. A
 * play command notes the frame that will first draw it, and OnUpdate skips that one frame so the
 * opening picture is not cut short.
 */
#include "engine/anim/frame_clip_controller.h"

#include "engine/anim/frame_clip.h"
#include "draw_frame.h"

namespace engine {

FrameClip* FrameClipController::Clip() {
  if (FrameClip* clip = clipRef_.Get()) return clip;
  FrameClip* clip = GetComponent<FrameClip>();
  clipRef_ = Ref<FrameClip>(clip);
  return clip;
}

FrameClipState* FrameClipController::Target() { return Clip(); }

void FrameClipController::OnPlayCommand() { commandFrame_ = anim_detail::FirstDrawingFrame(); }

void FrameClipController::OnStart() {
  // Autoplay gives way to a command already counted before OnStart.
  if (autoPlay && CommandCount() == 0 && !IsPlaying()) Play(true);
}

void FrameClipController::OnUpdate() {
  // A play in frame 10 before its render stores 10, so time runs from frame 11; a play after that
  // render stores 11, and time runs from 12.
  if (commandFrame_ == Time::FrameCount()) return;
  Advance(Time::DeltaTime());
}

void FrameClipController::Reflect(TypeBuilder<FrameClipController>& t) {
  t.Field("autoPlay", &FrameClipController::autoPlay)
      .Field("loopMode", &FrameClipController::loopMode)
      .Field("playMode", &FrameClipController::playMode)
      .Field("rateScale", &FrameClipController::rateScale)
      .Field("stopped", &FrameClipController::stopped)
      .Field("rewound", &FrameClipController::rewound)
      .Field("runtime", &FrameClipController::runtime_)
      .Method("Play", &FrameClipController::Play)
      .Method("Stop", &FrameClipController::Stop)
      .Method("PlayFrom", &FrameClipController::PlayFrom)
      .Method("StopAt", &FrameClipController::StopAt)
      .Method("PlaySequenceOnce", &FrameClipController::PlaySequenceOnce)
      .Method("PlaySequenceLooping", &FrameClipController::PlaySequenceLooping);
}

}  // namespace engine
