#pragma once
// What a routine can wait for. Every wait suspends for at least one frame; where each one resumes
// is listed in engine/routine.h.
#include "engine/routine/task.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

// A condition built inside the co_await expression must own nothing (see task.h).
template <typename F>
inline constexpr bool kSafeInAwait = std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

void ParkOnCondition(RoutineCoro self, const std::function<bool()>& condition, bool resumeWhen);

}  // namespace detail

// Seconds of game time (the deltas the world passes as scaled time; a time scale of 0 freezes it).
// Counted from the next frame on; zero, negative or NaN seconds wait exactly one frame.
class WaitSeconds : public detail::WaitBase {
 public:
  explicit WaitSeconds(float seconds) noexcept : seconds_(seconds) {}
  void await_suspend(detail::RoutineCoro self) const { detail::Park(self, {detail::WaitKind::GameSeconds, seconds_}); }

 private:
  float seconds_;
};

// Seconds of unscaled time: runs on while the game is paused.
class WaitSecondsUnscaled : public detail::WaitBase {
 public:
  explicit WaitSecondsUnscaled(float seconds) noexcept : seconds_(seconds) {}
  void await_suspend(detail::RoutineCoro self) const {
    detail::Park(self, {detail::WaitKind::UnscaledSeconds, seconds_});
  }

 private:
  float seconds_;
};

// The routine phase of the next frame, whatever the time scale.
class NextFrame : public detail::WaitBase {
 public:
  NextFrame() noexcept {}
  void await_suspend(detail::RoutineCoro self) const { detail::Park(self, {detail::WaitKind::NextFrame}); }
};

// The next end-of-frame phase, after rendering: the same frame's when awaited before it.
class EndOfFrame : public detail::WaitBase {
 public:
  EndOfFrame() noexcept {}
  void await_suspend(detail::RoutineCoro self) const { detail::Park(self, {detail::WaitKind::EndOfFrame}); }
};

// Resumes in the first routine phase, from the next frame on, in which the condition holds.
// Pass a named callable, or a lambda capturing only this, references or numbers.
class WaitUntil : public detail::WaitBase {
 public:
  template <typename F>
    requires std::is_invocable_r_v<bool, F&>
  explicit WaitUntil(F&& condition) : condition_(std::forward<F>(condition)) {
    static_assert(detail::kSafeInAwait<F>,
                  "WaitUntil: this condition owns what it captures; g++ 12 would destroy it twice inside "
                  "co_await. Bind it to a named variable and pass that.");
  }
  void await_suspend(detail::RoutineCoro self) const { detail::ParkOnCondition(self, condition_, true); }

 private:
  std::function<bool()> condition_;
};

// Resumes in the first routine phase, from the next frame on, in which the condition no longer holds.
class WaitWhile : public detail::WaitBase {
 public:
  template <typename F>
    requires std::is_invocable_r_v<bool, F&>
  explicit WaitWhile(F&& condition) : condition_(std::forward<F>(condition)) {
    static_assert(detail::kSafeInAwait<F>,
                  "WaitWhile: this condition owns what it captures; g++ 12 would destroy it twice inside "
                  "co_await. Bind it to a named variable and pass that.");
  }
  void await_suspend(detail::RoutineCoro self) const { detail::ParkOnCondition(self, condition_, false); }

 private:
  std::function<bool()> condition_;
};

}  // namespace engine
