// The department page: the drag sound at each change of direction, and a department start
// with and without a narration row.
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "front_world.h"
#include "harness/sound_recorder.h"
#include "scene/flow/change_scene.h"

namespace front_test {
namespace {

// Drives the department page of the real lobby scene and listens to the sound recorder. Both tests
// first open the page by touch and wait out its camera show, since the lobby takes no touches
// until that ends. They then clear the recorder just before the action under test, so that what it
// holds comes from that action alone.
class LobbyPage : public FrontWorld {
 protected:
  bool OpenDepartmentPage() {
    if (!world_->LoadScene("Lobby") || !WaitUnlocked()) return false;
    if (!Tap(TheLobby()->playButton.Get(), "play")) return false;
    return WaitUnlocked();
  }
  engine::ui::Button* Card(EScene scene) const {
    for (auto& b : TheLobby()->gameButtons)
      if (b && b->GetComponent<ChangeScene>()->scene == scene) return b.Get();
    return nullptr;
  }
};

TEST_F(LobbyPage, TheDragSoundPlaysAtEachChangeOfDirection) {
  ASSERT_TRUE(OpenDepartmentPage());
  Lobby* lobby = TheLobby();
  lobby->scroll->SetHorizontalNormalizedPosition(0.05f);  // the show ended moving left: now right
  world_->RunFrames(1);
  struct Step {
    float to;
    bool sound;
  } steps[] = {{0.3f, false}, {0.5f, false}, {0.4f, true}, {0.2f, false}, {0.6f, true}, {0.7f, false}, {0.1f, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.to);
    // Cleared at each step, so the count is this step's own: 0.5 to 0.4 turns left and ticks once,
    // 0.4 to 0.2 goes on left and must add nothing.
    world_->Sounds().Clear();
    lobby->scroll->SetHorizontalNormalizedPosition(s.to);
    world_->RunFrames(1);
    EXPECT_EQ(world_->Sounds().PlayCount("tick"), s.sound ? 1 : 0);
  }
}

TEST_F(LobbyPage, ADepartmentStartsWithItsNarrationOrWithoutOne) {
  for (bool withRow : {true, false}) {
    SCOPED_TRACE(withRow);
    // A new world for each pass: the one before ended in the dentist's scene.
    Launch(harness::Launch::Fresh);
    ASSERT_TRUE(OpenDepartmentPage());
    // A reference, not a copy: erasing the row changes the list the running lobby reads.
    auto& rows = TheLobby()->sceneNarrationKeyList;
    if (!withRow) std::erase_if(rows, [](const Lobby::SceneNarration& r) { return r.scene == EScene::Dentist; });
    world_->Sounds().Clear();
    ASSERT_TRUE(Tap(Card(EScene::Dentist), "the dentist's card"));
    // The key ends in _en because Launch sets English on a fresh store unless told otherwise.
    EXPECT_EQ(world_->Sounds().WasPlayed("lobby_dept_dentist_en"), withRow) << ::testing::PrintToString(world_->Sounds().Played());
    ASSERT_TRUE(WaitForScene("Dentist", 6));
  }
}

}  // namespace
}  // namespace front_test
