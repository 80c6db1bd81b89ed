/*
 * Registers a log sink for as long as the object lives and keeps the text of warnings and anything
 * more severe, for tests to read or count.
 */
#pragma once
// Collects log lines for the life of a test scope.
#include "engine/log.h"

#include <string>
#include <string_view>
#include <vector>

namespace render_test {

class LogCapture {
 public:
  LogCapture() {
    id_ = engine::log::AddSink([this](engine::LogLevel level, std::string_view text) {
      if (level >= engine::LogLevel::Warning) lines_.emplace_back(text);
    });
  }
  ~LogCapture() { engine::log::RemoveSink(id_); }
  // The sink holds this object's address and the destructor removes it by id, so a copy would
  // remove a sink it never added.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  int Count(std::string_view needle) const {
    int n = 0;
    // A line adds one however often it contains the needle.
    for (const auto& l : lines_) n += l.find(needle) != std::string::npos;
    return n;
  }

 private:
  int id_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace render_test
