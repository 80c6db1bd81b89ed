/*
 * Checks text-to-number parsing and pattern-based number formatting against tables of inputs and
 * expected results. The float table is a shared function, so it runs once under the default locale
 * and again while CommaLocale holds the process-wide locales switched to a comma decimal point.
 * Parse results are optionals, with nullopt meaning the text was refused. Formatting is checked
 * separately for double and for 64-bit whole values.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdint>
#include <locale>
#include <string>

namespace {

// A C++ locale whose decimal point is ',' (installable without system locale files).
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// Switches both the C and the C++ global locale to comma decimals where the machine allows.
class CommaLocale {
 public:
  // std::locale::global returns the previous locale, which is kept for the destructor. The new
  // locale takes ownership of the facet, so nothing deletes it here.
  CommaLocale() : cpp_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal))) {
    // Copied into a string because a later setlocale call may overwrite the buffer the returned
    // pointer refers to.
    c_ = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "nl_NL.UTF-8"}) {
      if (std::setlocale(LC_NUMERIC, name)) {
        c_switched_ = true;
        break;
      }
    }
  }
  ~CommaLocale() {
    std::setlocale(LC_NUMERIC, c_.c_str());
    std::locale::global(cpp_);
  }
  bool CSwitched() const { return c_switched_; }

 private:
  std::locale cpp_;
  std::string c_;
  bool c_switched_ = false;
};

void ExpectFloatTable() {
  struct Case {
    const char* text;
    std::optional<float> want;
  };
  const Case cases[] = {
      {"1.5", 1.5f},         {" 2 ", 2.0f},         {"+3", 3.0f},          {"-0.25", -0.25f},
      {"1e3", 1000.0f},      {".5", 0.5f},          {"600", 600.0f},       {"\t7.0\r\n", 7.0f},
      {"", std::nullopt},    {" ", std::nullopt},   {"1,5", std::nullopt}, {"1.5x", std::nullopt},
      {"abc", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"+-1", std::nullopt},
      {"1e999", std::nullopt}, {"0x10", std::nullopt}, {"1 2", std::nullopt}, {"+", std::nullopt},
  };
  // Exact equality is fine here because the expected values, such as 0.25 and 600, are exactly
  // representable as floats.
  for (const auto& c : cases) EXPECT_EQ(engine::ParseFloat(c.text), c.want) << '"' << c.text << '"';
}

TEST(NumberText, FloatsParseWholeTextOnly) { ExpectFloatTable(); }

TEST(NumberText, FloatsIgnoreACommaDecimalLocale) {
  CommaLocale comma;
  // With none of the named locales installed, std::stof still expects a point, so this check is
  // skipped. The table below still runs under the C++ comma locale.
  if (comma.CSwitched()) {
    EXPECT_EQ(std::stof("1,5"), 1.5f);  // the trap the parser must not fall into
  }
  ExpectFloatTable();
  EXPECT_EQ(engine::ParseDouble("0.1"), 0.1);
}

TEST(NumberText, IntegersRejectFractionsOverflowAndOtherDigits) {
  struct Case {
    const char* text;
    std::optional<int> want;
  };
  // The minimum is written as -2147483647 - 1 because 2147483648 does not fit an int literal. The
  // table takes both ends of the range and one step past the top.
  const Case cases[] = {
      {"42", 42},          {"-7", -7},          {"+7", 7},           {" 8\t", 8},
      {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"2147483648", std::nullopt},
      {"4.0", std::nullopt}, {"", std::nullopt}, {"12px", std::nullopt}, {"\xd9\xa3", std::nullopt},
      {"1e3", std::nullopt}, {"0x1f", std::nullopt}, {"--1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::ParseInt(c.text), c.want) << '"' << c.text << '"';
  EXPECT_EQ(engine::ParseInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(engine::ParseInt64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(engine::ParseInt64("-1"), -1);
}

}  // namespace

TEST(FormatNumber, CustomPatternsAsScoreTextsUseThem) {
  struct Case {
    double value;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {7, "000", "007"},
      {1234, "000", "1234"},  // more digits than places are all written
      {0, "000", "000"},
      {-7, "000", "-007"},
      {7, "#", "7"},
      {0, "#", ""},
      {0, "#0", "0"},
      {12345, "#,##0", "12,345"},
      {1234567, "#,##0", "1,234,567"},
      {999, "#,##0", "999"},
      {3.14159, "0.00", "3.14"},
      {2.5, "0.00", "2.50"},
      {0.5, "#.##", ".5"},
      {2.675, "0.0", "2.7"},
      {0.125, "0.00", "0.13"},  // half away from zero
      {-0.004, "0.00", "0.00"},  // no minus on a zero
      {1.999, "0.0#", "2.0"},
      {42, "Score: 000", "Score: 042"},
      {42, "x000 pts", "x042 pts"},
      {7.6, "000", "008"},
      {5, "", "5"},
      {5, "abc", "abc"},
  };
  // Digits are rounded before optional places are dropped: 1.999 with "0.0#" becomes 2.00, then
  // loses the optional last zero and gives "2.0".
  for (const Case& c : cases)
    EXPECT_EQ(engine::FormatNumber(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << "\"";
}

TEST(FormatNumber, WholeNumbersKeepEveryDigit) {
  struct Case {
    int64_t value;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {7, "000", "007"},
      {9'007'199'254'740'993, "0", "9007199254740993"},  // past a double's exact range
      {INT64_MIN, "#,##0", "-9,223,372,036,854,775,808"},
      {12, "0.00", "12.00"},
      {0, "#.#", ""},
      {-3, "00", "-03"},
  };
  // The second case is 2^53 + 1, which a double would turn into 9007199254740992. INT64_MIN has no
  // positive counterpart in int64_t, so its digits cannot come from plain negation.
  for (const Case& c : cases)
    EXPECT_EQ(engine::FormatNumber(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << "\"";
  // A plain int, neither int64_t nor double, must also be accepted and give the same text.
  EXPECT_EQ(engine::FormatNumber(7, "000"), "007");
}
