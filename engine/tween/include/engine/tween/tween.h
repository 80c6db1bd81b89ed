#pragma once
// Handles to running tweens and sequences.
//
// A handle is weak: it names a pooled tween by slot and generation and never points into the
// pool. Once its tween is killed or has completed (and was not kept), IsActive() is false and
// every call on it does nothing. Settings and callbacks chain:
//
//   tween::To(get, set, 1.0f, 0.5f).SetEase(Ease::OutBack).SetTag(this).OnComplete([] { ... });
//
// Timing settings (delay, loops, relative, speed-based) are fixed once the tween has started or
// has been put in a sequence; a later call logs a warning and is ignored.
#include "engine/tween/ease.h"
#include "engine/tween/tween_tag.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

// What a tween does after each pass when it has more than one loop.
enum class LoopType {
  Restart,      // each pass runs from the start value to the end value again
  Yoyo,         // passes alternate forwards and backwards
  Incremental,  // each pass continues from where the last one ended (value tweens and rotations)
};

using TweenCallback = std::function<void()>;

class Tween;
class Sequence;

namespace detail {

struct TweenId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a tween
};

// The pool's side of the handles. Each call on an id that names no live tween does nothing.
void SetEase(TweenId id, Ease ease);
void SetEase(TweenId id, EaseFunction curve);
void SetLoops(TweenId id, int loops, LoopType type);
void SetDelay(TweenId id, float seconds);
void SetTag(TweenId id, TweenTag tag);
void SetTarget(TweenId id, TweenTag target);
void SetLink(TweenId id, std::function<bool()> alive);
void SetUnscaledTime(TweenId id, bool unscaled);
void SetRelative(TweenId id, bool relative);
void SetSpeedBased(TweenId id, bool speed_based);
void SetKeepOnComplete(TweenId id, bool keep);
enum class Hook { Start, Update, StepComplete, Complete, Kill };
void SetHook(TweenId id, Hook hook, TweenCallback callback);
void SetWaypointHook(TweenId id, std::function<void(int)> callback);

void Pause(TweenId id);
void Play(TweenId id);
void Restart(TweenId id);
void Complete(TweenId id);
void Kill(TweenId id, bool complete);

bool IsActive(TweenId id);
bool IsComplete(TweenId id);
bool IsPlaying(TweenId id);
float Duration(TweenId id);

TweenId NewSequence();
void Insert(TweenId sequence, float at, TweenId child);
void Append(TweenId sequence, TweenId child);
void Join(TweenId sequence, TweenId child);
void AppendInterval(TweenId sequence, float seconds);
void InsertCallback(TweenId sequence, float at, TweenCallback callback);
void AppendCallback(TweenId sequence, TweenCallback callback);
void PrependCallback(TweenId sequence, TweenCallback callback);

}  // namespace detail

// The settings, callbacks and controls every tween handle has; Self is the handle type so
// chained calls keep it (a Sequence stays a Sequence).
template <class Self>
class TweenControl {
 public:
  // Ease::Default is the project default; a curve function replaces the named ease.
  Self& SetEase(Ease ease) { detail::SetEase(id_, ease); return self(); }
  Self& SetEase(EaseFunction curve) { detail::SetEase(id_, std::move(curve)); return self(); }
  // loops = -1 repeats for ever; 0 and 1 both mean one pass. Inside a sequence an endless
  // member runs one pass.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    detail::SetLoops(id_, loops, type);
    return self();
  }
  // Waits this long (once, not per loop) before the start value is read.
  Self& SetDelay(float seconds) { detail::SetDelay(id_, seconds); return self(); }
  Self& SetTag(TweenTag tag) { detail::SetTag(id_, std::move(tag)); return self(); }
  // The object the tween drives: kill-by-tag and the queries match the target as well as the
  // tag. The object conveniences set it; value tweens of plain getters have none.
  Self& SetTarget(TweenTag target) { detail::SetTarget(id_, std::move(target)); return self(); }
  // While alive() is false the tween ends quietly: no setter call and no callback, ever again.
  Self& SetLink(std::function<bool()> alive) { detail::SetLink(id_, std::move(alive)); return self(); }
  // Any weak handle that tests false once its target is gone (engine::Ref<T>, another Tween).
  template <class Handle>
    requires std::constructible_from<bool, const Handle&> && (!std::is_pointer_v<Handle>) &&
             (!std::invocable<const Handle&>)
  Self& SetLink(Handle handle) {
    return SetLink(std::function<bool()>([handle] { return static_cast<bool>(handle); }));
  }
  // Unscaled tweens follow real time and keep running while the game's time scale is 0
  // (popups during a pause). Both kinds follow TweenManager::TimeScale().
  Self& SetUnscaledTime(bool unscaled = true) { detail::SetUnscaledTime(id_, unscaled); return self(); }
  // The end value is an offset from the start value, read when the tween starts.
  Self& SetRelative(bool relative = true) { detail::SetRelative(id_, relative); return self(); }
  // The duration argument is a speed in units per second; the duration is distance / speed,
  // settled when the tween starts. Not inside sequences, where it reads as a duration.
  Self& SetSpeedBased(bool speed_based = true) { detail::SetSpeedBased(id_, speed_based); return self(); }
  // A completed tween stays (paused at its end) so it can be restarted; kill it when done.
  Self& SetKeepOnComplete(bool keep = true) { detail::SetKeepOnComplete(id_, keep); return self(); }

  // Each time the tween starts from its beginning: the first start (after the delay) and after
  // every Restart.
  Self& OnStart(TweenCallback f) { return Hook(detail::Hook::Start, std::move(f)); }
  // After each frame's value has been written.
  Self& OnUpdate(TweenCallback f) { return Hook(detail::Hook::Update, std::move(f)); }
  // At the end of each pass, the last one included.
  Self& OnStepComplete(TweenCallback f) { return Hook(detail::Hook::StepComplete, std::move(f)); }
  // When the last pass ends (never for an endless tween unless Complete() is called).
  Self& OnComplete(TweenCallback f) { return Hook(detail::Hook::Complete, std::move(f)); }
  // When the tween leaves the manager: killed, or completed and not kept. Not when its link
  // died: that end is quiet.
  Self& OnKill(TweenCallback f) { return Hook(detail::Hook::Kill, std::move(f)); }
  // Path tweens: the index of each point reached, 0 being the start (see tween::Path).
  Self& OnWaypointChange(std::function<void(int)> f) {
    detail::SetWaypointHook(id_, std::move(f));
    return self();
  }

  void Pause() { detail::Pause(id_); }
  void Play() { detail::Play(id_); }
  // Back to the start values (and the delay) and playing; also revives a kept, completed tween.
  void Restart() { detail::Restart(id_); }
  // Plays the rest at once, callbacks included; an endless tween ends with its current pass.
  void Complete() { detail::Complete(id_); }
  // Stops the tween where it is; its completion runs only when asked for.
  void Kill(bool complete = false) { detail::Kill(id_, complete); }

  // Waiting to start, running or paused; false once killed or completed.
  bool IsActive() const { return detail::IsActive(id_); }
  // Ran to its end. Reads true until the next TweenManager::Update at least, and for as long
  // as the tween is kept (SetKeepOnComplete).
  bool IsComplete() const { return detail::IsComplete(id_); }
  bool IsPlaying() const { return detail::IsPlaying(id_); }
  // For routines: co_await-able wait until the tween has ended either way.
  bool Done() const { return !IsActive(); }
  // One pass in seconds (for a speed-based tween, known once it has started).
  float Duration() const { return detail::Duration(id_); }

  bool operator==(const TweenControl& o) const {
    return id_.index == o.id_.index && id_.generation == o.id_.generation;
  }

 protected:
  TweenControl() = default;
  explicit TweenControl(detail::TweenId id) : id_(id) {}
  Self& self() { return static_cast<Self&>(*this); }
  Self& Hook(detail::Hook hook, TweenCallback f) {
    detail::SetHook(id_, hook, std::move(f));
    return self();
  }

  detail::TweenId id_;
};

// A value tween, a path, a punch, a shake ... or a sequence seen as one tween.
class Tween : public TweenControl<Tween> {
 public:
  Tween() = default;
  explicit Tween(detail::TweenId id) : TweenControl(id) {}
  detail::TweenId Id() const { return id_; }
};

// A timeline of tweens and callbacks, played as one tween. Positions are seconds from the
// sequence's start. Items at one position run in the order they were added, prepended
// callbacks first. Each pass fires each of its callbacks once, when the pass reaches it, so a
// callback at 0 runs again at the start of every loop. Members capture their start values
// when the timeline first reaches them; a restart loop rewinds them to those values.
//
// A sequence eases its whole timeline with its own ease, which is Linear unless set.
class Sequence : public TweenControl<Sequence> {
 public:
  Sequence() = default;
  static Sequence Create() { return Sequence(detail::NewSequence()); }

  // At the end of the timeline.
  Sequence& Append(const Tween& t) { detail::Append(id_, t.Id()); return *this; }
  // At the same position as the item added last.
  Sequence& Join(const Tween& t) { detail::Join(id_, t.Id()); return *this; }
  Sequence& Insert(float at, const Tween& t) { detail::Insert(id_, at, t.Id()); return *this; }
  Sequence& AppendInterval(float seconds) { detail::AppendInterval(id_, seconds); return *this; }
  Sequence& AppendCallback(TweenCallback f) { detail::AppendCallback(id_, std::move(f)); return *this; }
  Sequence& InsertCallback(float at, TweenCallback f) {
    detail::InsertCallback(id_, at, std::move(f));
    return *this;
  }
  Sequence& PrependCallback(TweenCallback f) { detail::PrependCallback(id_, std::move(f)); return *this; }

  operator Tween() const { return Tween(id_); }  // NOLINT: a sequence is a tween

 private:
  explicit Sequence(detail::TweenId id) : TweenControl(id) {}
};

}  // namespace engine
