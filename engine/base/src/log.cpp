/*
 * Formats messages for stderr and passes them on to registered sinks. Markup tags become ANSI
 * escapes on a terminal and are stripped otherwise, while sinks get the text with its tags intact.
 * The console switch and level filter only the stderr line, not the sinks. Settings and sinks
 * share one State, and its mutex must be held to touch them.
 */
#include "engine/log.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine::log {
namespace {

struct State {
  std::mutex mutex;  // the audio and HTTP threads of libraries may log too
  std::vector<std::pair<int, LogSink>> sinks;
  // Only counts up, so the id of a removed sink does not come to name a later one.
  int next_id = 1;
  bool console = true;
  LogLevel console_level = LogLevel::Verbose;
};

State& state() {
  // Built on first use, so logging works even from another file's static initialisers.
  static State s;
  return s;
}

// Finds the tag starting at text[i] ('<'); returns its length or 0 when it is not one of ours.
size_t TagLength(std::string_view text, size_t i, std::string_view* colour) {
  static constexpr std::string_view kPlain[] = {"</color>", "<b>", "</b>", "<i>", "</i>", "</size>"};
  std::string_view rest = text.substr(i);
  for (auto tag : kPlain) {
    if (rest.starts_with(tag)) return tag.size();
  }
  for (std::string_view open : {std::string_view("<color="), std::string_view("<size=")}) {
    if (rest.starts_with(open)) {
      size_t end = rest.find('>');
      // An opening tag without '>' is not a tag, and its characters are printed as they are.
      if (end == std::string_view::npos) return 0;
      if (colour && open == "<color=") *colour = rest.substr(open.size(), end - open.size());
      // In "<color=red>" the '>' is at index 10, so the colour is the 3 characters from index 7
      // and the length is 11.
      return end + 1;
    }
  }
  return 0;
}

const char* AnsiFor(std::string_view colour) {
  if (colour == "red") return "\x1b[31m";
  if (colour == "green") return "\x1b[32m";
  if (colour == "yellow" || colour == "orange") return "\x1b[33m";
  if (colour == "blue") return "\x1b[34m";
  if (colour == "magenta" || colour == "purple") return "\x1b[35m";
  if (colour == "cyan") return "\x1b[36m";
  // Any other colour, a hex code for instance, falls back to the terminal's default foreground.
  return "\x1b[39m";
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Verbose: return "verbose";
    case LogLevel::Info: return "log";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "log";
}

}  // namespace

std::string StripTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      if (size_t n = TagLength(text, i, nullptr)) {
        i += n;
        continue;
      }
    }
    // A '<' that starts no known tag ends up here too, so "a < b" survives unchanged.
    out.push_back(text[i++]);
  }
  return out;
}

std::string TagsToAnsi(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      std::string_view colour;
      if (size_t n = TagLength(text, i, &colour)) {
        std::string_view tag = text.substr(i, n);
        // Only a <color=...> tag fills colour. Size and italic tags match no branch and vanish.
        // Colours do not nest: </color> returns to the default, not to an enclosing colour.
        if (!colour.empty()) out += AnsiFor(colour);
        else if (tag == "</color>") out += "\x1b[39m";
        else if (tag == "<b>") out += "\x1b[1m";
        else if (tag == "</b>") out += "\x1b[22m";
        i += n;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  // Keeps an unclosed tag from styling whatever the terminal prints next.
  out += "\x1b[0m";
  return out;
}

void Write(LogLevel level, std::string_view text) {
  State& s = state();
  std::vector<LogSink> sinks;
  {
    // Held across the print as well, so console lines of different threads come out one at a time.
    std::lock_guard lock(s.mutex);
    if (s.console && level >= s.console_level) {
      static const bool tty = isatty(2);
      std::string line = tty ? TagsToAnsi(text) : StripTags(text);
      std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
    }
    sinks.reserve(s.sinks.size());
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
  }
  // Called on copies after the unlock, so a sink may itself log or add and remove sinks without
  // deadlocking. A sink copied just before its removal can still receive this message.
  for (auto& sink : sinks) sink(level, text);
}

int AddSink(LogSink sink) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.sinks.emplace_back(s.next_id, std::move(sink));
  return s.next_id++;
}

void RemoveSink(int id) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](auto& entry) { return entry.first == id; });
}

void SetConsoleEnabled(bool enabled) {
  std::lock_guard lock(state().mutex);
  state().console = enabled;
}

void SetConsoleLevel(LogLevel minimum) {
  std::lock_guard lock(state().mutex);
  state().console_level = minimum;
}

}  // namespace engine::log
