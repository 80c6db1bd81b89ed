#include "engine/json.h"

#include "engine/content_limits.h"
#include "engine/log.h"

#include <charconv>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest reads well alone.
std::string_view Reason(const char* message) {
  std::string_view text(message);
  if (text.starts_with("[json.exception.")) {
    if (size_t end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
  }
  return text;
}

template <typename J>
std::optional<J> Parse(std::string_view text, std::string_view what, bool comments) {
  if (text.size() > limits::kMaxFileBytes) {
    LogError("{}: {} bytes, more than the {} one file may hold; not read", what, text.size(), limits::kMaxFileBytes);
    return std::nullopt;
  }
  // The parser itself keeps its own stack; deeper values are dropped as they are read, so nothing
  // that walks the tree afterwards (copies, readers) can recurse past the limit.
  int deepest = 0;
  typename J::parser_callback_t keep = [&deepest](int depth, typename J::parse_event_t, J&) {
    if (depth <= limits::kMaxNesting) return true;
    deepest = std::max(deepest, depth);
    return false;
  };
  try {
    J doc = J::parse(text.begin(), text.end(), keep, /*allow_exceptions=*/true, comments);
    if (deepest > 0)
      LogError("{}: values nest deeper than {} levels; the deeper ones are left out", what, limits::kMaxNesting);
    return doc;
  } catch (const std::exception& e) {
    LogError("{}: not valid JSON ({})", what, Reason(e.what()));
  }
  return std::nullopt;
}

template <typename J>
std::string Dump(const J& value, int indent) {
  try {
    return value.dump(indent, ' ', false, J::error_handler_t::replace);
  } catch (const std::exception& e) {  // replace mode leaves nothing that throws; kept for safety
    LogError("JSON could not be written: {}", Reason(e.what()));
    return "null";
  }
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view what, bool comments) {
  return Parse<nlohmann::json>(text, what, comments);
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string_view what) {
  return Parse<nlohmann::ordered_json>(text, what, false);
}

double JsonFloat(float value) {
  if (!std::isfinite(value)) return value;
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

std::string DumpJson(const nlohmann::ordered_json& value, int indent) { return Dump(value, indent); }
std::string DumpJson(const nlohmann::json& value, int indent) { return Dump(value, indent); }

namespace detail {

std::string JsonReadContext::Path() const {
  std::string path;
  for (const Step& step : path_) {
    if (step.is_index) {
      path += fmt::format("[{}]", step.index);
    } else {
      if (!path.empty()) path += '.';
      path += step.key;
    }
  }
  return path;
}

bool JsonReadContext::Fail(std::string_view problem) {
  if (path_.empty()) LogError("{}: the value {}", what_, problem);
  else LogError("{}: '{}' {}", what_, Path(), problem);
  return false;
}

bool JsonReadContext::Expected(std::string_view expected, std::string_view got) {
  return Fail(fmt::format("should be {}, not {}", expected, got));
}

}  // namespace detail
}  // namespace engine
