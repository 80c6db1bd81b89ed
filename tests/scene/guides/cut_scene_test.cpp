// The cut scene ends at its clip's first wrap, `delay` after a once-only clip stops, or at a
// button press, and hands over to the scene changer once; the tutorial layer lifts and lowers
// its targets.
#include "engine/anim/frame_clip.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/reflect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "guides_fixture.h"
#include "scene/guides/cut_scene.h"
#include "scene/guides/tutorial_layer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Stands in for the scene loader's changer, which registers under this name: it loads at most
// once, and counts every ask.
class FakeChangeScene : public engine::Component {
 public:
  // Static because scene data creates the component and the tests hold no pointer to it. They
  // outlive each test, so the CutSceneTest constructor zeroes them.
  static inline int asked = 0, loaded = 0;
  void LoadScene() {
    // Counted before the guard, so a repeated ask shows in `asked` while `loaded` stays at 1.
    ++asked;
    if (loading_) return;
    loading_ = true;
    ++loaded;
  }
  static void Reflect(engine::TypeBuilder<FakeChangeScene>& t) { t.Method("LoadScene", &FakeChangeScene::LoadScene); }

 private:
  // Never cleared, so one instance loads once in its whole life.
  bool loading_ = false;
};

// The registered name is the key CutSceneJson writes, which is how the scene data gets the fake.
void RegisterFakeChanger() { engine::Registry::Register<FakeChangeScene>("ChangeScene"); }

// A 1 s clip (12 frames at 12 per second) under the cut scene, with close and skip buttons.
std::string CutSceneJson(const char* loopMode, float delay, bool withChanger = true) {
  // The refs are paths from the root's name, so renaming "Cut" or a child breaks them. Only Close
  // has an onClick in the data; Skip is known to the cut scene through `btnSkip` alone. `delay` is
  // written by to_string, so 0.5 becomes 0.500000.
  return std::string(R"({"name": "Cut", "components": [)") + (withChanger ? R"({"ChangeScene": {}}, )" : "") +
         R"({"CutScene": {"loopMode": ")" + loopMode + R"(", "delay": )" + std::to_string(delay) +
         R"(, "btnClose": {"ref": "Cut/Close"}, "btnSkip": {"ref": "Cut/Skip"}}}],
    "children": [
      {"name": "Clip", "components": [{"FrameClip": {"clip": "guides/hand_tap"}},
                                      {"FrameClipController": {"autoPlay": false}}]},
      {"name": "Close", "components": [{"Button": {"onClick": [{"target": {"ref": "Cut", "component": "CutScene"},
                                                                "method": "Finish"}]}}]},
      {"name": "Skip", "components": [{"Button": {}}]}]})";
}

class CutSceneTest : public guides_test::GuidesTest {
 protected:
  CutSceneTest() : GuidesTest(RegisterFakeChanger) { FakeChangeScene::asked = FakeChangeScene::loaded = 0; }

  // Each test sets this from Build before it calls Button, which follows the pointer and the named
  // child without checking either.
  engine::GameObject* cut_ = nullptr;
  engine::ui::Button* Button(const char* name) {
    return cut_->transform()->Find(name)->gameObject()->GetComponent<engine::ui::Button>();
  }
  // Runs until the changer is asked, at most `seconds`; the seconds it took.
  float SecondsUntilAsked(float seconds) {
    // Counts frames at 30 per second, so a limit of 3 s is 90 frames. If nobody asks, the full
    // limit is returned, which then fails the caller's range; if the ask came earlier, the result
    // is 0.
    const int start = engine::Time::FrameCount();
    for (int i = 0; i < int(seconds * 30) && FakeChangeScene::asked == 0; ++i) world_.RunFrames(1);
    return float(engine::Time::FrameCount() - start) / 30.0f;
  }
};

TEST_F(CutSceneTest, PutsItsClipOnTheCutSceneLayerAndGivesItItsLoopMode) {
  cut_ = Build(CutSceneJson("Loop", 0));
  auto* cutScene = cut_->GetComponent<CutScene>();
  auto* controller = cut_->transform()->Find("Clip")->gameObject()->GetComponent<engine::FrameClipController>();
  EXPECT_EQ(cutScene->_clip.Get(), controller);
  EXPECT_EQ(controller->loopMode, engine::ClipLoopMode::Loop);
  EXPECT_EQ(controller->Clip()->SortingLayerName(), "CutScene");
  world_.RunFrames(2);
  // The data turns autoPlay off, so it is the cut scene that started the clip.
  EXPECT_TRUE(controller->IsPlaying());
}

TEST_F(CutSceneTest, ALoopingClipFinishesAtItsFirstWrap) {
  cut_ = Build(CutSceneJson("Loop", 0));
  // Twelve frames at 12 per second wrap after 1 s; the tolerance of 0.1 s is three world frames.
  EXPECT_NEAR(SecondsUntilAsked(3), 1.0f, 0.1f);
  EXPECT_EQ(FakeChangeScene::loaded, 1);
  EXPECT_FALSE(Button("Close")->interactable);
  EXPECT_FALSE(Button("Skip")->interactable);
  world_.RunSeconds(1.1f);  // the next wrap asks again; the changer still loads once
  EXPECT_EQ(FakeChangeScene::asked, 2);
  EXPECT_EQ(FakeChangeScene::loaded, 1);
}

TEST_F(CutSceneTest, AOnceClipFinishesItsDelayAfterItStops) {
  cut_ = Build(CutSceneJson("Once", 0.5f));
  auto* controller = cut_->transform()->Find("Clip")->gameObject()->GetComponent<engine::FrameClipController>();
  // The clip stops at 1 s and the ask is due at 1.5 s, so at 1.1 s the delay is running and about
  // 0.4 s of it is left.
  world_.RunSeconds(1.1f);
  ASSERT_TRUE(controller->IsStopped());
  EXPECT_EQ(FakeChangeScene::asked, 0);
  EXPECT_TRUE(Button("Close")->interactable);
  EXPECT_NEAR(SecondsUntilAsked(2), 0.4f, 0.1f);
  EXPECT_EQ(FakeChangeScene::loaded, 1);
  // A once-only clip has no further wrap, so the count must stay at 1.
  world_.RunSeconds(2);
  EXPECT_EQ(FakeChangeScene::asked, 1);
}

// A press on the close button ends it at once; the clip's own end later loads nothing more.
TEST_F(CutSceneTest, AButtonFinishesAtOnceAndTheClipEndAddsNoSecondLoad) {
  cut_ = Build(CutSceneJson("Once", 0.2f));
  world_.RunSeconds(0.3f);
  // The press comes at 0.3 s, in the middle of the clip, and its effects are checked without
  // running a frame.
  Button("Close")->Press();
  EXPECT_EQ(FakeChangeScene::loaded, 1);
  EXPECT_FALSE(Button("Close")->interactable);
  EXPECT_FALSE(Button("Skip")->interactable);
  world_.RunSeconds(2);
  // The clip plays on to 1 s and its 0.2 s delay ends at 1.2 s, well within the time run. That
  // makes the second ask, which the changer ignores.
  EXPECT_EQ(FakeChangeScene::asked, 2);
  EXPECT_EQ(FakeChangeScene::loaded, 1);
}

TEST_F(CutSceneTest, DestroyedWhileItsDelayRunsNothingFollows) {
  cut_ = Build(CutSceneJson("Once", 1.0f));
  world_.RunSeconds(1.3f);  // stopped, delay pending
  ASSERT_EQ(FakeChangeScene::asked, 0);
  engine::Destroy(cut_);
  // The delay would have ended 2 s after the start; this runs to 3.3 s, so a late ask would be
  // seen.
  world_.RunSeconds(2);
  EXPECT_EQ(FakeChangeScene::asked, 0);
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

TEST_F(CutSceneTest, WithoutAChangerItSaysSoOnce) {
  cut_ = Build(CutSceneJson("Loop", 0, false));
  world_.RunSeconds(3.5f);  // three wraps
  EXPECT_EQ(world_.Log().Count("no ChangeScene", engine::LogLevel::Error), 1);
  // Finishing locks the buttons even when there is no changer to hand over to.
  EXPECT_FALSE(Button("Skip")->interactable);
}

TEST_F(CutSceneTest, WithoutAClipItSaysSoAndTheButtonsStillWork) {
  // Cleared first, so the error found below comes from this object.
  world_.Log().Clear();
  auto tpl = engine::Template::Parse("test.json", R"({"objects": [{"name": "Cut",
    "components": [{"ChangeScene": {}}, {"CutScene": {}}]}]})");
  engine::GameObject* g = engine::Instantiate(tpl);
  EXPECT_TRUE(world_.Log().Contains("no clip controller", engine::LogLevel::Error));
  world_.RunSeconds(1);
  EXPECT_EQ(FakeChangeScene::asked, 0);
  // Calls Finish by name, as the close button's onClick does. Neither button is set in this data,
  // so Finish has to work without them.
  ASSERT_TRUE(engine::Registry::Invoke(*g->GetComponent<CutScene>(), "Finish", {}));
  EXPECT_EQ(FakeChangeScene::loaded, 1);
}

// ---- tutorial layer ----

class TutorialLayerTest : public guides_test::GuidesTest {};

// Tooth starts on WorldUI, not Default, so the test can tell putting a target on Default from
// restoring its old layer. Tutorial starts inactive, so the lift happens only when the test turns
// it on.
TEST_F(TutorialLayerTest, LiftsItsTargetsWhileEnabledAndPutsThemOnDefaultAfter) {
  engine::GameObject* scene = Build(R"({"name": "Room", "children": [
    {"name": "Tooth", "components": [{"SpriteRenderer": {"sortingLayerName": "WorldUI"}}],
     "children": [{"name": "Shine", "components": [{"SpriteRenderer": {}}]}]},
    {"name": "Other", "components": [{"SpriteRenderer": {}}]},
    {"name": "Gone"},
    {"name": "Tutorial", "active": false,
     "components": [{"TutorialLayer": {"showTargetList": [{"ref": "Room/Tooth"}, {"ref": "Room/Gone"}]}}]}]})");
  // Looks the renderer up anew on each call and checks nothing on the way, so it suits only paths
  // that have a SpriteRenderer, which Gone lacks.
  auto layer = [&](const char* path) {
    return scene->transform()->Find(path)->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingLayerName;
  };
  engine::Destroy(scene->transform()->Find("Gone")->gameObject());  // a target gone is skipped
  engine::GameObject* tutorial = scene->transform()->Find("Tutorial")->gameObject();
  EXPECT_EQ(layer("Tooth"), "WorldUI");
  tutorial->SetActive(true);
  EXPECT_EQ(layer("Tooth"), "CutScene");
  // Only Tooth is listed; the lift reaches the renderers below it too, while the unlisted Other
  // keeps its layer.
  EXPECT_EQ(layer("Tooth/Shine"), "CutScene");
  EXPECT_EQ(layer("Other"), "Default");
  // Switching off the component alone must lower the targets just as deactivating its object does
  // further down. No frame runs between these steps, so each change takes effect within the call.
  tutorial->GetComponent<TutorialLayer>()->SetEnabled(false);
  EXPECT_EQ(layer("Tooth"), "Default");  // not back to WorldUI
  EXPECT_EQ(layer("Tooth/Shine"), "Default");
  tutorial->GetComponent<TutorialLayer>()->SetEnabled(true);
  EXPECT_EQ(layer("Tooth"), "CutScene");
  tutorial->SetActive(false);
  EXPECT_EQ(layer("Tooth"), "Default");
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

}  // namespace
