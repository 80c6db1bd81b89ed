#pragma once
// FrameClipController: plays the FrameClip on its own object in game time (Time::DeltaTime()
// x rateScale), each frame in the update phase while the controller is active and enabled. The
// playback rules, and which calls raise `stopped` and `rewound`, are in clip_playback.h.
//
// A play command (Play, PlayFrom, PlaySequence) gives the frame it starts on one whole showing,
// wherever it is called: the clock starts with the first update after the frame is drawn. So the
// first frame of a clip is drawn once at 30 frames per second, whatever the order of components
// and whether the command came before or after the controller's update or the render.
//
// autoPlay: at its first start the controller plays from the start (rewinding), unless a command
// reached it before that or it is playing already (a clone of a playing clip plays on from the
// frame it was copied at).
//
// Scene-data fields: "autoPlay", "loopMode" ("Once"/"Loop" or 0/1), "playMode"
// ("Forward"/"Backward" or 0/1), "rateScale", "stopped" and "rewound" (event bindings), and
// "runtime", the playing state a clone copies, which scene data leaves out. Operations bound by
// name: Play(bool rewind), Stop(bool rewind), PlayFrom(int), StopAt(int), PlaySequenceOnce(name),
// PlaySequenceLooping(name).
#include "engine/anim/clip_playback.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/reflect.h"

#include <string>

namespace engine {

class FrameClip;

class FrameClipController : public Component, public FrameClipPlayback {
 public:
  bool autoPlay = true;
  Event<> stopped;
  Event<> rewound;

  // The clip on the same object, or null.
  FrameClip* Clip();

  void PlaySequenceOnce(const std::string& name) { PlaySequence(name, false); }
  void PlaySequenceLooping(const std::string& name) { PlaySequence(name, true); }

  static void Reflect(TypeBuilder<FrameClipController>& t);

 protected:
  void OnStart() override;
  void OnUpdate() override;

  FrameClipState* Target() override;
  void OnStopped() override { stopped.Invoke(); }
  void OnRewound() override { rewound.Invoke(); }
  void OnPlayCommand() override;

 private:
  Ref<FrameClip> clipRef_;
  int commandFrame_ = -1;  // the game frame that first draws the last play command
};

}  // namespace engine
