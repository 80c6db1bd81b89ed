// The pop-up target's timeline (show, stay, sink; hit; a new show after a hit) and the render
// object's switch between a sprite and a clip.
#include "core/input/user_input.h"
#include "engine/resources.h"
#include "flash_fixture.h"
#include "scene/flash/render_object.h"
#include "scene/flash/show_hide_target.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec3;
using flash_test::FlashTest;

class ShowHideTargetTest : public FlashTest {
 protected:
  // The fields text is pasted straight after the hideScale value, so it must be empty or begin
  // with a comma. One frame runs before the target is handed back; tests then start from a target
  // that is waiting at half scale.
  ShowHideTarget* MakeTarget(const std::string& fields) {
    engine::GameObject* g = Build(R"({"name": "Mole", "position": [0, -1, 0], "components": [
        {"CircleCollider": {"radius": 0.5}}, {"UserInput": {"useClick": true}},
        {"ShowHideTarget": {"moveDir": [0, 1, 0], "hideScale": 0.5)" +
                                  fields + "}}]}");
    world_.RunFrames(1);
    return g->GetComponent<ShowHideTarget>();
  }
  static bool Touchable(ShowHideTarget* t) { return t->UserInput()->Interactable(); }
};

TEST_F(ShowHideTargetTest, RisesStaysAndSinksBackOnItsOwn) {
  ShowHideTarget* t = MakeTarget("");
  EXPECT_TRUE(t->Waiting());
  EXPECT_FALSE(Touchable(t));
  EXPECT_FLOAT_EQ(t->transform()->LocalScale().x, 0.5f);
  int ended = 0;
  t->Show([&] { ++ended; });
  EXPECT_TRUE(Touchable(t));
  EXPECT_FALSE(t->Waiting());
  // Times count from Show. The target is up at 0.8 s and still up at 1.7 s; by 1.8 s it has
  // stopped taking touches and is on its way down, and by 2.3 s it waits at its start height. The
  // raised y of 1 equals moveDir itself, not -1 + 1 = 0, as isRelative is not set here.
  struct Sample {
    float at;
    float y;
    bool touchable, waiting;
  } samples[] = {
      {0.8f, 1, true, false}, {1.7f, 1, true, false}, {1.8f, NAN, false, false}, {2.3f, -1, false, true}};
  float elapsed = 0;
  for (const Sample& s : samples) {
    // Only the gap since the previous sample is run: 0.8, 0.9, 0.1, then 0.5 s.
    world_.RunSeconds(s.at - elapsed);
    elapsed = s.at;
    // NAN marks a sample taken in mid-sink, where no height is promised. It has to be skipped,
    // because a comparison with NaN fails whatever the height is.
    if (!std::isnan(s.y)) EXPECT_NEAR(t->transform()->Position().y, s.y, 0.1f) << "at " << s.at;
    EXPECT_EQ(Touchable(t), s.touchable) << "at " << s.at;
    EXPECT_EQ(t->Waiting(), s.waiting) << "at " << s.at;
  }
  EXPECT_EQ(ended, 1);
  EXPECT_NEAR(t->transform()->LocalScale().x, 0.5f, 1e-4f);
}

TEST_F(ShowHideTargetTest, AHitSinksItAtOnceAndNoSelfHideFollows) {
  ShowHideTarget* t = MakeTarget("");
  t->Show(nullptr);
  // 1.1 s after the show the target is fully up and its own hide is not yet due, so the sinking
  // seen below comes from the hit.
  world_.RunSeconds(0.8f + 0.3f);
  t->Hit();
  EXPECT_FALSE(Touchable(t));
  // The two waits bracket the return: still sinking 0.3 s after the hit, back by 0.4 s.
  world_.RunSeconds(0.3f);
  EXPECT_FALSE(t->Waiting());
  world_.RunSeconds(0.1f);
  EXPECT_TRUE(t->Waiting()) << "back after 0.1 + hideTime / 2";
  EXPECT_NEAR(t->transform()->Position().y, -1, 1e-3f);
}

TEST_F(ShowHideTargetTest, AShowAfterAHitIsNotCutShortByTheEarlierShowsDelay) {
  ShowHideTarget* t = MakeTarget("");
  t->Show(nullptr);
  world_.RunSeconds(0.8f + 0.2f);  // up, its self-hide due 1.75 s after the show
  t->Hit();
  world_.RunSeconds(0.4f);
  ASSERT_TRUE(t->Waiting());
  t->Show(nullptr);         // at about 1.4 s
  // The clock is now at about 2.1 s, but only 0.7 s into the second show. A delay left over from
  // the first show would have fired at 1.75 s and made the target untouchable.
  world_.RunSeconds(0.7f);  // past 1.75 s: the old delay has run out
  EXPECT_TRUE(Touchable(t));
  EXPECT_FALSE(t->Waiting());
  // 1.3 s into the second show, whose own hide falls due at about 1.4 + 1.75 = 3.15 s. The last
  // wait ends at about 3.7 s, well after that.
  world_.RunSeconds(0.6f);
  EXPECT_NEAR(t->transform()->Position().y, 1, 0.05f) << "up for its own full second";
  world_.RunSeconds(1.0f);
  EXPECT_TRUE(t->Waiting()) << "then its own self-hide";
}

TEST_F(ShowHideTargetTest, StartPlaceIsKeptOrTakenAnewAtEachShow) {
  for (bool saveStart : {true, false}) {
    ShowHideTarget* t = MakeTarget(std::string(", \"isRelative\": true, \"appearTime\": 0, \"saveStart\": ") +
                                   (saveStart ? "true, \"startPosition\": [0, -1, 0]" : "false"));
    t->Show(nullptr);
    world_.RunSeconds(0.8f);
    t->Hide();
    world_.RunSeconds(0.6f);
    // The move tells the two settings apart: with saveStart the next show and hide bring the
    // target back to the stored (0, -1, 0), without it the place it was moved to becomes the new
    // start.
    t->transform()->SetPosition({2, -2, 0});  // moved while hidden
    t->Show(nullptr);
    world_.RunSeconds(0.8f);
    t->Hide();
    world_.RunSeconds(0.6f);
    EXPECT_EQ(t->transform()->Position(), saveStart ? (Vec3{0, -1, 0}) : (Vec3{2, -2, 0})) << saveStart;
    engine::Destroy(t->gameObject());
  }
}

TEST_F(FlashTest, RenderObjectSwitchesBetweenSpriteAndClip) {
  engine::GameObject* g =
      Build(R"({"name": "Thing", "components": [{"SpriteRenderer": {"sprite": "scene-flash/sprites/happy"}},
      {"RenderObject": {}}]})");
  auto* ro = g->GetComponent<RenderObject>();
  // The scene data gives no renderType; the object takes it from the SpriteRenderer beside it.
  EXPECT_EQ(ro->renderType, ERenderType::SpriteRenderer);
  EXPECT_NE(ro->SortingGroup(), nullptr);
  ro->SetRenderer(engine::Resources::Load<engine::FrameClipAsset>("scene-flash/clips/count30"));
  EXPECT_EQ(ro->renderType, ERenderType::SwfClip);
  EXPECT_EQ(ro->SpriteRenderer(), nullptr);
  EXPECT_EQ(g->Name(), "count30");
  // SetAlpha acts on whichever renderer is current: the clip's tint here, the sprite's colour
  // further down.
  ro->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(ro->SwfClip()->tint.a, 0.5f);
  world_.RunFrames(5);
  EXPECT_GT(ro->SwfClip()->CurrentFrame(), 0) << "the clip plays";

  RenderAsset sprite;
  sprite.renderType = ERenderType::SpriteRenderer;
  sprite.sprite = engine::Resources::Load<engine::Sprite>("scene-flash/sprites/happy");
  ro->SetRenderer(sprite);
  world_.RunFrames(1);
  EXPECT_EQ(ro->SwfClip(), nullptr);
  ASSERT_NE(ro->SpriteRenderer(), nullptr);
  // The clip draws through a MeshRenderer, which must go along with it when the sprite takes over.
  EXPECT_EQ(g->GetComponent<engine::MeshRenderer>(), nullptr);
  ro->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(ro->SpriteRenderer()->color.a, 0.25f);
  ro->SetScale({2, 2, 1});
  EXPECT_EQ(g->transform()->LocalScale(), (Vec3{2, 2, 1}));

  // A Skeleton asset ends as type None, and the sprite shown before it is removed rather than left
  // standing.
  RenderAsset none;
  none.renderType = ERenderType::Skeleton;
  ro->SetRenderer(none);
  EXPECT_EQ(ro->renderType, ERenderType::None);
  EXPECT_EQ(ro->SpriteRenderer(), nullptr);
}

}  // namespace
