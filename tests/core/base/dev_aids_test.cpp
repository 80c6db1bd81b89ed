// The development aids: the on-screen test log and the game-speed knob.
#include <gtest/gtest.h>

#include "core/util/test_log.h"
#include "core/util/tester_utils.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "harness/headless_world.h"

namespace {

// Runs through the label's three states: not set yet, present, and destroyed. Text given before
// there is a label is dropped, not kept, which is why the result holds only the two later pieces.
TEST(DevAidsTest, TestLogReplacesAndAppendsItsLabel) {
  harness::HeadlessWorld world;
  TestLog* log = TestLog::Instance();
  log->SetText("ignored without a label");
  engine::ui::Text* label = engine::GameObject::Create("label")->AddComponent<engine::ui::Text>();
  log->log = label;
  log->SetText("frame ");
  log->AddText("12");
  EXPECT_EQ(label->text, "frame 12");
  engine::Destroy(label->gameObject());
  log->AddText("!");  // the label is gone: nothing happens
}

TEST(DevAidsTest, TesterUtilsSetsTheTimeScaleWhenEdited) {
  harness::HeadlessWorld world;
  TesterUtils* tester = engine::GameObject::Create("tester")->AddComponent<TesterUtils>();
  tester->gameSpeed = 2.5f;
  // An edit made by plain assignment does not run this, so the test calls it.
  tester->OnValidate();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.5f);
}

}  // namespace
