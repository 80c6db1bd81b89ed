// Application facts and exits: the system language from the locale, and which addresses open.
#include "engine/platform/application.h"

#include "harness/log_recorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

using engine::Application;

namespace {

// Sets locale variables for one test and puts the old values back.
class LocaleEnv {
 public:
  explicit LocaleEnv(std::map<std::string, std::string> values) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      unsetenv(name);
    }
    for (auto& [name, value] : values) setenv(name.c_str(), value.c_str(), 1);
  }
  ~LocaleEnv() {
    for (auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace

TEST(Application, LanguageOfALocaleName) {
  struct Case {
    const char* locale;
    const char* language;
  };
  const Case cases[] = {
      {"ko_KR.UTF-8", "ko"}, {"en_US", "en"},  {"EN-gb", "en"},   {"ko", "ko"},      {"fil_PH", "fil"},
      {"de@euro", "de"},     {"C", ""},        {"C.UTF-8", ""},   {"POSIX", ""},     {"", ""},
      {"x", ""},             {"1234", ""},     {"ko KR", ""},     {"korean", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Application::LanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(Application, SystemLanguageFollowsTheLocaleVariablesInTheirOrder) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {{{"LANG", "ko_KR.UTF-8"}}, "ko"},
      {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ko_KR.UTF-8"}}, "en"},
      {{{"LC_MESSAGES", "ko_KR"}, {"LANG", "en_US"}}, "ko"},
      {{{"LC_ALL", ""}, {"LANG", "ko_KR"}}, "ko"},  // an empty variable does not count
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "ko:en"}}, "ko"},
      {{{"LANG", "C"}}, "en"},
      {{}, "en"},
  };
  for (const Case& c : cases) {
    LocaleEnv env(c.env);
    EXPECT_EQ(Application::SystemLanguage(), c.expected);
  }
  LocaleEnv english(std::map<std::string, std::string>{{"LANG", "en_US"}});
  Application::SetSystemLanguage("ko");
  EXPECT_TRUE(Application::IsSystemLanguageKorean());
  Application::SetSystemLanguage("");
  EXPECT_FALSE(Application::IsSystemLanguageKorean());
}

TEST(Application, OnlyHttpAndHttpsAddressesReachTheOpener) {
  harness::LogRecorder log;
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.com/page?a=1&b=2", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {" https://example.com", false},
      {"https://example.com/\nrm -rf", false},
      {"https:", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Application::OpenUrl(c.url), c.opens) << c.url;
  EXPECT_EQ(opened.size(), 3u);
  EXPECT_EQ(log.Errors().size(), 7u);

  Application::SetUrlOpener(nullptr);
  EXPECT_FALSE(Application::OpenUrl("https://example.com")) << "nobody to open it";
}

TEST(Application, QuitIsAFlagTheLoopReads) {
  Application::ClearQuitRequest();
  EXPECT_FALSE(Application::IsQuitRequested());
  Application::Quit();
  Application::Quit();
  EXPECT_TRUE(Application::IsQuitRequested());
  Application::ClearQuitRequest();
  EXPECT_FALSE(Application::IsQuitRequested());
}
