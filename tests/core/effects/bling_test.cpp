// The sparkle burst: how many sparks, where each flies, how it looks, and the order in which it
// takes its random numbers.
#include <cmath>
#include <vector>

#include "core/effects/effect_bling.h"
#include "core/vorlin_extension_method.h"
#include "effects_fixture.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"

namespace effectstest {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

engine::SpriteRenderer* Look(GameObject* spark) { return spark->GetComponent<engine::SpriteRenderer>(); }

TEST_F(EffectsTest, BlingTakesItsRandomNumbersInTheGivenOrder) {
  // Long flights (distance 30) so every spark is caught in the air; 18 sparks go round the
  // directions twice.
  constexpr uint32_t kSeed = 4242;
  const float scale = 2;
  Effects();
  engine::random::Seed(kSeed);
  GameObject* clone = Effects().ShowBling(Vec2{0, 0}, 30, scale, 0, 2);
  ASSERT_NE(clone, nullptr);
  const std::vector<GameObject*> sparks = Children(clone->transform()->Find("Bling")->gameObject());
  ASSERT_EQ(sparks.size(), 18u);

  // The same stream again: the shuffle, then per spark w, k, the turn's sign and p.
  engine::random::Seed(kSeed);
  constexpr float r = 0.70710677f;
  std::vector<Vec2> directions = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {r, r}, {r, -r}, {-r, r}, {-r, -r}};
  VorlinExtensionMethod::Shuffle(directions);
  struct Expected {
    float scale;
    Vec2 heading;
    float sign;
    int pause;  // tenths of a second
  };
  std::vector<Expected> expected;
  for (int i = 0; i < 18; ++i) {
    const int w = engine::random::Range(-1, 2);
    const int k = engine::random::Range(-1, 2);
    const float sign = engine::random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    const int p = engine::random::Range(0, 3);
    const Vec2 target = directions[i % 8] + Vec2{k / 10.0f, k / 10.0f};
    expected.push_back({(w / 10.0f + 0.7f) * scale, target.Normalized(), sign, p});
  }

  for (size_t i = 0; i < sparks.size(); ++i)
    EXPECT_NEAR(sparks[i]->transform()->LocalScale().x, expected[i].scale, 1e-5f) << "spark " << i;

  // Each spark sets off after its pause: checked between the pauses' ends.
  auto moved = [](GameObject* spark) { return spark->transform()->LocalPosition().xy().Length() > 1e-4f; };
  const int checks[][2] = {{2, 0}, {5, 1}, {8, 2}};  // {frames run so far, the largest pause that has ended}
  int ran = 0;
  for (const auto& [frames, ended] : checks) {
    world_.RunFrames(frames - ran);
    ran = frames;
    for (size_t i = 0; i < sparks.size(); ++i)
      EXPECT_EQ(moved(sparks[i]), expected[i].pause <= ended) << "spark " << i << " at frame " << frames;
  }
  for (size_t i = 0; i < sparks.size(); ++i) {
    const Vec2 heading = sparks[i]->transform()->LocalPosition().xy().Normalized();
    EXPECT_NEAR(heading.x, expected[i].heading.x, 1e-3f) << "spark " << i;
    EXPECT_NEAR(heading.y, expected[i].heading.y, 1e-3f) << "spark " << i;
    const float turn = sparks[i]->transform()->LocalEulerAngles().z;
    EXPECT_GT(turn * expected[i].sign, 0) << "spark " << i << " turns the wrong way: " << turn;
  }
}

TEST_F(EffectsTest, TheDepartmentsBlingFliesOutAndGoesAfterItsLastSpark) {
  // As the departments ask for it: distance 1.2, scale 1.7, no delay, count 1, no colour.
  GameObject* clone = Effects().ShowBling(Vec2{2, -1}, 1.2f, 1.7f, 0, 1, std::nullopt, true);
  ASSERT_NE(clone, nullptr);
  const Ref<GameObject> cloneRef(clone);
  const std::vector<GameObject*> sparks = Children(clone->transform()->Find("Bling")->gameObject());
  ASSERT_EQ(sparks.size(), 9u);
  std::vector<Ref<GameObject>> refs(sparks.begin(), sparks.end());
  for (GameObject* spark : sparks) {
    const float s = spark->transform()->LocalScale().x;
    EXPECT_TRUE(std::fabs(s - 1.02f) < 1e-5f || std::fabs(s - 1.19f) < 1e-5f || std::fabs(s - 1.36f) < 1e-5f)
        << s;
    EXPECT_EQ(Look(spark)->sortingLayerName, "WorldUI");
    EXPECT_EQ(Look(spark)->sortingOrder, 10000);
    EXPECT_EQ(Look(spark)->color, Color::White());
  }

  // The shortest flight takes 0.31 s, the longest 0.41 s after a pause of up to 0.2 s.
  std::vector<float> lastAlpha(sparks.size(), 1), lastTurn(sparks.size(), 0), farthest(sparks.size(), 0);
  for (int frame = 1; frame <= 20; ++frame) {
    world_.RunFrames(1);
    for (size_t i = 0; i < refs.size(); ++i) {
      GameObject* spark = refs[i].Get();
      if (!spark) continue;
      lastAlpha[i] = Look(spark)->color.a;
      lastTurn[i] = std::fabs(spark->transform()->LocalEulerAngles().z);
      farthest[i] = std::max(farthest[i], spark->transform()->LocalPosition().xy().Length());
    }
    if (frame == 9) {
      for (const auto& spark : refs) EXPECT_TRUE(spark) << "no spark lands before 0.3 s";
    }
    if (cloneRef) {
      int flying = 0;
      for (const auto& spark : refs) flying += spark ? 1 : 0;
      if (flying == 0)
        ADD_FAILURE() << "the clone outlived its last spark by a frame (frame " << frame << ")";
    }
  }
  EXPECT_FALSE(cloneRef) << "gone once every spark has landed";
  for (size_t i = 0; i < sparks.size(); ++i) {
    EXPECT_NEAR(lastAlpha[i], 0.75f, 0.1f) << "spark " << i << " settles at three-quarter alpha";
    EXPECT_NEAR(lastTurn[i], 180, 30) << "spark " << i << " turns half a turn";
    EXPECT_GT(farthest[i], 0.8f) << "spark " << i;
    EXPECT_LT(farthest[i], 1.25f) << "spark " << i << " flies about 1.08 units";
  }
}

struct CountCase {
  float count;
  int sparks;
};

class BlingCount : public EffectsTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(BlingCount, MakesNineSparksPerCount) {
  GameObject* clone = Effects().ShowBling(Vec2{0, 0}, 1.2f, 1.7f, 0, GetParam().count);
  ASSERT_NE(clone, nullptr);
  const Ref<GameObject> cloneRef(clone);
  GameObject* container = clone->transform()->Find("Bling")->gameObject();
  EXPECT_EQ(Children(container).size(), static_cast<size_t>(GetParam().sparks));
  world_.RunSeconds(2);
  // Without sparks nothing ever ends it: it stays for its scene.
  EXPECT_EQ(static_cast<bool>(cloneRef), GetParam().sparks == 0);
}

INSTANTIATE_TEST_SUITE_P(Effects, BlingCount,
                         ::testing::Values(CountCase{1, 9}, CountCase{0.1f, 0}, CountCase{0, 0},
                                           CountCase{-1, 0}, CountCase{0.25f, 2}, CountCase{2, 18}));

TEST_F(EffectsTest, BlingSparksTakeTheGivenColour) {
  const Color purple = Effect_Bling::GetEdgeColor(Effect_Bling::EffectColorType::Purple);
  GameObject* clone = Effects().ShowBling(Vec2{0, 0}, 1.2f, 1.7f, 0.5f, 1, purple);
  for (GameObject* spark : Children(clone->transform()->Find("Bling")->gameObject()))
    EXPECT_EQ(Look(spark)->color, purple);
  // With a delay of 0.5 s nothing has moved yet at 0.4 s.
  world_.RunSeconds(0.4f);
  for (GameObject* spark : Children(clone->transform()->Find("Bling")->gameObject()))
    EXPECT_EQ(spark->transform()->LocalPosition(), (Vec3{0, 0, 0}));
}

TEST(BlingColours, EdgeColoursByType) {
  using T = Effect_Bling::EffectColorType;
  const struct {
    T type;
    Color color;
  } cases[] = {
      {T::Blue, Color::FromBytes(24, 228, 236)},
      {T::Green, Color::FromBytes(24, 230, 53)},
      {T::Yellow, Color::FromBytes(255, 240, 58)},
      {T::Red, Color::FromBytes(255, 58, 102)},
      {T::Purple, Color::FromBytes(158, 58, 255)},
      {T::Gray, Color::FromBytes(160, 160, 160)},
      {T::None, Color::Black()},
      {static_cast<T>(42), Color::Black()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Effect_Bling::GetEdgeColor(c.type), c.color) << static_cast<int>(c.type);
}

}  // namespace
}  // namespace effectstest
