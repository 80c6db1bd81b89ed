// The waiting room and the visit loop: the child's one choice, the patients who follow by
// themselves, and the way out to the eye clinic. The treatments themselves are skipped here by
// handing the step straight back, as a finished treatment does.
#include "core/input/user_input.h"
#include "core/util/util.h"
#include "dentist_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "scene/flash/flash_object.h"

#include <vector>

namespace dentist_test {
namespace {

using engine::Vec2;
using engine::Vec3;
using ECharacter = DentistLobby::ECharacter;
using EState = DentistLobby::EState;

Vec2 At(const engine::Component* c) {
  const Vec3 p = c->transform()->Position();
  return {p.x, p.y};
}

class LobbyTest : public DentistWorld {
 protected:
  FlashObject* Patient(ECharacter chr) const { return Lobby()->characters[static_cast<size_t>(chr)].Get(); }
  EState StateOf(ECharacter chr) const { return Lobby()->CharacterDatas()[static_cast<size_t>(chr)].state; }
  bool TakesTouches(ECharacter chr) const {
    auto* input = Patient(chr)->UserInput();
    return input->IsActiveAndEnabled() && input->Interactable();
  }
  // A treatment that is over: the step hands back to the waiting room.
  void FinishTreatment() {
    ASSERT_TRUE(World().RunUntil([&] { return InTreatment(); }, 10, "the treatment"));
    Care()->NextGame(nullptr, 0);
    ASSERT_TRUE(World().RunUntil([&] { return InLobby(); }, 2, "the waiting room"));
  }
  int Interstitials() const { return plugin_->CountOf("showInterstitial"); }
};

TEST_F(LobbyTest, TheFirstEntryInvitesATouchAndOnlyAReleaseStartsAVisit) {
  ASSERT_TRUE(LoadDentist());
  EXPECT_TRUE(World().Sounds().WasPlayed("dentist_intro_en"));
  EXPECT_TRUE(World().Sounds().WasPlayed("core_theme_alt"));  // the dentist's music
  for (int i = 0; i < 4; ++i) EXPECT_EQ(StateOf(ECharacter(i)), EState::Ready);

  // The patients pulse in turn, 0.2 s apart, with 1.5 s between rounds.
  std::vector<std::pair<int, float>> pulses;
  std::vector<bool> was(4, false);
  const float start = engine::Time::GameTime();
  while (engine::Time::GameTime() - start < 4.2f) {
    World().RunFrames(1);
    for (int i = 0; i < 4; ++i) {
      const bool big = Patient(ECharacter(i))->transform()->LocalScale().x > 1.001f;
      if (big && !was[i]) pulses.emplace_back(i, engine::Time::GameTime() - start);
      was[i] = big;
    }
  }
  const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 2.5f, 2.7f, 2.9f, 3.1f};
  ASSERT_EQ(pulses.size(), 8u);
  for (size_t k = 0; k < pulses.size(); ++k) {
    EXPECT_EQ(pulses[k].first, int(k % 4));
    EXPECT_NEAR(pulses[k].second, expected[k], 1.5f * engine::Time::FixedStep()) << "pulse " << k;
  }

  ASSERT_TRUE(World().RunUntil([&] { return TakesTouches(ECharacter::Bima); }, 5, "the patients"));
  World().Press(At(Patient(ECharacter::Bima)));
  World().RunSeconds(1);
  EXPECT_EQ(StateOf(ECharacter::Bima), EState::Ready);  // pressed, not yet let go
  World().Release();
  EXPECT_EQ(StateOf(ECharacter::Bima), EState::Progress);
  EXPECT_EQ(DentistLobby::SelectCharacter, ECharacter::Bima);

  // While the mark flies nobody else can be picked.
  const int comeIns = World().Sounds().PlayCount("dentist_comein_en");
  World().Tap(At(Patient(ECharacter::Wexo)));
  EXPECT_EQ(DentistLobby::SelectCharacter, ECharacter::Bima);
  EXPECT_EQ(World().Sounds().PlayCount("dentist_comein_en"), comeIns);
  EXPECT_EQ(StateOf(ECharacter::Wexo), EState::Ready);
  ASSERT_TRUE(World().RunUntil([&] { return InTreatment(); }, 5, "the treatment"));
  EXPECT_FALSE(InLobby());
}

TEST_F(LobbyTest, TheNextEntryMarksTheVisitDoneAndCallsTheNextPatient) {
  ASSERT_TRUE(LoadDentist());
  DentistBot bot(World());
  ASSERT_TRUE(bot.ChooseFirstPatient(ECharacter::Bima));
  FinishTreatment();

  EXPECT_EQ(StateOf(ECharacter::Bima), EState::Complete);
  EXPECT_EQ(Patient(ECharacter::Bima)->CurrentAnimationKey(), "finish");
  EXPECT_EQ(Patient(ECharacter::Wexo)->CurrentAnimationKey(), "waiting");
  // The star burst over the patient just treated.
  bool star = false;
  engine::GameObject::ForEachObject(false, [&](engine::GameObject* g) {
    if (g->Name().find("Star360") != std::string::npos &&
        Vec2::Distance(At(g->transform()), At(Patient(ECharacter::Bima))) < 0.5f)
      star = true;
    return star;
  });
  EXPECT_TRUE(star);

  // Bima is the last index: the order wraps round to Wexo, a second later, with no touch.
  const int comeIns = World().Sounds().PlayCount("dentist_comein_en");
  World().RunSeconds(1 - engine::Time::FixedStep());
  EXPECT_EQ(World().Sounds().PlayCount("dentist_comein_en"), comeIns);
  World().RunFrames(2);
  EXPECT_EQ(World().Sounds().PlayCount("dentist_comein_en"), comeIns + 1);
  EXPECT_EQ(DentistLobby::SelectCharacter, ECharacter::Wexo);
  EXPECT_EQ(StateOf(ECharacter::Wexo), EState::Progress);
  EXPECT_FALSE(TakesTouches(ECharacter::Ruvo));  // the choice by touch is over for this scene
}

TEST_F(LobbyTest, WithEverybodyTreatedTheDoctorLeavesForTheEyeClinicInTheDark) {
  ASSERT_TRUE(LoadDentist());
  DentistBot bot(World());
  ASSERT_TRUE(bot.ChooseFirstPatient(ECharacter::Zuna));
  for (int visit = 0; visit < 3; ++visit) FinishTreatment();
  // The last visit ends as a treatment does: the screen fades to black, then the step hands back.
  ASSERT_TRUE(World().RunUntil([&] { return InTreatment(); }, 10, "the last treatment"));
  Util::Instance()->FadeOut(1, [this] { Care()->NextGame(nullptr, 0); });
  ASSERT_TRUE(World().RunUntil([&] { return InLobby(); }, 3, "the waiting room"));
  const int interstitials = Interstitials();

  for (int i = 0; i < 4; ++i) EXPECT_EQ(StateOf(ECharacter(i)), EState::Complete);
  const float entered = engine::Time::GameTime();
  World().RunSeconds(2 - engine::Time::FixedStep());
  EXPECT_TRUE(Util::Instance()->isFadeOut);  // no fade-in: it stays dark
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Dentist");
  EXPECT_EQ(Lobby()->doctorGando->CurrentAnimationKey(), "idle");
  // After 2 s the doctor heads off; the screen is dark already, so the eye clinic follows at once.
  ASSERT_TRUE(
      World().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Eye"; }, 3, "the eye clinic"));
  EXPECT_LT(engine::Time::GameTime() - entered, 2.2f);
  EXPECT_EQ(Interstitials(), interstitials);
}

TEST_F(LobbyTest, ComingBackToTheSceneStartsAfreshWithTheChoiceByTouch) {
  ASSERT_TRUE(LoadDentist());
  DentistBot bot(World());
  ASSERT_TRUE(bot.ChooseFirstPatient(ECharacter::Ruvo));
  FinishTreatment();
  ASSERT_TRUE(LoadDentist());
  EXPECT_TRUE(Lobby()->FirstSelectState());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(StateOf(ECharacter(i)), EState::Ready);
  World().RunSeconds(5);
  EXPECT_TRUE(InLobby());  // nobody comes in by themselves
  ASSERT_TRUE(bot.ChooseFirstPatient(ECharacter::Wexo));
  ASSERT_TRUE(World().RunUntil([&] { return InTreatment(); }, 5, "the treatment"));
  EXPECT_EQ(DentistLobby::SelectCharacter, ECharacter::Wexo);
}

}  // namespace
}  // namespace dentist_test
