// The whole dentist, played by touch: the child picks Zuna, then every patient comes in by
// itself (Zuna, Bima, Wexo, Ruvo: both kinds of treatment twice) until the scene leaves for the
// eye clinic. Each visit must end the way a child sees and hears it: the tools ticked off on the
// panel, the success card, the patient's own thanks between "all done" and the success line, and
// the patient cheerful back in the waiting room; at the very end the doctor heads off.
#include "dentist/dentist_result.h"
#include "dentist_fixture.h"
#include "scene/flash/flash_object.h"
#include "support/dentist_bot.h"

namespace dentist_test {
namespace {

using ECharacter = DentistLobby::ECharacter;
using EState = DentistLobby::EState;
using ETool = DentalCare::ETool;

// The dentist's narration lines among the clips played, in order, by key ("dentist_thx_wx_en"
// is "thx_wx").
std::vector<std::string> Spoken(const std::vector<std::string>& clips) {
  std::vector<std::string> keys;
  for (std::string clip : clips) {
    if (const auto slash = clip.find_last_of('/'); slash != std::string::npos) clip = clip.substr(slash + 1);
    if (clip.rfind("dentist_", 0) != 0) continue;
    clip = clip.substr(8);
    if (clip.size() > 3 && clip.ends_with("_en")) clip.resize(clip.size() - 3);
    keys.push_back(clip);
  }
  return keys;
}

// What the ending of one visit showed, frame by frame.
struct EndingSeen {
  bool card = false;  // the card stood at full size
  std::vector<std::string> spokenAtCard;
  std::vector<bool> checksAtCard;  // the panel's check marks when the card showed
  bool cardHiddenAfter = false;
};

class DentistPlayTest : public DentistWorld {
 protected:
  EState StateOf(ECharacter chr) const {
    for (auto& record : Lobby()->CharacterDatas())
      if (record.chr == chr) return record.state;
    return EState::Ready;
  }
  static bool AllTreated(const std::vector<engine::Ref<FlashObject>>& targets) {
    for (auto& t : targets)
      if (!t || t->HP != 0) return false;
    return true;
  }

  // Runs the ending until the waiting room is back, watching the card and the panel.
  EndingSeen WatchEnding() {
    EndingSeen seen;
    DentalCare* care = Care();
    World().RunUntil(
        [&] {
          DentistResult* card = care->resultUI.Get();
          engine::Transform* root = card ? card->transform()->Find("Root") : nullptr;
          if (!seen.card && card && card->gameObject()->ActiveInHierarchy() && root &&
              root->LocalScale().x >= 0.99f) {
            seen.card = true;
            seen.spokenAtCard = Spoken(World().Sounds().Played());
            for (auto& check : care->checkUI)
              seen.checksAtCard.push_back(check && check->ActiveInHierarchy());
          }
          if (InLobby()) {
            seen.cardHiddenAfter = card && !card->gameObject()->ActiveSelf();
            return true;
          }
          return false;
        },
        40, "the waiting room after the ending");
    return seen;
  }
};

TEST_F(DentistPlayTest, FourVisitsByTouchEachWithItsOwnEndingThenTheEyeClinic) {
  ASSERT_TRUE(LoadDentist());
  DentistBot bot(World());
  ASSERT_TRUE(bot.ChooseFirstPatient(ECharacter::Zuna));

  struct Visit {
    ECharacter patient;
    const char* thanks;
    bool extract;
  };
  const Visit visits[] = {{ECharacter::Zuna, "thx_zna", false},
                          {ECharacter::Bima, "thx_bma", true},
                          {ECharacter::Wexo, "thx_wx", false},
                          {ECharacter::Ruvo, "thx_rvq", true}};
  for (const Visit& visit : visits) {
    SCOPED_TRACE(engine::Registry::EnumName(visit.patient));
    ASSERT_TRUE(World().RunUntil([&] { return InTreatment(); }, 30, "the treatment"));
    ASSERT_EQ(DentistLobby::SelectCharacter, visit.patient);
    World().Sounds().Clear();
    ASSERT_TRUE(bot.PlayStages());

    DentalCare* care = Care();
    EXPECT_TRUE(AllTreated(care->TargetGerms()));
    EXPECT_TRUE(AllTreated(care->TargetDirties()));
    EXPECT_TRUE(AllTreated(care->TargetCavities()));
    if (visit.extract) {
      EXPECT_EQ(care->ExtractCount(), int(care->TargetMolars().size()));
      EXPECT_EQ(care->ImplantCount(), int(care->TargetImplants().size()));
    } else {
      EXPECT_TRUE(AllTreated(care->TargetFillers()));
    }

    const EndingSeen seen = WatchEnding();
    ASSERT_TRUE(seen.card) << "the success card never stood at full size";
    // The card comes with the patient's own thanks, right after "all done here".
    ASSERT_GE(seen.spokenAtCard.size(), 2u);
    EXPECT_EQ(seen.spokenAtCard[seen.spokenAtCard.size() - 2], "donehere");
    EXPECT_EQ(seen.spokenAtCard.back(), visit.thanks);
    const std::vector<std::string> spoken = Spoken(World().Sounds().Played());
    ASSERT_GE(spoken.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(spoken.end() - 3, spoken.end()),
              (std::vector<std::string>{"donehere", visit.thanks, "dental_success"}));
    for (const char* other : {"thx_wx", "thx_rvq", "thx_zna", "thx_bma"}) {
      if (std::string(other) != visit.thanks) {
        EXPECT_EQ(std::count(spoken.begin(), spoken.end(), other), 0) << other;
      }
    }
    // Every tool of this treatment is ticked off, and only those.
    const std::vector<bool> checks = {true, true, true, !visit.extract, visit.extract};
    EXPECT_EQ(seen.checksAtCard, checks);
    EXPECT_TRUE(seen.cardHiddenAfter);

    // Back in the waiting room the visit counts as done and the patient looks it.
    EXPECT_EQ(StateOf(visit.patient), EState::Complete);
    EXPECT_EQ(Lobby()->characters[size_t(visit.patient)]->CurrentAnimationKey(), "finish");
  }

  // Nobody left: the doctor heads off and the scene moves on. The screen is still dark from the
  // last visit, so the load follows in the same frame; what he was doing shows when he goes.
  std::string doctorLast;
  ASSERT_TRUE(Lobby()->doctorGando);
  Lobby()->doctorGando->OnDestroyEvent.AddListener(
      [&](FlashObject* doctor) { doctorLast = doctor->CurrentAnimationKey(); });
  ASSERT_TRUE(World().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Eye"; }, 10,
                               "the eye clinic"));
  EXPECT_EQ(doctorLast, "go_loop");
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

// The real eye clinic this time: after the last visit the child is in its waiting room, where
// both patients wait for a touch.
class DentistIntoEyeTest : public DentistWorld {
 protected:
  bool EyeStandIn() const override { return false; }
};

TEST_F(DentistIntoEyeTest, TheLastVisitLeadsIntoTheEyeClinicsWaitingRoom) {
  ASSERT_TRUE(LoadDentist());
  DentistBot bot(World());
  ASSERT_TRUE(bot.ChooseFirstPatient(ECharacter::Wexo));
  for (int visit = 0; visit < DentistLobby::CHARACTER_COUNT; ++visit) ASSERT_TRUE(bot.PlayVisit());
  ASSERT_TRUE(World().RunUntil(
      [] {
        auto* lobby = engine::GameObject::FindObjectOfType<EyeLobby>(true);
        return engine::SceneManager::ActiveSceneName() == "Eye" && lobby && lobby->IsActiveAndEnabled();
      },
      10, "the eye clinic's waiting room"));
  auto* lobby = engine::GameObject::FindObjectOfType<EyeLobby>(true);
  ASSERT_EQ(lobby->characters.size(), size_t(EyeLobby::CHARACTER_COUNT));
  World().RunSeconds(2);
  for (auto& patient : lobby->characters) EXPECT_EQ(patient->CurrentAnimationKey(), "idle");
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

}  // namespace
}  // namespace dentist_test
