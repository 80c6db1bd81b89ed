// The framework's demo, played the way a child would: the welcome caption tapped away, the star
// held in two goes until the gauge is full, the friend dropped beside the bed and then on it, and
// the second scene opening with its fade.
#include "core/input/input_manager.h"
#include "engine/ui/slider.h"
#include "flow_fixture.h"
#include "scene/flash/flash_object.h"
#include "scene/flow/demo/framework_demo_step.h"

namespace flowtest {
namespace {

class FrameworkDemoTest : public FlowTest {
 protected:
  static engine::GameObject* Object(const std::string& path) {
    std::vector<engine::GameObject*> roots;
    engine::World::Roots(roots);
    const size_t cut = path.find('/');
    for (engine::GameObject* root : roots) {
      if (root->Name() != path.substr(0, cut)) continue;
      if (cut == std::string::npos) return root;
      if (engine::Transform* t = root->transform()->Find(path.substr(cut + 1))) return t->gameObject();
    }
    ADD_FAILURE() << "no " << path;
    return nullptr;
  }
  static bool On(const std::string& path) { return Object(path)->ActiveInHierarchy(); }
  static engine::Vec2 At(const std::string& path) {
    const engine::Vec3 p = Object(path)->transform()->Position();
    return {p.x, p.y};
  }
  static float Gauge() {
    return Object("Steps/Hold/GaugeCanvas/Gauge")->GetComponent<engine::ui::Slider>()->NormalizedValue();
  }
  static std::string Animation() {
    return Object("Doctor")->GetComponent<FlashObject>()->CurrentAnimationKey();
  }
};

TEST_F(FrameworkDemoTest, PlaysFromTheFirstStepToTheSecondSceneWithTouchesOnly) {
  AdvanceClock(600);  // an interstitial is due when the second scene opens
  ASSERT_TRUE(world_.LoadScene("FrameworkDemo"));
  world_.RunFrames(1);
  EXPECT_EQ(world_.Log().Dump(), "") << "the demo is clean scene data";

  // The welcome: the doctor waves while the line is read; a tap on the room skips it.
  EXPECT_TRUE(NarrationPlaying("narr_welcome"));
  EXPECT_EQ(Animation(), "wave");
  world_.RunSeconds(1);
  world_.Tap({0, 3});
  EXPECT_FALSE(NarrationPlaying("narr_welcome"));
  ASSERT_TRUE(world_.RunUntil([] { return On("Steps/Hold"); }, 1.5f, "the hold step"));
  EXPECT_FALSE(On("Steps/Welcome"));
  EXPECT_EQ(Animation(), "idle");

  // The hold adds up over two presses; the gauge follows the timer and waits between them.
  const engine::Vec2 star = At("Steps/Hold/Star");
  world_.Hold(star, 1);
  EXPECT_NEAR(Gauge(), 0.5f, 0.05f);
  world_.RunSeconds(1);
  EXPECT_NEAR(Gauge(), 0.5f, 0.05f) << "released: the timer waits";
  world_.Hold(star, 1.2f);
  EXPECT_FLOAT_EQ(Gauge(), 1);
  ASSERT_TRUE(world_.RunUntil([] { return On("Steps/Drag"); }, 4, "the drag step"));

  // A drop beside the bed flies the friend home; a drop on it is the step's end.
  const engine::Vec2 home = At("Steps/Drag/Friend");
  const engine::Vec2 spot = At("Steps/Drag/Bed/Spot");
  world_.Drag({home, {0, 2}}, 12);
  world_.RunSeconds(0.5f);
  EXPECT_LT(engine::Vec2::Distance(At("Steps/Drag/Friend"), home), 0.01f);
  world_.Drag({home, spot}, 15);
  EXPECT_LT(engine::Vec2::Distance(At("Steps/Drag/Friend"), spot), 0.01f);
  ASSERT_TRUE(world_.RunUntil([] { return engine::SceneManager::ActiveSceneName() == "FrameworkDemoEnd"; }, 8,
                              "the second scene"));
  EXPECT_FLOAT_EQ(Darkness(), 1) << "arrives in the dark the first scene faded to";

  // The second scene opens with the interstitial and fades in; then the doctor cheers.
  EXPECT_EQ(plugin_->CountOf("showInterstitial"), 1);
  EXPECT_FALSE(NarrationPlaying("narr_great"));
  ASSERT_TRUE(world_.RunUntil([] { return Darkness() == 0; }, 3.5f, "the fade-in"));
  world_.RunFrames(1);
  EXPECT_TRUE(NarrationPlaying("narr_great"));
  EXPECT_EQ(Animation(), "wave");
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

}  // namespace
}  // namespace flowtest
