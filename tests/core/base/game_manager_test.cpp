// The game language: what is stored, what is announced, and the first launch.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base_fixture.h"
#include "core/game_manager.h"
#include "core/player_pref_keys.h"
#include "engine/prefs.h"

namespace {

// Starts every test from Korean with an empty preference folder and records each announced
// language in order.
class GameManagerTest : public basetest::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    GameManager::SetLanguageValue(ELanguage::Korean);
    // The event is static and the listener captures this, so TearDown must remove it before the
    // fixture is gone.
    listener_ = GameManager::onLanguageChanged.AddListener([this](ELanguage l) { raised_.push_back(l); });
  }
  void TearDown() override {
    GameManager::onLanguageChanged.RemoveListener(listener_);
    BaseTest::TearDown();
  }
  // Empty when the key is absent, which keeps a language never stored apart from Korean, stored as
  // 0.
  std::optional<int> Stored() const {
    const engine::Prefs& prefs = engine::Prefs::Shared();
    if (!prefs.HasKey(PlayerPrefKeys::LANGUAGE)) return std::nullopt;
    return prefs.GetInt(PlayerPrefKeys::LANGUAGE, -1);
  }

  std::vector<ELanguage> raised_;
  engine::ListenerId listener_ = 0;
};

TEST_F(GameManagerTest, SetLanguageStoresAndAnnouncesEvenWhenUnchanged) {
  GameManager::SetLanguage(ELanguage::English);
  EXPECT_EQ(GameManager::Language(), ELanguage::English);
  EXPECT_EQ(Stored(), 1);
  GameManager::SetLanguage(ELanguage::English);
  // Setting English twice gives two entries; the event does not depend on a change.
  EXPECT_EQ((std::vector{ELanguage::English, ELanguage::English}), raised_);

  GameManager::SetLanguageValue(ELanguage::Korean);  // the plain setter: no store, no event
  EXPECT_EQ(GameManager::Language(), ELanguage::Korean);
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(raised_.size(), 2u);
}

// One launch: an empty stored value stands for a first launch, and a null systemLanguage leaves
// LANG unset.
struct LaunchCase {
  const char* name;
  std::optional<int> stored;
  const char* systemLanguage;  // LANG
  ELanguage expected;
};

class LoadPreviousLanguageTest : public GameManagerTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LoadPreviousLanguageTest, AppliesTheStoredValueOrTheSystemLanguageAndStoresIt) {
  const LaunchCase& c = GetParam();
  // These variables take precedence over LANG in the usual locale lookup, so they are unset to let
  // LANG alone decide. Each is restored when the test ends.
  basetest::ScopedEnv language("LANGUAGE", nullptr), all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
  basetest::ScopedEnv lang("LANG", c.systemLanguage);
  if (c.stored) engine::Prefs::Shared().SetInt(PlayerPrefKeys::LANGUAGE, *c.stored);

  GameManager::Instance()->LoadPreviousLanguage();

  EXPECT_EQ(GameManager::Language(), c.expected);
  // Holds on a first launch too: the language picked from the system is written back, so later
  // launches find it stored.
  EXPECT_EQ(Stored(), static_cast<int>(c.expected));
  EXPECT_EQ(raised_, std::vector{c.expected});
}

// Of the locales tried without a stored value, only ko_KR gives Korean; French and an unset locale
// fall to English. A stored value wins over the locale in both directions.
INSTANTIATE_TEST_SUITE_P(
    Launches, LoadPreviousLanguageTest,
    ::testing::Values(LaunchCase{"FirstLaunchOnKoreanSystem", std::nullopt, "ko_KR.UTF-8", ELanguage::Korean},
                      LaunchCase{"FirstLaunchOnEnglishSystem", std::nullopt, "en_US.UTF-8",
                                 ELanguage::English},
                      LaunchCase{"FirstLaunchOnOtherSystem", std::nullopt, "fr_FR.UTF-8", ELanguage::English},
                      LaunchCase{"FirstLaunchWithoutLocale", std::nullopt, nullptr, ELanguage::English},
                      LaunchCase{"StoredEnglishOnKoreanSystem", 1, "ko_KR.UTF-8", ELanguage::English},
                      LaunchCase{"StoredKoreanOnEnglishSystem", 0, "en_US.UTF-8", ELanguage::Korean}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, SystemLanguageIsConsultedOnlyOnTheFirstLaunch) {
  basetest::ScopedEnv language("LANGUAGE", nullptr), all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
  {
    basetest::ScopedEnv lang("LANG", "ko_KR.UTF-8");
    GameManager::Instance()->LoadPreviousLanguage();
  }
  EXPECT_EQ(Stored(), 0);
  // The first launch stored Korean as 0, so the English locale of the second launch must change
  // nothing.
  basetest::ScopedEnv lang("LANG", "en_GB.UTF-8");
  GameManager::Instance()->LoadPreviousLanguage();
  EXPECT_EQ(GameManager::Language(), ELanguage::Korean);
}

}  // namespace
