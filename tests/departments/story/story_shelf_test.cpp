// The medicine shelf, by touch in the real scene.
#include "story_fixture.h"
#include "support/story_bot.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace story_test {
namespace {

using engine::Vec2;

// Puts the medicine shelf through its rules by starting the real step on its own and touching it
// at screen coordinates. Targets are picked at run time, so the tests look up where each medicine
// is now instead of relying on fixed places. The shelf refuses touches during its opening preview,
// so a test that means to collect or scroll first waits for the content raycaster to come on. Only
// then do taps change the count, or drags change the scroll direction and its sound.
class ShelfTest : public StoryWorld {
 protected:
  engine::Vec2 Centre(engine::ui::Button* b) {
    return StoryBot(World()).ScreenCentre(b->GetComponent<engine::ui::UIRect>());
  }
  // A wanted medicine that is on screen now.
  engine::ui::Button* VisibleTarget(Story8& shelf) {
    for (auto& m : shelf.TargetList()) {
      // The centre must lie strictly between 100 and 1180, so a medicine centred at 90 is passed
      // over although part of it may show. Collected medicines are passed over too, because they
      // are no longer interactable.
      const float x = Centre(m.Get()).x;
      if (m->Interactable() && x > 100 && x < 1180) return m.Get();
    }
    return nullptr;
  }
  // Drags the shelf slowly, `frames` moves of `step` pixels, holding still before letting go.
  void DragShelf(Story8& shelf, float step, int frames) {
    const Vec2 grip = StoryBot(World()).ScreenCentre(shelf.scroll->viewport.Get());
    World().PressScreen(grip);
    // Each move is measured from the grip, not from the last point, so a step of -40 over 10
    // frames ends exactly 400 pixels to the left.
    for (int f = 1; f <= frames; ++f) World().MoveToScreen(grip + Vec2(step * float(f), 0));
    World().RunFrames(6);
    World().Release();
  }
};

TEST_F(ShelfTest, TheShelfShowsItselfFirstAndTakesNoTapsMeanwhile) {
  Story8* shelf = StartAt<Story8>();
  ASSERT_TRUE(shelf);
  ASSERT_EQ(shelf->TargetList().size(), 3u);
  EXPECT_TRUE(World().Sounds().WasPlayed("hospital_touch_medicine_en"));
  World().RunSeconds(1.9f);  // out to the far end; back in another 2 s
  EXPECT_FALSE(shelf->contentCanvasRaycaster->enabled());
  for (auto& m : shelf->TargetList()) World().TapScreen(Centre(m.Get()));
  EXPECT_EQ(shelf->Count(), 0);
  // The preview takes about 4 s in all. With 1.9 s gone, about 2.1 s remain, which the 3 s limit
  // covers.
  ASSERT_TRUE(
      World().RunUntil([&] { return shelf->contentCanvasRaycaster->enabled(); }, 3, "the preview's end"));
  EXPECT_NEAR(shelf->scroll->content->AnchoredPosition().x, 0, 1);
  EXPECT_TRUE(shelf->itemFinder->IsPlaying());
}

TEST_F(ShelfTest, AWantedMedicineCountsOnceAndOthersDoNothing) {
  Story8* shelf = StartAt<Story8>();
  ASSERT_TRUE(shelf);
  ASSERT_TRUE(
      World().RunUntil([&] { return shelf->contentCanvasRaycaster->enabled(); }, 6, "the preview's end"));
  // Every medicine on screen that is not wanted: a tap is nothing.
  for (auto& m : shelf->itemList) {
    const float x = Centre(m.Get()).x;
    if (x > 100 && x < 1180) World().TapScreen(Centre(m.Get()));
  }
  EXPECT_EQ(shelf->Count(), 0);
  engine::ui::Button* wanted = VisibleTarget(*shelf);
  // Up to four pulls of 400 pixels, all to the left, because the shelf rests at its start after
  // the preview and the rest of it lies to the right.
  for (int tries = 0; !wanted && tries < 4; ++tries) {
    DragShelf(*shelf, -40, 10);
    wanted = VisibleTarget(*shelf);
  }
  ASSERT_TRUE(wanted);
  World().TapScreen(Centre(wanted));
  // The second tap lands on the same spot, where the collected button still is. It must not raise
  // the count to 2.
  World().TapScreen(Centre(wanted));
  EXPECT_EQ(shelf->Count(), 1);
  EXPECT_FALSE(wanted->Interactable());
}

TEST_F(ShelfTest, ScrollingPlaysItsSoundOncePerTurnNotAllTheWay) {
  Story8* shelf = StartAt<Story8>();
  ASSERT_TRUE(shelf);
  ASSERT_TRUE(
      World().RunUntil([&] { return shelf->contentCanvasRaycaster->enabled(); }, 6, "the preview's end"));
  // Ticks are counted from here, so the test does not depend on what sounded during the preview.
  const int before = World().Sounds().PlayCount("tick");
  DragShelf(*shelf, -30, 12);  // to the left, a long way
  EXPECT_EQ(World().Sounds().PlayCount("tick"), before + 1);
  DragShelf(*shelf, -30, 6);  // on in the same direction
  EXPECT_EQ(World().Sounds().PlayCount("tick"), before + 1);
  DragShelf(*shelf, 30, 6);  // back
  EXPECT_EQ(World().Sounds().PlayCount("tick"), before + 2);
  EXPECT_EQ(shelf->ScrollDir(), 1);
}

TEST_F(ShelfTest, ShortOfMedicinesInTheSceneTheShelfAsksForThoseThereAre) {
  // The list is cut to two in the prepare callback, so the step has two medicines for its three
  // hints and asks for the smaller number.
  Story8* shelf = StartAt<Story8>([](Story8& s) { s.itemList.resize(2); });
  ASSERT_TRUE(shelf);
  EXPECT_TRUE(World().Log().Contains("2 medicines and 3 hints on the shelf"));
  ASSERT_EQ(shelf->TargetList().size(), 2u);
  StoryBot bot(World());
  ASSERT_TRUE(bot.FindMedicines(*shelf));
  EXPECT_TRUE(World().RunUntil([&] { return Active<Story9>(); }, 10, "the dosage"));
  EXPECT_TRUE(shelf->ruvo->ActiveSelf());
}

}  // namespace
}  // namespace story_test
