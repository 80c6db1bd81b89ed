// The handle calls of tween.h: each finds its record, or quietly does nothing.
#include "engine/log.h"
#include "tween_pool.h"

#include <cmath>

namespace engine::detail {
namespace {

// Looks up a tween record by id in the shared pool, passes it through a check that suits the call,
// and then edits the record or hands it to the pool. Settings that are harmless at any time need
// only a record that is not killed; timing settings also need one that has not begun and has no
// parent; playback controls need a top-level one. Queries skip these checks and read the record
// directly, climbing to the outermost sequence where its state decides the answer. The sequence
// calls at the end build a timeline from two running values, the total duration and the start of
// the latest item.
TweenPool& Pool() { return TweenPool::Get(); }

// Rejects killed records but lets completed ones through, which is what allows a finished tween
// that is still in the pool to be restarted.
TweenRecord* Live(TweenId id) {
  TweenRecord* r = Pool().Find(id);
  return r && r->status != TweenStatus::Killed ? r : nullptr;
}

// Settings that decide a tween's place in time cannot change once it has started or joined a
// sequence: the sequence has already laid out its timeline.
TweenRecord* Unlocked(TweenId id, const char* what) {
  // A dead id returns null without a warning; only a live but locked tween is reported.
  TweenRecord* r = Live(id);
  if (r && (r->begun || r->parent != kNoRecord)) {
    LogWarning("tween: {} cannot change after the tween has started or joined a sequence", what);
    return nullptr;
  }
  return r;
}

// Controls act on top-level tweens; a member follows its sequence.
TweenRecord* Controllable(TweenId id) {
  TweenRecord* r = Live(id);
  if (r && r->parent != kNoRecord) {
    LogWarning("tween: a tween inside a sequence is controlled through its sequence");
    return nullptr;
  }
  return r;
}

// Sequences can nest, so this climbs until a record has no parent. Null passes straight through,
// and callers test the result.
const TweenRecord* Top(const TweenRecord* r) {
  while (r && r->parent != kNoRecord) r = &Pool().At(r->parent);
  return r;
}

// Restart, Complete and Kill can run user code on the spot. An exception from it stops here
// instead of reaching the caller, and the tween is marked killed so that Live no longer returns
// it.
template <class F>
void Guarded(TweenRecord& r, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    LogError("tween: a getter, setter or ease threw: {}", e.what());
    r.status = TweenStatus::Killed;
  } catch (...) {
    LogError("tween: a getter, setter or ease threw");
    r.status = TweenStatus::Killed;
  }
}

}  // namespace

void SetEase(TweenId id, Ease ease) {
  if (TweenRecord* r = Live(id)) {
    // Default is resolved now, so a later change of the global default does not affect this tween.
    r->ease = ease == Ease::Default ? ease::GetDefault() : ease;
    r->curve = nullptr;
  }
}
void SetEase(TweenId id, EaseFunction curve) {
  if (TweenRecord* r = Live(id)) r->curve = std::move(curve);
}
void SetLoops(TweenId id, int loops, LoopType type) {
  if (TweenRecord* r = Unlocked(id, "loops")) {
    // Any negative count becomes -1 and zero becomes one pass: -5 gives -1, 0 gives 1, 3 stays 3.
    r->loops = loops < 0 ? -1 : std::max(1, loops);
    r->loop_type = type;
  }
}
void SetDelay(TweenId id, float seconds) {
  if (TweenRecord* r = Unlocked(id, "a delay")) {
    r->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    // The remaining delay is reset together with the delay, so the countdown starts from the new
    // value.
    r->delay_left = r->delay;
  }
}
void SetTag(TweenId id, TweenTag tag) {
  if (TweenRecord* r = Live(id)) r->tag = std::move(tag);
}
void SetTarget(TweenId id, TweenTag target) {
  if (TweenRecord* r = Live(id)) r->target = std::move(target);
}
void SetLink(TweenId id, std::function<bool()> alive) {
  if (TweenRecord* r = Live(id)) r->link = std::move(alive);
}
void SetUnscaledTime(TweenId id, bool unscaled) {
  if (TweenRecord* r = Live(id)) r->unscaled = unscaled;
}
void SetRelative(TweenId id, bool relative) {
  if (TweenRecord* r = Unlocked(id, "relative")) r->relative = relative;
}
void SetSpeedBased(TweenId id, bool speed_based) {
  if (TweenRecord* r = Unlocked(id, "speed-based")) r->speed_based = speed_based;
}
void SetKeepOnComplete(TweenId id, bool keep) {
  if (TweenRecord* r = Live(id)) r->keep = keep;
}
// Each hook has one slot, so a second callback for the same hook replaces the first.
void SetHook(TweenId id, Hook hook, TweenCallback callback) {
  TweenRecord* r = Live(id);
  if (!r) return;
  switch (hook) {
    case Hook::Start: r->on_start = std::move(callback); break;
    case Hook::Update: r->on_update = std::move(callback); break;
    case Hook::StepComplete: r->on_step = std::move(callback); break;
    case Hook::Complete: r->on_complete = std::move(callback); break;
    case Hook::Kill: r->on_kill = std::move(callback); break;
  }
}
void SetWaypointHook(TweenId id, std::function<void(int)> callback) {
  if (TweenRecord* r = Live(id)) r->on_waypoint = std::move(callback);
}

void Pause(TweenId id) {
  // Only a live tween can be paused or resumed; on a completed one both calls leave the playing
  // flag alone.
  if (TweenRecord* r = Controllable(id); r && r->status == TweenStatus::Live) r->playing = false;
}
void Play(TweenId id) {
  if (TweenRecord* r = Controllable(id); r && r->status == TweenStatus::Live) r->playing = true;
}
void Restart(TweenId id) {
  if (TweenRecord* r = Controllable(id)) Guarded(*r, [r] { Pool().Restart(*r); });
}
void Complete(TweenId id) {
  if (TweenRecord* r = Controllable(id)) Guarded(*r, [r] { Pool().Complete(*r); });
}
void Kill(TweenId id, bool complete) {
  if (TweenRecord* r = Controllable(id)) Guarded(*r, [r, complete] { Pool().Kill(*r, complete); });
}

// For a member the outermost sequence decides, so it stays active after its own part has ended, as
// long as that sequence is live. A paused tween is active too.
bool IsActive(TweenId id) {
  const TweenRecord* top = Top(Pool().Find(id));
  return top && top->status == TweenStatus::Live;
}
bool IsComplete(TweenId id) {
  const TweenRecord* r = Pool().Find(id);
  if (!r) return false;
  // A member records its own end in finished; a top-level tween shows it through its status.
  return r->parent != kNoRecord ? r->finished : r->status == TweenStatus::Completed;
}
bool IsPlaying(TweenId id) {
  const TweenRecord* top = Top(Pool().Find(id));
  return top && top->status == TweenStatus::Live && top->playing;
}
float Duration(TweenId id) {
  const TweenRecord* r = Pool().Find(id);
  // A speed-based tween gets its length from the distance, which its driver knows only after
  // Begin, so until then the answer is 0.
  if (!r || (r->speed_based && !r->begun)) return 0;
  return static_cast<float>(r->duration);
}

// A sequence has no driver and starts with length 0; adding items makes it longer.
TweenId NewSequence() { return Pool().Create(TweenKind::Sequence, nullptr, 0); }

namespace {
void AddAt(TweenId sequence, double at, TweenId child) {
  TweenRecord* s = Live(sequence);
  TweenRecord* m = Live(child);
  if (!s || !m) return LogWarning("tween: a sequence or its new member is no longer there");
  Pool().AddMember(*s, std::isfinite(at) ? at : 0.0, *m);
}
}  // namespace

void Insert(TweenId sequence, float at, TweenId child) { AddAt(sequence, at, child); }
void Append(TweenId sequence, TweenId child) {
  if (TweenRecord* s = Live(sequence)) AddAt(sequence, s->duration, child);
}
// Starts the child together with the latest item, whereas Append starts it at the current end.
void Join(TweenId sequence, TweenId child) {
  if (TweenRecord* s = Live(sequence)) AddAt(sequence, s->last_item_start, child);
}

namespace {
// Gate for calls that change the timeline directly. An id that is not a sequence is ignored
// silently; a started or nested sequence gets a warning.
TweenRecord* Editable(TweenId sequence) {
  TweenRecord* s = Live(sequence);
  if (!s || s->kind != TweenKind::Sequence) return nullptr;
  if (s->begun || s->parent != kNoRecord) {
    LogWarning("tween: a sequence that has started or sits in another sequence cannot change");
    return nullptr;
  }
  return s;
}
void AddCallback(TweenRecord& s, double at, TweenCallback callback, bool in_front) {
  at = std::isfinite(at) ? std::max(0.0, at) : 0.0;
  SequenceItem item{at, 0, kNoRecord, std::move(callback), false};
  // Going to the front of the list puts a prepended callback ahead of items already at time 0.
  // Nothing moves in time.
  if (in_front)
    s.items.insert(s.items.begin(), std::move(item));
  else
    s.items.push_back(std::move(item));
  // A later Join lines up with this callback; after PrependCallback that means time 0.
  s.last_item_start = at;
  s.duration = std::max(s.duration, at);
}
}  // namespace

void AppendInterval(TweenId sequence, float seconds) {
  if (TweenRecord* s = Editable(sequence)) {
    // Must be read before the duration grows. On a 2 s sequence, an interval of 0.5 sets the item
    // start to 2 and the duration to 2.5, so Join then starts at 2 and Append at 2.5.
    s->last_item_start = s->duration;
    s->duration += std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  }
}
void InsertCallback(TweenId sequence, float at, TweenCallback callback) {
  if (TweenRecord* s = Editable(sequence)) AddCallback(*s, at, std::move(callback), false);
}
void AppendCallback(TweenId sequence, TweenCallback callback) {
  if (TweenRecord* s = Editable(sequence)) AddCallback(*s, s->duration, std::move(callback), false);
}
void PrependCallback(TweenId sequence, TweenCallback callback) {
  if (TweenRecord* s = Editable(sequence)) AddCallback(*s, 0, std::move(callback), true);
}

}  // namespace engine::detail
