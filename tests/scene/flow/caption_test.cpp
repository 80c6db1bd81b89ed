// Narrated captions: how long they last, when a tap may skip them, what a skip does, and the
// caption box's fades.
#include "engine/ui/text.h"
#include "flow_fixture.h"

namespace flowtest {
namespace {

constexpr float kHide = 0.5f;  // the caption box's fade times in these scenes

class CaptionTest : public FlowTest {
 protected:
  CaptionTest() {
    InstallSounds({NarrationRow("narr_42", 4.2f)});
    // A screen canvas with a caption box (its graphics take no hits) and a button in the middle.
    engine::GameObject* ui = Build(R"({"name": "UI", "components": [
        {"Canvas": {"renderMode": "ScreenSpaceOverlay"}}, {"UIRaycaster": {}}], "children": [
      {"name": "Caption", "active": false, "components": [
        {"UIRect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 120],
                    "sizeDelta": [900, 120]}},
        {"TextBox": {"msg": {"ref": "UI/Caption/Msg", "component": "Text"},
                     "bg": {"ref": "UI/Caption/Bg", "component": "Image"},
                     "showDuration": 0.5, "hideDuration": 0.5}}], "children": [
        {"name": "Bg", "components": [{"UIRect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}},
                                      {"Image": {"color": "#ffffff", "raycastTarget": false}}]},
        {"name": "Msg", "components": [{"UIRect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}},
                                       {"Text": {"text": "안녕 · Hello", "raycastTarget": false}}]}]},
      {"name": "Button", "components": [
        {"UIRect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [300, 300]}},
        {"Image": {}}, {"Button": {}}]}]})");
    box_ = ui->transform()->Find("Caption")->gameObject()->GetComponent<TextBox>();
    step_ = Build(R"({"name": "Step", "components": [{"TestStep": {}}]})")->GetComponent<TestStep>();
  }
  // Starts a caption inside a frame, as a step does.
  void Caption(const std::string& key, bool canSkip) {
    InFrame([&] { step_->TextWithNarration(box_, key, canSkip); });
  }
  // Frames from now until the caption is over.
  int FramesToEnd() {
    return FramesUntil([&] { return !step_->IsNarrPlaying(); }, 400);
  }
  float TextAlpha() const { return box_->msg->Alpha(); }

  static constexpr engine::Vec2 kOnButton{0, 0};
  static constexpr engine::Vec2 kOffButton{5, 3};

  TextBox* box_ = nullptr;
  TestStep* step_ = nullptr;
};

TEST_F(CaptionTest, ACaptionLastsAsLongAsItsNarrationPlusTheFadeOut) {
  const struct {
    const char* key;
    float seconds;  // before the fade-out begins
  } cases[] = {{"narr_42", 4.2f}, {"", 3}, {"no_such_row", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Caption(c.key, true);
    EXPECT_TRUE(step_->IsNarrPlaying());
    EXPECT_TRUE(box_->gameObject()->ActiveSelf()) << "shown at once";
    // A wait of 0 still takes a frame; a frame more may pass before the hidden box is noticed.
    const int expected = std::max(1, int(std::lround(c.seconds * 30))) + int(std::lround(kHide * 30));
    const int frames = FramesToEnd();
    EXPECT_GE(frames, expected);
    EXPECT_LE(frames, expected + 1);
    EXPECT_FALSE(box_->gameObject()->ActiveSelf());
    EXPECT_FALSE(box_->IsShow());
  }
}

TEST_F(CaptionTest, ATapSkipsOnlyFromHalfASecondOnAndStopsTheNarrationAtOnce) {
  for (harness::Pointer pointer : {harness::Pointer::Mouse, harness::Pointer::Touch}) {
    SCOPED_TRACE(pointer == harness::Pointer::Mouse ? "mouse" : "touch");
    world_.UsePointer(pointer);
    Caption("narr_42", true);
    world_.RunFrames(8);
    world_.Tap(kOffButton);  // pressed in frame 9: 0.3 s
    EXPECT_TRUE(NarrationPlaying("narr_42")) << "too early to skip";
    EXPECT_TRUE(step_->IsNarrPlaying());
    world_.RunFrames(19);
    world_.Press(kOffButton);  // 1 s
    EXPECT_FALSE(NarrationPlaying("narr_42"));
    EXPECT_TRUE(step_->IsNarrPlaying()) << "still fading out";
    const float alpha = TextAlpha();
    world_.Release();
    EXPECT_LT(TextAlpha(), alpha) << "the fade-out has begun";
    EXPECT_LE(FramesToEnd(), int(kHide * 30));
    EXPECT_FALSE(box_->gameObject()->ActiveSelf());
  }
}

TEST_F(CaptionTest, ATapOnAUIElementNeverSkips) {
  Caption("narr_42", true);
  world_.RunSeconds(1);
  world_.Tap(kOnButton);
  world_.RunSeconds(1);
  world_.Tap(kOnButton);
  EXPECT_TRUE(NarrationPlaying("narr_42"));
  EXPECT_TRUE(box_->IsShow());
  world_.Tap(kOffButton);
  EXPECT_FALSE(NarrationPlaying("narr_42"));
}

TEST_F(CaptionTest, AnUnskippableCaptionIgnoresTapsButNotAForcedSkip) {
  Caption("", false);
  world_.RunSeconds(1);
  world_.Tap(kOffButton);
  world_.RunSeconds(1);
  EXPECT_TRUE(box_->IsShow());
  std::string error;
  ASSERT_TRUE(engine::Registry::Invoke(*step_, "ForceSkipTextBox", {}, &error))
      << error;  // as a button binds it
  EXPECT_LE(FramesToEnd(), int(kHide * 30) + 1);
  EXPECT_FALSE(box_->gameObject()->ActiveSelf());
}

TEST_F(CaptionTest, SkippingOutsideASkippableCaptionDoesNothing) {
  step_->SkipTextBox();  // no caption at all
  Caption("narr_42", false);
  world_.RunSeconds(1);
  step_->SkipTextBox();
  world_.RunFrames(1);
  EXPECT_TRUE(NarrationPlaying("narr_42"));
  EXPECT_TRUE(box_->IsShow());
}

TEST_F(CaptionTest, AHideDuringTheShowEndsHiddenWithoutTheShowsCallback) {
  box_->showDuration = 1;
  box_->hideDuration = 0.2f;
  int shown = 0, hidden = 0;
  InFrame([&] { box_->Show([&] { ++shown; }); });
  EXPECT_FALSE(box_->IsShow()) << "false while the show fade runs";
  world_.RunSeconds(0.3f);
  InFrame([&] { box_->Hide([&] { ++hidden; }); });
  EXPECT_TRUE(box_->IsShow()) << "true while the hide fade runs";
  world_.RunSeconds(1.5f);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(box_->IsShow());
  EXPECT_FALSE(box_->gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(box_->msg->Alpha(), 0);
  EXPECT_FLOAT_EQ(box_->bg->Alpha(), 0) << "the show's backdrop fade does not run on behind the hidden box";

  InFrame([&] { box_->Show([&] { ++shown; }); });
  world_.RunFrames(1);
  EXPECT_LT(box_->bg->Alpha(), 0.2f) << "the next show fades the backdrop in from nothing";
  world_.RunSeconds(1);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(box_->IsShow());
  EXPECT_FLOAT_EQ(box_->bg->Alpha(), 1);
}

// A scripted sequence waiting on a caption box.
class Script : public engine::Component {
 public:
  int stage = 0;
  engine::Routine ShowThenHide(TextBox* box) {
    co_await WaitForShowTextBox(box);
    stage = 1;
    co_await WaitForHideTextBox(box);
    stage = 2;
  }
};

TEST_F(CaptionTest, SequencesWaitForTheBoxAndNeverHangOnADestroyedOne) {
  auto* script = engine::GameObject::Create("Script")->AddComponent<Script>();
  InFrame([&] {
    script->StartRoutine(script->ShowThenHide(box_));
    box_->Show(nullptr);
  });
  // A 0.5 s fade takes its first step in the frame it began; the wait sees its end a frame later.
  EXPECT_EQ(FramesUntil([&] { return script->stage == 1; }, 60), 15);
  InFrame([&] { box_->Hide(nullptr); });
  EXPECT_EQ(FramesUntil([&] { return script->stage == 2; }, 60), 15);

  script->stage = 0;
  InFrame([&] { script->StartRoutine(script->ShowThenHide(box_)); });
  engine::Destroy(box_->gameObject());
  world_.RunFrames(2);
  EXPECT_EQ(script->stage, 2);
}

}  // namespace
}  // namespace flowtest
