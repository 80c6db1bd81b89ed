#pragma once
// Engine log: levels, UTF-8 text, rich-text colour tags ("<color=red>", "<b>") shown as
// terminal colours when stderr is a terminal and stripped otherwise.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Verbose, Info, Warning, Error };

// A sink sees every line with its tags still in place (tests record and search them).
using LogSink = std::function<void(LogLevel, std::string_view)>;

namespace log {

void Write(LogLevel level, std::string_view text);

// Adds a sink; returns an id for RemoveSink. Sinks run in the order they were added.
int AddSink(LogSink sink);
void RemoveSink(int id);

// Whether lines also go to stderr (tests may silence it).
void SetConsoleEnabled(bool enabled);
void SetConsoleLevel(LogLevel minimum);

// Removes "<color=...>", "</color>", "<b>", "</b>", "<i>", "</i>", "<size=..>", "</size>".
std::string StripTags(std::string_view text);

// Converts the colour tags to ANSI escapes.
std::string TagsToAnsi(std::string_view text);

}  // namespace log

// Verbose lines exist only in debug builds.
template <typename... Args>
void LogVerbose([[maybe_unused]] fmt::format_string<Args...> f, [[maybe_unused]] Args&&... args) {
#ifdef HP_DEBUG_BUILD
  log::Write(LogLevel::Verbose, fmt::format(f, std::forward<Args>(args)...));
#endif
}
template <typename... Args>
void Log(fmt::format_string<Args...> f, Args&&... args) {
  log::Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> f, Args&&... args) {
  log::Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> f, Args&&... args) {
  log::Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

// Formats with the runtime format strings the game's texts use ("{0} : {1}"); a bad format
// logs and returns the format itself rather than throwing through a frame.
template <typename... Args>
std::string Format(std::string_view f, Args&&... args) {
  try {
    return fmt::vformat(f, fmt::make_format_args(args...));
  } catch (const fmt::format_error& e) {
    log::Write(LogLevel::Error, fmt::format("bad format \"{}\": {}", f, e.what()));
    return std::string(f);
  }
}

}  // namespace engine
