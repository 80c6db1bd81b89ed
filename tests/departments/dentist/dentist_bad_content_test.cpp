// Scene data the treatment cannot use as it stands: a clear log line and a visit that goes on.
// Each case changes the loaded scene's data before the first visit begins.
#include "core/sound/sound_effect.h"
#include "dentist_fixture.h"
#include "engine/anim/frame_clip.h"
#include "scene/flash/flash_object.h"

namespace dentist_test {
namespace {

using ECharacter = DentistLobby::ECharacter;
using ETool = DentalCare::ETool;

class BadContentTest : public DentistWorld {
 protected:
  void SetUp() override {
    DentistWorld::SetUp();
    ASSERT_TRUE(LoadDentist());
  }
  bool Begin(ECharacter patient) {
    DentistBot bot(World());
    return bot.ChooseFirstPatient(patient) &&
           World().RunUntil([&] { return InTreatment(); }, 10, "the treatment");
  }
};

TEST_F(BadContentTest, MoreGermsThanTwiceTheKindsDealTheKindsRoundAgain) {
  Care()->germDatas.resize(1);  // six germs, one kind
  ASSERT_TRUE(Begin(ECharacter::Wexo));
  DentalCare* care = Care();
  EXPECT_TRUE(World().Log().Contains("germ kinds", engine::LogLevel::Warning));
  ASSERT_EQ(care->TargetGerms().size(), 6u);
  for (auto& germ : care->TargetGerms()) {
    engine::Transform* attack = germ->transform()->Find("Attack");
    EXPECT_EQ(attack->GetComponent<Vorlin::Module::Sound::SoundEffect>()->soundKey,
              care->germDatas[0].soundKey);
    EXPECT_EQ(attack->GetComponent<engine::FrameClip>()->Asset(), care->germDatas[0].clipAsset);
  }
  DentistBot bot(World());
  EXPECT_TRUE(bot.TreatAll(ETool::Sterilizer));
}

TEST_F(BadContentTest, APatientWithoutCavitiesSkipsTheDrill) {
  Care()->cavityGroups.clear();
  ASSERT_TRUE(Begin(ECharacter::Zuna));
  DentistBot bot(World());
  ASSERT_TRUE(bot.TreatAll(ETool::Sterilizer));
  ASSERT_TRUE(bot.TreatAll(ETool::WaterFloss));
  ASSERT_TRUE(World().RunUntil(
      [&] { return World().Log().Contains("nothing for the Drill", engine::LogLevel::Error); }, 10,
      "the drill's line"));
  // The visit goes on with the filler, and to the end.
  ASSERT_TRUE(bot.TreatAll(ETool::Filler));
  EXPECT_TRUE(bot.WaitForLobby());
}

TEST_F(BadContentTest, APatientWithoutMolarsGoesStraightToTheImplants) {
  Care()->molarGroups.clear();
  ASSERT_TRUE(Begin(ECharacter::Ruvo));
  ASSERT_TRUE(PlayUpTo(ETool::None));
  DentistBot bot(World());
  ASSERT_TRUE(bot.PlaceImplants());
  EXPECT_TRUE(World().Log().Contains("nothing for the Extract", engine::LogLevel::Error));
  EXPECT_TRUE(bot.WaitForLobby());
}

}  // namespace
}  // namespace dentist_test
