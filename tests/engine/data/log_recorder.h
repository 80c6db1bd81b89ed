/*
 * The constructor registers a sink that stores a copy of each line with its level, and the
 * destructor removes it. Lines filters the stored copies by level under the same mutex that the
 * sink takes.
 */
#pragma once
// Records engine log lines for the length of a test and keeps them off the console.
#include "engine/log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class LogRecorder {
 public:
  LogRecorder() {
    engine::log::SetConsoleEnabled(false);
    // The sink captures this, so the object must stay at its address; that is why copying is
    // deleted below.
    id_ = engine::log::AddSink([this](engine::LogLevel level, std::string_view text) {
      std::lock_guard lock(mutex_);
      lines_.push_back({level, std::string(text)});
    });
  }
  ~LogRecorder() {
    // Removed before the members are destroyed, since the sink writes to them.
    engine::log::RemoveSink(id_);
    engine::log::SetConsoleEnabled(true);
  }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  std::vector<std::string> Lines(engine::LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& line : lines_)
      if (line.level == level) out.push_back(line.text);
    return out;
  }
  std::vector<std::string> Errors() const { return Lines(engine::LogLevel::Error); }
  std::vector<std::string> Warnings() const { return Lines(engine::LogLevel::Warning); }
  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 private:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  // Mutable so that the const Lines can lock it.
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  int id_ = 0;
};
