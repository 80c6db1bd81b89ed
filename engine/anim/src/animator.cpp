/*
 * Runs a small state machine over the FrameClip on the same object: each state plays one sequence,
 * and transitions fire when a bool parameter has the value they ask for. OnEnable enters the first
 * state, and each OnUpdate takes at most one transition before it moves the playback on. Play and
 * transitions both go through Enter, which points the playback at the clip and restarts the
 * sequence.
 */
#include "engine/anim/animator.h"

#include "draw_frame.h"
#include "engine/anim/frame_clip.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {

FrameClip* Animator::Clip() {
  if (FrameClip* clip = clip_.Get()) return clip;
  FrameClip* clip = GetComponent<FrameClip>();
  clip_ = Ref<FrameClip>(clip);
  return clip;
}

void Animator::SetBool(const std::string& name, bool value) {
  for (AnimatorParameter& p : parameters) {
    if (p.name == name) {
      p.value = value;
      return;
    }
  }
  LogWarning("animator on \"{}\": no parameter \"{}\"", gameObject()->Path(), name);
}

bool Animator::GetBool(const std::string& name) const {
  for (const AnimatorParameter& p : parameters)
    if (p.name == name) return p.value;
  LogWarning("animator on \"{}\": no parameter \"{}\"", gameObject()->Path(), name);
  return false;
}

const AnimatorState* Animator::FindState(const std::string& name) const {
  for (const AnimatorState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::Play(const std::string& state) {
  const AnimatorState* s = FindState(state);
  if (!s) {
    LogWarning("animator on \"{}\": no state \"{}\"", gameObject()->Path(), state);
    return;
  }
  Enter(*s);
}

void Animator::Enter(const AnimatorState& state) {
  // Set before the clip is looked up, so the state counts as entered even when there is no clip to
  // show it.
  current_ = state.name;
  FrameClip* clip = Clip();
  if (!clip) {
    LogWarning("animator on \"{}\": no FrameClip on the object", gameObject()->Path());
    return;
  }
  playback_.SetClip(clip);
  playback_.loopMode = state.loop ? ClipLoopMode::Loop : ClipLoopMode::Once;
  playback_.playMode = ClipPlayMode::Forward;
  playback_.PlaySequence(state.sequence, state.loop);
  // Its first frame gets one whole showing, as a clip controller's play command does.
  enteredFrame_ = anim_detail::FirstDrawingFrame();
}

bool Animator::CurrentStateFinished() const {
  const AnimatorState* s = FindState(current_);
  return s && !s->loop && playback_.IsStopped();
}

const AnimatorTransition* Animator::Pending() const {
  // List order is priority: the first match wins. An empty `from` matches in every state.
  for (const AnimatorTransition& t : transitions) {
    if (!t.from.empty() && t.from != current_) continue;
    // Parameters are not reset when a transition fires. Without this line a transition with an
    // empty `from` would enter its own target again on each update and hold it at its start.
    if (t.to == current_) continue;
    for (const AnimatorParameter& p : parameters) {
      if (p.name == t.parameter && p.value == t.value) return &t;
    }
  }
  return nullptr;
}

void Animator::OnEnable() {
  // Enabling again keeps the state reached earlier, as does a Play made before the first enable.
  if (!current_.empty() || states.empty()) return;
  const AnimatorState* first = FindState(defaultState);
  if (!first) {
    if (!defaultState.empty())
      LogWarning("animator on \"{}\": no state \"{}\"; starting with \"{}\"", gameObject()->Path(), defaultState,
                 states.front().name);
    first = &states.front();
  }
  Enter(*first);
}

void Animator::OnUpdate() {
  if (const AnimatorTransition* t = Pending()) {
    if (const AnimatorState* next = FindState(t->to)) {
      Enter(*next);
    } else {
      LogWarning("animator on \"{}\": a transition goes to no state \"{}\"", gameObject()->Path(), t->to);
    }
  }
  // If the state was entered for frame 100, the update of frame 100 adds no time and that of 101
  // is the first to do so.
  if (enteredFrame_ == Time::FrameCount()) return;
  const AnimatorState* state = FindState(current_);
  if (!state || !Clip()) return;
  // Worked out afresh on each update, so a changed speed takes effect at once: 2 x 0.5 plays at
  // the normal rate, and 0 holds the frame.
  playback_.rateScale = speed * state->speed;
  playback_.Advance(Time::DeltaTime());
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
  t.Field("parameters", &Animator::parameters)
      .Field("states", &Animator::states)
      .Field("transitions", &Animator::transitions)
      .Field("defaultState", &Animator::defaultState)
      .Field("speed", &Animator::speed)
      .Method("SetBoolTrue", &Animator::SetBoolTrue)
      .Method("SetBoolFalse", &Animator::SetBoolFalse)
      .Method("Play", &Animator::Play);
}

}  // namespace engine
