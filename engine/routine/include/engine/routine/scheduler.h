#pragma once
// RoutineScheduler: runs routines for owners it knows only by an opaque key (the object model maps
// components to keys), and resumes them from the two routine phases of the frame. See
// engine/routine.h for which wait resumes where.
#include "engine/routine/task.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

namespace detail {
struct SchedulerLink;
}

// A weak handle to a started routine. Copyable; tests false once the routine has ended or was
// stopped, and also once its scheduler is gone.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }

 private:
  friend class RoutineScheduler;
  RoutineHandle(std::shared_ptr<detail::SchedulerLink> link, std::uint32_t index, std::uint32_t generation)
      : link_(std::move(link)), index_(index), generation_(generation) {}

  std::shared_ptr<detail::SchedulerLink> link_;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine's first segment now, up to its first wait, and returns a handle to it. The
  // handle tests false at once when that segment already finished the routine (or threw).
  RoutineHandle Start(std::uint64_t ownerKey, Routine routine);

  // Stopping destroys the routine's frames and its children's, so their locals' destructors run and
  // no more of its code does. A routine stopped while it runs (it stopped itself, or something it
  // called did) goes on to its next wait and is destroyed there. Stale handles are ignored.
  void Stop(const RoutineHandle& handle);
  void StopOwner(std::uint64_t ownerKey);
  // Stops the routines running now; ones started by destructors during the call are kept.
  void StopAll();

  // The routine phase, once per frame after the per-frame updates.
  void TickUpdate(float gameDelta, float unscaledDelta);
  // The end-of-frame phase, once per frame after rendering. Its end is the end of the frame.
  void TickEndOfFrame();

  bool IsRunning(const RoutineHandle& handle) const;
  std::size_t RunningCount() const;

 private:
  friend void detail::Park(detail::RoutineCoro, const detail::WaitSpec&);
  friend bool detail::IsStopping(const detail::RoutinePromise&);
  friend void detail::FinishRoot(detail::RoutinePromise&);

  enum class State : std::uint8_t { Free, Running, Parked, Finished, Stopping };

  static constexpr std::uint32_t kNone = 0xffffffffu;

  struct Slot {
    detail::RoutineCoro root;
    detail::RoutineCoro leaf;  // the frame that is waiting: the root or one of its children
    std::uint64_t owner = 0;
    std::uint64_t firstFrame = 0;  // frame-based waits count from this frame on
    double elapsed = 0;
    detail::WaitSpec wait;
    std::uint32_t generation = 1;
    std::uint32_t ownerPrev = kNone;  // list of the owner's routines, in start order
    std::uint32_t ownerNext = kNone;
    std::uint32_t nextFree = kNone;
    State state = State::Free;
    bool linked = false;
  };
  struct Entry {
    std::uint32_t index;
    std::uint32_t generation;
  };
  struct OwnerList {
    std::uint32_t head = kNone;
    std::uint32_t tail = kNone;
  };

  bool IsLive(std::uint32_t index, std::uint32_t generation) const;
  void Park(std::uint32_t index, detail::RoutineCoro leaf, const detail::WaitSpec& wait);
  void Run(std::uint32_t index, std::coroutine_handle<> coro);
  bool Poll(std::uint32_t index);
  void StopSlot(std::uint32_t index);
  void Retire(std::uint32_t index);
  void Link(std::uint32_t index);
  void Unlink(std::uint32_t index);
  void StopEntries(const std::vector<Entry>& entries);

  std::shared_ptr<detail::SchedulerLink> link_;
  std::vector<Slot> slots_;
  std::uint32_t freeHead_ = kNone;
  std::unordered_map<std::uint64_t, OwnerList> owners_;

  // Parked routines by phase, in the order they parked. A pass swaps its list out, so whatever
  // parks during the pass waits for the next one; the buffers are kept to avoid allocating.
  std::vector<Entry> updateWaiting_;
  std::vector<Entry> updateIncoming_;
  std::vector<Entry> updatePass_;
  std::vector<Entry> endWaiting_;
  std::vector<Entry> endPass_;

  std::uint64_t frame_ = 0;
  bool updatedThisFrame_ = false;
  bool inUpdatePass_ = false;
  bool inEndPass_ = false;
  bool closing_ = false;
};

}  // namespace engine
