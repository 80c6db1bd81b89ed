/*
 * Keeps tweens as reusable pooled records and moves them through time. Update releases what ended
 * before, takes in what was created since and calls Advance on each playing top-level tween. From
 * there GotoForward splits the time into passes and PlayPass eases one position, which a driver
 * turns into a value or DriveTimeline hands on to a sequence's members through the same functions.
 * Moves back in time go through GotoBackward, which runs no events. User code can run at many of
 * these steps and may kill the tween or reset the pool, so the bool results tell a caller whether
 * it may go on.
 */
#include "tween_pool.h"

#include "engine/log.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine::detail {
namespace {

// Float frame deltas summed in double land within this of a pass end; closer counts as reached,
// so a 1 s tween at 30 frames a second ends on frame 30, not 31.
constexpr double kTimeEpsilon = 1e-5;
// Shorter passes count as having no length at all.
constexpr double kTiny = 1e-6;
// A frame never runs more passes than this (a tiny endless tween would otherwise spin).
constexpr int kMaxPassesPerUpdate = 1000;
// Slack in path progress (0 to 1), not in seconds: going forward, a waypoint at 0.5 counts as
// reached from about 0.4999.
constexpr float kMarkEpsilon = 1e-4f;

// Negative input quietly becomes 0. NaN and infinity do too, with a warning, since once added to a
// tween's time they would spoil every later comparison with it.
double Seconds(float s, const char* what) {
  if (std::isfinite(s)) return s > 0 ? s : 0.0;
  LogWarning("tween: {} is not a number of seconds; 0 is used", what);
  return 0;
}

// Call only from inside a catch block: the bare throw raises the current exception again to learn
// its type, and with none in flight it would end the program.
void LogException(const char* where) {
  try {
    throw;
  } catch (const std::exception& e) {
    LogError("tween: {} threw: {}", where, e.what());
  } catch (...) {
    LogError("tween: {} threw", where);
  }
}

}  // namespace

TweenPool& TweenPool::Get() {
  // Never destroyed: handles and callbacks in other static objects may outlive any order.
  static TweenPool* pool = new TweenPool;
  return *pool;
}

TweenId TweenPool::Create(TweenKind kind, std::unique_ptr<TweenDriver> driver, double duration) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(records_.size());
    records_.emplace_back().index = index;
  }
  TweenRecord& r = records_[index];
  r.status = TweenStatus::Live;
  r.kind = kind;
  r.driver = std::move(driver);
  r.duration = duration;
  // Only value tweens take the default ease; the other kinds run at an even pace unless given an
  // ease of their own.
  r.ease = kind == TweenKind::Value ? ease::GetDefault() : Ease::Linear;
  // Only queued here. A callback may create a tween while Update is walking active_, so that list
  // must not grow now; the next Update moves the index over.
  pending_.push_back(index);
  return {index, r.generation};
}

// Resolves a handle that may be out of date. Release raises the generation, so id {3, 1} finds
// nothing once record 3 has moved on to generation 2. Generation 0 marks an id that names no
// tween, which is why Release steps over 0 when the counter wraps.
TweenRecord* TweenPool::Find(TweenId id) {
  if (id.generation == 0 || id.index >= records_.size()) return nullptr;
  TweenRecord& r = records_[id.index];
  return r.generation == id.generation && r.status != TweenStatus::Free ? &r : nullptr;
}

// Frees a record together with its members, at any depth. Outside this recursion pass only
// top-level records: a member released on its own and again through its sequence would be on the
// free list twice.
void TweenPool::Release(uint32_t index) {
  TweenRecord& r = records_[index];
  for (const SequenceItem& item : r.items)
    if (item.member != kNoRecord) Release(item.member);
  uint32_t generation = r.generation + 1;
  if (generation == 0) generation = 1;
  std::vector<SequenceItem> items = std::move(r.items);
  items.clear();  // keeps its capacity for the next sequence
  // The fresh record drops the driver, the link and the callbacks with whatever they captured. It
  // also clears items, generation and index, so those are set again afterwards.
  r = TweenRecord{};
  r.items = std::move(items);
  r.generation = generation;
  r.index = index;
  free_.push_back(index);
}

void TweenPool::Reserve(int count) {
  const size_t want = static_cast<size_t>(std::max(0, count));
  while (records_.size() < want) {
    const auto index = static_cast<uint32_t>(records_.size());
    records_.emplace_back().index = index;
    free_.push_back(index);
  }
  free_.reserve(want);
  released_.reserve(want);
  active_.reserve(want);
  pending_.reserve(want);
}

void TweenPool::Reset() {
  time_scale = 1;
  ease::SetDefault(Ease::OutQuad);
  warned_pass_cap_ = false;
  if (updating_) {
    // Inside a callback: stop everything quietly and let Update release it as usual.
    for (TweenRecord& r : records_)
      if (r.status != TweenStatus::Free) r.status = TweenStatus::Killed;
    return;
  }
  active_.clear();
  pending_.clear();
  released_.clear();
  for (size_t i = 0; i < records_.size(); ++i)
    if (records_[i].status != TweenStatus::Free && records_[i].parent == kNoRecord)
      Release(static_cast<uint32_t>(i));
}

void TweenPool::Update(float game_delta, float unscaled_delta) {
  if (updating_) {
    LogError("tween: TweenManager::Update called from inside a tween callback; ignored");
    return;
  }
  updating_ = true;
  for (uint32_t index : released_) Release(index);
  released_.clear();
  // A tween that joined a sequence since it was created falls out of the list here; from now on
  // its sequence drives and releases it.
  for (uint32_t index : pending_)
    if (records_[index].parent == kNoRecord) active_.push_back(index);
  pending_.clear();

  const double game = Seconds(game_delta, "a frame's game time") * time_scale;
  const double unscaled = Seconds(unscaled_delta, "a frame's unscaled time") * time_scale;
  for (size_t k = 0; k < active_.size(); ++k) {
    TweenRecord& r = records_[active_[k]];
    if (r.status != TweenStatus::Live || !r.playing || r.parent != kNoRecord) continue;
    try {
      Advance(r, r.unscaled ? unscaled : game);
    } catch (...) {
      // An exception from a sequence member also ends up here, and then r is the top-level
      // sequence, so all of it stops. OnKill does not run in this case.
      LogException("a tween's getter, setter or ease");
      r.status = TweenStatus::Killed;
    }
  }

  // Compacts in place without changing the order, because the order decides which tween writes
  // last. A record with a parent can still turn up here if it was paused or waiting out its delay
  // when it was added to a sequence.
  size_t kept = 0;
  for (uint32_t index : active_) {
    const TweenRecord& r = records_[index];
    if (r.parent != kNoRecord) continue;  // now owned by its sequence
    bool stays = r.status == TweenStatus::Live || (r.status == TweenStatus::Completed && r.keep);
    if (stays)
      active_[kept++] = index;
    else
      released_.push_back(index);
  }
  active_.resize(kept);
  updating_ = false;
}

bool TweenPool::StillLive(const TweenRecord& r, uint32_t generation) const {
  return r.generation == generation && r.status == TweenStatus::Live;
}

// Returns false, and kills the tween without OnKill, when its link says the target is gone; a link
// that throws counts as gone. It is asked again before each callback and each write, because an
// earlier callback in the same frame may have destroyed the target.
bool TweenPool::CheckLink(TweenRecord& r) {
  if (!r.link) return true;
  bool alive = false;
  try {
    alive = r.link();
  } catch (...) {
    LogException("a tween's link");
  }
  if (alive) return true;
  r.status = TweenStatus::Killed;  // quietly: the target is gone
  r.playing = false;
  return false;
}

// Runs a callback moved out of its record, so the callback may replace itself or end its own
// tween; returns whether the record still holds the same tween.
template <class F, class... Args>
bool TweenPool::Fire(TweenRecord& r, F TweenRecord::*hook, Args... args) {
  if (!(r.*hook)) return true;
  if (!CheckLink(r)) return false;
  const uint32_t generation = r.generation;
  F f = std::move(r.*hook);
  r.*hook = nullptr;
  try {
    f(args...);
  } catch (...) {
    LogException("a tween callback");
  }
  // Put back only if the callback set no replacement and the record was not released meanwhile,
  // which happens when a callback running outside Update calls Reset. True means the same tween,
  // not a live one: a callback that kills its tween still gives true, so callers ask StillLive as
  // well.
  if (r.generation == generation && !(r.*hook)) r.*hook = std::move(f);
  return r.generation == generation;
}

bool TweenPool::FireItem(TweenRecord& r, size_t item) {
  if (!CheckLink(r)) return false;
  const uint32_t generation = r.generation;
  TweenCallback f = std::move(r.items[item].callback);
  r.items[item].callback = nullptr;
  try {
    if (f) f();
  } catch (...) {
    LogException("a sequence callback");
  }
  if (r.generation == generation && item < r.items.size() && !r.items[item].callback)
    r.items[item].callback = std::move(f);
  return StillLive(r, generation);
}

// Time beyond the delay is not lost: with 0.1 s of delay left and a frame of 0.25 s, the tween
// starts and moves 0.15 s in this same frame.
void TweenPool::Advance(TweenRecord& r, double dt) {
  if (!CheckLink(r)) return;
  if (r.delay_left > 0) {
    if (dt + kTimeEpsilon < r.delay_left) {
      r.delay_left -= dt;
      return;
    }
    dt = std::max(0.0, dt - r.delay_left);
    r.delay_left = 0;
  }
  if (!Start(r, true)) return;
  GotoForward(r, r.time + dt, true, kMaxPassesPerUpdate);
}

// Begins the tween at most once in the record's life, so a Restart keeps the start value read the
// first time. The start event is tracked apart from that in start_fired, which Restart and a
// return to time 0 clear.
bool TweenPool::Start(TweenRecord& r, bool events) {
  const uint32_t generation = r.generation;
  if (!r.begun) {
    if (!CheckLink(r)) return false;
    r.begun = true;
    if (r.kind == TweenKind::Sequence) {
      // Stable by start, in place: std::stable_sort takes a heap buffer, and sequences begin
      // during steady frames (looping idles). Sequences are short, so insertion is cheap.
      for (size_t i = 1; i < r.items.size(); ++i)
        for (size_t j = i; j > 0 && r.items[j].start < r.items[j - 1].start; --j) std::swap(r.items[j], r.items[j - 1]);
    } else if (r.driver) {
      r.driver->Begin(r.relative);
      if (r.speed_based) {
        // Until now duration held the speed: 10 units at speed 5 become 2 s. This has to follow
        // Begin, which settles the distance.
        const double speed = r.duration;
        if (speed <= 0) LogWarning("tween: a speed-based tween with speed {} takes no time", speed);
        r.duration = speed > 0 ? r.driver->Distance() / speed : 0.0;
      }
    }
    if (r.duration <= kTiny && r.loops < 0) {
      LogWarning("tween: an endless tween of no length runs once");
      r.loops = 1;
    }
  }
  if (!r.start_fired) {
    r.start_fired = true;
    if (events && !Fire(r, &TweenRecord::on_start)) return false;
  }
  return StillLive(r, generation);
}

// Moves ahead to `target`, in seconds over all passes, stopping at each pass end on the way. With
// 1 s passes, going from 0.9 to 1.2 first plays pass 0 at its full 1 s, fires on_step, then plays
// pass 1 at 0.2 s. on_step fires for each pass completed, on_update once per call with the last
// value written. A top-level tween that finishes gives false; a member that finishes gives true
// while it is live.
bool TweenPool::GotoForward(TweenRecord& r, double target, bool events, int max_passes) {
  if (r.finished) return true;
  const uint32_t generation = r.generation;
  const double d = r.duration;
  if (d <= kTiny) {
    // No length: every pass is over at once; the value is the last pass's end.
    r.pass = std::max(0, r.loops - 1);
    // PlayPass takes a pass of no length as fully played, so the last pass alone decides the
    // value: a yoyo with two loops ends at progress 0, back at its start. on_step fires once here
    // however many loops there are.
    if (!PlayPass(r, 0, events)) return false;
    if (events && (!Fire(r, &TweenRecord::on_update) || !Fire(r, &TweenRecord::on_step))) return false;
    if (!StillLive(r, generation)) return false;
    return Finish(r, events);
  }
  const double total = r.loops < 0 ? INFINITY : d * r.loops;
  target = std::min(target, total);
  int passes = 0;
  for (;;) {
    // Worked out from the pass number instead of summed up, so rounding errors do not build up
    // over many loops.
    const double pass_end = (r.pass + 1) * d;
    if (target + kTimeEpsilon < pass_end) {
      if (!PlayPass(r, std::max(0.0, target - r.pass * d), events)) return false;
      r.time = target;
      break;
    }
    if (!PlayPass(r, d, events)) return false;
    r.time = pass_end;
    const bool last = r.loops >= 0 && r.pass + 1 >= r.loops;
    if (last) {
      if (events && (!Fire(r, &TweenRecord::on_update) || !Fire(r, &TweenRecord::on_step))) return false;
      if (!StillLive(r, generation)) return false;
      return Finish(r, events);
    }
    if (events && !Fire(r, &TweenRecord::on_step)) return false;
    if (!StillLive(r, generation)) return false;
    ++r.pass;
    BeginPass(r);
    if (++passes >= max_passes) {
      if (!warned_pass_cap_)
        LogWarning("tween: a tween ran {} loops in one frame; the rest of the frame is dropped", passes);
      warned_pass_cap_ = true;
      target = r.time;
    }
  }
  if (events && !Fire(r, &TweenRecord::on_update)) return false;
  return StillLive(r, generation);
}

void TweenPool::GotoBackward(TweenRecord& r, double target) {
  target = std::max(0.0, target);
  const double d = r.duration;
  int pass = d > kTiny ? static_cast<int>(std::floor(target / d)) : 0;
  // At the very end the division gives one pass too many: 2 s into two 1 s loops yields pass 2.
  // Held at 1, it leaves a position of 1 s, the end of the last pass.
  if (r.loops >= 0) pass = std::min(pass, r.loops - 1);
  if (pass != r.pass || target <= 0) {
    r.pass = pass;
    r.waypoints_reported = 0;
    for (SequenceItem& item : r.items) item.fired = false;
  }
  // A finished member has to be opened again here, because GotoForward returns at once while this
  // is set.
  r.finished = false;
  if (target <= 0) r.start_fired = false;  // back at its beginning: the next start is a start again
  PlayPass(r, target - pass * d, false);
  r.time = target;
}

bool TweenPool::PlayPass(TweenRecord& r, double position, bool events) {
  const double d = r.duration;
  const float linear = d > kTiny ? static_cast<float>(std::clamp(position / d, 0.0, 1.0)) : 1.0f;
  // Odd passes of a yoyo run back: 0.25 s into pass 1 of a 1 s tween, linear is 0.25 and progress
  // 0.75.
  const bool backward = r.loop_type == LoopType::Yoyo && r.pass % 2 == 1;
  const float progress = backward ? 1 - linear : linear;
  if (!CheckLink(r)) return false;
  // A curve may leave the range 0 to 1, and a driver receives that overshoot as it is. A sequence
  // gets it clamped below, since its timeline has no place outside its duration. A result that is
  // not finite is replaced by the plain progress.
  float eased = r.curve ? r.curve(progress) : ease::Evaluate(r.ease, progress);
  if (!std::isfinite(eased)) eased = progress;
  if (r.kind == TweenKind::Sequence)
    return DriveTimeline(r, std::clamp(eased, 0.0f, 1.0f) * d, backward, events);
  if (r.driver) r.driver->Apply(eased, progress, r.loop_type == LoopType::Incremental ? r.pass : 0);
  if (events && r.on_waypoint) return ReportWaypoints(r, eased, backward, linear >= 1);
  return true;
}

// Two directions matter here. backward_pass marks a yoyo return and decides on which side of a
// callback's time it counts as reached. forward_motion compares with the last position and sets
// the walking order, because an ease can also move back within a forward pass. Moving back, items
// are walked last to first, so where two members write one value the earlier member has the final
// word.
bool TweenPool::DriveTimeline(TweenRecord& r, double position, bool backward_pass, bool events) {
  const uint32_t generation = r.generation;
  const bool forward_motion = position >= r.timeline;
  const size_t n = r.items.size();
  for (size_t k = 0; k < n; ++k) {
    const size_t i = forward_motion ? k : n - 1 - k;
    if (i >= r.items.size()) return false;  // the pool was reset by a callback
    SequenceItem& item = r.items[i];
    if (item.member == kNoRecord) {
      // For a callback at 1 s in a 3 s sequence, a forward pass fires it from 1 s on, a backward
      // pass once the position has fallen to 1 s. The fired flag holds it to one call per pass.
      const bool reached =
          backward_pass ? position <= item.start + kTimeEpsilon : position + kTimeEpsilon >= item.start;
      if (events && reached && !item.fired) {
        item.fired = true;
        if (!FireItem(r, i)) return false;
      }
      continue;
    }
    TweenRecord& member = records_[item.member];
    if (member.status != TweenStatus::Live) continue;  // its target died: skipped quietly
    const bool ahead = position + kTimeEpsilon < item.start;
    // Starting a member reads its start value, so that waits until the timeline reaches it going
    // forward; any sooner and it would miss what the members before it write.
    if (!member.begun && (!forward_motion || ahead)) continue;
    if (ahead) {
      // Not reached in this pass: driven at its start it would write over the members before it
      // every frame. It is only put back at its start once the timeline has gone back past it.
      if (member.time > 0) GotoBackward(member, 0);
      if (!StillLive(r, generation)) return false;
      continue;
    }
    // A member at 1 s with a span of 2 s gets local time 2 when the position is 4, so a large step
    // still brings it to its end. Once finished it writes nothing more. The result is not used: a
    // member that dies does not end the sequence, whose own state is checked next.
    DriveMember(member, std::clamp(position - item.start, 0.0, item.span), events);
    if (!StillLive(r, generation)) return false;
  }
  r.timeline = position;
  return true;
}

// Picks the direction by comparing with the member's own time. With a delay of 0.5 s, local time 2
// means 1.5 s of play; a local time inside the delay puts a member that has already played back to
// its beginning.
bool TweenPool::DriveMember(TweenRecord& m, double local, bool events) {
  const double t = local - m.delay;  // a member's own delay is part of its place on the timeline
  if (t < 0) {
    if (m.begun && m.time > 0) GotoBackward(m, 0);
    return true;
  }
  if (!Start(m, events)) return false;
  if (t + kTimeEpsilon >= m.time) return GotoForward(m, t, events, kMaxPassesPerUpdate);
  GotoBackward(m, t);
  return true;
}

// Makes waypoints and sequence callbacks due again. Other than for yoyo, a sequence's members also
// go back to their starts; a yoyo leaves them where they are, as the next pass runs back from
// there.
void TweenPool::BeginPass(TweenRecord& r) {
  r.waypoints_reported = 0;
  if (r.kind != TweenKind::Sequence) return;
  for (SequenceItem& item : r.items) item.fired = false;
  if (r.loop_type != LoopType::Yoyo) Rewind(r);
}

void TweenPool::Rewind(TweenRecord& r) {
  // Latest first, so a value two members write ends at the earlier member's start.
  for (size_t k = r.items.size(); k-- > 0;) {
    const uint32_t index = r.items[k].member;
    if (index == kNoRecord) continue;
    TweenRecord& m = records_[index];
    if (m.status == TweenStatus::Live && m.begun) GotoBackward(m, 0);
  }
  // Without this the first step of the new pass would look like a move back from the old end, and
  // the items would be walked in reverse.
  r.timeline = 0;
}

// Catches up on all points passed since the last call, so a long frame skips none: with marks 0,
// 0.5 and 1, a first call at progress 0.6 reports 0 and then 1. A backward pass counts from the
// last index down. The first point of a pass is reported at once, and the end of the pass reports
// whatever is left, whatever the ease returned.
bool TweenPool::ReportWaypoints(TweenRecord& r, float progress, bool backward, bool at_end) {
  const std::span<const float> marks = r.driver->Waypoints();
  const int n = static_cast<int>(marks.size());
  while (r.waypoints_reported < n) {
    const int k = r.waypoints_reported;
    const int index = backward ? n - 1 - k : k;
    const float mark = marks[static_cast<size_t>(index)];
    const bool passed = backward ? progress <= mark + kMarkEpsilon : progress >= mark - kMarkEpsilon;
    const bool reached = k == 0 || at_end || passed;
    if (!reached) break;
    ++r.waypoints_reported;
    const uint32_t generation = r.generation;
    if (!Fire(r, &TweenRecord::on_waypoint, index)) return false;
    if (!StillLive(r, generation)) return false;
  }
  return true;
}

// A member stays Live and is only marked finished, so its sequence can rewind and play it again. A
// top-level tween becomes Completed and the result is false, which stops the callers from touching
// it further.
bool TweenPool::Finish(TweenRecord& r, bool events) {
  const uint32_t generation = r.generation;
  if (r.parent != kNoRecord) {
    r.finished = true;
    if (events) Fire(r, &TweenRecord::on_complete);
    return StillLive(r, generation);
  }
  r.status = TweenStatus::Completed;
  r.playing = false;
  // The status is set before this call so that the callback may Restart the tween; it is then Live
  // again and the OnKill below is skipped. A kept tween gets OnKill only from Kill.
  if (!Fire(r, &TweenRecord::on_complete)) return false;
  if (r.status == TweenStatus::Completed && !r.keep) Fire(r, &TweenRecord::on_kill);
  return false;
}

// Works on live and completed tweens, not on killed ones. Going back to 0 also rewinds a
// sequence's members and can itself kill the tween if its link is dead, hence the check after it.
// The delay runs again in full.
void TweenPool::Restart(TweenRecord& r) {
  if (r.status != TweenStatus::Live && r.status != TweenStatus::Completed) return;
  if (r.begun) {
    GotoBackward(r, 0);
    if (r.status == TweenStatus::Killed) return;
  }
  r.time = 0;
  r.pass = 0;
  r.waypoints_reported = 0;
  r.finished = false;
  for (SequenceItem& item : r.items) item.fired = false;
  r.delay_left = r.delay;
  r.start_fired = false;
  r.status = TweenStatus::Live;
  r.playing = true;
}

void TweenPool::Complete(TweenRecord& r) {
  if (r.status != TweenStatus::Live) return;
  r.delay_left = 0;
  if (!Start(r, true)) return;
  if (r.loops < 0) r.loops = r.pass + 1;  // endless: ends with the current pass
  // duration may be read only after Start, which turns a speed into seconds. The pass limit is
  // lifted so that every remaining loop runs, with its callbacks, in this one call.
  GotoForward(r, r.duration * r.loops, true, std::numeric_limits<int>::max());
}

void TweenPool::Kill(TweenRecord& r, bool complete) {
  if (r.status == TweenStatus::Free || r.status == TweenStatus::Killed) return;
  const uint32_t generation = r.generation;
  if (complete && r.status == TweenStatus::Live) {
    Complete(r);
    // If the completion callback restarted the tween it is Live here and is killed all the same. A
    // kept tween also goes on, from Completed to Killed.
    if (r.generation != generation || r.status == TweenStatus::Killed) return;
    if (r.status == TweenStatus::Completed && !r.keep) return;  // OnKill has run
  }
  // Set before OnKill runs, so a callback that kills the same tween again returns at the top. The
  // record itself is freed later, by Update.
  r.status = TweenStatus::Killed;
  r.playing = false;
  Fire(r, &TweenRecord::on_kill);
}

// Hands a new tween over to a sequence; a refused call logs a warning and changes nothing. The
// span is fixed at this moment, which is why a sequence already placed in another one can take no
// more members.
void TweenPool::AddMember(TweenRecord& sequence, double at, TweenRecord& member) {
  if (sequence.kind != TweenKind::Sequence) return LogWarning("tween: only a sequence takes members");
  if (sequence.status != TweenStatus::Live || sequence.begun || sequence.parent != kNoRecord)
    return LogWarning("tween: a sequence that has started or sits in another sequence cannot change");
  if (&member == &sequence) return LogWarning("tween: a sequence cannot contain itself");
  if (member.status != TweenStatus::Live || member.begun || member.parent != kNoRecord)
    return LogWarning("tween: only a new tween, not started and in no sequence, can join a sequence");
  if (member.speed_based) {
    LogWarning("tween: a speed-based tween inside a sequence takes its speed as its duration");
    member.speed_based = false;
  }
  if (member.loops < 0) member.loops = 1;
  // For example, a member with delay 0.5, duration 2 and 2 loops spans 4.5 s; placed at 1 s it
  // makes the sequence at least 5.5 s long. The span must be finite, so an endless member was cut
  // to one loop above.
  const double span = member.delay + member.duration * member.loops;
  at = std::max(0.0, at);
  member.parent = sequence.index;
  sequence.items.push_back({at, span, member.index, nullptr, false});
  sequence.last_item_start = at;
  sequence.duration = std::max(sequence.duration, at + span);
}

}  // namespace engine::detail
