#include "engine/json.h"

#include "engine/content_limits.h"
#include "engine/log.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace engine {
namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest reads well alone.
std::string_view Reason(const char* message) {
  std::string_view text(message);
  if (text.starts_with("[json.exception.")) {
    // Without a closing "] " the message stays whole.
    if (size_t end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
  }
  return text;
}

// Reads the text once without building anything, to learn how deep it nests (the parser keeps its
// own stack, so this never recurses).
template <typename J>
struct DepthProbe : nlohmann::json_sax<J> {
  using Base = nlohmann::json_sax<J>;
  int depth = 0, deepest = 0;
  std::vector<std::size_t> members;  // of each open object
  std::size_t widest = 0;           // the most members one object has
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(typename Base::number_integer_t) override { return true; }
  bool number_unsigned(typename Base::number_unsigned_t) override { return true; }
  bool number_float(typename Base::number_float_t, const typename Base::string_t&) override { return true; }
  bool string(typename Base::string_t&) override { return true; }
  bool binary(typename Base::binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    members.push_back(0);
    return Open();
  }
  bool key(typename Base::string_t&) override {
    widest = std::max(widest, ++members.back());
    return true;
  }
  bool end_object() override {
    members.pop_back();
    return --depth, true;
  }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return --depth, true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
  bool Open() {
    deepest = std::max(deepest, ++depth);
    return true;
  }
};

template <typename J>
std::optional<J> Parse(std::string_view text, std::string_view what, bool comments) {
  if (text.size() > limits::kMaxFileBytes) {
    LogError("{}: {} bytes, more than the {} one file may hold; not read", what, text.size(), limits::kMaxFileBytes);
    return std::nullopt;
  }
  try {
    DepthProbe<J> probe;
    J::sax_parse(text.begin(), text.end(), &probe, nlohmann::json::input_format_t::json, /*strict=*/true, comments);
    // Keeping members in order costs a search per member, so a huge object would take minutes.
    if constexpr (std::is_same_v<J, nlohmann::ordered_json>) {
      if (probe.widest > limits::kMaxOrderedMembers) {
        LogError("{}: an object of {} members, more than the {} one may hold; not read", what, probe.widest,
                 limits::kMaxOrderedMembers);
        return std::nullopt;
      }
    }
    if (probe.deepest <= limits::kMaxNesting) return J::parse(text.begin(), text.end(), nullptr, true, comments);
    // Too deep: deeper values are dropped as they are read, so nothing that walks the tree
    // afterwards (copies, readers) can recurse past the limit. (Only here: this way of parsing is
    // slow on long lists.)
    typename J::parser_callback_t keep = [](int depth, typename J::parse_event_t, J&) {
      return depth <= limits::kMaxNesting;
    };
    J doc = J::parse(text.begin(), text.end(), keep, /*allow_exceptions=*/true, comments);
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
  // Infinity and NaN have no decimal form to shorten, so they pass through.
  if (!std::isfinite(value)) return value;
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  // to_chars adds no terminating zero, so written.ptr marks the end. Reading those digits as a
  // double, not a float, is what drops the float's extra binary digits.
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
      // The dot goes only between a key and what precedes it; an array at the root gives
      // "[0].key".
      if (!path.empty()) path += '.';
      path += step.key;
    }
  }
  return path;
}

bool JsonReadContext::Fail(std::string_view problem) {
  // An empty path means the root value itself is wrong, so there is no member to name.
  if (path_.empty()) LogError("{}: the value {}", what_, problem);
  else LogError("{}: '{}' {}", what_, Path(), problem);
  // Always false, so a reader can log and give up in one return statement.
  return false;
}

bool JsonReadContext::Expected(std::string_view expected, std::string_view got) {
  return Fail(fmt::format("should be {}, not {}", expected, got));
}

}  // namespace detail
}  // namespace engine
