// The dentist's steady frames, drawn by the software painter, with every heap allocation of the
// program counted (SDL's and the C library's as well as C++ new): once the painter's caches have
// grown, a frame allocates only when the game starts or ends something in it or in the frame
// before (an object, a tween, a sound).
#include "dentist_fixture.h"
#include "engine/render/painter.h"
#include "engine/render/render_pass.h"
#include "engine/tween/tween_manager.h"
#include "engine/world.h"
#include "harness/counting_malloc.h"

namespace dentist_test {
namespace {

class DentistSteadyFrames : public DentistWorld {
 protected:
  void SetUp() override {
    if (!harness::kCountsEveryMalloc) GTEST_SKIP() << "the sanitizers bring their own allocator";
    DentistWorld::SetUp();
    // This test looks at drawing: it paints every frame.
    painter_ = engine::Painter::CreateOffscreen(1280, 720);
    ASSERT_TRUE(painter_);
    engine::RenderPass::SetPainter(painter_.get());
  }

  // Runs `frames` frames; fails for each quiet one that allocated (unless only warming up), and
  // returns how many were quiet.
  int CheckQuietFrames(int frames, bool warmingUp = false) {
    int quiet = 0;
    bool lastWasQuiet = false;
    for (int i = 0; i < frames; ++i) {
      const size_t objects = engine::World::ObjectCount();
      const int tweens = engine::TweenManager::ActiveCount();
      const size_t sounds = World().Sounds().Records().size();
      const long before = harness::Mallocs();
      World().RunFrames(1);
      const long allocated = harness::Mallocs() - before;
      const bool event = engine::World::ObjectCount() != objects ||
                         engine::TweenManager::ActiveCount() != tweens || World().Sounds().Records().size() != sounds;
      const bool settled = lastWasQuiet;  // what an event leaves (a renamed parent) is done a frame later
      lastWasQuiet = !event;
      if (event || !settled) continue;
      ++quiet;
      if (!warmingUp) EXPECT_EQ(allocated, 0) << "frame " << i;
    }
    return quiet;
  }

  std::unique_ptr<engine::Painter> painter_;  // outlives the world, which lets go of it
};

TEST_F(DentistSteadyFrames, TheWaitingRoomAllocatesNothingOnQuietFrames) {
  ASSERT_TRUE(LoadDentist());
  World().RunSeconds(8);  // past the entrance: the patients idle and now and then ask for a touch
  CheckQuietFrames(240, true);
  EXPECT_GT(CheckQuietFrames(240), 150);
}

TEST_F(DentistSteadyFrames, ATreatmentAllocatesNothingOnQuietFrames) {
  ASSERT_TRUE(StartVisit(DentistLobby::ECharacter::Zuna));
  ASSERT_TRUE(PlayUpTo(DentalCare::ETool::Sterilizer));
  CheckQuietFrames(120, true);
  EXPECT_GT(CheckQuietFrames(240), 150);
}

}  // namespace
}  // namespace dentist_test
