// The ready-go cue's timeline and the score read-out's number patterns.
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "scene/ui/hud.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

namespace {

using ui_test::UiTest;

// Each test builds widgets from scene JSON, drives them through their own methods and reads the
// components they reference. The cue object starts inactive, so it is activated before Play.
// Checks at 1.9, 2.1 and 2.35 s in total bracket the two changes: Ready and Number give way to Go
// between the first two, and the callback and the hiding come between the last two.
TEST_F(UiTest, ReadyGoShowsTheLevelThenBurstsGoAndHidesAfterTwoPointThreeSeconds) {
  auto* g = Build(R"({"name": "Cue", "active": false, "components": [{"ReadyGo": {
      "numSprites": ["sign/correct", "sign/wrong", "sign/correct"],
      "number": {"ref": "Cue/Number"}, "level": {"ref": "Cue/Level"}, "ready": {"ref": "Cue/Ready"},
      "go": {"ref": "Cue/Go"}}}],
      "children": [{"name": "Number", "components": [{"SpriteRenderer": {}}]}, {"name": "Level"},
                   {"name": "Ready"}, {"name": "Go"}]})");
  g->SetActive(true);
  auto* cue = g->GetComponent<ReadyGo>();
  int ended = 0;
  cue->Play(2, [&] { ++ended; });
  EXPECT_TRUE(cue->IsPlaying());
  // The level passed to Play is a zero-based index, so 2 picks the third sprite.
  EXPECT_EQ(Child(g, "Number")->GetComponent<engine::SpriteRenderer>()->sprite, cue->numSprites[2]);
  EXPECT_FALSE(Child(g, "Go")->ActiveSelf());
  world_.RunSeconds(1.9f);
  EXPECT_TRUE(Child(g, "Ready")->ActiveSelf());
  world_.RunSeconds(0.2f);
  EXPECT_FALSE(Child(g, "Ready")->ActiveSelf());
  EXPECT_FALSE(Child(g, "Number")->ActiveSelf());
  EXPECT_TRUE(Child(g, "Go")->ActiveSelf());
  EXPECT_EQ(ended, 0);
  world_.RunSeconds(0.25f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(cue->IsPlaying());
  EXPECT_FALSE(g->ActiveSelf());
  // The scale is read after the cue has hidden itself, so Go has to keep its final size of 2.
  EXPECT_NEAR(Child(g, "Go")->transform()->LocalScale().x, 2.0f, 1e-4f);
}

// A number wider than its pattern is not cut (1234 under "000"), and the minus sign stands outside
// the padding (-5 under "00" gives "-05").
TEST(ScorePatternTest, WritesNumbersByPattern) {
  struct Case {
    long long value;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {7, "000", "007"}, {1234, "000", "1234"},           {0, "#", ""},
      {0, "0", "0"},     {1234567, "#,##0", "1,234,567"}, {12, "#,##0", "12"},
      {-5, "00", "-05"}, {42, "0 pts", "42 pts"},         {3, "", "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumberPattern(c.value, c.pattern), c.expected) << c.pattern;
}

TEST_F(UiTest, ScoreTextShowsPrefixAndPatternAtStartAndOnEachChange) {
  auto* g = Build(R"({"name": "Score", "components": [{"UIRect": {}}, {"Text": {}},
      {"ScoreTextUI": {"prefixFormat": "x ", "format": "000", "scoreText": {"ref": "Score"}, "score": 7}}]})");
  auto* text = g->GetComponent<engine::ui::Text>();
  world_.RunFrames(1);
  EXPECT_EQ(text->text, "x 007");
  // The text is read without running a frame, so SetScore has to rewrite it at once.
  g->GetComponent<ScoreTextUI>()->SetScore(12);
  EXPECT_EQ(text->text, "x 012");
  // SetFormat takes the pattern first and the prefix second. An empty pattern prints the plain
  // number, and the score of 12 survives the change.
  g->GetComponent<ScoreTextUI>()->SetFormat("", "Score: ");
  EXPECT_EQ(text->text, "Score: 12");
}

}  // namespace
