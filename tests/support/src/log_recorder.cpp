/*
 * Registers a sink with the engine's log that copies each accepted line into lines_, which the
 * queries then search. The sink and the queries take the same mutex, and results are returned as
 * copies, so a test can ask while another thread logs. Lines below keepFrom_ are never stored, so
 * no query can find them.
 */
#include "harness/log_recorder.h"

namespace harness {

LogRecorder::LogRecorder(engine::LogLevel keepFrom, bool silenceConsole)
    : keepFrom_(keepFrom), silenced_(silenceConsole) {
  if (silenced_) engine::log::SetConsoleEnabled(false);
  // The sink holds this, so the recorder must stay at one address until RemoveSink. The text is a
  // view and is copied to outlive the call.
  sink_ = engine::log::AddSink([this](engine::LogLevel level, std::string_view text) {
    if (level < keepFrom_) return;
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
  });
}

LogRecorder::~LogRecorder() {
  // Unhooked before the members it writes to are destroyed.
  engine::log::RemoveSink(sink_);
  if (silenced_) engine::log::SetConsoleEnabled(true);
}

std::vector<LogLine> LogRecorder::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogRecorder::Lines(engine::LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const LogLine& l : lines_)
    if (l.level == level) out.push_back(l.text);
  return out;
}

// Counts lines, not occurrences; an empty text matches every line.
int LogRecorder::Count(std::string_view text, engine::LogLevel minimum) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const LogLine& l : lines_)
    if (l.level >= minimum && l.text.find(text) != std::string::npos) ++n;
  return n;
}

int LogRecorder::CountAt(engine::LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const LogLine& l : lines_)
    if (l.level == level && l.text.find(text) != std::string::npos) ++n;
  return n;
}

bool LogRecorder::Empty() const {
  std::lock_guard lock(mutex_);
  return lines_.empty();
}

size_t LogRecorder::Size() const {
  std::lock_guard lock(mutex_);
  return lines_.size();
}

std::optional<std::string> LogRecorder::Find(std::string_view text, engine::LogLevel minimum) const {
  std::lock_guard lock(mutex_);
  for (const LogLine& l : lines_)
    if (l.level >= minimum && l.text.find(text) != std::string::npos) return l.text;
  return std::nullopt;
}

// Each line ends in a newline; nothing matching gives an empty string.
std::string LogRecorder::Dump(engine::LogLevel minimum) const {
  std::lock_guard lock(mutex_);
  std::string out;
  for (const LogLine& l : lines_) {
    if (l.level < minimum) continue;
    out += l.text;
    out += '\n';
  }
  return out;
}

void LogRecorder::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace harness
