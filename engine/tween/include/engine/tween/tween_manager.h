#pragma once
// The one tween manager of the process: it owns the pool, steps every tween once a frame and
// answers the tag queries.
//
// Time. Each frame a tween advances by the game delta (already scaled by the engine's time
// scale) or, when set to unscaled time, by the unscaled delta; either is then multiplied by
// the manager's own time scale. Time left over at the end of a pass carries into the next
// one, so loops lose nothing to frame boundaries.
//
// Order. Tweens advance in the order they were created, so of two tweens writing one value
// the newer wins. A tween created inside Update (from a callback) first advances in the next
// Update. Callbacks may kill, create and complete tweens and destroy objects at any time:
// killed tweens are skipped, and a pooled record is reused only after the next Update has
// begun, so a finished tween's handle still answers until then.
//
// Tags. Kill, Pause, Play, Restart, Complete and IsTweening act on top-level tweens whose tag
// or target equals the given tag; members of a sequence are reached through their sequence.
//
// Main thread only, like everything that touches objects.
#include "engine/tween/tween_tag.h"

namespace engine {

class TweenManager {
 public:
  static void Update(float game_delta, float unscaled_delta);

  // The tweens' own time scale, on top of the engine's (1 by default; scene loads reset it).
  static void SetTimeScale(float scale);
  static float TimeScale();

  // Pre-builds pooled records so the first busy frames do not allocate; the pool still grows
  // beyond this when it must.
  static void SetCapacity(int tweens, int sequences);

  // Kill never runs a completion unless `complete` is set. Each returns how many tweens it hit.
  static int Kill(const TweenTag& tag, bool complete = false);
  static int KillAll(bool complete = false);
  static int Pause(const TweenTag& tag);
  static int Play(const TweenTag& tag);
  static int Restart(const TweenTag& tag);
  static int Complete(const TweenTag& tag);
  // A tween with this tag or target is waiting to start or running (not paused).
  static bool IsTweening(const TweenTag& tag);

  // Live top-level tweens, sequences counted as one.
  static int ActiveCount();

  // Drops every tween without a callback, and restores the time scale and the default ease:
  // a clean slate for tests and tools.
  static void Reset();
};

}  // namespace engine
