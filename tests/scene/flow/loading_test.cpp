// The loading overlay: who wants it, how long it lives, and its animated picture.
#include "engine/ui/image.h"
#include "flow_fixture.h"
#include "scene/flow/loading_sprite_changer.h"

namespace flowtest {
namespace {

// Checks the loading overlay through the static handle that Loading keeps, then the sprite cycle
// that runs on it. The handle and the listed ids outlive a single case, so each case starts from
// Hide. A frame is run before overlays are counted, which gives removed objects time to go. The
// picture tests compare the shown sprite with the changer's list and count frames at 30 a second.
class LoadingTest : public FlowTest {
 protected:
  static bool Shown() { return static_cast<bool>(Loading::currentLoadingObject); }
  // Counts by component and not by handle, so an overlay that Loading no longer points to is still
  // found.
  static int OverlayCount() {
    int n = 0;
    engine::GameObject::ForEachObject(true, [&n](engine::GameObject* g) {
      n += g->GetComponent<LoadingSpriteChanger>() != nullptr;
      return false;
    });
    return n;
  }
};

TEST_F(LoadingTest, TheOverlayStaysWhileAnyIdWantsIt) {
  using Op = std::function<void()>;
  struct Case {
    const char* name;
    std::vector<Op> ops;
    bool shown;
  };
  // Ids behave as a set: "a" added twice is gone after one removal. Removing an unknown id changes
  // nothing while another is listed, but after a plain Show, which lists none, it hides the
  // overlay.
  const Case cases[] = {
      {"a, b, remove a",
       {[] { Loading::AddLoadingId("a"); }, [] { Loading::AddLoadingId("b"); },
        [] { Loading::RemoveLoadingId("a"); }},
       true},
      {"then remove b",
       {[] { Loading::AddLoadingId("a"); }, [] { Loading::AddLoadingId("b"); },
        [] { Loading::RemoveLoadingId("a"); }, [] { Loading::RemoveLoadingId("b"); }},
       false},
      {"the same id twice, removed once",
       {[] { Loading::AddLoadingId("a"); }, [] { Loading::AddLoadingId("a"); },
        [] { Loading::RemoveLoadingId("a"); }},
       false},
      {"an id never added",
       {[] { Loading::AddLoadingId("a"); }, [] { Loading::RemoveLoadingId("zz"); }},
       true},
      {"Hide with ids listed",
       {[] { Loading::AddLoadingId("a"); }, [] { Loading::AddLoadingId("b"); }, Loading::Hide},
       false},
      {"Show twice", {Loading::Show, Loading::Show}, true},
      {"Show then an id removed", {Loading::Show, [] { Loading::RemoveLoadingId("a"); }}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loading::Hide();
    world_.RunFrames(1);
    for (const Op& op : c.ops) op();
    world_.RunFrames(1);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(OverlayCount(), c.shown ? 1 : 0) << "one overlay at most";
  }
}

TEST_F(LoadingTest, TheOverlayGoesWithItsSceneAndComesBackOnTheNextShow) {
  WriteScene("Lobby");
  world_.LoadScene("Lobby");
  Loading::Show();
  engine::GameObject* first = Loading::currentLoadingObject.Get();
  ASSERT_NE(first, nullptr);
  // Loading the same scene again still replaces its objects. The handle must then read as empty,
  // or the next Show would take the destroyed overlay for a live one; the raw pointer in first is
  // not to be used after this.
  world_.LoadScene("Lobby");
  EXPECT_FALSE(Shown()) << "an ordinary scene object";
  Loading::Show();
  world_.RunFrames(1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(OverlayCount(), 1);
}

// The sprite index shown, -1 for none of the changer's.
int ShownIndex(const LoadingSpriteChanger& changer) {
  // The first equal entry wins, so a sprite listed twice would report its lower index.
  for (size_t i = 0; i < changer.sprites.size(); ++i)
    if (changer.tumbel->sprite == changer.sprites[i]) return int(i);
  return -1;
}

TEST_F(LoadingTest, TheTemplateShowsItsPictureInTurnOverADimmedBackdrop) {
  InFrame([] { Loading::Show(); });
  ASSERT_TRUE(Shown());
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
  auto* changer = Loading::currentLoadingObject->GetComponent<LoadingSpriteChanger>();
  ASSERT_NE(changer, nullptr);
  ASSERT_EQ(changer->sprites.size(), 3u);
  ASSERT_TRUE(changer->tumbel);
  ASSERT_TRUE(changer->bg);
  EXPECT_TRUE(changer->loadingPanel->ActiveSelf());
  EXPECT_FLOAT_EQ(changer->bg->Alpha(), 0.6f);

  // 0.15 s is 4.5 frames at 30 per second: each sprite stays until the fifth frame reaches it.
  std::vector<int> sequence{ShownIndex(*changer)};
  std::vector<int> changedAt;
  // Ends one frame short of the next change, due at 25, so exactly four are recorded.
  for (int frame = 1; frame <= 24; ++frame) {
    world_.RunFrames(1);
    if (ShownIndex(*changer) == sequence.back()) continue;
    sequence.push_back(ShownIndex(*changer));
    changedAt.push_back(frame);
  }
  EXPECT_EQ(sequence, (std::vector<int>{0, 1, 2, 0, 1}));
  // Each wait starts afresh at the change before it. If the half frame left over were carried on,
  // the changes would fall at 5, 9, 14 and 18.
  EXPECT_EQ(changedAt, (std::vector<int>{5, 10, 15, 20}));
}

TEST_F(LoadingTest, ThePictureChangesAtItsIntervalInGameTime) {
  // Built directly, not through Loading, to set an interval of whole frames: 0.5 * 30 = 15, so the
  // 14th frame must still show the old sprite and the 15th the new one.
  engine::GameObject* overlay = nullptr;
  InFrame([&] {
    overlay = Build(R"({"name": "Overlay", "components": [
        {"LoadingSpriteChanger": {"sprites": ["loading/frame_0", "loading/frame_1", "loading/frame_2"],
                                  "tumbel": {"ref": "Overlay/Picture", "component": "Image"},
                                  "spriteChangeTime": 0.5}}],
      "children": [{"name": "Picture", "components": [{"Image": {}}]}]})");
  });
  auto* changer = overlay->GetComponent<LoadingSpriteChanger>();
  EXPECT_EQ(ShownIndex(*changer), 0);
  world_.RunFrames(14);
  EXPECT_EQ(ShownIndex(*changer), 0);
  world_.RunFrames(1);  // 0.5 s
  EXPECT_EQ(ShownIndex(*changer), 1);
  engine::Time::SetTimeScale(0);
  // More than two intervals' worth of frames, enough for a cycle that ignored the time scale to
  // move on.
  world_.RunFrames(40);
  EXPECT_EQ(ShownIndex(*changer), 1) << "a paused game holds the picture";
  engine::Time::SetTimeScale(1);

  // Enabled again, it starts over from the first sprite, and only one cycle runs.
  InFrame([&] {
    changer->SetEnabled(false);
    changer->SetEnabled(true);
  });
  EXPECT_EQ(ShownIndex(*changer), 0);
  // A cycle left from before the restart would be about a frame ahead of the new one, so its
  // change would already show within these 14 frames.
  world_.RunFrames(14);
  EXPECT_EQ(ShownIndex(*changer), 0);
  world_.RunFrames(1);
  EXPECT_EQ(ShownIndex(*changer), 1);
  // One more whole interval moves on by a single sprite; two cycles at work would not keep to
  // that.
  world_.RunFrames(15);
  EXPECT_EQ(ShownIndex(*changer), 2);
}

TEST_F(LoadingTest, NoSpritesIsAWarningNotACrash) {
  // Neither sprites nor a picture is set, and the frames that follow give the cycle the chance to
  // start with an empty list.
  Build(R"({"name": "Overlay", "components": [{"LoadingSpriteChanger": {}}]})");
  world_.RunFrames(5);
  EXPECT_TRUE(world_.Log().Contains("has no sprites", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace flowtest
