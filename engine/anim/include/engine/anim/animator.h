#pragma once
// Animator: a small state machine over the FrameClip on its own object.
//
// Each state shows one sequence of the clip (its name; "" is the whole clip), looping or once, at
// its own speed. Boolean parameters switch states: every frame, the first transition that leaves
// the current state (or leaves any state, with "from" empty) and whose parameter has the wanted
// value moves to its target, which starts from its first frame. A state is never left for itself,
// so a transition from any state does not restart its own target over and over. The state entered
// first is `defaultState` (the first state when that is empty or unknown).
//
// The clip advances by game time x `speed` x the state's speed each frame in the update phase;
// a speed of 0 holds the picture, so a turn driven by speed stops where it is. An object with an
// Animator leaves its FrameClip to it: a FrameClipController on the same object would play the
// clip a second time.
//
// Scene-data fields: "parameters" ([{"name", "value"}]), "states" ([{"name", "sequence", "loop",
// "speed"}]), "transitions" ([{"from", "to", "parameter", "value"}]), "defaultState", "speed".
// Operations bound by name: SetBoolTrue(name), SetBoolFalse(name), Play(state).
#include "engine/anim/clip_playback.h"
#include "engine/component.h"
#include "engine/reflect.h"

#include <string>
#include <vector>

namespace engine {

class FrameClip;

struct AnimatorParameter {
  std::string name;
  bool value = false;
};

struct AnimatorState {
  std::string name;
  std::string sequence;  // "" shows the whole clip
  bool loop = true;
  float speed = 1;
};

struct AnimatorTransition {
  std::string from;  // "" leaves any state
  std::string to;
  std::string parameter;
  bool value = true;
};

class Animator : public Component {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;
  float speed = 1;

  // An unknown parameter is a warning, and reads false; setting one adds nothing.
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetBoolTrue(const std::string& name) { SetBool(name, true); }
  void SetBoolFalse(const std::string& name) { SetBool(name, false); }

  // Enters a state now, from its first frame; an unknown name is a warning and changes nothing.
  void Play(const std::string& state);
  // The state shown; "" before the first one was entered.
  const std::string& CurrentState() const { return current_; }
  bool IsInState(const std::string& state) const { return current_ == state; }
  // A state that plays once has shown its last frame.
  bool CurrentStateFinished() const;

  FrameClip* Clip();

  static void Reflect(TypeBuilder<Animator>& t);

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  const AnimatorState* FindState(const std::string& name) const;
  void Enter(const AnimatorState& state);
  // The first transition that applies now; null when none does.
  const AnimatorTransition* Pending() const;

  FrameClipPlayback playback_;
  Ref<FrameClip> clip_;
  std::string current_;
  int enteredFrame_ = -1;  // the frame that first draws the state entered last
};

}  // namespace engine
