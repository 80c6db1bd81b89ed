#pragma once
// Routine: the coroutine task type. A function returning Routine is a routine; it runs when it is
// started on a RoutineScheduler or when another routine awaits it, never on its own.
//
// Inside a routine, co_await takes:
//   - a wait from engine/routine/waits.h (WaitSeconds, NextFrame, EndOfFrame, WaitUntil, ...);
//   - another Routine: it runs at once as a child, the caller resumes when it has finished, and an
//     exception the child does not catch comes out of the co_await in the caller;
//   - any object with `bool Done() const` (a request, a load, a tween): polled like WaitUntil. The
//     object must outlive the wait; a temporary in the co_await expression does.
//
// Write routines as member functions, or free functions taking their inputs by value: a reference
// parameter or a capturing lambda coroutine dangles after the first wait.
//
// g++ 12 destroys twice the aggregate and lambda temporaries that own something (a std::string, a
// std::shared_ptr capture) when they appear inside a co_await expression. Our awaiters have
// constructors and are safe; do not build owning lambdas or aggregates inside a co_await, bind them
// to a named variable first.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

class Routine;
class RoutineScheduler;

namespace detail {

enum class WaitKind : std::uint8_t { GameSeconds, UnscaledSeconds, NextFrame, EndOfFrame, Condition };

// What a parked routine waits for. For a condition, `ready(context)` is polled.
struct WaitSpec {
  WaitKind kind = WaitKind::NextFrame;
  float seconds = 0;
  const void* context = nullptr;
  bool (*ready)(const void*) = nullptr;
};

// Base of every wait type: marks it as something a Routine may await. All waits suspend.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

class RoutinePromise;
using RoutineCoro = std::coroutine_handle<RoutinePromise>;

// Scheduler side of a wait: records what the routine at `leaf` waits for. A routine that was stopped
// while running is not parked; the scheduler destroys it once control is back.
void Park(RoutineCoro leaf, const WaitSpec& wait);
bool IsStopping(const RoutinePromise& promise);
void FinishRoot(RoutinePromise& promise);

template <typename T>
concept Pollable = requires(const T& t) {
  { t.Done() } -> std::convertible_to<bool>;
};

template <typename>
inline constexpr bool kAlwaysFalse = false;

class RoutinePromise {
 public:
  Routine get_return_object() noexcept;
  std::suspend_always initial_suspend() const noexcept { return {}; }
  auto final_suspend() const noexcept;
  void return_void() const noexcept {}
  void unhandled_exception() noexcept { exception_ = std::current_exception(); }

  template <typename A>
  decltype(auto) await_transform(A&& operand);

 private:
  friend class engine::RoutineScheduler;
  friend class ChildAwaiter;
  friend struct FinalAwaiter;
  friend void Park(RoutineCoro, const WaitSpec&);
  friend bool IsStopping(const RoutinePromise&);
  friend void FinishRoot(RoutinePromise&);

  RoutineScheduler* scheduler_ = nullptr;  // set when started or awaited
  std::uint32_t slot_ = 0;                 // the top-level routine this one runs under
  std::coroutine_handle<> parent_;         // the awaiting routine; none for a top-level one
  std::exception_ptr exception_;
};

// Resumes the awaiting parent when a child ends, or hands a finished top-level routine back.
struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(RoutineCoro self) const noexcept {
    RoutinePromise& promise = self.promise();
    if (promise.parent_) return IsStopping(promise) ? std::noop_coroutine() : promise.parent_;
    FinishRoot(promise);
    return std::noop_coroutine();
  }
  void await_resume() const noexcept {}
};

inline auto RoutinePromise::final_suspend() const noexcept { return FinalAwaiter{}; }

// co_await on a Routine: runs it as a child of the awaiting routine.
class ChildAwaiter {
 public:
  explicit ChildAwaiter(RoutineCoro child) noexcept : child_(child) {}
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(RoutineCoro parent) const noexcept;
  void await_resume() const {
    if (child_ && child_.promise().exception_) std::rethrow_exception(std::exchange(child_.promise().exception_, {}));
  }

 private:
  RoutineCoro child_;
};

// co_await on an object with Done(): polled once per routine phase.
class PollAwaiter : public WaitBase {
 public:
  template <Pollable T>
  explicit PollAwaiter(const T& target) noexcept
      : target_(&target), ready_([](const void* t) { return static_cast<bool>(static_cast<const T*>(t)->Done()); }) {}
  void await_suspend(RoutineCoro self) const { Park(self, {WaitKind::Condition, 0, target_, ready_}); }

 private:
  const void* target_;
  bool (*ready_)(const void*);
};

}  // namespace detail

class Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine() noexcept = default;
  Routine(Routine&& other) noexcept : coro_(std::exchange(other.coro_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      coro_ = std::exchange(other.coro_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Holds a routine that has not been handed to a scheduler.
  explicit operator bool() const noexcept { return static_cast<bool>(coro_); }

 private:
  friend class detail::RoutinePromise;
  friend class RoutineScheduler;

  explicit Routine(detail::RoutineCoro coro) noexcept : coro_(coro) {}
  void Reset() noexcept {
    if (coro_) std::exchange(coro_, {}).destroy();
  }
  detail::RoutineCoro Release() noexcept { return std::exchange(coro_, {}); }

  detail::RoutineCoro coro_;
};

namespace detail {

inline Routine RoutinePromise::get_return_object() noexcept { return Routine(RoutineCoro::from_promise(*this)); }

template <typename A>
decltype(auto) RoutinePromise::await_transform(A&& operand) {
  using T = std::remove_cvref_t<A>;
  if constexpr (std::derived_from<T, WaitBase>) {
    return std::forward<A>(operand);
  } else if constexpr (std::same_as<T, Routine>) {
    return ChildAwaiter(operand.coro_);
  } else if constexpr (Pollable<T>) {
    return PollAwaiter(operand);
  } else {
    static_assert(kAlwaysFalse<T>,
                  "a Routine can co_await a wait (WaitSeconds, NextFrame, EndOfFrame, WaitUntil, ...), "
                  "another Routine, or an object with bool Done() const");
  }
}

inline std::coroutine_handle<> ChildAwaiter::await_suspend(RoutineCoro parent) const noexcept {
  RoutinePromise& parentPromise = parent.promise();
  if (IsStopping(parentPromise)) return std::noop_coroutine();
  // Empty, finished, or already running elsewhere: nothing to run, the caller goes on.
  if (!child_ || child_.done() || child_.promise().scheduler_) return parent;
  RoutinePromise& childPromise = child_.promise();
  childPromise.scheduler_ = parentPromise.scheduler_;
  childPromise.slot_ = parentPromise.slot_;
  childPromise.parent_ = parent;
  return child_;
}

}  // namespace detail
}  // namespace engine
