// The gesture hints as scene data places them: their start delay, their passes frame by frame,
// the callback at each pass start, showing and hiding the hand, and their cleanup when destroyed
// mid-loop.
#include "engine/reflect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "guides_fixture.h"
#include "scene/guides/guide_arrow_drag.h"
#include "scene/guides/guide_controller.h"
#include "scene/guides/guide_cut.h"
#include "scene/guides/guide_hand_click.h"
#include "scene/guides/guide_hand_drag.h"
#include "scene/guides/guide_hand_rub.h"
#include "scene/guides/guide_holding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vec3;

struct Sample {
  int frame;
  bool shown;
  Vec3 position;  // world
  Vec3 local;
  Vec3 scale;
};

class HintTest : public guides_test::GuidesTest {
 protected:
  // Runs `frames` frames and samples `t` after each.
  std::vector<Sample> Record(engine::Transform* t, int frames) {
    std::vector<Sample> out;
    for (int i = 0; i < frames; ++i) {
      world_.RunFrames(1);
      out.push_back({engine::Time::FrameCount(), t->gameObject()->ActiveSelf(), t->Position(), t->LocalPosition(),
                     t->LocalScale()});
    }
    return out;
  }
  static std::vector<int> ShowFrames(const std::vector<Sample>& s) {
    std::vector<int> out;
    for (size_t i = 1; i < s.size(); ++i)
      if (s[i].shown && !s[i - 1].shown) out.push_back(s[i].frame);
    return out;
  }
  static std::vector<int> HideFrames(const std::vector<Sample>& s) {
    std::vector<int> out;
    for (size_t i = 1; i < s.size(); ++i)
      if (!s[i].shown && s[i - 1].shown) out.push_back(s[i].frame);
    return out;
  }
  static const Sample& At(const std::vector<Sample>& s, int frame) {
    for (const Sample& x : s)
      if (x.frame == frame) return x;
    ADD_FAILURE() << "no sample of frame " << frame;
    return s.front();
  }
  engine::Transform* Child(engine::GameObject* g, const char* path) {
    engine::Transform* t = g->transform()->Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t;
  }
};

constexpr float kEps = 1e-3f;
constexpr int kFps = 30;

// ---- hand drag ----

const char* kDragHint = R"({"name": "DragHint",
  "components": [{"Guide_HandDrag": {"start": {"ref": "DragHint/From"}, "to": {"ref": "DragHint/To"}}}],
  "children": [{"name": "pivot", "active": false}, {"name": "From", "position": [-2, 1]},
               {"name": "To", "position": [2, -1]}]})";

// Shown at `start` 1 s after the hint's first frame, still for 0.2 s, at `to` 1 s later, hidden
// 0.2 s after that, and shown again at `start` one frame later.
TEST_F(HintTest, HandDragPassesWithTheDefaults) {
  engine::GameObject* g = Build(kDragHint);
  engine::Transform* hand = Child(g, "pivot");
  const auto s = Record(hand, 5 * kFps);
  const int firstFrame = 1;  // the guide's first frame, where it starts its delay
  const auto shows = ShowFrames(s), hides = HideFrames(s);
  ASSERT_GE(shows.size(), 3u);
  ASSERT_GE(hides.size(), 2u);
  EXPECT_EQ(shows[0] - firstFrame, kFps);
  for (size_t p = 0; p + 1 < shows.size() && p < hides.size(); ++p) {
    SCOPED_TRACE("pass " + std::to_string(p));
    const int show = shows[p];
    EXPECT_NEAR(At(s, show).position.x, -2, kEps);
    EXPECT_NEAR(At(s, show + 5).position.x, -2, kEps);  // 0.2 s still
    EXPECT_GT(At(s, show + 7).position.x, -2 + kEps);   // then sliding
    EXPECT_NEAR(At(s, show + 35).position.x, 2, kEps);  // at `to` 1.2 s after the show
    EXPECT_NEAR(At(s, show + 35).position.y, -1, kEps);
    EXPECT_NEAR(hides[p] - show, 42, 1);  // hidden 1.4 s after the show
    EXPECT_EQ(shows[p + 1] - hides[p], 1) << "hidden for one frame between passes";
  }
}

// Play while a loop runs starts it afresh: the hand is hidden at once and its first pass comes
// awakeDelay later; a second loop beside the first would have shown it 1 s after the first Play.
TEST_F(HintTest, HandDragPlayWhileLoopingRestartsInsteadOfStackingLoops) {
  engine::GameObject* g = Build(kDragHint);
  auto* guide = g->GetComponent<Guide_HandDrag>();
  engine::Transform* hand = Child(g, "pivot");
  world_.RunSeconds(1.5f);  // mid-pass
  ASSERT_TRUE(hand->gameObject()->ActiveSelf());
  guide->Play();
  EXPECT_FALSE(hand->gameObject()->ActiveSelf());
  EXPECT_FALSE(guide->isActionPlaying);
  world_.RunFrames(15);
  const int secondPlay = engine::Time::FrameCount();
  guide->Play();
  const auto s = Record(hand, 4 * kFps);
  const auto shows = ShowFrames(s);
  ASSERT_FALSE(shows.empty());
  // Called between frames, the delay counts from the second frame.
  EXPECT_EQ(shows[0] - secondPlay, kFps + 1);
  EXPECT_FALSE(At(s, secondPlay + kFps).shown);
  // Each pass then slides without being thrown back to the start.
  for (size_t i = 1; i < s.size(); ++i) {
    if (s[i].shown && s[i - 1].shown) {
      EXPECT_GE(s[i].position.x, s[i - 1].position.x - kEps) << "frame " << s[i].frame;
    }
  }
}

TEST_F(HintTest, HandDragWithoutLoopOnAwakeWaitsForPlay) {
  engine::GameObject* g = Build(R"({"name": "DragHint",
    "components": [{"Guide_HandDrag": {"loopOnAwake": false, "awakeDelay": 0.5,
      "start": {"ref": "DragHint/From"}, "to": {"ref": "DragHint/To"}}}],
    "children": [{"name": "pivot", "active": false}, {"name": "From"}, {"name": "To", "position": [1, 0]}]})");
  engine::Transform* hand = Child(g, "pivot");
  world_.RunSeconds(3);
  EXPECT_FALSE(hand->gameObject()->ActiveSelf());
  g->SetActive(false);
  g->GetComponent<Guide_HandDrag>()->Play();  // refused while inactive
  EXPECT_TRUE(world_.Log().Contains("inactive", engine::LogLevel::Warning));
  g->SetActive(true);
  g->GetComponent<Guide_HandDrag>()->Play();
  const auto s = Record(hand, kFps);
  const auto shows = ShowFrames(s);
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0] - s.front().frame, 15);  // 0.5 s, counted from the second frame
}

// ---- hand rub ----

const char* kRubHint = R"({"name": "RubHint",
  "components": [{"Guide_HandRub": {"icon": {"ref": "RubHint/Hand"}, "dest1": {"ref": "RubHint/A"},
                                    "dest2": {"ref": "RubHint/B"}}}],
  "children": [{"name": "Hand", "active": false, "position": [5, 5]}, {"name": "A", "position": [-1, 0]},
               {"name": "B", "position": [1, 0]}]})";

TEST_F(HintTest, HandRubLoopShowsAndPlacesTheHandAgainAtEachPassStart) {
  engine::GameObject* g = Build(kRubHint);
  auto* guide = g->GetComponent<Guide_HandRub>();
  engine::Transform* hand = Child(g, "Hand");
  world_.RunFrames(kFps);  // the start delay runs out in the 31st frame
  EXPECT_FALSE(hand->gameObject()->ActiveSelf());
  const auto s = Record(hand, 3 * kFps);
  const int start = s.front().frame;  // the first pass's first frame
  ASSERT_TRUE(s.front().shown);
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass));
    const int p = start + pass * kFps;
    EXPECT_NEAR(At(s, p + 14).position.x, 1, kEps);   // at dest2 after animTime / 2
    EXPECT_NEAR(At(s, p + 29).position.x, -1, kEps);  // back at dest1 after animTime
  }
  // Something hides the hand and clears the flag mid-pass: the next pass start sets both again.
  world_.RunFrames(10);
  hand->gameObject()->SetActive(false);
  guide->isActionPlaying = false;
  world_.RunFrames(19);
  EXPECT_FALSE(hand->gameObject()->ActiveSelf());
  world_.RunFrames(1);
  EXPECT_TRUE(hand->gameObject()->ActiveSelf());
  EXPECT_TRUE(guide->isActionPlaying);
}

TEST_F(HintTest, HandRubSinglePassHidesTheHandAtItsEnd) {
  engine::GameObject* g = Build(std::string(kRubHint).replace(std::string(kRubHint).find("\"dest2\""), 0,
                                                              "\"loopOnAwake\": false, "));
  auto* guide = g->GetComponent<Guide_HandRub>();
  engine::Transform* hand = Child(g, "Hand");
  world_.RunSeconds(2);
  EXPECT_FALSE(hand->gameObject()->ActiveSelf());
  ASSERT_TRUE(engine::Registry::Invoke(*guide, "Rub", {}));
  world_.RunFrames(15);
  EXPECT_TRUE(guide->isActionPlaying);
  EXPECT_NEAR(hand->Position().x, 1, kEps);
  world_.RunFrames(16);
  EXPECT_FALSE(guide->isActionPlaying);
  EXPECT_FALSE(hand->gameObject()->ActiveSelf());
  EXPECT_NEAR(hand->Position().x, -1, kEps);
  world_.RunSeconds(2);
  EXPECT_FALSE(hand->gameObject()->ActiveSelf());
}

// ---- holding ----

// Grows to 1.2 in 1 s, shrinks to 0.8 over 3 s, stays small for 4 s and snaps back: every 8 s.
TEST_F(HintTest, HoldingPassWithTheDefaults) {
  engine::GameObject* g = Build(R"({"name": "HoldHint",
    "components": [{"Guide_Holding": {"icon": {"ref": "HoldHint/Ring"}}}],
    "children": [{"name": "Ring", "scale": [2, 2, 1]}]})");
  auto* guide = g->GetComponent<Guide_Holding>();
  engine::Transform* ring = Child(g, "Ring");
  world_.RunFrames(1);
  EXPECT_NEAR(ring->LocalScale().x, 1, kEps);  // set to 1 at the first frame
  world_.RunFrames(kFps - 1);
  const int start = engine::Time::FrameCount() + 1;  // the first pass's first frame
  const auto s = Record(ring, 17 * kFps);
  struct Point {
    float seconds, scale;
  } table[] = {{1, 1.2f}, {4, 0.8f}, {6, 0.8f}, {7.9f, 0.8f}, {9, 1.2f}, {12, 0.8f}, {15.9f, 0.8f}};
  for (const Point& p : table) {
    // The frame whose end has seen `seconds` of the pass.
    const int frame = start - 1 + int(std::lround(p.seconds * kFps));
    EXPECT_NEAR(At(s, frame).scale.x, p.scale, kEps) << p.seconds << " s";
    EXPECT_NEAR(At(s, frame).scale.y, p.scale, kEps) << p.seconds << " s";
  }
  EXPECT_LT(At(s, start - 1 + 8 * kFps + 2).scale.x, 1.1f);  // snapped back, growing again
  EXPECT_TRUE(guide->isActionPlaying);
  guide->isActionPlaying = false;
  world_.RunSeconds(8);
  EXPECT_TRUE(guide->isActionPlaying) << "set again at the next pass start";
}

// ---- cut ----

const char* kCutHint = R"({"name": "CutHint",
  "components": [{"Guide_Cut": {"icon": {"ref": "CutHint/Line"}, "mask": {"ref": "CutHint/Mask"}, "height": 2}}],
  "children": [{"name": "Line", "active": false}, {"name": "Mask"}]})";

// The mask sweeps from y = 2 to y = -2 in 1.5 s after a 0.5 s pause, pauses 0.5 + 0.5 s and
// starts over at y = 2: every 3 s.
TEST_F(HintTest, CutLoopSweepsTheMaskDown) {
  engine::GameObject* g = Build(kCutHint);
  engine::Transform* mask = Child(g, "Mask");
  engine::Transform* line = Child(g, "Line");
  world_.RunFrames(kFps);
  const int start = engine::Time::FrameCount() + 1;
  const auto s = Record(mask, 7 * kFps);
  struct Point {
    float seconds, y;
  } table[] = {{0.1f, 2}, {0.5f, 2}, {2.0f, -2}, {2.9f, -2}, {3.1f, 2}, {3.5f, 2}, {5.0f, -2}, {6.1f, 2}};
  for (const Point& p : table) {
    const int frame = start - 1 + int(std::lround(p.seconds * kFps));
    EXPECT_NEAR(At(s, frame).local.y, p.y, kEps) << p.seconds << " s";
  }
  EXPECT_LT(At(s, start - 1 + 38).local.y, 2 - kEps);  // moving at 1.25 s
  EXPECT_TRUE(line->gameObject()->ActiveSelf());       // shown for as long as the loop runs
}

// The single pass sweeps the same way as the loop and hides the line when it is done.
TEST_F(HintTest, CutSinglePassSweepsDownAndHidesTheLine) {
  engine::GameObject* g = Build(std::string(kCutHint).replace(std::string(kCutHint).find("\"height\""), 0,
                                                              "\"loopOnAwake\": false, "));
  auto* guide = g->GetComponent<Guide_Cut>();
  engine::Transform* mask = Child(g, "Mask");
  engine::Transform* line = Child(g, "Line");
  world_.RunFrames(2);
  ASSERT_TRUE(engine::Registry::Invoke(*guide, "Play", {}));
  world_.RunFrames(1);
  EXPECT_TRUE(line->gameObject()->ActiveSelf());
  EXPECT_NEAR(mask->LocalPosition().y, 2, kEps);
  world_.RunFrames(2 * kFps - 1);  // 0.5 s still, 1.5 s down
  EXPECT_NEAR(mask->LocalPosition().y, -2, kEps);
  EXPECT_TRUE(guide->isActionPlaying);
  world_.RunFrames(15);  // 0.5 s at the bottom
  EXPECT_FALSE(guide->isActionPlaying);
  EXPECT_FALSE(line->gameObject()->ActiveSelf());
  EXPECT_NEAR(mask->LocalPosition().y, -2, kEps);
}

// ---- every sequence hint: killed and destroyed mid-loop ----

struct SequenceHint {
  const char* name;
  std::string json;
  const char* moved;  // the child the hint moves or scales
};

std::vector<SequenceHint> SequenceHints() {
  return {{"hand drag", kDragHint, "pivot"},
          {"hand rub", kRubHint, "Hand"},
          {"holding", R"({"name": "HoldHint", "components": [{"Guide_Holding": {"icon": {"ref": "HoldHint/Ring"}}}],
                          "children": [{"name": "Ring"}]})",
           "Ring"},
          {"cut", kCutHint, "Mask"}};
}

TEST_F(HintTest, DestroyedMidLoopLeavesNothingRunning) {
  for (const SequenceHint& h : SequenceHints()) {
    SCOPED_TRACE(h.name);
    engine::GameObject* g = Build(h.json);
    auto* guide = g->GetComponent<Guide>();
    ASSERT_NE(guide, nullptr);
    engine::Transform* moved = Child(g, h.moved);
    world_.RunSeconds(1.6f);  // inside a pass, something moving
    ASSERT_TRUE(guide->isActionPlaying);
    ASSERT_GT(engine::TweenManager::ActiveCount(), 0);
    engine::Destroy(guide);  // the hint alone: its graphics stay
    world_.RunFrames(1);
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
    const Vec3 pos = moved->LocalPosition(), scale = moved->LocalScale();
    const bool shown = moved->gameObject()->ActiveSelf();
    world_.RunSeconds(5);
    EXPECT_EQ(moved->LocalPosition(), pos);
    EXPECT_EQ(moved->LocalScale(), scale);
    EXPECT_EQ(moved->gameObject()->ActiveSelf(), shown);

    engine::GameObject* again = Build(h.json);  // and a whole hint object, mid-pass
    world_.RunSeconds(1.6f);
    engine::Destroy(again);
    world_.RunSeconds(3);
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
    engine::Destroy(g);
    world_.RunFrames(1);
  }
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

TEST_F(HintTest, KillActionSequenceStopsThePassWhereItIs) {
  engine::GameObject* g = Build(kRubHint);
  auto* guide = g->GetComponent<Guide_HandRub>();
  engine::Transform* hand = Child(g, "Hand");
  world_.RunSeconds(1.2f);
  ASSERT_TRUE(engine::Registry::Invoke(*guide, "KillActionSequence", {}));
  EXPECT_FALSE(guide->isActionPlaying);
  const Vec3 at = hand->Position();
  world_.RunSeconds(2);
  EXPECT_EQ(hand->Position(), at);
  EXPECT_TRUE(hand->gameObject()->ActiveSelf());
}

// A hint without the transforms it moves says which one and does nothing.
TEST_F(HintTest, MissingTransformsAreNamedAndTheHintStaysStill) {
  struct Case {
    const char* json;
    const char* field;
  } cases[] = {
      {R"({"name": "H", "components": [{"Guide_HandClick": {}}]})", "pivot"},
      {R"({"name": "H", "components": [{"Guide_HandDrag": {"start": {"ref": "H"}}}],
          "children": [{"name": "pivot"}]})", "`to`"},
      {R"({"name": "H", "components": [{"Guide_HandRub": {"icon": {"ref": "H/I"}, "dest1": {"ref": "H"}}}],
          "children": [{"name": "I"}]})", "`dest2`"},
      {R"({"name": "H", "components": [{"Guide_Holding": {}}]})", "`icon`"},
      {R"({"name": "H", "components": [{"Guide_Cut": {"icon": {"ref": "H"}}}]})", "`mask`"},
      {R"({"name": "H", "components": [{"Guide_ArrowDrag": {}}]})", "`arrowParent`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    world_.Log().Clear();
    auto tpl = engine::Template::Parse("test.json", std::string("{\"objects\": [") + c.json + "]}");
    engine::GameObject* g = engine::Instantiate(tpl);
    ASSERT_NE(g, nullptr);
    if (auto* arrows = g->GetComponent<Guide_ArrowDrag>()) arrows->CreateNewArrows();
    world_.RunSeconds(3);
    EXPECT_EQ(world_.Log().Count(c.field, engine::LogLevel::Error), 1) << world_.Log().Dump();
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
    engine::Destroy(g);
  }
}

// ---- hand click ----

// After awakeDelay the hand breathes between 0.9 and its own scale, 0.7 s each way; disabling
// holds it where it is, and enabling again starts from the original scale after the delay.
TEST_F(HintTest, HandClickBreathesBetweenItsScaleAndAnimScale) {
  engine::GameObject* g = Build(R"({"name": "TapHint", "components": [{"Guide_HandClick": {}}],
    "children": [{"name": "pivot", "scale": [1, 1, 1]}]})");
  auto* guide = g->GetComponent<Guide_HandClick>();
  engine::Transform* hand = Child(g, "pivot");
  EXPECT_EQ(guide->icon.Get(), hand);
  const auto s = Record(hand, 4 * kFps);
  const int go = s.front().frame - 1 + kFps;  // the first frame after the delay
  const float step = 0.1f / 0.7f / kFps;
  struct Point {
    float seconds, scale;
  } table[] = {{0, 1}, {0.35f, 0.95f}, {0.7f, 0.9f}, {1.05f, 0.95f}, {1.4f, 1.0f}, {1.75f, 0.95f}};
  for (const Point& p : table) {
    const Sample& x = At(s, go + int(std::lround(p.seconds * kFps)));
    EXPECT_NEAR(x.scale.x, p.scale, 1.5f * step) << p.seconds << " s";
    EXPECT_FLOAT_EQ(x.scale.x, x.scale.y);
    EXPECT_FLOAT_EQ(x.scale.z, 1);
  }
  for (const Sample& x : s) {
    EXPECT_GE(x.scale.x, 0.9f - step - kEps);
    EXPECT_LE(x.scale.x, 1.0f + step + kEps);
  }
  guide->SetEnabled(false);
  const Vec3 held = hand->LocalScale();
  world_.RunSeconds(1);
  EXPECT_EQ(hand->LocalScale(), held);
  guide->SetEnabled(true);
  EXPECT_EQ(hand->LocalScale(), Vec3::One());
  world_.RunFrames(kFps - 1);
  EXPECT_EQ(hand->LocalScale(), Vec3::One());
}

// ---- arrows ----

TEST_F(HintTest, ArrowsAreBuiltRoundThePointAndSwingOutwards) {
  engine::GameObject* g = Build(R"({"name": "Arrows", "position": [3, 1],
    "components": [{"Guide_ArrowDrag": {"arrowParent": {"ref": "Arrows"}, "arrowSprite": "guides/arrow"}}]})");
  auto* guide = g->GetComponent<Guide_ArrowDrag>();
  ASSERT_NE(guide->arrowSprite, nullptr);
  ASSERT_TRUE(engine::Registry::Invoke(*guide, "CreateNewArrows", {}));
  ASSERT_EQ(guide->currentActiveArrows.size(), 4u);
  const Vec3 outward[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* sprite = guide->currentActiveArrows[i].Get();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "sprite");
    EXPECT_EQ(sprite->transform()->Parent()->gameObject()->Name(), "arrow");
    EXPECT_FLOAT_EQ(sprite->transform()->Parent()->LocalEulerAngles().z, 90.0f * i);
    EXPECT_FLOAT_EQ(sprite->transform()->LocalEulerAngles().z, -90);
    EXPECT_EQ(sprite->GetComponent<engine::SpriteRenderer>()->sprite, guide->arrowSprite);
    const Vec3 p = sprite->transform()->Position();
    EXPECT_NEAR(p.x, 3 + 1.5f * outward[i].x, kEps) << "arrow " << i;
    EXPECT_NEAR(p.y, 1 + 1.5f * outward[i].y, kEps) << "arrow " << i;
  }
  world_.RunFrames(1);
  // Restarts the swing at t = 0. Called between frames, its routine next runs in the second frame.
  guide->MoveArrows();
  float lo = 10, hi = -10;
  for (int frame = 1; frame <= 3 * kFps; ++frame) {
    world_.RunFrames(1);
    const float expected = 1.5f + std::sin(4.0f * float(frame - 1) / kFps) * 0.5f;
    for (const auto& arrow : guide->currentActiveArrows) {
      EXPECT_NEAR(arrow->transform()->LocalPosition().x, expected, kEps) << "frame " << frame;
      EXPECT_FLOAT_EQ(arrow->transform()->LocalPosition().y, 0);
    }
    lo = std::min(lo, expected);
    hi = std::max(hi, expected);
  }
  EXPECT_NEAR(lo, 1.0f, 0.01f);
  EXPECT_NEAR(hi, 2.0f, 0.01f);
  engine::Destroy(guide->currentActiveArrows[1].Get());  // a listed arrow gone is skipped
  world_.RunFrames(3);
}

TEST_F(HintTest, GuideControllerIsOnePersistentInstance) {
  GuideController* a = GuideController::Instance();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(GuideController::Instance(), a);
  EXPECT_TRUE(a->gameObject()->IsPersistent());
  EXPECT_EQ(a->gameObject()->Name(), "GuideController");
}

}  // namespace
