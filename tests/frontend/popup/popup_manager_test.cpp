// The module popups' stack: tracks that hide and rewind, popups known by their object, and the
// destroyed callback raised exactly once by every route out.
#include "popup_fixture.h"

#include "frontend/popup/popup_manager.h"

namespace popup_test {
namespace {

using Vorlin::Module::Popup::EType;
using Vorlin::Module::Popup::PopupBase;
using Vorlin::Module::Popup::PopupManager;

// Drives PopupManager's stack directly: popups are opened on tracks, closed from the top,
// destroyed behind the manager's back or closed by their own button. After each step the tests
// compare the stack's depth, the dark background and a count of onDestroyed calls. Destruction is
// checked after a further frame, so a World().RunFrames(1) stands between a closing call and the
// checks on its callbacks.
class PopupManagerTest : public PopupWorld {
 protected:
  void SetUp() override {
    PopupWorld::SetUp();
    World().CreateMainCamera();  // the popup canvas draws through the scene's camera
  }
  // The callback keeps the pointer to the caller's counter, so the counter must live until the
  // popup is destroyed. A null popup is passed through for the caller to check.
  PopupBase* Open(int track, bool canRewind, int* destroyed) {
    PopupBase* p = PopupManager::Instance()->CreatePopup(EType::Affiliate, nullptr, track, canRewind);
    if (p && destroyed) p->onDestroyed = [destroyed] { ++*destroyed; };
    return p;
  }
  // A popup hidden by one above it is only inactive: it still exists and can be shown again.
  static bool Shown(PopupBase* p) { return p->gameObject()->ActiveSelf(); }
  static bool Dark() { return PopupManager::Instance()->DarkBackground()->ActiveSelf(); }
  static size_t Depth() { return PopupManager::Instance()->Stack().size(); }
};

TEST_F(PopupManagerTest, TracksHideAndRewindOrCloseTogether) {
  // On a shared track the upper popup hides the lower one. With rewind, closing the upper shows
  // the lower again and the depth is 1; without it, that one call closes both and the depth is 0.
  // Track -1 means no track, so two popups with -1 do not hide each other.
  struct Case { const char* what; int lowerTrack, upperTrack; bool rewind; bool lowerHidden, lowerStays; };
  for (const Case& c : {Case{"same track, rewind", 0, 0, true, true, true},
                        Case{"same track, no rewind", 0, 0, false, true, false},
                        Case{"no track", -1, -1, false, false, true},
                        Case{"other track", 0, 1, false, false, true}}) {
    SCOPED_TRACE(c.what);
    int lowerDestroyed = 0, upperDestroyed = 0;
    PopupBase* lower = Open(c.lowerTrack, c.rewind, &lowerDestroyed);
    engine::Ref<PopupBase> lowerRef(lower);
    PopupBase* upper = Open(c.upperTrack, false, &upperDestroyed);
    EXPECT_EQ(!Shown(lower), c.lowerHidden);
    EXPECT_TRUE(Dark());
    PopupManager::Instance()->DestroyPopup();
    World().RunFrames(1);
    EXPECT_EQ(upperDestroyed, 1);
    EXPECT_EQ(static_cast<bool>(lowerRef), c.lowerStays);
    // Only a lower popup that survived needs a second call; otherwise it went together with the
    // upper one. Both ways must end with one callback each and an empty stack.
    if (c.lowerStays) {
      EXPECT_TRUE(Shown(lower));
      EXPECT_EQ(Depth(), 1u);
      PopupManager::Instance()->DestroyPopup();
      World().RunFrames(1);
    }
    EXPECT_EQ(lowerDestroyed, 1);
    EXPECT_EQ(Depth(), 0u);
    EXPECT_FALSE(Dark());
    (void)upper;
  }
}

TEST_F(PopupManagerTest, APopupDestroyedByAnyRouteLeavesTheStackAndTellsOnce) {
  int a = 0, b = 0, c = 0;
  PopupBase* first = Open(-1, false, &a);
  PopupBase* second = Open(-1, false, &b);  // same template, same object name
  PopupBase* third = Open(-1, false, &c);
  ASSERT_EQ(first->gameObject()->Name(), second->gameObject()->Name());
  engine::Destroy(second->gameObject());  // not through the manager, from the middle
  World().RunFrames(1);
  EXPECT_EQ(b, 1);
  // Of the three, first and third are left in their old order, so third is still on top.
  ASSERT_EQ(Depth(), 2u);
  EXPECT_EQ(PopupManager::Instance()->Stack().back(), third);
  // Forgetting by object: only the top one, and only when it is that object.
  PopupManager::Instance()->DestroyPopup(first->gameObject());
  EXPECT_EQ(Depth(), 2u);
  // Third is on top, so it leaves the stack here; its object is destroyed separately by the next
  // call but one.
  PopupManager::Instance()->DestroyPopup(third->gameObject());
  EXPECT_EQ(PopupManager::Instance()->Stack(), std::vector<PopupBase*>{first});
  engine::Destroy(third->gameObject());
  PopupManager::Instance()->DestroyPopup();
  World().RunFrames(1);
  // The count for c is 1 although third had left the stack before its object was destroyed, so the
  // callback does not depend on still being in the stack.
  EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({1, 1, 1}));
  EXPECT_FALSE(Dark());
  // A scene load takes the rest: nothing is told twice.
  PopupManager::Instance()->DestroyPopup();
}

TEST_F(PopupManagerTest, AnUnknownKindMakesNothing) {
  Open(-1, false, nullptr);
  for (EType kind : {EType::None, EType::Length}) {
    EXPECT_EQ(PopupManager::Instance()->CreatePopup(kind, nullptr, -1, false), nullptr);
  }
  // The popup opened at the start is still the only one: a refused kind neither adds to the stack
  // nor closes what is there.
  EXPECT_EQ(Depth(), 1u);
  EXPECT_TRUE(World().Log().Contains("유효하지 않는 팝업 타입입니다. 팝업이 생성되지 않습니다.", engine::LogLevel::Warning));
}

TEST_F(PopupManagerTest, TheButtonFollowsItsCaptionAndTheExitButtonCloses) {
  bool pressed = false;
  PopupBase* popup = PopupManager::Instance()->Extension().CreateAffiliateOrNull(
      nullptr, "Go", [&](PopupBase*) { pressed = true; }, -1, false);
  ASSERT_NE(popup, nullptr);
  auto* affiliate = dynamic_cast<Vorlin::Module::Popup::Affiliate*>(popup);
  World().RunFrames(12);
  auto* button = affiliate->confirmButton->GetComponent<engine::ui::UIRect>();
  auto* caption = affiliate->confirmText->GetComponent<engine::ui::UIRect>();
  // The button is as wide as its caption plus 160, so a caption 200 wide gives a button of 360.
  EXPECT_FLOAT_EQ(button->Size().x, caption->Size().x + 160);
  const float shortWidth = button->Size().x;
  // The width is brought up to date when a frame runs, not inside SetButton1Text, hence the frame
  // before measuring again.
  popup->SetButton1Text("Go and see the new game");  // a longer caption, the next frame
  World().RunFrames(1);
  EXPECT_GT(button->Size().x, shortWidth + 100);
  EXPECT_FLOAT_EQ(button->Size().x, affiliate->confirmText->PreferredWidth() + 160);
  TapUI(affiliate->confirmButton.Get());
  // The confirm button runs the callback but leaves the popup open, which is why its exit button
  // can still be tapped below.
  EXPECT_TRUE(pressed);
  int destroyed = 0;
  popup->onDestroyed = [&] { ++destroyed; };
  TapUI(popup->exitButton.Get());
  World().RunFrames(1);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(Depth(), 0u);
}

}  // namespace
}  // namespace popup_test
