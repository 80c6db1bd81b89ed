#pragma once
// SwfSimpleAnimation: one named animation of a FlashObject, on a child object that carries a frame
// clip and its controller. The animation is shown while the child's mesh renderer is on; a hidden
// animation rests stopped on frame 0.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/reflect.h"

#include <string>

namespace engine {
class FrameClip;
class FrameClipController;
class MeshRenderer;
}  // namespace engine

class SwfSimpleAnimation : public engine::Component {
 public:
  std::string animName;

  // The controller on the same object, looked up on first use; null (with a log line) when the
  // child has none.
  engine::FrameClipController* SwfClipController();
  engine::FrameClip* Clip();
  // The renderer the clip draws with (a clip adds one when it has none).
  engine::MeshRenderer* Renderer();
  bool IsShown();

  // Shows the clip and plays it from `frame`.
  void Play(int frame);
  // Activates the child and plays on from where the clip stands. The renderer is left as it is:
  // this is the other half of Pause.
  void Resume();
  // Hides the clip and rewinds it to frame 0, stopped.
  void Hide();
  // Stops on the current frame.
  void Pause();
  // Shows `frame`, stopped.
  void SetFrame(int frame);

  static void Reflect(engine::TypeBuilder<SwfSimpleAnimation>& t);

 private:
  engine::Ref<engine::FrameClipController> _swfClipController;
  bool _missingLogged = false;
};
