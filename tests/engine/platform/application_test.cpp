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
  // All four variables are cleared first, so the locale of the machine running the tests cannot
  // leak into a case that sets only one of them.
  explicit LocaleEnv(std::map<std::string, std::string> values) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
      const char* old = std::getenv(name);
      // The value is copied before unsetenv, because the pointer from getenv may not outlive the
      // change. An empty optional records "was not set", which differs from being set to an empty
      // string.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      unsetenv(name);
    }
    // Only the four names above are saved, so a variable outside that list would stay set after
    // the test.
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

TEST(Application, SystemLanguageIsThePreferredLocalesLanguage) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {{{"LANG", "ko_KR.UTF-8"}}, "ko"},
      {{{"LANG", "en_US.UTF-8"}}, "en"},
      {{{"LANG", "C"}}, "en"},  // no language named: English
      {{}, "en"},
  };
  for (const Case& c : cases) {
    // The guard lives for one pass of the loop, so the old environment is back before the next
    // case starts.
    LocaleEnv env(c.env);
    EXPECT_EQ(Application::SystemLanguage(), c.expected) << (c.env.empty() ? "nothing set" : c.env.begin()->second);
    EXPECT_EQ(Application::IsSystemLanguageKorean(), std::string(c.expected) == "ko");
  }
}

TEST(Application, AChosenLanguageWinsOverTheSystemsUntilCleared) {
  LocaleEnv english(std::map<std::string, std::string>{{"LANG", "en_US"}});
  Application::SetSystemLanguage("ko");
  EXPECT_TRUE(Application::IsSystemLanguageKorean());
  // An empty string removes the choice. It also leaves the process-wide setting clear for later
  // tests.
  Application::SetSystemLanguage("");
  EXPECT_FALSE(Application::IsSystemLanguageKorean());
  EXPECT_EQ(Application::SystemLanguage(), "en");
}

TEST(Application, OnlyHttpAndHttpsAddressesReachTheOpener) {
  harness::LogRecorder log;
  std::vector<std::string> opened;
  // The opener holds a reference to the local vector, so it has to be removed before this test
  // returns; the call with nullptr below does that.
  Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Case {
    const char* url;
    bool opens;
  };
  // The row with a line break has an accepted scheme and is still refused, so checking the prefix
  // is not enough.
  const Case cases[] = {
      {"https://example.com/page?a=1&b=2", true},
      {"http://example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"https://example.com/\nrm -rf", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Application::OpenUrl(c.url), c.opens) << c.url;
  // The exact list shows that refused addresses never reached the opener, which a false return
  // alone would not prove.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/page?a=1&b=2", "http://example.com"}));

  Application::SetUrlOpener(nullptr);
  EXPECT_FALSE(Application::OpenUrl("https://example.com")) << "nobody to open it";
}

TEST(Application, QuitIsAFlagTheLoopReads) {
  // The flag belongs to the process and may be set from earlier, so it is cleared before the first
  // check and again at the end.
  Application::ClearQuitRequest();
  EXPECT_FALSE(Application::IsQuitRequested());
  Application::Quit();
  // A second request changes nothing: one clear is enough to undo both.
  Application::Quit();
  EXPECT_TRUE(Application::IsQuitRequested());
  Application::ClearQuitRequest();
  EXPECT_FALSE(Application::IsQuitRequested());
}
