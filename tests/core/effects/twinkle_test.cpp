// The twinkle field: how many sparkles, where and how big (in the order of the random draws),
// when the last one shows, and what is left once it is over.
#include <vector>

#include "core/effects/effect_twinkle.h"
#include "effects_fixture.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"

namespace effectstest {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

// Gives the one live twinkle object, and null both when there is none and when there are several,
// so a test that shows two fields has to go through Named itself.
GameObject* Field() {
  auto clones = EffectsWorld::Named("Effect_Twinkle");
  return clones.size() == 1 ? clones.front() : nullptr;
}
// The sparkles hang under a child called "Twinkle", not directly under the field. A null result
// means either no single field or no such child, which is why tests assert on it before they
// count.
GameObject* Container() {
  GameObject* field = Field();
  engine::Transform* t = field ? field->transform()->Find("Twinkle") : nullptr;
  return t ? t->gameObject() : nullptr;
}

// One field size in world units, the share of its cells to fill, and the sparkle count expected
// from both.
struct FieldCase {
  Vec2 size;
  float cntVal;
  int sparkles;
};

class TwinkleCount : public EffectsTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(TwinkleCount, OneSparklePerCellOfTheField) {
  const FieldCase& c = GetParam();
  // The formula is checked by itself first, then against the children really created, so a
  // mismatch shows which of the two is off.
  EXPECT_EQ(Effect_Twinkle::SparkleCount(c.size, c.cntVal), c.sparkles);
  Effects().ShowTwinkle({0, 0}, c.size, 1, 0, c.cntVal);
  ASSERT_NE(Container(), nullptr);
  EXPECT_EQ(Children(Container()).size(), static_cast<size_t>(c.sparkles));
}

// Each side gives its whole cells plus one, and the product times cntVal is rounded. The rows fit
// cells 0.7 units wide: 1.39 / 0.7 is 1.98, so one whole cell, and 0.69 gives none, hence (1 + 1)
// x (0 + 1) = 2.
INSTANTIATE_TEST_SUITE_P(Effects, TwinkleCount,
                         ::testing::Values(FieldCase{{2, 1}, 1, 6},          // (2 + 1) x (1 + 1)
                                           FieldCase{{2, 1}, 0.5f, 3},       // a fraction of the cells
                                           FieldCase{{2, 1}, 0.6f, 4},       // 3.6 rounds up
                                           FieldCase{{0, 0}, 1, 1},          // a point still twinkles once
                                           FieldCase{{1.39f, 0.69f}, 1, 2},  // whole cells only
                                           FieldCase{{2, 1}, 0, 0}));

TEST_F(EffectsTest, SparklesLightUpOneAfterAnotherAndTheContainerGoesWithTheLast) {
  // Six sparkles 0.03 s apart: the last fades in over 0.15 s and out over 0.03 s.
  Effects().ShowTwinkle({1, 1}, {2, 1}, 1, 0, 1);
  // The Refs turn false once their object is destroyed, so they can still be tested afterwards,
  // where raw pointers would dangle.
  const Ref<GameObject> field(Field());
  const Ref<GameObject> container(Container());
  ASSERT_TRUE(field && container);
  std::vector<Ref<GameObject>> sparkles;
  for (GameObject* s : Children(container.Get())) sparkles.emplace_back(s);
  ASSERT_EQ(sparkles.size(), 6u);
  for (const auto& s : sparkles) {
    const auto* look = s->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(look->color.a, 0) << "they start unseen";
    EXPECT_EQ(look->sortingLayerName, "WorldUI");
    EXPECT_EQ(look->sortingOrder, 10000);
  }
  // Sparkle i is over after 1.2 x i x 0.03 s, its fade in plus a fifth of that for the fade out.
  // For the first this is zero, so a single frame ends it, while the sixth lasts 0.18 s.
  world_.RunFrames(1);
  EXPECT_FALSE(sparkles[0]) << "the first one flashes at once";
  EXPECT_TRUE(sparkles[5]);
  world_.RunFrames(4);  // 0.167 s: the last one is fading in
  EXPECT_TRUE(sparkles[5]);
  EXPECT_TRUE(container);
  // Seven frames in all, past the 0.18 s of the last sparkle. The container must be gone by then
  // too, or each twinkle would leave an empty object behind.
  world_.RunFrames(2);  // 0.233 s
  for (const auto& s : sparkles) EXPECT_FALSE(s);
  EXPECT_FALSE(container);
  EXPECT_TRUE(field) << "the effect's own object stays for its scene";
}

// The widths 2.9 and 3 lie on either side of the threshold yet both give (4 + 1) x (1 + 1)
// sparkles, so only the pace can make the difference.
TEST_F(EffectsTest, WideFieldsTwinkleFaster) {
  // The same ten sparkles; from a width of 3 they come 0.01 s apart instead of 0.03 s.
  Effects().ShowTwinkle({-3, 0}, {2.9f, 1}, 1, 0, 1);
  Effects().ShowTwinkle({3, 0}, {3, 1}, 1, 0, 1);
  // Field() would return null here because two objects share the name. The indexes below count on
  // Named listing them in the order they were shown.
  const auto fields = Named("Effect_Twinkle");
  ASSERT_EQ(fields.size(), 2u);
  const Ref<GameObject> narrow(fields[0]->transform()->Find("Twinkle")->gameObject());
  const Ref<GameObject> wide(fields[1]->transform()->Find("Twinkle")->gameObject());
  EXPECT_EQ(Children(narrow.Get()).size(), 10u);
  EXPECT_EQ(Children(wide.Get()).size(), 10u);
  world_.RunFrames(5);  // 0.167 s: the wide one's last sparkle is done after 0.108 s
  EXPECT_FALSE(wide);
  EXPECT_TRUE(narrow);  // its last needs 0.324 s
  // Eleven frames make 0.367 s, beyond the 0.324 s (1.2 x 9 x 0.03) of the narrow field's last
  // sparkle.
  world_.RunFrames(6);
  EXPECT_FALSE(narrow);
}

// Replays the random sequence from the same seed, which pins the order of the draws: x, y, then
// size for one sparkle before the next begins. Drawing all the places first would fail from the
// first size on.
TEST_F(EffectsTest, TwinkleTakesPlaceThenSizePerSparkle) {
  constexpr uint32_t kSeed = 99;
  const Vec2 size{4, 2};
  const float scale = 1.5f;
  // Called once ahead of the seeding, so that whatever the first use sets up cannot shift the
  // sequence.
  Effects();
  engine::random::Seed(kSeed);
  Effects().ShowTwinkle({2, 1}, size, scale, 0, 1);
  const std::vector<GameObject*> sparkles = Children(Container());
  ASSERT_EQ(sparkles.size(), static_cast<size_t>(Effect_Twinkle::SparkleCount(size, 1)));
  engine::random::Seed(kSeed);
  for (size_t i = 0; i < sparkles.size(); ++i) {
    const float x = engine::random::Value() * size.x;
    const float y = engine::random::Value() * size.y;
    const float t = engine::random::Range(0.3f, 0.8f) * scale;
    const Vec3 at = sparkles[i]->transform()->LocalPosition();
    // Places are local to a container at the field's centre, hence the half size taken off: a draw
    // of 0.25 on a width of 4 gives 1 - 2 = -1.
    EXPECT_NEAR(at.x, x - size.x / 2, 1e-5f) << "sparkle " << i;
    EXPECT_NEAR(at.y, y - size.y / 2, 1e-5f) << "sparkle " << i;
    EXPECT_NEAR(sparkles[i]->transform()->LocalScale().x, t, 1e-5f) << "sparkle " << i;
  }
}

TEST_F(EffectsTest, NothingTwinklesBeforeTheDelay) {
  Effects().ShowTwinkle({0, 0}, {2, 1}, 1, 0.5f, 1);
  world_.RunSeconds(0.4f);
  for (GameObject* s : Children(Container()))
    EXPECT_EQ(s->GetComponent<engine::SpriteRenderer>()->color.a, 0);
  // About 0.1 s past the delay. The last of the six needs 0.18 s, so some sparkles must still be
  // there.
  world_.RunSeconds(0.2f);
  EXPECT_GT(Children(Container()).size(), 0u);
}

struct ScreenCase {
  int width, height;
  int sparkles;
};

class TwinkleOnScreen : public ::testing::Test,
                        public EffectsWorld,
                        public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // The screen size has to reach the world as it is built, so this fixture derives from
  // EffectsWorld itself. GetParam is static, which makes it usable before the parameter base is
  // constructed.
  TwinkleOnScreen() : EffectsWorld(Roots::Game(), GetParam().width, GetParam().height) {}
};

TEST_P(TwinkleOnScreen, CoversNearlyTheWholeVisibleWorld) {
  Effects().ShowTwinkleOnScreen();
  ASSERT_NE(Container(), nullptr);
  EXPECT_EQ(Field()->transform()->Position(), (Vec3{0, 0, 0}));
  const std::vector<GameObject*> sparkles = Children(Container());
  EXPECT_EQ(sparkles.size(), static_cast<size_t>(GetParam().sparkles));
  // All inside 0.96 of the view, ten units high.
  const float halfWidth = 0.48f * 10 * GetParam().width / GetParam().height, halfHeight = 4.8f;
  for (GameObject* s : sparkles) {
    const Vec3 at = s->transform()->Position();
    EXPECT_LE(std::abs(at.x), halfWidth + 1e-4f);
    EXPECT_LE(std::abs(at.y), halfHeight + 1e-4f);
    // Sizes are drawn from 0.3 to 0.8 and multiplied by a scale of 1.5, so they lie between 0.45
    // and 1.2.
    const float t = s->transform()->LocalScale().x;
    EXPECT_GE(t, 0.3f * 1.5f - 1e-5f);
    EXPECT_LE(t, 0.8f * 1.5f + 1e-5f);
  }
}

// 1280 x 720: (17.07, 9.6) -> 25 x 14 x 0.75; 1024 x 768: (12.8, 9.6) -> 19 x 14 x 0.75.
INSTANTIATE_TEST_SUITE_P(Effects, TwinkleOnScreen,
                         ::testing::Values(ScreenCase{1280, 720, 263}, ScreenCase{1024, 768, 200}));

}  // namespace
}  // namespace effectstest
