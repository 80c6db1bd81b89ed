/*
 * Supplies wall time and UTC offset from one process-wide source: the system clock, a caller's
 * function, or a still clock that moves only when told to. The readers go through Now, so
 * replacing the source changes them together. The advance and offset setters work only after
 * SetFixed and otherwise log and change nothing.
 */
#include "engine/clock.h"

#include "engine/log.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>

namespace engine {
namespace {

struct Fixed {
  WallReading reading;
};

struct ClockState {
  Clock::Source source;
  std::shared_ptr<Fixed> fixed;  // set while the still clock is the source
};

ClockState& State() {
  static ClockState s;
  return s;
}

// Rounds towards minus infinity, where plain division rounds towards zero, so times before 1970
// fall in the right unit: FloorDiv(-1, 1000) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

Fixed* Still(const char* what) {
  Fixed* f = State().fixed.get();
  if (!f) LogError("clock: {} needs the still clock (Clock::SetFixed); nothing changed", what);
  return f;
}

}  // namespace

WallReading Clock::SystemNow() {
  using namespace std::chrono;
  const int64_t ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  const std::time_t t = std::time_t(FloorDiv(ns, 1'000'000'000));
  std::tm local{};
  const int64_t offset = localtime_r(&t, &local) ? int64_t(local.tm_gmtoff) : 0;
  return {ns, offset};
}

WallReading Clock::Now() {
  const Source& source = State().source;
  return source ? source() : SystemNow();
}

int64_t Clock::UnixSeconds() { return FloorDiv(Now().unixNanoseconds, 1'000'000'000); }
int64_t Clock::UnixMilliseconds() { return FloorDiv(Now().unixNanoseconds, 1'000'000); }
int64_t Clock::UtcOffsetSeconds() { return Now().utcOffsetSeconds; }

int64_t Clock::LocalUnixSeconds() {
  // One reading supplies both parts, so the time and the offset belong to the same moment.
  const WallReading r = Now();
  return FloorDiv(r.unixNanoseconds, 1'000'000'000) + r.utcOffsetSeconds;
}

void Clock::SetSource(Source source) {
  // Dropping the still reading makes IsFixed false and the advance calls refuse. An empty source
  // brings back the system clock.
  State().fixed.reset();
  State().source = std::move(source);
}

void Clock::SetFixed(int64_t unixMilliseconds, int64_t utcOffsetSeconds) {
  auto fixed = std::make_shared<Fixed>();
  fixed->reading = {unixMilliseconds * 1'000'000, utcOffsetSeconds};
  // The lambda holds a bare pointer; State().fixed keeps its target alive. The source is replaced
  // before the old reading is released, and get() must run before the move empties fixed.
  State().source = [f = fixed.get()] { return f->reading; };
  State().fixed = std::move(fixed);
}

void Clock::AdvanceMilliseconds(int64_t milliseconds) {
  if (Fixed* f = Still("AdvanceMilliseconds")) f->reading.unixNanoseconds += milliseconds * 1'000'000;
}

void Clock::AdvanceSeconds(double seconds) {
  if (Fixed* f = Still("AdvanceSeconds")) f->reading.unixNanoseconds += int64_t(std::llround(seconds * 1e9));
}

void Clock::AdvanceDays(int days) {
  // Widening days first keeps the product out of int range.
  if (Fixed* f = Still("AdvanceDays")) f->reading.unixNanoseconds += int64_t(days) * kSecondsPerDay * 1'000'000'000;
}

void Clock::SetUtcOffsetSeconds(int64_t seconds) {
  if (Fixed* f = Still("SetUtcOffsetSeconds")) f->reading.utcOffsetSeconds = seconds;
}

bool Clock::IsFixed() { return State().fixed != nullptr; }
bool Clock::UsesSystem() { return !State().source; }

}  // namespace engine
