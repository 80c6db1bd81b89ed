// Each medicine game on its own, started from the shelf the way a tap starts it, played by touch
// with one mistake first (a failed drop or a wrong move) so every game's way back is seen.
#include <algorithm>

#include "core/input/input_manager.h"
#include "pharmacy/make_pill.h"
#include "pharmacy/make_pill_dozen.h"
#include "pharmacy/make_powder_pack.h"
#include "pharmacy/make_syrup.h"
#include "pharmacy/make_vitamin.h"
#include "pharmacy_fixture.h"
#include "support/pharmacy_bot.h"

namespace pharmacy_test {
namespace {

using namespace pharmacy;
using Vorlin::Module::Input::InputManager;

int Count(const std::vector<std::string>& played, const std::string& clip) {
  return int(std::count(played.begin(), played.end(), clip));
}

// The picture the game shows for its colour, and the one the child should see.
struct Look {
  const engine::Sprite* shown;
  const engine::Sprite* expected;
};

struct GameCase {
  const char* name;
  PharmKind kind;
  int colour;
  const char* mistakeSound;  // what the child hears when the mistake is taken back; none for a silent one
  const char* endSound;      // heard as the medicine is done
  Look (*look)(int colour);
};

Look SyrupLook(int c) {
  auto* g = engine::GameObject::FindObjectOfType<MakeSyrup>(true);
  return {g->liquid->sprite.get(), g->liquidColors[size_t(c)].get()};
}
Look PillLook(int c) {
  auto* g = engine::GameObject::FindObjectOfType<MakePill>(true);
  return {g->dragPill->sprite.get(), g->pillColors[size_t(c)].get()};
}
Look PowderLook(int c) {
  auto* g = engine::GameObject::FindObjectOfType<MakePowderPack>(true);
  return {g->powder->sprite.get(), g->powderColors[size_t(c)].get()};
}
Look DozenLook(int c) {
  auto* g = engine::GameObject::FindObjectOfType<MakePillDozen>(true);
  return {g->pillDozen->sprite.get(), g->fillDozenColors[size_t(c)].get()};
}
Look VitaminLook(int c) {
  auto* g = engine::GameObject::FindObjectOfType<MakeVitamin>(true);
  return {g->vitamin->sprite.get(), g->vitaminColors[size_t(c)].get()};
}

const GameCase kGames[] = {
    {"SyrupRefillCupLetGoBesideTheBottle", PharmKind::Syrup, int(SyrupColor::Orange), "pharm_return_potion",
     "pharm_transfer_potion", SyrupLook},
    {"PillLetGoOutsideTheCase", PharmKind::Pill, int(PillColor::Purple), "pharm_return_capsule2",
     "pharm_success_capsule2", PillLook},
    {"CapsuleLetGoBesideTheBowl", PharmKind::PowderPack, int(PowderPackColor::Red), "pharm_return_object3",
     "pharm_transfer_powder", PowderLook},
    {"BlisterPullStartedBesideTheCard", PharmKind::PillDozen, int(PillDozenColor::Blue), nullptr,
     "pharm_open_dozen", DozenLook},
    {"VitaminLetGoOutsideTheCase", PharmKind::Vitamin, int(VitaminColor::Purple), "pharm_return_object",
     "pharm_in_to_case", VitaminLook},
};

void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

class PharmacyGameTest : public PharmacyWorld, public ::testing::WithParamInterface<GameCase> {};

TEST_P(PharmacyGameTest, RecoversFromOneMistakeAndMakesTheMedicine) {
  const GameCase& c = GetParam();
  ASSERT_TRUE(LoadPharm());
  PharmacyBot bot(World());
  ASSERT_TRUE(bot.WaitForSearch());
  PharmFind* find = PharmacyBot::Search();

  FindTarget* target = nullptr;
  for (FindTarget* t : find->itemRoot->GetComponentsInChildren<FindTarget>(false))
    if (t->kind == c.kind && t->uniqueType == c.colour) target = t;
  ASSERT_NE(target, nullptr) << "the shelf has every medicine";

  const size_t heard = World().Sounds().Played().size();
  find->Make(target);  // what a tap on the button leads to
  EXPECT_TRUE(InputManager::Instance()->BlockUIIgnore) << "the game's touches reach it over the shelf";
  ASSERT_TRUE(bot.PlayGame(c.kind, /*mistakeFirst=*/true));
  ASSERT_TRUE(bot.WaitFor([find] { return !find->Making(); }, "the dim to lift"));

  auto played = World().Sounds().Played();
  played.erase(played.begin(), played.begin() + std::ptrdiff_t(heard));
  if (c.mistakeSound) EXPECT_EQ(Count(played, c.mistakeSound), 1) << "the mistake is taken back once";
  EXPECT_EQ(Count(played, c.endSound), 1) << "the medicine is made once";
  const Look look = c.look(c.colour);
  EXPECT_EQ(look.shown, look.expected) << "the game made the medicine in the tapped colour";
  EXPECT_FLOAT_EQ(find->dim->color.a, 0);
  EXPECT_FALSE(InputManager::Instance()->BlockUIIgnore);
  EXPECT_TRUE(find->uiGraphicRaycaster->enabled()) << "the shelf takes taps again";
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

INSTANTIATE_TEST_SUITE_P(EachGame, PharmacyGameTest, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pharmacy_test
