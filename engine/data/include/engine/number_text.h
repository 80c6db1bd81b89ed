#pragma once
// Numbers from text the way content and stored values write them: decimal, '.' as the
// separator whatever the C or C++ locale says, the whole text consumed. Surrounding ASCII
// white space and a leading '+' are accepted; anything else gives nullopt.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
// Finite values only: "nan", "inf" and out-of-range magnitudes give nullopt.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// A number written by a custom pattern, the way score texts give them:
//   0  a digit, always written ("000" turns 7 into "007")
//   #  a digit, written only when it counts ("#.##" turns 0.5 into ".5")
//   .  the decimal point; the digit places after it say how many decimals (rounded half away from 0)
//   ,  between integer digit places: groups of three ("#,##0" turns 12345 into "12,345")
// Text before the first digit place and after the last is written as it stands; other text
// inside is dropped. Negative numbers get a leading '-' unless they round to zero. An empty
// pattern writes the number plainly; one without digit places is written as it stands.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(int64_t value, std::string_view pattern);
inline std::string FormatNumber(int value, std::string_view pattern) { return FormatNumber(int64_t(value), pattern); }

}  // namespace engine
