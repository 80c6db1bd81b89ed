/*
 * Adds a sink to the engine log for as long as the object lives, and keeps a copy of each line
 * with its level for counting and searching. It has to be created before the code whose messages
 * are wanted. The destructor takes the sink out again and turns the console on.
 */
#pragma once
// Collects log lines for the length of a test and keeps them off the console.
#include "engine/log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace anim_test {

class LogCapture {
 public:
  LogCapture() {
    engine::log::SetConsoleEnabled(false);
    id_ = engine::log::AddSink([this](engine::LogLevel level, std::string_view text) {
      lines_.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() {
    engine::log::RemoveSink(id_);
    engine::log::SetConsoleEnabled(true);
  }
  // The sink holds this, so a copy would share the registration and remove it twice.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(engine::LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
  }
  bool Has(std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text.find(part) != std::string::npos; });
  }
  std::string All() const {
    std::string out;
    for (const auto& l : lines_) out += l.text + "\n";
    return out;
  }

 private:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<Line> lines_;
  int id_ = 0;
};

}  // namespace anim_test
