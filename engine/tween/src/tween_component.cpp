/*
 * Lets scene data describe one tween on a game object and control it through reflected methods.
 * OnCreate builds the tween from the fields and keeps its handle in tween_; Play and Restart build
 * a new one if that handle no longer refers to a usable tween, while the other controls act only
 * on what exists. Field edits have no effect on a tween already built and are picked up at the
 * next build.
 */
#include "engine/tween/tween_component.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// The strings are the names by which data and callers reach these members, so they must stay the
// same even if a C++ member is renamed.
void TweenComponent::Reflect(TypeBuilder<TweenComponent>& t) {
  t.Field("kind", &TweenComponent::kind)
      .Field("endValue", &TweenComponent::endValue)
      .Field("duration", &TweenComponent::duration)
      .Field("delay", &TweenComponent::delay)
      .Field("ease", &TweenComponent::ease)
      .Field("loops", &TweenComponent::loops)
      .Field("loopType", &TweenComponent::loopType)
      .Field("relative", &TweenComponent::relative)
      .Field("speedBased", &TweenComponent::speedBased)
      .Field("unscaledTime", &TweenComponent::unscaledTime)
      .Field("autoplay", &TweenComponent::autoplay)
      .Field("id", &TweenComponent::id)
      .Field("rotateMode", &TweenComponent::rotateMode)
      .Field("vibrato", &TweenComponent::vibrato)
      .Field("elasticity", &TweenComponent::elasticity)
      .Field("randomness", &TweenComponent::randomness)
      .Field("fadeOut", &TweenComponent::fadeOut)
      .Field("jumpPower", &TweenComponent::jumpPower)
      .Field("jumps", &TweenComponent::jumps)
      .Field("waypoints", &TweenComponent::waypoints)
      .Field("pathKind", &TweenComponent::pathKind)
      .Field("onStart", &TweenComponent::onStart)
      .Field("onComplete", &TweenComponent::onComplete)
      .Field("onWaypoint", &TweenComponent::onWaypoint)
      .Method("Play", &TweenComponent::Play)
      .Method("Pause", &TweenComponent::Pause)
      .Method("Restart", &TweenComponent::Restart)
      .Method("Complete", &TweenComponent::Complete)
      .Method("Kill", &TweenComponent::Kill)
      .Method("RestartById", &TweenComponent::RestartById);
}

// Builds even with autoplay off; the tween then exists but waits, paused, for Play.
void TweenComponent::OnCreate() { Build(); }

// The tween's callbacks capture this component, so it must not outlive it.
void TweenComponent::OnDestroy() { tween_.Kill(); }

void TweenComponent::Play() { Current().Play(); }
void TweenComponent::Pause() { tween_.Pause(); }
void TweenComponent::Restart() { Current().Restart(); }
void TweenComponent::Complete() { tween_.Complete(); }
void TweenComponent::Kill() {
  tween_.Kill();
  // Clearing the handle makes the next Play or Restart build a new tween from the current field
  // values.
  tween_ = {};
}
// Goes through TweenManager by id and does not touch tween_, so it can reach tweens of other
// components.
void TweenComponent::RestartById(std::string tweenId) { TweenManager::Restart(tweenId); }

Tween& TweenComponent::Current() {
  // A completed tween is kept, not rebuilt, so Restart can run the same one again.
  if (!tween_.IsActive() && !tween_.IsComplete()) Build();
  return tween_;
}

void TweenComponent::Build() {
  Transform* t = transform();
  Tween made;
  switch (kind) {
    case Kind::Move: made = tween::Move(t, endValue, duration); break;
    case Kind::MoveLocal: made = tween::MoveLocal(t, endValue, duration); break;
    case Kind::Scale: made = tween::Scale(t, endValue, duration); break;
    case Kind::Rotate: made = tween::Rotate(t, endValue, duration, rotateMode); break;
    case Kind::RotateLocal: made = tween::RotateLocal(t, endValue, duration, rotateMode); break;
    // For punches and shakes endValue is the strength of the motion, not a destination.
    case Kind::Punch: made = tween::Punch(t, endValue, duration, vibrato, elasticity); break;
    case Kind::Shake: made = tween::Shake(t, duration, endValue, vibrato, randomness, fadeOut); break;
    case Kind::Jump: made = tween::Jump(t, endValue, jumpPower, jumps, duration); break;
    case Kind::Path:
      if (waypoints.empty())
        LogWarning("{}: TweenComponent: a path without waypoints stays put", gameObject()->Path());
      // Passes a copy of the list, so the waypoints are still here for a later build.
      made = tween::Path(t, waypoints, duration, pathKind);
      break;
  }
  // Loops, delay, relative and speed-based are refused once a tween has begun, so they are set
  // right after it is made.
  made.SetEase(ease)
      .SetLoops(loops, loopType)
      .SetDelay(delay)
      .SetRelative(relative)
      .SetSpeedBased(speedBased)
      .SetUnscaledTime(unscaledTime)
      .SetKeepOnComplete()
      .SetLink(Ref<TweenComponent>(this))  // the events below reach this component
      .OnStart([this] { onStart.Invoke(); })
      .OnComplete([this] { onComplete.Invoke(); });
  if (!id.empty()) made.SetTag(id);
  if (kind == Kind::Path) made.OnWaypointChange([this](int index) { onWaypoint.Invoke(index); });
  // Pausing here, before the handle is stored, leaves the tween ready for Play to resume.
  if (!autoplay) made.Pause();
  tween_ = made;
}

}  // namespace engine
