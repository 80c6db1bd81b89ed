/*
 * Turns the argument list into a CommandLine in one left-to-right pass, starting from the struct's
 * defaults. Each round splits off an attached value, matches the flag, and fetches and checks a
 * value where the flag takes one. The first mistake ends the parse with a message in `error`, even
 * after --help was seen. A repeated flag overwrites the earlier value.
 */
#include "app/command_line.h"

#include <charconv>
#include <limits>

namespace app {

namespace {

// Succeeds only when the whole text is one number in T's range and not below `minimum`; on failure
// `out` keeps its value. "12" passes, while "12x" stops short of the end and an overlong number
// sets `ec`.
template <class T>
bool ParseNumber(std::string_view text, T& out, T minimum) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < minimum) return false;
  out = value;
  return true;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(std::span<const std::string_view> args, std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view flag = args[i];
    std::optional<std::string_view> attached;  // "--flag=value"
    if (const size_t eq = flag.find('='); flag.starts_with("--") && eq != std::string_view::npos) {
      attached = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
    }
    // The flag's value: attached, or the next argument.
    auto value = [&]() -> std::optional<std::string_view> {
      std::optional<std::string_view> v = attached;
      // A following argument that begins with "--" counts as the next flag, so "--frames
      // --headless" reports a missing value. Taking the argument advances `i`, so call this at
      // most once per flag.
      if (!v && i + 1 < args.size() && !args[i + 1].starts_with("--")) v = args[++i];
      if (!v || v->empty()) {
        error = std::string(flag) + " needs a value";
        return std::nullopt;
      }
      return v;
    };
    auto bad = [&](std::string_view what, std::string_view v) {
      error = std::string(flag) + " wants " + std::string(what) + ", not \"" + std::string(v) + "\"";
      return std::nullopt;
    };

    if (attached && (flag == "--help" || flag == "--headless")) {
      error = std::string(flag) + " takes no value";
      return std::nullopt;
    }
    if (flag == "--help" || flag == "-h") {
      cl.help = true;
    } else if (flag == "--headless") {
      cl.headless = true;
    } else if (flag == "--frames") {
      auto v = value();
      if (!v) return std::nullopt;
      if (!ParseNumber(*v, cl.frames, 1)) return bad("a whole number of at least 1", *v);
    } else if (flag == "--seed") {
      auto v = value();
      if (!v) return std::nullopt;
      uint32_t seed = 0;
      if (!ParseNumber(*v, seed, uint32_t(0)))
        return bad("a whole number from 0 to " + std::to_string(std::numeric_limits<uint32_t>::max()), *v);
      // Stored through a local because the field is optional: an explicit 0 stays distinct from no
      // seed given.
      cl.seed = seed;
    } else if (flag == "--scene" || flag == "--screenshot" || flag == "--content") {
      auto v = value();
      if (!v) return std::nullopt;
      if (flag == "--scene") cl.scene = std::string(*v);
      if (flag == "--screenshot") cl.screenshot = std::string(*v);
      if (flag == "--content") cl.content = std::string(*v);
    } else {
      // Quotes the argument as typed, including any "=value" already cut from `flag`.
      error = "unknown option \"" + std::string(args[i]) + "\"";
      return std::nullopt;
    }
  }
  return cl;
}

std::string UsageText() {
  return "usage: hospital-play [options]\n"
         "  --headless         no window and no sound device; exact frames of 1/30 s\n"
         "  --frames N         run N frames, then exit\n"
         "  --scene NAME       the scene to start with (default: Video, the intro)\n"
         "  --screenshot FILE  save the last frame as a PNG\n"
         "  --content DIR      read content from DIR instead of the built-in content\n"
         "  --seed N           seed the random generator (default: from the system)\n"
         "  --help             show this text\n";
}

}  // namespace app
