#pragma once
// Numbers from text the way content and stored values write them: decimal, '.' as the
// separator whatever the C or C++ locale says, the whole text consumed. Surrounding ASCII
// white space and a leading '+' are accepted; anything else gives nullopt.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
// Finite values only: "nan", "inf" and out-of-range magnitudes give nullopt.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
