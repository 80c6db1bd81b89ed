// Rules of the pharmacy that a play-through passes over quickly: how the board lays out a
// prescription and when the shelf's scroll sound plays.
#include <set>

#include "pharmacy/pharm_board.h"
#include "pharmacy_fixture.h"
#include "support/pharmacy_bot.h"

namespace pharmacy_test {
namespace {

using namespace pharmacy;

int ColourCount(PharmKind kind) {
  switch (kind) {
    case PharmKind::Syrup:
      return int(SyrupColor::Max);
    case PharmKind::Pill:
      return int(PillColor::Max);
    case PharmKind::PowderPack:
      return int(PowderPackColor::Max);
    case PharmKind::PillDozen:
      return int(PillDozenColor::Max);
    case PharmKind::Vitamin:
      return int(VitaminColor::Max);
  }
  return 0;
}

TEST_F(PharmacyWorld, TheBoardShowsTwoOrThreeKindsInTheirPlacesAndColours) {
  ASSERT_TRUE(LoadPharm());
  PharmBoard* board = Find<PharmBoard>();
  ASSERT_NE(board, nullptr);
  struct Layout {
    int count;
    std::vector<float> xs;
  };
  for (const Layout& layout : {Layout{2, {-1.7f, 1.7f}}, Layout{3, {-2.7f, 0, 2.7f}}}) {
    for (int round = 0; round < 12; ++round) {
      SCOPED_TRACE(std::to_string(layout.count) + " items, round " + std::to_string(round));
      const auto asked = board->Init(layout.count);
      ASSERT_EQ(asked.size(), size_t(layout.count));
      std::set<PharmKind> kinds;
      for (size_t i = 0; i < asked.size(); ++i) {
        EXPECT_TRUE(kinds.insert(asked[i].kind).second) << "never two of one kind";
        EXPECT_GE(asked[i].uniqueType, 0);
        EXPECT_LT(asked[i].uniqueType, ColourCount(asked[i].kind));
        // Left to right as listed, and the only items shown.
        engine::GameObject* shown = nullptr;
        for (auto& item : board->itemList)
          if (item.kind == asked[i].kind) shown = item.pharmItem.Get();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->ActiveSelf());
        EXPECT_FLOAT_EQ(shown->transform()->LocalPosition().x, layout.xs[i]);
      }
      int active = 0;
      for (auto& item : board->itemList) active += item.pharmItem->ActiveSelf() ? 1 : 0;
      EXPECT_EQ(active, layout.count);
    }
  }
  // A picture shows the colour its Init returned.
  auto* pill = board->itemList[size_t(PharmKind::Pill)].pharmItem->GetComponent<Pill>();
  for (int round = 0; round < 6; ++round) {
    const int colour = pill->Init();
    EXPECT_EQ(pill->image->sprite, pill->colors[size_t(colour)]);
  }
}

TEST_F(PharmacyWorld, TheShelfSoundsOncePerChangeOfDirection) {
  ASSERT_TRUE(LoadPharm());
  PharmacyBot bot(World());
  ASSERT_TRUE(bot.WaitForSearch());
  auto scrolls = [&] { return World().Sounds().PlayCount("pharm_scroll_drag"); };
  struct Drag {
    float dx;
    int sounds;  // new scroll sounds this drag makes
  };
  // Slow drags that keep the shelf clear of its ends, so no spring-back turns it round. It rests
  // at its start after the first pan: it can only go left first.
  bot.moveFrames = 20;
  for (const Drag& d : {Drag{-2, 1}, Drag{-2, 0}, Drag{2, 1}, Drag{1, 0}, Drag{-2, 1}}) {
    SCOPED_TRACE("drag by " + std::to_string(d.dx));
    const int before = scrolls();
    ASSERT_TRUE(bot.ScrollBy(d.dx));
    EXPECT_EQ(scrolls() - before, d.sounds);
  }
}

}  // namespace
}  // namespace pharmacy_test
