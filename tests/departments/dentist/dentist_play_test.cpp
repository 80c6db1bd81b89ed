// The whole dentist, played by touch: the child picks Zuna, then every patient comes in by
// itself (Zuna, Bima, Wexo, Ruvo: both kinds of treatment twice) until the scene leaves for the
// eye clinic.
#include "dentist_fixture.h"
#include "scene/flash/flash_object.h"
#include "support/dentist_bot.h"

namespace dentist_test {
namespace {

using ECharacter = DentistLobby::ECharacter;
using EState = DentistLobby::EState;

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
};

TEST_F(DentistPlayTest, FourVisitsByTouchThenTheEyeClinic) {
  ASSERT_TRUE(LoadDentist());
  DentistBot bot(World());
  ASSERT_TRUE(bot.ChooseFirstPatient(ECharacter::Zuna));

  const ECharacter expected[] = {ECharacter::Zuna, ECharacter::Bima, ECharacter::Wexo, ECharacter::Ruvo};
  for (ECharacter patient : expected) {
    SCOPED_TRACE(engine::Registry::EnumName(patient));
    ASSERT_TRUE(World().RunUntil([&] { return InTreatment(); }, 30, "the treatment"));
    ASSERT_EQ(DentistLobby::SelectCharacter, patient);
    ASSERT_TRUE(bot.PlayVisit());

    DentalCare* care = Care();
    EXPECT_TRUE(AllTreated(care->TargetGerms()));
    EXPECT_TRUE(AllTreated(care->TargetDirties()));
    EXPECT_TRUE(AllTreated(care->TargetCavities()));
    if (patient == ECharacter::Ruvo || patient == ECharacter::Bima) {
      EXPECT_EQ(care->ExtractCount(), int(care->TargetMolars().size()));
      EXPECT_EQ(care->ImplantCount(), int(care->TargetImplants().size()));
    } else {
      EXPECT_TRUE(AllTreated(care->TargetFillers()));
    }
    // Back in the waiting room the visit counts as done.
    EXPECT_EQ(StateOf(patient), EState::Complete);
  }

  ASSERT_TRUE(World().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Eye"; }, 10,
                               "the eye clinic"));
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

}  // namespace
}  // namespace dentist_test
