// The effect service: one persistent instance, one clone per request placed where asked, clones
// that clean themselves up, and requests that fail with a log line instead of a crash.
#include <functional>
#include <string>

#include "core/effects/effect_star.h"
#include "effects_fixture.h"
#include "engine/anim/particle_emitter.h"
#include "engine/input/input.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace effectstest {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using Vorlin::VorlinEffect;

// Covers both lifetimes at once: the service survives a scene load, while the clones it made
// belong to the scene and are removed with it.
TEST_F(EffectsTest, OneServiceKeptAcrossLoadsWhileItsClonesGoWithTheScene) {
  VorlinEffect* service = VorlinEffect::Instance();
  EXPECT_EQ(VorlinEffect::Instance(), service);
  EXPECT_EQ(service->gameObject()->Name(), "Vorlin::VorlinEffect");
  EXPECT_EQ(service->transform()->LocalScale(), (Vec3{1, 1, 0}));
  EXPECT_TRUE(service->gameObject()->IsPersistent());

  service->ShowStar360(Vec2{0, 0}, 1);
  service->ShowWater(Vec3{0, 0, 0});
  // References are used instead of plain pointers because they can still be tested after the load
  // has destroyed their objects.
  const Ref<GameObject> star = Only("Effect_Star360");
  const Ref<GameObject> water = Only("Effect_Water");
  ASSERT_TRUE(star && water);
  EXPECT_EQ(star->transform()->Parent(), nullptr) << "clones are never the service's children";
  EXPECT_FALSE(star->IsPersistent());

  // The water clone does not end by itself, so only the load can account for its going.
  ASSERT_TRUE(world_.LoadScene("Demo"));
  EXPECT_FALSE(star);
  EXPECT_FALSE(water);
  EXPECT_EQ(VorlinEffect::Instance(), service);
}

// The clone looks for living particles once a second, not every frame. At 30 frames a second the
// checks fall 30 and 60 frames after the request.
TEST_F(FixtureEffectsTest, StarBurstSitsWhereAskedAndGoesAtTheFirstCheckAfterItsParticlesDie) {
  // Asking from the update phase fixes the frame from which the checks are counted, which the
  // exact frame numbers below depend on.
  InFrame([] { Effects().ShowStar360(Vec2{1, 2}, 1); });
  const Ref<GameObject> star = Only("Effect_Star360");
  ASSERT_TRUE(star);
  EXPECT_EQ(star->transform()->Position(), (Vec3{1, 2, 0}));
  EXPECT_EQ(star->transform()->LocalScale(), (Vec3{1, 1, 1}));
  // Its particles live 1.5 s: alive at the 1 s check, dead at the 2 s one.
  world_.RunFrames(30);
  EXPECT_TRUE(star) << "particles still alive at the first check";
  // This makes 59 frames. The particles died at about frame 45, yet the clone stays because its
  // next check is one frame away.
  world_.RunFrames(29);
  EXPECT_TRUE(star);
  EXPECT_FALSE(star->GetComponent<engine::ParticleEmitter>()->IsAlive());
  world_.RunFrames(1);
  EXPECT_FALSE(star);
}

// The depth of 5 is replaced by 0, and the single scale factor is applied to all three axes.
TEST_F(EffectsTest, ThreeDimensionalRequestsLandOnTheFlatPlane) {
  Effects().ShowStar360(Vec3{1, 2, 5}, 0.5f);
  const Ref<GameObject> star = Only("Effect_Star360");
  ASSERT_TRUE(star);
  EXPECT_EQ(star->transform()->Position(), (Vec3{1, 2, 0}));
  EXPECT_EQ(star->transform()->LocalScale(), (Vec3{0.5f, 0.5f, 0.5f}));
}

// The game's ten templates build without a single content line (unknown component or field,
// missing sprite), the way the all-content check reads them.
TEST_F(EffectsTest, EveryTemplateBuildsCleanly) {
  // Templates are loaded and copied directly, without the service, so a log line here comes from
  // the template's content and not from how a request was made.
  for (const char* name :
       {VorlinEffect::CLICK_EFFECT, VorlinEffect::DRAG_EFFECT, VorlinEffect::BLING_EFFECT,
        VorlinEffect::TWINKLE_EFFECT, VorlinEffect::STAR_EFFECT_180, VorlinEffect::STAR_EFFECT_360,
        VorlinEffect::WATER_EFFECT, VorlinEffect::HEART_EFFECT, VorlinEffect::SMOKE_EFFECT,
        VorlinEffect::SHINE_STAR_EFFECT}) {
    // Cleared for each template, so that a line is blamed on the one that caused it.
    world_.Log().Clear();
    const auto source = engine::Resources::LoadTemplate(name);
    ASSERT_TRUE(source) << name;
    GameObject* copy = engine::Instantiate(source);
    // One frame lets the components start, so complaints made at that point are caught as well as
    // those made while building.
    world_.RunFrames(1);
    EXPECT_NE(copy, nullptr);
    EXPECT_EQ(world_.Log().Dump(engine::LogLevel::Warning), "") << name;
    // Removed before the next round, so that this copy cannot write into the next template's log.
    engine::Destroy(copy);
  }
}

// The check has to look at emitters on child objects too. At 2 s the child's particles are still
// alive; they die at 2.5 s, and the check at 3 s, 90 frames after the request, removes the clone.
TEST_F(FixtureEffectsTest, ParticlesBelowTheEffectKeepItAlive) {
  InFrame([] { Effects().ShowSmoke(Vec2{0, 0}, 2); });
  const Ref<GameObject> smoke = Only("Effect_Smoke");
  ASSERT_TRUE(smoke);
  EXPECT_EQ(smoke->transform()->LocalScale(), (Vec3{2, 2, 2}));
  world_.RunFrames(89);
  EXPECT_TRUE(smoke) << "its own emitter is done, the child's particles live 2.5 s";
  world_.RunFrames(1);
  EXPECT_FALSE(smoke);
}

// Having no emitter does not count as having finished. Five seconds would cover several of the
// once-a-second checks, and none of them may remove the clone.
TEST_F(FixtureEffectsTest, StarWithoutParticlesStaysUntilTheSceneGoes) {
  Effects().ShowStar180(Vec2{0, 0}, 1);
  const Ref<GameObject> star = Only("Effect_Star180");
  ASSERT_TRUE(star);
  world_.RunSeconds(5);
  EXPECT_TRUE(star);
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

TEST_F(EffectsTest, ShineStarTakesTheGivenParticleColour) {
  const engine::Color blue = engine::Color::FromBytes(24, 228, 236);
  const engine::Color green = engine::Color::FromBytes(24, 230, 53);
  // The coloured request comes first, so a colour written into the shared template would show up
  // in the plain clone that follows.
  Effects().ShowShineStar(Vec2{0, 0}, Vorlin::ParticleColor(blue, green));
  Effects().ShowShineStar(Vec2{1, 0});
  // Objects come back in tree order, so the first is the coloured clone and the second the plain
  // one.
  const auto shines = Named("Effect_ShineStar");
  ASSERT_EQ(shines.size(), 2u);
  const auto* colored = shines[0]->GetComponent<engine::ParticleEmitter>();
  const auto* plain = shines[1]->GetComponent<engine::ParticleEmitter>();
  EXPECT_EQ(colored->startColor, blue);
  EXPECT_EQ(colored->startColor2, green);
  const auto source = engine::Resources::LoadTemplate("Effect_ShineStar");
  // The expected colour is read from a fresh copy of the template, so the test keeps working when
  // the content's colour is changed.
  const auto* authored = engine::Instantiate(source)->GetComponent<engine::ParticleEmitter>();
  EXPECT_EQ(plain->startColor, authored->startColor) << "no colour keeps the template's";
}

// Every request of the game's content makes its clone, and the ones that end by themselves are
// gone once their effect is over.
struct Request {
  // Becomes the last part of the test's name, so it must be unique within its suite and hold only
  // letters, digits and underscores.
  const char* name;
  // The name of the object the request creates. The missing-template suite also uses it as the
  // template name expected in the log.
  const char* clone;
  std::function<void(VorlinEffect&)> show;
  float endsWithin;  // seconds; 0: the clone stays
};

// Each case gets its own world, so a clone left by one request is never counted for another.
class Requests : public EffectsTest, public ::testing::WithParamInterface<Request> {};

TEST_P(Requests, SpawnsItsCloneAndCleansUp) {
  const Request& r = GetParam();
  GetParam().show(Effects());
  // Only gives an empty reference unless exactly one object has the name, so a request that made
  // two clones fails here as well.
  const Ref<GameObject> clone = Only(r.clone);
  ASSERT_TRUE(clone) << r.name << " made no \"" << r.clone << "\"";
  world_.RunFrames(1);
  EXPECT_TRUE(clone) << "not gone at once";
  if (r.endsWithin > 0) {
    // The frame above has already run, so the clone really has one frame more than its limit.
    world_.RunSeconds(r.endsWithin);
    EXPECT_FALSE(clone) << r.name << " still there after " << r.endsWithin << " s";
  } else {
    // Nearly three times the longest limit in the table, 2.05 s, so a clone that was merely slow
    // to end would be noticed.
    world_.RunSeconds(6);
    EXPECT_TRUE(clone) << r.name << " is not meant to end by itself";
  }
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Effects, Requests,
    ::testing::Values(Request{"Star360", "Effect_Star360",
                              [](auto& e) {
                                e.ShowStar360(Vec3{0, 0, 5}, 1);
                              },
                              2.05f},
                      Request{"Star180", "Effect_Star180",
                              [](auto& e) {
                                e.ShowStar180(Vec2{0, 0}, 1);
                              },
                              2.05f},
                      Request{"Smoke", "Effect_Smoke",
                              [](auto& e) {
                                e.ShowSmoke(Vec2{0, 0}, 1);
                              },
                              2.05f},
                      Request{"Heart", "Effect_Heart",
                              [](auto& e) {
                                e.ShowHeart(Vec2{0, 0});
                              },
                              2.05f},
                      Request{"ShineStar", "Effect_ShineStar",
                              [](auto& e) {
                                e.ShowShineStar(Vec2{0, 0});
                              },
                              2.05f},
                      Request{"Click", "Effect_Click",
                              [](auto& e) {
                                e.ShowClick(Vec3{0, 0, 0});
                              },
                              0.5f},
                      Request{"Effect", "Effect_Click",
                              [](auto& e) {
                                e.ShowEffect(Vec3{0, 0, 3});
                              },
                              0.5f},
                      Request{"Bling", "Effect_Bling",
                              [](auto& e) {
                                e.ShowBling(Vec2{0, 0}, 1.2f, 1.7f, 0, 1);
                              },
                              0.7f},
                      Request{"Twinkle", "Effect_Twinkle",
                              [](auto& e) {
                                e.ShowTwinkle({0, 0}, {2, 1}, 1, 0, 1);
                              },
                              0},
                      Request{"Water", "Effect_Water",
                              [](auto& e) {
                                e.ShowWater(Vec3{0, 0, 0});
                              },
                              0},
                      // Never pressed, so never released: the trail waits for its finger.
                      Request{"Drag", "Effect_Drag", [](auto& e) { e.ShowDrag(); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A template that is not in the resources: each request for it fails with a line naming it, and
// nothing else happens.
class MissingTemplate : public ::testing::Test,
                        public EffectsWorld,
                        public ::testing::WithParamInterface<Request> {
 protected:
  // The broken templates are the only content root, with no game content behind them, so a name
  // not found there cannot be found anywhere.
  MissingTemplate() : EffectsWorld(Roots::Broken()) {}
};

TEST_P(MissingTemplate, FailsWithALogLine) {
  const Request& r = GetParam();
  // Brings the service into being before the objects are counted; otherwise its own object could
  // look like something the request left behind.
  Effects();
  world_.Log().Clear();
  const size_t before = engine::World::ObjectCount();
  r.show(Effects());
  // The count is compared after two frames, so an object made and then destroyed within them does
  // not matter, but one that stays does.
  world_.RunFrames(2);
  EXPECT_EQ(engine::World::ObjectCount(), before);
  // The name is matched with its quotation marks, for example "Effect_Smoke" is missing, so a
  // longer name that contains it does not pass.
  EXPECT_TRUE(world_.Log().Contains(std::string("\"") + r.clone + "\" is missing", engine::LogLevel::Error))
      << world_.Log().Dump();
}

// Click and Bling are not listed because the broken content does have templates for them; the
// tests below cover those. The 0 at the end of each request is not read by this suite.
INSTANTIATE_TEST_SUITE_P(
    Effects, MissingTemplate,
    ::testing::Values(Request{"Star360", "Effect_Star360",
                              [](auto& e) {
                                e.ShowStar360(Vec2{1, 2}, 1);
                              },
                              0},
                      Request{"Star180", "Effect_Star180",
                              [](auto& e) {
                                e.ShowStar180(Vec2{0, 0}, 1);
                              },
                              0},
                      Request{"Smoke", "Effect_Smoke",
                              [](auto& e) {
                                e.ShowSmoke(Vec2{0, 0}, 1);
                              },
                              0},
                      Request{"Heart", "Effect_Heart",
                              [](auto& e) {
                                e.ShowHeart(Vec2{0, 0});
                              },
                              0},
                      Request{"ShineStar", "Effect_ShineStar",
                              [](auto& e) {
                                e.ShowShineStar(Vec2{0, 0});
                              },
                              0},
                      Request{"Twinkle", "Effect_Twinkle", [](auto& e) { e.ShowTwinkleOnScreen(); }, 0},
                      Request{"Water", "Effect_Water",
                              [](auto& e) {
                                e.ShowWater(Vec3{0, 0, 0});
                              },
                              0},
                      Request{"Drag", "Effect_Drag", [](auto& e) { EXPECT_EQ(e.ShowDrag(), nullptr); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A clone without its effect component cannot play: a line, and the clone is taken away.
TEST(BrokenTemplates, CloneWithoutItsEffectIsRemovedWithALogLine) {
  // A plain TEST has no fixture, so the world is a local object and lives until the end of the
  // test.
  EffectsWorld w(Roots::Broken());
  // The caller gets null although a copy was made, so it never holds a clone that is about to be
  // removed.
  EXPECT_EQ(w.Effects().ShowBling(Vec2{0, 0}, 1.2f, 1.7f, 0, 1), nullptr);
  w.World().RunFrames(1);
  EXPECT_EQ(w.CountNamed("Effect_Bling"), 0);
  EXPECT_TRUE(w.World().Log().Contains("carries no Effect_Bling", engine::LogLevel::Error));
}

// Unlike a missing component, an empty frame list is logged as a warning and not an error. The
// clone has nothing to show and must be gone after one frame.
TEST(BrokenTemplates, ClickWithoutFramesShowsNothingAndGoes) {
  EffectsWorld w(Roots::Broken());
  w.Effects().ShowClick(Vec3{0, 0, 0});
  w.World().RunFrames(1);
  EXPECT_EQ(w.CountNamed("Effect_Click"), 0);
  EXPECT_TRUE(w.World().Log().Contains("no frames", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace effectstest
