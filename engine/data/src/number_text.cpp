/*
 * Converts text to numbers and numbers to text without consulting the locale. The parse functions
 * share one template that trims, converts and accepts a result only if the whole text was used, so
 * a caller gets a finite number or an empty optional. The format functions read the pattern into a
 * Pattern, reduce the value to plain digits plus a count of those after the point, and leave sign,
 * padding, commas and point to one writer.
 */
#include "engine/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
  // Lists the blanks itself because std::isspace depends on the locale and is undefined for
  // negative char values.
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// from_chars takes no '+'; "+-1" must still fail, so only one sign is dropped.
std::string_view DropPlus(std::string_view s) {
  if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  return s;
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
  std::string_view s = DropPlus(Trim(text));
  if (s.empty()) return std::nullopt;
  T value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Both tests are needed: "12abc" converts without an error but stops at the 'a', while
  // "99999999999" as an int uses up the text yet reports out of range.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars accepts "inf" and "nan" as floating-point text; they are refused here.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

namespace {

struct Pattern {
  std::string prefix, suffix;
  int minInteger = 0;
  int minFraction = 0, maxFraction = 0;
  bool grouping = false;
  bool hasDigits = false;
};

Pattern ReadPattern(std::string_view text) {
  Pattern p;
  // Text outside the first and last digit sign is literal. "$#,##0.00 each" gives prefix "$",
  // suffix " each", grouping, one integer digit at least and exactly two decimals.
  const size_t first = text.find_first_of("0#");
  if (first == std::string_view::npos) return p;
  const size_t last = text.find_last_of("0#");
  p.hasDigits = true;
  p.prefix = std::string(text.substr(0, first));
  p.suffix = std::string(text.substr(last + 1));
  const std::string_view body = text.substr(first, last - first + 1);
  const size_t point = body.find('.');
  const std::string_view whole = body.substr(0, point);
  for (char c : whole) {
    if (c == '0') ++p.minInteger;
    if (c == ',') p.grouping = true;
  }
  if (point != std::string_view::npos) {
    for (char c : body.substr(point + 1)) {
      if (c == '0') {
        ++p.minFraction;
        ++p.maxFraction;
      } else if (c == '#') {
        ++p.maxFraction;
      }
    }
  }
  return p;
}

// digits: the absolute value's decimal digits, `fraction` of them after the point.
std::string Write(const Pattern& p, bool negative, std::string digits, int fraction) {
  // Needs at least `fraction` digits; with fewer the subtraction wraps around and the second
  // substr throws. "1234567" with a fraction of 2 splits into "12345" and "67".
  std::string integer = digits.substr(0, digits.size() - size_t(fraction));
  std::string decimals = digits.substr(digits.size() - size_t(fraction));
  while (!integer.empty() && integer.front() == '0') integer.erase(0, 1);
  while (int(decimals.size()) > p.minFraction && decimals.back() == '0') decimals.pop_back();
  // Leading zeros are gone by now, so the pattern alone decides: 0.5 is ".5" under "#.##" and
  // "0.5" under "0.##".
  if (int(integer.size()) < p.minInteger) integer.insert(0, size_t(p.minInteger) - integer.size(), '0');
  if (p.grouping) {
    // Works from the right so that an inserted comma does not shift the places still to come:
    // "1234567" becomes "1234,567", then "1,234,567".
    for (int at = int(integer.size()) - 3; at > 0; at -= 3) integer.insert(size_t(at), 1, ',');
  }
  // A value that rounds to nothing loses its sign: -0.004 under "0.00" is "0.00".
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string out = p.prefix;
  if (negative && !zero) out += '-';
  out += integer;
  if (!decimals.empty()) out += '.' + decimals;
  out += p.suffix;
  return out;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  const Pattern p = ReadPattern(pattern);
  // Infinity and NaN bypass the pattern, as they have no digits to lay out.
  if (!std::isfinite(value)) return fmt::format("{}", value);
  if (!p.hasDigits) return pattern.empty() ? fmt::format("{}", value) : std::string(pattern);
  // Half away from zero at the last decimal place, on the shortest decimal form of the value.
  const double scaled = std::round(std::fabs(value) * std::pow(10.0, p.maxFraction));
  // Below this bound the value fits in int64_t, whose maximum is about 9.22e18, so the cast is
  // defined.
  if (scaled < 9.0e18) {
    // The width leaves a digit before the point: 0.05 at two places scales to 5 and is written
    // "005", split later into "0" and "05".
    const std::string digits = fmt::format("{:0{}d}", int64_t(scaled), p.maxFraction + 1);
    return Write(p, value < 0, digits, p.maxFraction);
  }
  std::string digits = fmt::format("{:.{}f}", std::fabs(value), p.maxFraction);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  return Write(p, value < 0, digits, p.maxFraction);
}

std::string FormatNumber(int64_t value, std::string_view pattern) {
  const Pattern p = ReadPattern(pattern);
  if (!p.hasDigits) return pattern.empty() ? fmt::format("{}", value) : std::string(pattern);
  // The magnitude as text: INT64_MIN has no positive counterpart.
  std::string digits = fmt::format("{}", value);
  if (value < 0) digits.erase(0, 1);
  // Appending zeros scales the number as text, so it cannot overflow: 42 at two places becomes
  // "4200".
  digits.append(size_t(p.maxFraction), '0');
  if (int(digits.size()) <= p.maxFraction) digits.insert(0, 1, '0');
  return Write(p, value < 0, digits, p.maxFraction);
}

}  // namespace engine
