// The whole ambulance, played by touch: four visits, each patient once in the order the scene
// draws, the drive steered by tapping lanes, every first aid to its end, the doors shut, then
// the emergency room. At the end of each game and visit the test checks what a child sees and
// hears. A second run never steers: a crash only slows the drive, so every patient is reached.
#include "ambulance_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/slider.h"
#include "scene/flash/flash_object.h"

#include <set>

namespace ambulance_test {
namespace {

using ECharacter = AmbulanceIntro::ECharacter;
using Moment = AmbulanceBot::Moment;

const char* Code(ECharacter chr) {
  switch (chr) {
    case ECharacter::Bima: return "bma";
    case ECharacter::Ruvo: return "rvq";
    case ECharacter::Zuna: return "zna";
    case ECharacter::Mibu: return "mbz";
  }
  return "?";
}

// The first aid's own spoken instruction.
const char* CareLine(ECharacter chr) {
  switch (chr) {
    case ECharacter::Bima: return "narr_cure_finger";
    case ECharacter::Ruvo: return "narr_bandage_head";
    case ECharacter::Zuna: return "narr_medicine_leg";
    case ECharacter::Mibu: return "narr_bandage_wing";
  }
  return "?";
}

struct Run {
  bool steer;
  int language;
  const char* name;
  friend void PrintTo(const Run& run, std::ostream* os) { *os << run.name; }
};

class AmbulancePlayTest : public AmbulanceWorld, public ::testing::WithParamInterface<Run> {
 protected:
  int Language() const override { return GetParam().language; }
  uint32_t Seed() const override { return GetParam().steer ? 5 : 11; }

  // Where `key`'s narration first comes among the plays since the last clear, or -1.
  int FirstPlay(const std::string& key) const {
    const auto played = world_->Sounds().Played();
    for (size_t i = 0; i < played.size(); ++i)
      if (played[i] == "ambulance_" + key || played[i].rfind("ambulance_" + key + "_", 0) == 0) return int(i);
    return -1;
  }
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveInHierarchy(); }
};

TEST_P(AmbulancePlayTest, FourVisitsThenTheEmergencyRoom) {
  ASSERT_TRUE(LoadAmbulance());
  AmbulanceBot bot(World());
  bot.steer = GetParam().steer;
  std::set<ECharacter> reached;
  int visits = 0;
  World().Sounds().Clear();

  bot.onMoment = [&](Moment moment) {
    const ECharacter patient = AmbulanceIntro::SelectCharacter;
    const size_t i = static_cast<size_t>(patient);
    SCOPED_TRACE(engine::Registry::EnumName(patient));
    switch (moment) {
      case Moment::Arrived: {
        EXPECT_TRUE(reached.insert(patient).second) << "each patient comes once";
        // The call for help, then the crew setting off, before the drive.
        const int help = FirstPlay(std::string("popup_hurt_") + Code(patient));
        const int intro = FirstPlay("intro"), go = FirstPlay("lets_go"), crew = FirstPlay("lets_go_wx");
        EXPECT_GE(help, 0);
        EXPECT_GT(intro, help - 2);  // they start together
        EXPECT_GT(go, intro);
        EXPECT_GT(crew, go);
        EXPECT_GT(FirstPlay("lets_drive"), crew);
        AmbulanceDrive* drive = Drive();
        EXPECT_FLOAT_EQ(drive->gauge->Value(), drive->data->driveTime);
        EXPECT_FALSE(drive->screenInput->Interactable()) << "no more lane switches";
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
        EXPECT_GE(FirstPlay("hurry"), 0);
        break;
      }
      case Moment::Treated: {
        AmbulanceArrive* arrive = Arrive();
        CareBase* care = arrive->cares[i].Get();
        EXPECT_TRUE(Shown(care->successEffect)) << "the success card";
        EXPECT_EQ(care->SuccessCount(), 1);
        // The crew asks, the patient says what hurts, first aid is announced, the game explains
        // itself, and the success is heard, in that order.
        const int ruok = FirstPlay("ruok"), hurt = FirstPlay(std::string("hurt_") + Code(patient));
        const int aid = FirstPlay("first_aid"), line = FirstPlay(CareLine(patient)),
                  well = FirstPlay("success");
        EXPECT_GE(ruok, 0);
        EXPECT_GT(hurt, ruok);
        EXPECT_GT(aid, hurt);
        EXPECT_GT(line, aid);
        EXPECT_GT(well, line);
        EXPECT_FALSE(Shown(arrive->characters[i])) << "the waiting figure gives way to the game";
        EXPECT_TRUE(arrive->dim && arrive->dim->gameObject()->ActiveInHierarchy());
        break;
      }
      case Moment::DoorsShut: {
        AmbulanceRide* ride = Ride();
        EXPECT_TRUE(Shown(ride->characterList[i])) << "the patient rides inside";
        for (size_t other = 0; other < ride->characterList.size(); ++other) {
          if (other == i) continue;
          EXPECT_FALSE(Shown(ride->characterList[other]));
        }
        for (const auto& door : ride->doors) {
          EXPECT_EQ(door->CurrentAnimationKey(), "close");
          EXPECT_FALSE(door->UserInput()->Interactable());
        }
        // The patient's own thanks, then the ending line once both doors are shut.
        const int thanks = FirstPlay(std::string("thx_") + Code(patient)), ending = FirstPlay("ending");
        EXPECT_GE(thanks, 0);
        EXPECT_GT(ending, thanks);
        for (ECharacter other : {ECharacter::Bima, ECharacter::Ruvo, ECharacter::Zuna, ECharacter::Mibu}) {
          if (other == patient) continue;
          EXPECT_EQ(FirstPlay(std::string("thx_") + Code(other)), -1);
        }
        EXPECT_EQ(ride->ClearCount(), ++visits);
        World().Sounds().Clear();  // the next visit's sounds on their own
        break;
      }
    }
  };

  ASSERT_TRUE(bot.PlayScene());
  EXPECT_EQ(visits, AmbulanceIntro::CHARACTER_COUNT);
  EXPECT_EQ(reached.size(), 4u);
  if (GetParam().steer) {
    EXPECT_GT(bot.laneTaps, 0) << "the bot steered";
  } else {
    EXPECT_EQ(bot.laneTaps, 0);
  }
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Emergency");
  // The stand-in room has no content, so every error line would be the ambulance's.
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

INSTANTIATE_TEST_SUITE_P(Runs, AmbulancePlayTest,
                         ::testing::Values(Run{true, 1, "SteeredEnglish"},
                                           Run{false, 0, "NeverSteeredKorean"}),
                         [](const ::testing::TestParamInfo<Run>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ambulance_test
