// The click flash: its frames, how long each shows, and that it goes once they are shown.
#include <memory>
#include <vector>

#include "core/effects/effect_click.h"
#include "effects_fixture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace effectstest {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Sprite;
using engine::Vec3;

TEST_F(EffectsTest, ClickShowsEveryFrameButTheFirstForTwoFramesEachThenGoes) {
  // The request is made inside the update phase, so the frame that InFrame runs is already the
  // first one to show the flash.
  InFrame([] { Effects().ShowClick(Vec3{-2, 1, 0}); });
  const Ref<GameObject> clone = Only("Effect_Click");
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->transform()->Position(), (Vec3{-2, 1, 0}));
  // A copy, because the component that owns the list is gone by the time the sequences are
  // compared.
  const auto frames = clone->GetComponent<Effect_Click>()->effectSprites;
  ASSERT_GE(frames.size(), 3u);

  engine::Transform* holder = clone->transform()->Find("eff parent");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->LocalPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(holder->LocalScale(), (Vec3{2, 2, 0}));
  const auto* look = holder->gameObject()->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(look->sortingOrder, Effect_Click::SORTING_ORDER);
  EXPECT_EQ(look->sortingLayerName, "Default");

  // What each rendered frame shows: 0.04 s is two frames at 30 a second.
  std::vector<std::shared_ptr<const Sprite>> shown;
  // The reference turns false when the renderer is destroyed, so the last pass of the loop records
  // nothing instead of reading a dead object.
  const Ref<engine::SpriteRenderer> renderer(holder->gameObject()->GetComponent<engine::SpriteRenderer>());
  // InFrame has already run one frame, so its sprite is recorded before the loop runs more.
  shown.push_back(renderer->sprite);
  // The cap ends the loop if the clone never goes; the final check then fails.
  while (clone && shown.size() < 100) {
    world_.RunFrames(1);
    if (renderer) shown.push_back(renderer->sprite);
  }
  std::vector<std::shared_ptr<const Sprite>> expected;
  // With three sprites the expected sequence is 1, 1, 2, 2.
  for (size_t k = 1; k < frames.size(); ++k) expected.insert(expected.end(), 2, frames[k]);
  EXPECT_EQ(shown, expected) << "frame 0 is never drawn; frames 1 to n-1 show for 0.04 s each";
  EXPECT_FALSE(clone);
}

// The depth of 7 must be dropped; the test above asks at depth 0 and could not tell.
TEST_F(EffectsTest, ShowEffectIsTheClickAtAFlatPoint) {
  Effects().ShowEffect(Vec3{3, -2, 7});
  const Ref<GameObject> clone = Only("Effect_Click");
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->transform()->Position(), (Vec3{3, -2, 0}));
}

}  // namespace
}  // namespace effectstest
