/*
 * Checks that numbers are parsed from the whole text and do not depend on the locale. One table of
 * float cases runs twice, first under the default locale and then inside a CommaLocale, which
 * changes the global locales and puts them back when it goes out of scope.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace {

// A C++ locale whose decimal point is ',' (installable without system locale files).
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with value 3 means groups of three digits.
  std::string do_grouping() const override { return "\3"; }
};

// Switches both the C and the C++ global locale to comma decimals where the machine allows.
class CommaLocale {
 public:
  // std::locale::global returns the previous locale, kept for the destructor. The new locale owns
  // the facet and deletes it.
  CommaLocale() : cpp_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal))) {
    // A null name only queries. The result is copied because a later setlocale call may overwrite
    // its buffer.
    c_ = std::setlocale(LC_NUMERIC, nullptr);
    // Installed locales differ between machines, so the first name accepted is used; if none is,
    // c_switched_ stays false.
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
  // Blanks, tabs and line ends around the number are skipped, but not inside it. A number too
  // large for a float, such as 1e999, gives nullopt, not infinity.
  const Case cases[] = {
      {"1.5", 1.5f},         {" 2 ", 2.0f},         {"+3", 3.0f},          {"-0.25", -0.25f},
      {"1e3", 1000.0f},      {".5", 0.5f},          {"600", 600.0f},       {"\t7.0\r\n", 7.0f},
      {"", std::nullopt},    {" ", std::nullopt},   {"1,5", std::nullopt}, {"1.5x", std::nullopt},
      {"abc", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"+-1", std::nullopt},
      {"1e999", std::nullopt}, {"0x10", std::nullopt}, {"1 2", std::nullopt}, {"+", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::ParseFloat(c.text), c.want) << '"' << c.text << '"';
}

TEST(NumberText, FloatsParseWholeTextOnly) { ExpectFloatTable(); }

TEST(NumberText, FloatsIgnoreACommaDecimalLocale) {
  CommaLocale comma;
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
  // INT_MIN is spelled -2147483647 - 1 because 2147483648 does not fit an int before the minus is
  // applied.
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
