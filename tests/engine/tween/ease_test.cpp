// Eases: every curve starts at 0 and ends at 1, the families keep their shapes, names parse.
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Ease;
namespace ease = engine::ease;

// Samples the easing functions at fixed times and compares them with known values, then checks the
// text names and the default curve. This table holds the concrete curves and leaves out
// Ease::Default, which stands for whichever curve is currently set. The endpoint and name tests
// loop over it, so a new curve gets those checks only once it is added here. The last test changes
// the shared default and puts it back before it ends.
constexpr Ease kAll[] = {
    Ease::Linear,
    Ease::InSine, Ease::OutSine, Ease::InOutSine,
    Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
    Ease::InQuart, Ease::OutQuart, Ease::InOutQuart,
    Ease::InQuint, Ease::OutQuint, Ease::InOutQuint,
    Ease::InExpo, Ease::OutExpo, Ease::InOutExpo,
    Ease::InCirc, Ease::OutCirc, Ease::InOutCirc,
    Ease::InBack, Ease::OutBack, Ease::InOutBack,
    Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
    Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};

TEST(Ease, EveryCurveRunsFromZeroToOneAndClampsItsInput) {
  for (Ease e : kAll) {
    EXPECT_NEAR(ease::Evaluate(e, 0), 0, 1e-5) << ease::Name(e);
    EXPECT_NEAR(ease::Evaluate(e, 1), 1, 1e-5) << ease::Name(e);
    // Exact equality is meant: out-of-range time must give the very result of the nearest
    // endpoint, including any rounding there.
    EXPECT_EQ(ease::Evaluate(e, -3), ease::Evaluate(e, 0)) << ease::Name(e);
    EXPECT_EQ(ease::Evaluate(e, 7), ease::Evaluate(e, 1)) << ease::Name(e);
  }
}

TEST(Ease, FamiliesKeepTheirShapes) {
  struct Case { Ease ease; float t, want; };
  // Worked values: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutQuad at 0.25 is 2 * 0.25 *
  // 0.25 = 0.125.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::OutBounce, 1 / 2.75f, 1},  // the first bounce touches the end
  };
  for (const Case& c : cases) EXPECT_NEAR(ease::Evaluate(c.ease, c.t), c.want, 1e-5) << ease::Name(c.ease);

  // Back and elastic curves overshoot on purpose; the in-curves mirror the out-curves.
  EXPECT_LT(ease::Evaluate(Ease::InBack, 0.3f), 0);
  EXPECT_GT(ease::Evaluate(Ease::OutBack, 0.7f), 1);
  EXPECT_GT(ease::Evaluate(Ease::OutElastic, 0.1f), 1);
  for (float t : {0.1f, 0.35f, 0.8f}) {
    EXPECT_NEAR(ease::Evaluate(Ease::InCirc, t), 1 - ease::Evaluate(Ease::OutCirc, 1 - t), 1e-5);
    // InOutSine is point-symmetric about (0.5, 0.5), so the values at 0.35 and 0.65 must add up to
    // 1.
    EXPECT_NEAR(ease::Evaluate(Ease::InOutSine, t) + ease::Evaluate(Ease::InOutSine, 1 - t), 1, 1e-5);
  }
}

TEST(Ease, NamesParseInTheCommonSpellingsAndRoundTrip) {
  for (Ease e : kAll) EXPECT_EQ(ease::Parse(ease::Name(e)), e) << ease::Name(e);
  EXPECT_EQ(ease::Parse("outquad"), Ease::OutQuad);
  EXPECT_EQ(ease::Parse("out_quad"), Ease::OutQuad);
  EXPECT_EQ(ease::Parse("In Out Back"), Ease::InOutBack);
  EXPECT_EQ(ease::Parse("Default"), Ease::Default);
  // One letter too many yields no ease at all, not the nearest match.
  EXPECT_EQ(ease::Parse("OutQuadd"), std::nullopt);
  EXPECT_EQ(ease::Parse(""), std::nullopt);
}

TEST(Ease, DefaultFollowsTheProjectSetting) {
  EXPECT_EQ(ease::GetDefault(), Ease::OutQuad);
  // 0.75 is OutQuad at 0.5, which shows that Default is resolved when evaluated.
  EXPECT_EQ(ease::Evaluate(Ease::Default, 0.5f), 0.75f);
  ease::SetDefault(Ease::Linear);
  EXPECT_EQ(ease::Evaluate(Ease::Default, 0.5f), 0.5f);
  ease::SetDefault(Ease::Default);  // back to the project's own
  EXPECT_EQ(ease::GetDefault(), Ease::OutQuad);
}

}  // namespace
