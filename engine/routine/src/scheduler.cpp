/*
 * Runs coroutines in reusable slots and resumes them from two passes per frame. Start runs a
 * routine until it parks, which records its wait and queues an entry; a later pass finds the entry
 * ready and calls Run, and a routine that comes back without having parked is retired. Entries and
 * handles name a slot by index and generation, so those left over from an earlier use are
 * recognised and ignored. Routines may start or stop others at nearly any point, so slots_ can
 * grow during any resume, condition call or frame destruction, and references into it must not be
 * kept across one.
 */
#include "engine/routine/scheduler.h"

#include "engine/log.h"
#include "engine/routine/waits.h"

#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace engine {

namespace detail {

// Shared with handles so that they test false, not dangle, once the scheduler is gone.
struct SchedulerLink {
  // Set to null by the scheduler's destructor; handles share ownership of the link, so they can
  // still read it afterwards.
  RoutineScheduler* scheduler = nullptr;
};

namespace {

// Lets float sums of frame deltas meet a wait they reach exactly in decimal (0.1 * 3 vs 0.3).
constexpr double kTimeEpsilon = 1e-4;

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}

// The context points at the std::function inside the awaiter, which stays alive in the suspended
// coroutine frame for as long as the routine is parked.
bool ConditionHolds(const void* condition) { return (*static_cast<const std::function<bool()>*>(condition))(); }
bool ConditionFails(const void* condition) { return !(*static_cast<const std::function<bool()>*>(condition))(); }

}  // namespace

void Park(RoutineCoro leaf, const WaitSpec& wait) {
  RoutinePromise& promise = leaf.promise();
  promise.scheduler_->Park(promise.slot_, leaf, wait);
}

bool IsStopping(const RoutinePromise& promise) {
  return promise.scheduler_->slots_[promise.slot_].state == RoutineScheduler::State::Stopping;
}

// Only marks the slot, because the coroutine is still inside its final suspend; Run destroys the
// frame once resume returns. A Stopping mark is kept, and leads to the same retirement.
void FinishRoot(RoutinePromise& promise) {
  auto& slot = promise.scheduler_->slots_[promise.slot_];
  if (slot.state != RoutineScheduler::State::Stopping) slot.state = RoutineScheduler::State::Finished;
}

void ParkOnCondition(RoutineCoro self, const std::function<bool()>& condition, bool resumeWhen) {
  // Calling an empty std::function throws, which would end the routine at its first poll.
  if (!condition) {
    LogWarning("routine waits on an empty condition; it resumes next frame");
    Park(self, {WaitKind::NextFrame});
    return;
  }
  Park(self, {WaitKind::Condition, 0, &condition, resumeWhen ? &ConditionHolds : &ConditionFails});
}

}  // namespace detail

bool RoutineHandle::IsRunning() const {
  return link_ && link_->scheduler && link_->scheduler->IsRunning(*this);
}

RoutineScheduler::RoutineScheduler() : link_(std::make_shared<detail::SchedulerLink>()) {
  link_->scheduler = this;
}

RoutineScheduler::~RoutineScheduler() {
  // Must come before StopAll: destructors of the stopped frames may call Start, which now refuses.
  closing_ = true;
  StopAll();
  for (const Slot& slot : slots_) {
    // After StopAll a slot is still in use only if its routine is on the call stack, marked
    // Stopping and waiting for control to return to Run or Poll.
    if (slot.state != State::Free) {
      LogError("routine scheduler destroyed while one of its routines runs");
      break;
    }
  }
  link_->scheduler = nullptr;
}

RoutineHandle RoutineScheduler::Start(std::uint64_t ownerKey, Routine routine) {
  if (!routine) {
    LogWarning("Start: empty routine for owner {}", ownerKey);
    return {};
  }
  if (closing_) {
    LogWarning("Start: routine for owner {} refused, its scheduler is shutting down", ownerKey);
    return {};
  }
  std::uint32_t index = freeHead_;
  if (index == kNone) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    freeHead_ = slots_[index].nextFree;
  }
  // From here the slot owns the frame. On the refusals above, the Routine parameter still owns it
  // and destroys it on return.
  detail::RoutineCoro root = routine.Release();
  Slot& slot = slots_[index];
  slot.root = root;
  slot.leaf = root;
  slot.owner = ownerKey;
  slot.nextFree = kNone;
  slot.state = State::Running;
  Link(index);
  root.promise().scheduler_ = this;
  root.promise().slot_ = index;
  // Built before Run, which may retire the slot and raise its generation, or grow slots_ and leave
  // the slot reference dangling. A routine that finishes at once thus yields a handle that already
  // tests false.
  RoutineHandle handle(link_, index, slot.generation);
  Run(index, root);
  return handle;
}

bool RoutineScheduler::IsLive(std::uint32_t index, std::uint32_t generation) const {
  if (index >= slots_.size()) return false;
  const Slot& slot = slots_[index];
  return slot.generation == generation && (slot.state == State::Running || slot.state == State::Parked);
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
  return handle.link_ == link_ && IsLive(handle.index_, handle.generation_);
}

std::size_t RoutineScheduler::RunningCount() const {
  std::size_t count = 0;
  for (const Slot& slot : slots_) count += slot.state == State::Running || slot.state == State::Parked;
  return count;
}

void RoutineScheduler::Park(std::uint32_t index, detail::RoutineCoro leaf, const detail::WaitSpec& wait) {
  Slot& slot = slots_[index];
  // A routine stopped while running gets no queue entry; its state stays Stopping, so Run retires
  // it as soon as this suspension returns control.
  if (slot.state == State::Stopping) return;
  slot.state = State::Parked;
  slot.leaf = leaf;
  slot.wait = wait;
  if (!(slot.wait.seconds > 0)) slot.wait.seconds = 0;  // negative and NaN waits: one frame
  slot.elapsed = 0;
  // A wait begun in frame 5 is first counted in frame 6, so the rest of the current frame never
  // adds to it.
  slot.firstFrame = frame_ + 1;
  const Entry entry{index, slot.generation};
  // During an update pass, updateWaiting_ is collecting the routines that keep waiting. New waits
  // go to a separate list so that they can be placed behind those older ones.
  if (wait.kind == detail::WaitKind::EndOfFrame) {
    endWaiting_.push_back(entry);
  } else {
    (inUpdatePass_ ? updateIncoming_ : updateWaiting_).push_back(entry);
  }
}

void RoutineScheduler::Run(std::uint32_t index, std::coroutine_handle<> coro) {
  slots_[index].state = State::Running;
  coro.resume();
  // slots_ may have grown while the routine ran: index again, keep no reference across the call.
  if (slots_[index].state != State::Parked) Retire(index);
}

bool RoutineScheduler::Poll(std::uint32_t index) {
  Slot& slot = slots_[index];
  // A copy, since the condition may start routines and move the slots while it runs.
  const detail::WaitSpec wait = slot.wait;
  slot.state = State::Running;  // the condition may stop this routine: its frame must outlive the call
  bool ready = false;
  bool failed = false;
  try {
    ready = wait.ready(wait.context);
  } catch (...) {
    LogError("routine of owner {} ended: its wait condition threw: {}", slots_[index].owner,
             detail::Describe(std::current_exception()));
    failed = true;
  }
  // False means either not ready or already retired; TickUpdate tells them apart with IsLive
  // before queueing the entry again.
  if (failed || slots_[index].state == State::Stopping) {
    Retire(index);
    return false;
  }
  slots_[index].state = State::Parked;
  return ready;
}

void RoutineScheduler::TickUpdate(float gameDelta, float unscaledDelta) {
  if (inUpdatePass_ || inEndPass_) {
    LogError("TickUpdate called from inside a routine phase; ignored");
    return;
  }
  // Set only if no TickEndOfFrame came since the last update, so this call has to open the new
  // frame itself.
  if (updatedThisFrame_) ++frame_;
  updatedThisFrame_ = true;
  // A bad delta from the caller must not stretch or reverse time.
  const double game = gameDelta > 0 && std::isfinite(gameDelta) ? gameDelta : 0.0;
  const double unscaled = unscaledDelta > 0 && std::isfinite(unscaledDelta) ? unscaledDelta : 0.0;

  inUpdatePass_ = true;
  updatePass_.swap(updateWaiting_);
  for (const Entry entry : updatePass_) {
    // Stopping a parked routine leaves its entry in the list. The raised generation exposes it
    // here, even if the slot now holds another routine.
    if (!IsLive(entry.index, entry.generation) || slots_[entry.index].state != State::Parked) continue;
    Slot& slot = slots_[entry.index];
    // Parked earlier in this same frame, before the pass began: keep it, without adding this
    // delta.
    if (slot.firstFrame > frame_) {
      updateWaiting_.push_back(entry);
      continue;
    }
    bool ready = true;
    switch (slot.wait.kind) {
      case detail::WaitKind::GameSeconds:
        slot.elapsed += game;
        // Three deltas of 0.1f add up to about 0.3000000045, just short of 0.3f at about
        // 0.3000000119; the epsilon lets the wait end on the third phase instead of the fourth. A
        // wait of 0 passes at once, even with a delta of 0.
        ready = slot.elapsed + detail::kTimeEpsilon >= slot.wait.seconds;
        break;
      case detail::WaitKind::UnscaledSeconds:
        slot.elapsed += unscaled;
        ready = slot.elapsed + detail::kTimeEpsilon >= slot.wait.seconds;
        break;
      case detail::WaitKind::Condition:
        // May retire the routine or move the slots, so the slot reference is not used after this.
        ready = Poll(entry.index);
        break;
      case detail::WaitKind::NextFrame:
      case detail::WaitKind::EndOfFrame:
        break;
    }
    if (ready) {
      Run(entry.index, slots_[entry.index].leaf);
    } else if (IsLive(entry.index, entry.generation)) {
      updateWaiting_.push_back(entry);
    }
  }
  updatePass_.clear();
  // Keeps the order in which waits began: if A resumes and waits again while B and C are not
  // ready, the next pass visits B, C, A.
  updateWaiting_.insert(updateWaiting_.end(), updateIncoming_.begin(), updateIncoming_.end());
  updateIncoming_.clear();
  inUpdatePass_ = false;
}

void RoutineScheduler::TickEndOfFrame() {
  if (inUpdatePass_ || inEndPass_) {
    LogError("TickEndOfFrame called from inside a routine phase; ignored");
    return;
  }
  inEndPass_ = true;
  // A routine that awaits the end of frame again during this pass lands in the emptied list, and
  // so waits for the next frame.
  endPass_.swap(endWaiting_);
  for (const Entry entry : endPass_) {
    if (IsLive(entry.index, entry.generation) && slots_[entry.index].state == State::Parked) {
      Run(entry.index, slots_[entry.index].leaf);
    }
  }
  endPass_.clear();
  inEndPass_ = false;
  // A wait parked during this pass in frame 7 has firstFrame 8, so the next TickUpdate already
  // counts it. Clearing the flag keeps that call from advancing the frame a second time.
  ++frame_;
  updatedThisFrame_ = false;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (IsRunning(handle)) StopSlot(handle.index_);
}

void RoutineScheduler::StopSlot(std::uint32_t index) {
  Slot& slot = slots_[index];
  if (slot.state == State::Parked) {
    Retire(index);
  } else if (slot.state == State::Running) {
    // On the stack right now: it is destroyed when control comes back to the scheduler.
    slot.state = State::Stopping;
    // Leaves the owner's list now, although the slot stays occupied until Retire, which skips the
    // unlinking when linked is false.
    Unlink(index);
  }
}

void RoutineScheduler::StopEntries(const std::vector<Entry>& entries) {
  for (const Entry entry : entries) {
    // Checked again for each entry, because destroying one frame may have stopped a later routine
    // in the list and given its slot to a new one.
    if (IsLive(entry.index, entry.generation)) StopSlot(entry.index);
  }
}

void RoutineScheduler::StopOwner(std::uint64_t ownerKey) {
  auto it = owners_.find(ownerKey);
  if (it == owners_.end()) return;
  // Destructors of stopped frames may start or stop routines: take the list before stopping any.
  std::vector<Entry> entries;
  for (std::uint32_t i = it->second.head; i != kNone; i = slots_[i].ownerNext) {
    entries.push_back({i, slots_[i].generation});
  }
  StopEntries(entries);
}

void RoutineScheduler::StopAll() {
  std::vector<Entry> entries;
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    if (IsLive(i, slots_[i].generation)) entries.push_back({i, slots_[i].generation});
  }
  StopEntries(entries);
}

void RoutineScheduler::Retire(std::uint32_t index) {
  Slot& slot = slots_[index];
  const detail::RoutineCoro root = slot.root;
  const std::uint64_t owner = slot.owner;
  if (slot.linked) Unlink(index);
  // Taken out before the frame that holds it is destroyed. An exception from a child arrives here
  // only if it was rethrown through its parents up to the root.
  std::exception_ptr error = std::exchange(root.promise().exception_, {});
  slot.root = {};
  slot.leaf = {};
  slot.wait = {};
  slot.state = State::Free;
  // Makes handles and queued entries stale: one that holds generation 1 no longer matches a slot
  // at 2.
  ++slot.generation;
  slot.nextFree = freeHead_;
  freeHead_ = index;
  if (error) LogError("routine of owner {} ended by an exception: {}", owner, detail::Describe(error));
  // Last: the frame's destructors may start and stop routines, and slots_ may grow.
  root.destroy();
}

void RoutineScheduler::Link(std::uint32_t index) {
  Slot& slot = slots_[index];
  // Creates an empty list for an owner's first routine. Appending at the tail keeps start order,
  // which StopOwner follows.
  OwnerList& list = owners_[slot.owner];
  slot.ownerPrev = list.tail;
  slot.ownerNext = kNone;
  if (list.tail != kNone) {
    slots_[list.tail].ownerNext = index;
  } else {
    list.head = index;
  }
  list.tail = index;
  slot.linked = true;
}

void RoutineScheduler::Unlink(std::uint32_t index) {
  Slot& slot = slots_[index];
  if (!slot.linked) return;
  auto it = owners_.find(slot.owner);
  OwnerList& list = it->second;
  if (slot.ownerPrev != kNone) {
    slots_[slot.ownerPrev].ownerNext = slot.ownerNext;
  } else {
    list.head = slot.ownerNext;
  }
  if (slot.ownerNext != kNone) {
    slots_[slot.ownerNext].ownerPrev = slot.ownerPrev;
  } else {
    list.tail = slot.ownerPrev;
  }
  // An owner without routines has no map entry, so owners_ does not grow with every key ever used.
  // The list reference is dead after this.
  if (list.head == kNone) owners_.erase(it);
  slot.ownerPrev = slot.ownerNext = kNone;
  slot.linked = false;
}

}  // namespace engine
