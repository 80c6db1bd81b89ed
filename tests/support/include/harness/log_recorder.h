#pragma once
// LogRecorder: collects the engine's log lines while it lives, off the console by default, so a
// test can ask what was said ("no errors", "warned about the missing clip").
#include "engine/log.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

struct LogLine {
  engine::LogLevel level;
  std::string text;
};

class LogRecorder {
 public:
  explicit LogRecorder(bool silenceConsole = true) : LogRecorder(engine::LogLevel::Verbose, silenceConsole) {}
  // Keeps only lines of at least `keepFrom` level (a fixture that cares about warnings alone).
  explicit LogRecorder(engine::LogLevel keepFrom, bool silenceConsole = true);
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  std::vector<LogLine> Lines() const;
  std::vector<std::string> Lines(engine::LogLevel level) const;
  std::vector<std::string> Errors() const { return Lines(engine::LogLevel::Error); }
  std::vector<std::string> Warnings() const { return Lines(engine::LogLevel::Warning); }
  bool HasErrors() const { return !Errors().empty(); }
  bool Empty() const;
  size_t Size() const;

  // Lines of at least `minimum` level that contain `text`.
  int Count(std::string_view text, engine::LogLevel minimum = engine::LogLevel::Verbose) const;
  bool Contains(std::string_view text, engine::LogLevel minimum = engine::LogLevel::Verbose) const {
    return Count(text, minimum) > 0;
  }
  bool Has(std::string_view text) const { return Contains(text); }
  // Lines of exactly `level` that contain `text`.
  int CountAt(engine::LogLevel level, std::string_view text = {}) const;
  // The first such line.
  std::optional<std::string> Find(std::string_view text, engine::LogLevel minimum = engine::LogLevel::Verbose) const;

  // Every line of at least `minimum` level, one a line, for failure messages.
  std::string Dump(engine::LogLevel minimum = engine::LogLevel::Warning) const;
  // Every line kept, one a line.
  std::string All() const { return Dump(engine::LogLevel::Verbose); }
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  engine::LogLevel keepFrom_ = engine::LogLevel::Verbose;
  int sink_ = 0;
  bool silenced_ = false;
};

}  // namespace harness
