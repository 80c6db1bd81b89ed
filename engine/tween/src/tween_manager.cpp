/*
 * Acts on many tweens at once, by tag or target, without needing their handles. The methods pass
 * through to the single TweenPool, which owns the records and steps them. The tag calls share
 * ForEach, which walks top-level tweens, so a sequence counts as one and its members are left to
 * it. Nothing moves by itself: Update has to be called with the frame's times.
 */
#include "engine/tween/tween_manager.h"

#include "engine/log.h"
#include "tween_pool.h"

#include <cmath>

namespace engine {
namespace {

using detail::TweenPool;
using detail::TweenRecord;
using detail::TweenStatus;

bool Matches(const TweenRecord& r, const TweenTag& tag) { return r.tag == tag || r.target == tag; }
bool Running(const TweenRecord& r) { return r.status == TweenStatus::Live; }
bool Kept(const TweenRecord& r) { return r.status == TweenStatus::Completed && r.keep; }

// Runs `act` on every top-level tween that `pick` accepts; a throwing getter or setter stops
// only its own tween.
template <class Pick, class Act>
int ForEach(Pick&& pick, Act&& act) {
  int count = 0;
  TweenPool::Get().ForEachTopLevel([&](TweenRecord& r) {
    if (!pick(r)) return;
    // Counted before the call, so a tween that throws is still part of the result.
    ++count;
    try {
      act(r);
    } catch (const std::exception& e) {
      LogError("tween: a getter, setter or ease threw: {}", e.what());
      // Set directly, so on_kill does not run; the pool's Update sweeps the record out later.
      r.status = TweenStatus::Killed;
    } catch (...) {
      LogError("tween: a getter, setter or ease threw");
      r.status = TweenStatus::Killed;
    }
  });
  return count;
}

}  // namespace

void TweenManager::Update(float game_delta, float unscaled_delta) {
  TweenPool::Get().Update(game_delta, unscaled_delta);
}

void TweenManager::SetTimeScale(float scale) {
  // NaN compares false with 0, so it needs the isfinite test. 0 is accepted and stops both clocks,
  // because the pool multiplies game and unscaled time by this value.
  if (!std::isfinite(scale) || scale < 0) {
    LogWarning("tween: time scale {} is not allowed; 1 is used", scale);
    scale = 1;
  }
  TweenPool::Get().time_scale = scale;
}
float TweenManager::TimeScale() { return TweenPool::Get().time_scale; }

void TweenManager::SetCapacity(int tweens, int sequences) {
  // Both kinds share one pool, so 200 and 50 ask for 250 records in total.
  TweenPool::Get().Reserve(std::max(0, tweens) + std::max(0, sequences));
}

int TweenManager::Kill(const TweenTag& tag, bool complete) {
  // Kept tweens have completed but still hold a record, so they can be killed here; Pause, Play
  // and Complete look at running ones only.
  return ForEach([&](const TweenRecord& r) { return (Running(r) || Kept(r)) && Matches(r, tag); },
                 [&](TweenRecord& r) { TweenPool::Get().Kill(r, complete); });
}
int TweenManager::KillAll(bool complete) {
  return ForEach([](const TweenRecord& r) { return Running(r) || Kept(r); },
                 [&](TweenRecord& r) { TweenPool::Get().Kill(r, complete); });
}
int TweenManager::Pause(const TweenTag& tag) {
  return ForEach([&](const TweenRecord& r) { return Running(r) && Matches(r, tag); },
                 [](TweenRecord& r) { r.playing = false; });
}
int TweenManager::Play(const TweenTag& tag) {
  return ForEach([&](const TweenRecord& r) { return Running(r) && Matches(r, tag); },
                 [](TweenRecord& r) { r.playing = true; });
}
int TweenManager::Restart(const TweenTag& tag) {
  return ForEach([&](const TweenRecord& r) { return (Running(r) || Kept(r)) && Matches(r, tag); },
                 [](TweenRecord& r) { TweenPool::Get().Restart(r); });
}
int TweenManager::Complete(const TweenTag& tag) {
  return ForEach([&](const TweenRecord& r) { return Running(r) && Matches(r, tag); },
                 [](TweenRecord& r) { TweenPool::Get().Complete(r); });
}
// A paused tween does not count here, though ActiveCount includes it.
bool TweenManager::IsTweening(const TweenTag& tag) {
  bool found = false;
  TweenPool::Get().ForEachTopLevel(
      [&](const TweenRecord& r) { found = found || (Running(r) && r.playing && Matches(r, tag)); });
  return found;
}
int TweenManager::ActiveCount() {
  int count = 0;
  TweenPool::Get().ForEachTopLevel([&](const TweenRecord& r) { count += Running(r) ? 1 : 0; });
  return count;
}
void TweenManager::Reset() { TweenPool::Get().Reset(); }

}  // namespace engine
