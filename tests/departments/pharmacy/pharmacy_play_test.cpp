// The whole pharmacy, played by touch: five patients, each with a prescription of two or three
// medicines found on the scrolling shelf and made in their games, then the x-ray room.
#include <algorithm>
#include <set>

#include "pharmacy_fixture.h"
#include "scene/flash/flash_object.h"
#include "support/pharmacy_bot.h"

namespace pharmacy_test {
namespace {

using pharmacy::PharmEnding;
using pharmacy::PharmFind;
using pharmacy::PharmLobby;
using ECharacter = PharmLobby::ECharacter;

// The index of the first clip at or after `from` whose name starts with `prefix`; -1 when none.
int IndexOf(const std::vector<std::string>& played, const std::string& prefix, size_t from = 0) {
  for (size_t i = from; i < played.size(); ++i)
    if (played[i].rfind(prefix, 0) == 0) return int(i);
  return -1;
}
int CountOf(const std::vector<std::string>& played, const std::string& prefix) {
  return int(std::count_if(played.begin(), played.end(),
                           [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

// A mouse on a desktop and a finger on a phone, with other draws of patients and prescriptions.
struct Run {
  const char* name;
  uint32_t seed;
  harness::Pointer pointer;
};
void PrintTo(const Run& r, std::ostream* os) { *os << r.name; }

class PharmacyPlayTest : public PharmacyWorld, public ::testing::WithParamInterface<Run> {
 protected:
  uint32_t Seed() const override { return GetParam().seed; }
};

TEST_P(PharmacyPlayTest, FiveVisitsThenTheXrayRoom) {
  World().UsePointer(GetParam().pointer);
  ASSERT_TRUE(LoadPharm());
  PharmacyBot bot(World());
  std::set<ECharacter> served;

  for (int visit = 0; visit < PharmLobby::CHARACTER_MAX; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit + 1));
    ASSERT_TRUE(bot.WaitFor([] { return Active(PharmacyBot::Search()); }, "the shelf search"));
    // Only the first search of the scene pans the shelf, and the shelf takes no taps meanwhile.
    EXPECT_EQ(bot.Search()->CameraWorking(), visit == 0);
    EXPECT_EQ(bot.Search()->uiGraphicRaycaster->enabled(), visit != 0);
    ASSERT_TRUE(bot.WaitForSearch());
    PharmFind* find = bot.Search();
    const ECharacter patient = PharmLobby::SelectCharacter;
    EXPECT_TRUE(served.insert(patient).second) << "a patient came twice";
    const auto asked = find->CorrectData();
    ASSERT_GE(asked.size(), 2u);
    ASSERT_LE(asked.size(), 3u);
    // The patient asked for the medicine in their own words.
    EXPECT_GE(IndexOf(World().Sounds().Played(), "pharm_" + pharmacy::NeedKey(patient)), 0);
    EXPECT_EQ(PharmacyBot::Armed().size(), asked.size()) << "the full shelf holds each asked medicine once";

    std::vector<pharmacy::PharmBoard::Correct> made;
    while (!find->CorrectTargets().empty()) {
      ASSERT_TRUE(bot.WaitForSearch());
      FindTarget* target = PharmacyBot::Armed().front();
      engine::Ref<FindTarget> held(target);
      const PharmKind kind = target->kind;
      SCOPED_TRACE(engine::Registry::EnumName(kind));
      const size_t starsBefore = bot.Stars().size();
      const int starSounds = CountOf(World().Sounds().Played(), "pharm_common_star_particle");
      ASSERT_TRUE(bot.MakeMedicine(target));
      made.push_back({kind, held->uniqueType});
      // What the child sees and hears at the end of the game: the blister pulls out with its
      // own sound and no star; every other game ends on a star burst at the medicine.
      const auto played = World().Sounds().Played();
      if (kind == PharmKind::PillDozen) {
        EXPECT_GE(IndexOf(played, "pharm_open_dozen"), 0);
      } else {
        // The tap's star, and at least one at the game's end.
        EXPECT_GE(bot.Stars().size(), starsBefore + 2);
        EXPECT_GE(CountOf(played, "pharm_common_star_particle"), starSounds + 2);
      }
      // A made medicine is never offered again in this visit.
      auto* button = held->GetComponent<engine::ui::Button>();
      if (bot.Search()->IsActiveAndEnabled()) EXPECT_FALSE(button->Interactable());
    }
    std::vector<pharmacy::PharmBoard::Correct> want(asked.begin(), asked.end());
    auto order = [](const pharmacy::PharmBoard::Correct& a, const pharmacy::PharmBoard::Correct& b) {
      return std::pair(int(a.kind), a.uniqueType) < std::pair(int(b.kind), b.uniqueType);
    };
    std::sort(want.begin(), want.end(), order);
    std::sort(made.begin(), made.end(), order);
    EXPECT_EQ(made, want) << "every prescribed medicine is made, nothing else";

    // The ending: the patient cheers, then the hand-over and the patient's own thanks, in order.
    const size_t mark = World().Sounds().Played().size();
    ASSERT_TRUE(bot.WaitFor([] { return Active(Find<PharmEnding>()); }, "the ending"));
    const std::string thanks = pharmacy::ThanksKey(patient);
    ASSERT_TRUE(bot.WaitFor([&] { return IndexOf(World().Sounds().Played(), "pharm_" + thanks, mark) >= 0; },
                            "the patient's thanks"));
    const auto played = World().Sounds().Played();
    const int complete = IndexOf(played, "pharm_complete_character", mark);
    const int give = IndexOf(played, "pharm_give", mark);
    const int thx = IndexOf(played, "pharm_" + thanks, mark);
    EXPECT_GE(complete, 0);
    EXPECT_LT(complete, give);
    EXPECT_LT(give, thx);
    FlashObject* figure = Find<PharmEnding>()->characterList[size_t(patient)].Get();
    EXPECT_TRUE(figure->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(figure->CurrentAnimationKey(), "finish");

    if (visit + 1 < PharmLobby::CHARACTER_MAX) {
      ASSERT_TRUE(bot.WaitFor([] { return Active(Find<PharmLobby>()); }, "the next visit"));
    }
  }
  EXPECT_EQ(served.size(), size_t(PharmLobby::CHARACTER_MAX));
  ASSERT_TRUE(World().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Xray"; }, 10,
                               "the x-ray room"));
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

INSTANTIATE_TEST_SUITE_P(Pointers, PharmacyPlayTest,
                         ::testing::Values(Run{"Mouse", 11, harness::Pointer::Mouse},
                                           Run{"Finger", 23, harness::Pointer::Touch}),
                         [](const ::testing::TestParamInfo<Run>& info) { return info.param.name; });

}  // namespace
}  // namespace pharmacy_test
