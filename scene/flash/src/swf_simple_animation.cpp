/*
 * Wraps one frame animation: its controller drives the frames and its mesh renderer decides
 * whether it is seen. The methods find both through a short chain, Renderer asking Clip and Clip
 * asking SwfClipController. Where a part is missing, the calls that need it are skipped.
 */
#include "scene/flash/swf_simple_animation.h"

#include "engine/anim/frame_clip.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/mesh_renderer.h"

using engine::FrameClip;
using engine::FrameClipController;
using engine::MeshRenderer;

FrameClipController* SwfSimpleAnimation::SwfClipController() {
  if (!_swfClipController) _swfClipController = GetComponent<FrameClipController>();
  // One error per component, since nearly every method comes through here, even a plain IsShown.
  if (!_swfClipController && !_missingLogged) {
    _missingLogged = true;
    engine::LogError("SwfSimpleAnimation \"{}\" on {} has no frame clip controller", animName, gameObject()->Path());
  }
  return _swfClipController.Get();
}

FrameClip* SwfSimpleAnimation::Clip() {
  FrameClipController* controller = SwfClipController();
  // The object's own FrameClip is used only when there is no controller; a controller without a
  // clip gives null.
  return controller ? controller->Clip() : GetComponent<FrameClip>();
}

MeshRenderer* SwfSimpleAnimation::Renderer() {
  // The clip's renderer comes first; the object's own is the fallback when no clip is found.
  if (FrameClip* clip = Clip()) return clip->Renderer();
  return GetComponent<MeshRenderer>();
}

bool SwfSimpleAnimation::IsShown() {
  MeshRenderer* renderer = Renderer();
  return renderer && renderer->enabled();
}

void SwfSimpleAnimation::Play(int frame) {
  // Undoes Hide, which leaves the renderer off.
  if (MeshRenderer* renderer = Renderer()) renderer->SetEnabled(true);
  if (FrameClipController* controller = SwfClipController()) controller->PlayFrom(frame);
}

void SwfSimpleAnimation::Resume() {
  // Activates the object but does not enable the renderer itself, so after Hide it is Play that
  // brings the picture back.
  gameObject()->SetActive(true);
  if (FrameClipController* controller = SwfClipController()) controller->Play(false);
}

// Only the renderer goes off; the object stays active. The clip is put back to frame 0, so the
// position reached is lost, unlike with Pause.
void SwfSimpleAnimation::Hide() {
  if (MeshRenderer* renderer = Renderer()) renderer->SetEnabled(false);
  if (FrameClipController* controller = SwfClipController()) controller->StopAt(0);
}

void SwfSimpleAnimation::Pause() {
  if (FrameClipController* controller = SwfClipController()) controller->Stop(false);
}

void SwfSimpleAnimation::SetFrame(int frame) {
  // Goes through StopAt, so a running clip does not carry on from the new frame.
  if (FrameClipController* controller = SwfClipController()) controller->StopAt(frame);
}

void SwfSimpleAnimation::Reflect(engine::TypeBuilder<SwfSimpleAnimation>& t) {
  t.Field("animName", &SwfSimpleAnimation::animName)
      .Method("Play", &SwfSimpleAnimation::Play)
      .Method("Resume", &SwfSimpleAnimation::Resume)
      .Method("Hide", &SwfSimpleAnimation::Hide)
      .Method("Pause", &SwfSimpleAnimation::Pause)
      .Method("SetFrame", &SwfSimpleAnimation::SetFrame);
}
