// Random picks and shuffles on the engine's seeded generator.
#include <algorithm>
#include <map>

#include "toolkit_fixture.h"

namespace toolkittest {
namespace {

// Checks random picks and shuffles by what must hold for any draw and by how often each result
// turns up. The fixture seeds the generator with 7 before each test, so the counts repeat from run
// to run. Popped values are sorted before the comparison, since their order is random.
TEST_F(ToolkitTest, PickAndPopTakeEveryElementAndSurviveAnEmptyList) {
  std::vector<int> list{10, 20, 30};
  std::vector<int> popped;
  while (!list.empty()) popped.push_back(VEM::PopRandom(list));
  std::sort(popped.begin(), popped.end());
  EXPECT_EQ(popped, (std::vector<int>{10, 20, 30}));

  // 3000 draws over three values should give about 1000 each; a value never drawn reads as 0 from
  // the map and fails.
  std::map<int, int> picks;
  const std::vector<int> three{1, 2, 3};
  for (int i = 0; i < 3000; ++i) ++picks[VEM::SelectRandom(three)];
  for (int v : three) EXPECT_NEAR(picks[v], 1000, 150) << v;

  // Callers promise a non-empty list; one that breaks it gets a log line, not a crash.
  std::vector<int> empty;
  EXPECT_EQ(VEM::PopRandom(empty), 0);
  EXPECT_EQ(VEM::SelectRandom(empty), 0);
  EXPECT_EQ(Warnings().size(), 2u);
}

TEST_F(ToolkitTest, ShuffleIsUnbiasedAndLeavesShortListsAlone) {
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> v{0, 1, 2};
    VEM::Shuffle(v);
    ++seen[v];
  }
  // Three items have 3! = 6 orders, about 1000 each in 6000 rounds. The size is checked first
  // because the loop below cannot notice an order that never turned up.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);

  std::vector<int> none, one{7};
  // Seeding with 3 twice replays the same stream, so the second Value() equals the first only if
  // the two shuffles in between drew nothing.
  engine::random::Seed(3);
  const float before = engine::random::Value();
  engine::random::Seed(3);
  VEM::Shuffle(none);
  VEM::Shuffle(one);
  EXPECT_EQ(engine::random::Value(), before);  // no draw spent
  EXPECT_EQ(one, std::vector<int>{7});
}

TEST_F(ToolkitTest, ShufflePositionTradesPlacesSoEachSlotKeepsItsSpot) {
  const engine::Vec3 spots[] = {{-3, 0, 0}, {0, 1, 0}, {3, 0, 0}};
  std::vector<engine::Transform*> list;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* g = Make("Item" + std::to_string(i));
    g->transform()->SetPosition(spots[i]);
    list.push_back(g->transform());
  }
  std::vector<engine::Transform*> original = list;
  // A shuffle may return the order it was given, so one round proves nothing; a change in any of
  // the 20 is enough.
  bool moved = false;
  for (int round = 0; round < 20; ++round) {
    VEM::ShufflePosition(list);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(list[slot]->Position(), spots[slot]) << "slot " << slot;
    moved = moved || list != original;
  }
  EXPECT_TRUE(moved);
}

}  // namespace
}  // namespace toolkittest
