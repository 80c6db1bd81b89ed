#pragma once
// Parsing JSON text that never throws, under the content limits (engine/content_limits.h).
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace engine {

// Parses `text`; on failure logs "<what>: not valid JSON (...)" and returns nullopt. A text over
// limits::kMaxFileBytes is refused; values nested deeper than limits::kMaxNesting are left out
// with one error line. `comments` allows // and /* */ comments (vector shapes have them).
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view what, bool comments = false);
// The same, keeping object members in the order the text has them.
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string_view what);

}  // namespace engine
