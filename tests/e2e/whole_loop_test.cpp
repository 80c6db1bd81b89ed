// The whole game, played by touch: from the hospital story through every department and back to
// the story, in Korean once and in English once. Each scene is played by its department's bot from
// its load to its hand-over; the test checks that the next scene takes over (its own steps there,
// the last scene's gone), that each scene speaks in the chosen language, and that no scene logs a
// content error on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/app_types.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "harness/department_world.h"
#include "harness/headless_world.h"
#include "support/loop_bot.h"

namespace {

struct Language {
  const char* name;
  int prefs;  // "language_prefs": 0 Korean, 1 English
};
void PrintTo(const Language& l, std::ostream* os) { *os << l.name; }

class WholeLoopTest : public harness::DepartmentWorld, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    StartDepartment("whole-loop", GetParam().prefs);
    // A department this build has no bot for gets an empty stand-in, so the scene before it still
    // hands over to something and the loop goes on after it.
    for (std::string_view scene : loop_test::kLoop) {
      if (!loop_test::HasBot(scene)) WriteStandIn(scene, std::string(scene) + "StandIn");
    }
    OpenWorld(5, app::RegisterAppTypes);  // every type the game itself registers
    loop_test::ResetChoices();
  }

  void TearDown() override {
    harness::DepartmentWorld::TearDown();
    loop_test::ResetChoices();
  }

  static std::string ActiveScene() { return engine::SceneManager::ActiveSceneName(); }

  // Every narration key of the game, from the departments' line tables.
  static const std::set<std::string>& NarrationKeys() {
    static const std::set<std::string> keys = [] {
      std::set<std::string> out;
      for (const auto& file : std::filesystem::directory_iterator(HP_NARRATION_DIR)) {
        if (file.path().extension() != ".tsv") continue;
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
          if (line.empty() || line[0] == '#') continue;
          out.insert(line.substr(0, line.find('\t')));
        }
      }
      return out;
    }();
    return keys;
  }

  // The scene's own narration among the clips played from `from` on (a line's clip is its key,
  // with "_en" for the English recording): some was heard, none in the other language.
  void ExpectNarrationInLanguage(std::string_view scene, size_t from) {
    static const std::map<std::string_view, std::string> kPrefix = {
        {"Hospital", "hospital_"}, {"Dentist", "dentist_"}, {"Eye", "eye_"},   {"Skin", "skin_"},
        {"Pharm", "pharm_"},       {"Xray", "xray_"},       {"Cold", "cold_"}, {"Ambulance", "ambulance_"},
        {"Emergency", "emergency_"}};
    const bool english = GetParam().prefs == 1;
    const std::vector<std::string> played = world_->Sounds().Played();
    int heard = 0;
    std::vector<std::string> wrong;
    for (size_t i = from; i < played.size(); ++i) {
      std::string clip = played[i];
      if (const auto slash = clip.find_last_of('/'); slash != std::string::npos) clip = clip.substr(slash + 1);
      if (clip.rfind(kPrefix.at(scene), 0) != 0) continue;
      const bool enLine = clip.ends_with("_en") && NarrationKeys().count(clip.substr(0, clip.size() - 3));
      const bool koLine = NarrationKeys().count(clip) > 0;
      if (enLine == english && koLine != english) ++heard;
      if (enLine != english && koLine == english) wrong.push_back(clip);
    }
    EXPECT_GT(heard, 0) << scene << " said nothing in " << GetParam().name;
    EXPECT_TRUE(wrong.empty()) << scene << " spoke in the other language: " << ::testing::PrintToString(wrong);
  }

};

TEST_P(WholeLoopTest, EveryDepartmentByTouchFromTheHospitalStoryBackToIt) {
  world_->Log().Clear();
  ASSERT_TRUE(world_->LoadScene("Hospital"));
  std::vector<std::string> missing;
  for (std::string_view scene : loop_test::kLoop) {
    const std::string name(scene), next(loop_test::NextScene(scene));
    SCOPED_TRACE(name);
    ASSERT_EQ(ActiveScene(), name);
    if (!loop_test::HasBot(scene)) {
      // The leg is broken here: the loop goes on from the scene after the stand-in.
      missing.push_back(name);
      ASSERT_TRUE(world_->LoadScene(next));
      continue;
    }
    ASSERT_TRUE(loop_test::Present(scene)) << name << " opened without its steps";
    const size_t errors = world_->Log().Errors().size();
    const float start = engine::Time::UnscaledTime();
    const size_t sounds = world_->Sounds().Played().size();
    ASSERT_TRUE(loop_test::PlayScene(*world_, scene)) << name << " was not played to its hand-over";
    RecordProperty(name + "_game_seconds", std::to_string(engine::Time::UnscaledTime() - start));
    ExpectNarrationInLanguage(scene, sounds);
    ASSERT_EQ(ActiveScene(), next);
    // The next scene is built from its own content, and nothing of this one is left running.
    EXPECT_FALSE(loop_test::Present(scene)) << name << " is still in the world after handing over";
    if (loop_test::HasBot(next)) {
      EXPECT_TRUE(world_->RunUntil([&] { return loop_test::Present(next); }, 5, next + "'s steps"));
    }
    EXPECT_EQ(world_->Log().Errors().size(), errors) << name << " logged errors:\n" << world_->Log().Dump();
  }
  // Back in the story, which starts over as on a first visit.
  world_->RunSeconds(3);
  EXPECT_EQ(ActiveScene(), "Hospital");
  EXPECT_TRUE(world_->Log().Errors().empty()) << world_->Log().Dump();
  if (!missing.empty()) {
    std::string names;
    for (const auto& m : missing) names += (names.empty() ? "" : ", ") + m;
    GTEST_SKIP() << "the loop is not closed: no bot for " << names
                 << " in this build; the legs before and after it were played";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeLoopTest,
                         ::testing::Values(Language{"Korean", 0}, Language{"English", 1}),
                         [](const ::testing::TestParamInfo<Language>& info) { return info.param.name; });

}  // namespace
