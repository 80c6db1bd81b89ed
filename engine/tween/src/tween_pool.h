#pragma once
// The pooled tween records and the stepping of them. Internal to the tween module.
#include "drivers.h"
#include "engine/tween/tween.h"

#include <deque>
#include <limits>
#include <memory>
#include <vector>

namespace engine::detail {

inline constexpr uint32_t kNoRecord = std::numeric_limits<uint32_t>::max();

enum class TweenStatus : uint8_t { Free, Live, Completed, Killed };
enum class TweenKind : uint8_t { Value, Sequence };

struct SequenceItem {
  double start = 0;
  double span = 0;  // a member's delay and all its passes; 0 for a callback
  uint32_t member = kNoRecord;
  TweenCallback callback;
  bool fired = false;  // in the current pass
};

struct TweenRecord {
  uint32_t index = kNoRecord;  // its place in the pool
  uint32_t generation = 1;
  TweenStatus status = TweenStatus::Free;
  TweenKind kind = TweenKind::Value;
  uint32_t parent = kNoRecord;  // the sequence this is a member of

  // Settings.
  Ease ease = Ease::Linear;
  EaseFunction curve;
  int loops = 1;  // -1: endless
  LoopType loop_type = LoopType::Restart;
  double delay = 0;
  double duration = 0;  // one pass; a speed until a speed-based tween starts
  bool unscaled = false, relative = false, speed_based = false, keep = false;
  TweenTag tag, target;
  std::function<bool()> link;
  TweenCallback on_start, on_update, on_step, on_complete, on_kill;
  std::function<void(int)> on_waypoint;

  // Play state.
  bool playing = true;
  bool begun = false;        // start values read
  bool start_fired = false;  // OnStart has run since the last (re)start
  bool finished = false;     // a member that reached its end within the current parent pass
  double delay_left = 0;
  double time = 0;  // since the start, excluding the delay
  int pass = 0;
  int waypoints_reported = 0;  // in the current pass
  double timeline = 0;         // sequences: the last position applied

  std::unique_ptr<TweenDriver> driver;
  std::vector<SequenceItem> items;
  double last_item_start = 0;  // where Join puts the next item
};

class TweenPool {
 public:
  static TweenPool& Get();

  TweenId Create(TweenKind kind, std::unique_ptr<TweenDriver> driver, double duration);
  // The record an id names, while it is live, completed or killed but not yet reused.
  TweenRecord* Find(TweenId id);
  TweenRecord& At(uint32_t index) { return records_[index]; }

  void Update(float game_delta, float unscaled_delta);
  void Reserve(int count);
  void Reset();

  // Handle operations on a record (top-level unless said otherwise).
  void Restart(TweenRecord& r);
  void Complete(TweenRecord& r);
  void Kill(TweenRecord& r, bool complete);
  void AddMember(TweenRecord& sequence, double at, TweenRecord& member);

  // Visits live or kept top-level records, including those created since the last Update.
  template <class F>
  void ForEachTopLevel(F&& f) {
    for (size_t n = active_.size(), i = 0; i < n && i < active_.size(); ++i) f(records_[active_[i]]);
    for (size_t n = pending_.size(), i = 0; i < n && i < pending_.size(); ++i) {
      TweenRecord& r = records_[pending_[i]];
      if (r.parent == kNoRecord) f(r);
    }
  }

  float time_scale = 1;

 private:
  void Release(uint32_t index);

  void Advance(TweenRecord& r, double dt);
  bool Start(TweenRecord& r, bool events);
  bool GotoForward(TweenRecord& r, double target, bool events, int max_passes);
  void GotoBackward(TweenRecord& r, double target);
  bool PlayPass(TweenRecord& r, double position, bool events);
  bool DriveTimeline(TweenRecord& r, double position, bool backward_pass, bool events);
  bool DriveMember(TweenRecord& member, double local, bool events);
  void BeginPass(TweenRecord& r);
  void Rewind(TweenRecord& r);
  bool ReportWaypoints(TweenRecord& r, float progress, bool backward, bool at_end);
  bool Finish(TweenRecord& r, bool events);
  bool CheckLink(TweenRecord& r);
  template <class F, class... Args>
  bool Fire(TweenRecord& r, F TweenRecord::*hook, Args... args);
  bool FireItem(TweenRecord& r, size_t item);
  bool StillLive(const TweenRecord& r, uint32_t generation) const;

  std::deque<TweenRecord> records_;  // a deque: records never move while callbacks run
  std::vector<uint32_t> free_;
  std::vector<uint32_t> released_;  // finished last Update; free from the next one on
  std::vector<uint32_t> active_;    // top-level records in creation order
  std::vector<uint32_t> pending_;   // created since the last Update began
  bool updating_ = false;
  bool warned_pass_cap_ = false;
};

}  // namespace engine::detail
