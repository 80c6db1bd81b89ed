// The real dentist scene as the content holds it: it loads clean, every row of its sound table
// has its clips, and the pieces the steps ask for by name (animations, still pictures, each
// patient's groups) are there.
#include "core/game_manager.h"
#include "core/sound/load_sound_data.h"
#include "core/sound/sound_effect.h"
#include "dentist_fixture.h"
#include "scene/flash/flash_object.h"
#include "scene/flash/swf_simple_animator.h"
#include "scene/ui/language_widgets.h"

namespace dentist_test {
namespace {

using ECharacter = DentistLobby::ECharacter;
using Vorlin::Module::Sound::ESoundType;
using Vorlin::Module::Sound::SoundSource;

class DentistSceneTest : public DentistWorld {
 protected:
  // The base fixture must be set up before the scene is loaded. A failed ASSERT here makes gtest
  // skip the test body, so the tests can use Lobby() and Care() without asking first whether the
  // scene came up.
  void SetUp() override {
    DentistWorld::SetUp();
    ASSERT_TRUE(LoadDentist());
  }
  // Null also stands for a scene without a loader and a loader without data, so the caller's one
  // null check covers these too.
  const SoundSource* Row(const std::string& key) const {
    auto* loader = engine::GameObject::FindObjectOfType<Vorlin::Module::Sound::LoadSoundData>(true);
    return loader && loader->data ? loader->data->GetSoundSourceByKey(key) : nullptr;
  }
  // Any type but the three named falls through to "UI"; a new type with a directory of its own
  // needs a case here.
  static std::string Folder(ESoundType type) {
    switch (type) {
      case ESoundType::Bgm: return "Bgm";
      case ESoundType::Narration: return "Narration";
      case ESoundType::Effect: return "Effect";
      default: return "UI";
    }
  }
  static bool ClipExists(const std::string& path) {
    return engine::Resources::FindFile(path, {".wav", ".ogg"}).has_value();
  }
};

TEST_F(DentistSceneTest, LoadsWithoutContentErrors) {
  // A few frames run first so that errors logged by the first updates count as well as those from
  // loading.
  World().RunFrames(3);
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
  EXPECT_TRUE(InLobby());
  EXPECT_FALSE(InTreatment());
}

// The keys the steps play are covered by the play-through, where a key without a row is an
// error line; here every row the scene script wrote must have its clips, and the grumble each
// germ kind names must be a row.
TEST_F(DentistSceneTest, EveryRowHasItsClipsAndEveryGermKindItsGrumble) {
  auto* loader = engine::GameObject::FindObjectOfType<Vorlin::Module::Sound::LoadSoundData>(true);
  ASSERT_TRUE(loader && loader->data);
  ASSERT_FALSE(loader->data->soundSourceList.empty());
  for (const SoundSource& row : loader->data->soundSourceList) {
    SCOPED_TRACE(row.key);
    std::string name = row.fileName;
    if (auto tilde = name.find('~'); tilde != std::string::npos) {
      // "knock1~3": the first and the last variant.
      const size_t digits = name.find_first_of("0123456789");
      const std::string stem = name.substr(0, digits);
      EXPECT_TRUE(ClipExists("Sound/" + Folder(row.type) + "/" + name.substr(0, tilde)));
      EXPECT_TRUE(ClipExists("Sound/" + Folder(row.type) + "/" + stem + name.substr(tilde + 1)));
      continue;
    }
    EXPECT_TRUE(ClipExists("Sound/" + Folder(row.type) + "/" + name));
    if (row.type == ESoundType::Narration) {
      EXPECT_TRUE(ClipExists("Sound/Narration/" + name + "_en"));
    }
  }
  for (auto& kind : Care()->germDatas) EXPECT_NE(Row(kind.soundKey), nullptr) << kind.soundKey;
}

TEST_F(DentistSceneTest, ThePiecesHaveWhatTheStepsAskFor) {
  DentistLobby* lobby = Lobby();
  auto hasAnimations = [](FlashObject* f, std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (!f->SwfAnimator() || !f->SwfAnimator()->GetAnim(n)) {
        return testing::AssertionFailure() << "no " << n;
      }
    return testing::AssertionSuccess();
  };
  EXPECT_TRUE(hasAnimations(lobby->doctorGando.Get(), {"idle", "go", "go_loop"}));
  ASSERT_EQ(lobby->characters.size(), 4u);
  for (auto& patient : lobby->characters) {
    EXPECT_TRUE(hasAnimations(patient.Get(), {"waiting", "finish"}));
    EXPECT_NE(patient->UserInput(), nullptr);
  }

  DentalCare* care = Care();
  ASSERT_EQ(care->characterRoots.size(), 4u);
  ASSERT_EQ(care->tools.size(), size_t(DentalCare::TOOL_COUNT));
  for (auto& tool : care->tools) EXPECT_NE(tool->Find("Root"), nullptr) << tool->gameObject()->Path();
  EXPECT_EQ(care->particles.size(), size_t(DentalCare::TOOL_COUNT));
  EXPECT_EQ(care->toolUI.size(), size_t(DentalCare::TOOL_COUNT));
  EXPECT_EQ(care->checkUI.size(), size_t(DentalCare::TOOL_COUNT));
  EXPECT_LE(care->germTemplates.size(), 2 * care->germDatas.size());
  for (auto& germ : care->germTemplates) {
    EXPECT_NE(germ->transform()->Find("Attack"), nullptr);
    EXPECT_NE(germ->transform()->Find("Die"), nullptr);
  }

  // Each patient has exactly one group of each kind its treatment uses.
  auto count = [](const auto& groups, ECharacter chr) {
    return std::count_if(groups.begin(), groups.end(), [&](const auto& g) { return g.chr == chr; });
  };
  for (int i = 0; i < 4; ++i) {
    const auto chr = ECharacter(i);
    SCOPED_TRACE(engine::Registry::EnumName(chr));
    const bool extract = chr == ECharacter::Ruvo || chr == ECharacter::Bima;
    EXPECT_EQ(count(care->cavityGroups, chr), 1);
    EXPECT_EQ(count(care->fillerGroups, chr), extract ? 0 : 1);
    EXPECT_EQ(count(care->molarGroups, chr), extract ? 1 : 0);
    EXPECT_EQ(count(care->implantGroups, chr), extract ? 1 : 0);
  }
  // One socket a molar, and the molars where the sockets are.
  for (auto& group : care->molarGroups) {
    ASSERT_EQ(group.molars.size(), care->molarPlaceLines.size());
    for (size_t k = 0; k < group.molars.size(); ++k) {
      EXPECT_LT(engine::Vec3::Distance(group.molars[k]->transform()->Position(),
                                       care->molarPlaceLines[k]->transform()->Position()),
                0.01f);
      EXPECT_GE(std::abs(group.molars[k]->transform()->Position().x), 0.5f);  // clearly on one side
    }
  }
}

// Like every other text, the panel's tool labels follow the game's language, also when it changes
// during a visit.
TEST_F(DentistSceneTest, TheToolLabelsFollowTheLanguage) {
  DentalCare* care = Care();
  ASSERT_EQ(care->toolUI.size(), size_t(DentalCare::TOOL_COUNT));
  std::vector<engine::SpriteRenderer*> labels;
  std::vector<UpdateSpriteByLanguage*> widgets;
  for (auto& icon : care->toolUI) {
    engine::Transform* label = icon->transform()->Find("Label");
    ASSERT_NE(label, nullptr) << icon->Path();
    labels.push_back(label->GetComponent<engine::SpriteRenderer>());
    widgets.push_back(label->GetComponent<UpdateSpriteByLanguage>());
    ASSERT_TRUE(labels.back() && widgets.back()) << icon->Path();
    EXPECT_TRUE(widgets.back()->korSprite && widgets.back()->engSprite);
    EXPECT_NE(widgets.back()->korSprite, widgets.back()->engSprite);
  }
  DentistBot bot(World());
  ASSERT_TRUE(bot.ChooseFirstPatient(ECharacter::Wexo));
  ASSERT_TRUE(World().RunUntil([&] { return InTreatment(); }, 10, "the treatment"));
  for (ELanguage language : {ELanguage::English, ELanguage::Korean, ELanguage::English}) {
    SCOPED_TRACE(int(language));
    GameManager::SetLanguage(language);
    for (size_t i = 0; i < labels.size(); ++i) {
      if (!labels[i]->gameObject()->ActiveInHierarchy()) continue;  // the other path's fourth icon
      EXPECT_EQ(labels[i]->sprite, language == ELanguage::Korean ? widgets[i]->korSprite : widgets[i]->engSprite);
    }
  }
}

}  // namespace
}  // namespace dentist_test
