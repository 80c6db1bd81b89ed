// Device facts: the system language, the screen density and the build's version code.
#include "engine/native/device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

using namespace engine::native;

namespace {

// Case is ignored, and ko has to be the whole subtag. In these rows it ends at the end of the
// string or at '-', '_' or '@', so "kok" and "koKR" fail although they begin with ko. The country
// plays no part: "en_KR" is not Korean.
TEST(DeviceTest, KoreanIsTheKoLanguageSubtagInAnySpelling) {
  struct Case {
    const char* tag;
    bool korean;
  };
  const Case cases[] = {
      {"ko", true},   {"KO", true},   {"ko-KR", true}, {"ko_KR", true}, {"ko_KR.UTF-8", true},
      {"ko@x", true}, {"kok", false}, {"koKR", false}, {"k", false},    {"", false},
      {"en", false},  {"en_KR", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsKoreanLanguage(c.tag), c.korean) << c.tag;
}

TEST(DeviceTest, LocaleNamesSplitIntoLanguageAndCountry) {
  struct Case {
    const char* name;
    std::optional<Locale> locale;
  };
  // What follows '.' or '@' is cut off, and a name without a country still parses. The C and POSIX
  // locales name no language, so they count as failures, as does a name with nothing before the
  // dot.
  const Case cases[] = {
      {"ko_KR.UTF-8", Locale{"ko", "KR"}},
      {"en_US@euro", Locale{"en", "US"}},
      {"ko", Locale{"ko", ""}},
      {"C", std::nullopt},
      {"C.UTF-8", std::nullopt},
      {"POSIX", std::nullopt},
      {"", std::nullopt},
      {".UTF-8", std::nullopt},
  };
  for (const Case& c : cases) {
    Locale out;
    const bool parsed = ParseLocaleName(c.name, out);
    // An assertion rather than an expectation: if a name parsed that should not have, the lines
    // below would read an empty optional.
    ASSERT_EQ(parsed, c.locale.has_value()) << c.name;
    if (parsed) {
      EXPECT_EQ(out.language, c.locale->language) << c.name;
      EXPECT_EQ(out.country, c.locale->country) << c.name;
    }
  }
}

// The environment decides the answer; the test restores what it changes.
class LocaleEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : kVariables) {
      const char* value = std::getenv(v);
      // An unset variable is kept as nullopt, apart from one set to an empty string, so that
      // TearDown can tell the two cases apart.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(v);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i])
        setenv(kVariables[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kVariables[i]);
    }
  }
  static constexpr const char* kVariables[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"};
  // One entry for each name in kVariables, in the same order; TearDown pairs the two by index.
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironment, TheMostPreferredLocaleDecidesLanguageAndCountry) {
  setenv("LANG", "ko_KR.UTF-8", 1);
  EXPECT_TRUE(SystemLanguageIsKorean());
  EXPECT_EQ(CountryCode(), "KR");

  setenv("LANG", "en_US.UTF-8", 1);
  setenv("LANGUAGE", "ko", 1);  // preferred, but after the main locale
  EXPECT_FALSE(SystemLanguageIsKorean());
  EXPECT_EQ(CountryCode(), "US");

  // All four variables are now unset. With no locale to go by, the answers are "not Korean" and an
  // empty country.
  unsetenv("LANG");
  unsetenv("LANGUAGE");
  EXPECT_FALSE(SystemLanguageIsKorean());
  EXPECT_EQ(CountryCode(), "");

  setenv("LC_ALL", "ko_KR.UTF-8", 1);  // what a desktop set up by hand often has instead
  EXPECT_TRUE(SystemLanguageIsKorean());
}

TEST(DeviceTest, UnbelievableDensitiesFallBackTo160) {
  const float inf = std::numeric_limits<float>::infinity();
  // NaN compares false with everything, so a check that only rejects values below or above the
  // limits would let it through. 49 and 50 pin the lower limit; the upper one lies somewhere from
  // 1000 to below 5000.
  for (float dpi : {0.0f, -96.0f, std::nanf(""), inf, 49.0f, 5000.0f}) EXPECT_EQ(DpiOrFallback(dpi), 160.0f) << dpi;
  for (float dpi : {50.0f, 96.0f, 320.0f, 1000.0f}) EXPECT_EQ(DpiOrFallback(dpi), dpi);
  EXPECT_EQ(DisplayDpi(), 160.0f);  // video not started: the display cannot say
}

TEST(DeviceTest, TheVersionCodeIsTheBuildsAndThisIsNoPhone) {
  EXPECT_EQ(VersionCode(), HP_VERSION_CODE);
  EXPECT_GT(VersionCode(), 0);
  EXPECT_FALSE(IsAndroid());
}

}  // namespace
