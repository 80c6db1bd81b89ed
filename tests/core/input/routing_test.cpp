// Which input a press takes, what each way of letting go does, and the touch path's fingers.
#include "input_fixture.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_raycaster.h"
#include "engine/ui/ui_rect.h"

#include <vector>

namespace inputtest {
namespace {

using ETouchType = InputManager::ETouchType;

// The press at x 0.2 lies 0.2 from the first centre and 0.3 from the second, inside both circles,
// so sorting order alone decides. The first circle is nearer in every case yet loses two of the
// three, which rules out nearest-wins as well as first-registered-wins.
TEST_F(InputTest, PressTakesTheHigherSortingOrderWhicheverRegisteredFirst) {
  struct Case {
    int firstOrder, secondOrder;
    const char* expected;
  };
  // The last case keeps negative orders honest: they compare as signed numbers, so -1 beats -3.
  for (const Case& c : {Case{5, 10, "second"}, Case{10, 5, "first"}, Case{-3, -1, "second"}}) {
    SCOPED_TRACE(testing::Message() << c.firstOrder << " then " << c.secondOrder);
    // gtest runs SetUp once per test, so the loop calls it by hand to begin each case with a new
    // set of inputs. Without that, circles from the case before could take the press.
    SetUp();
    UserInput* first = MakeCircle("first", {0, 0}, 1, c.firstOrder);
    UserInput* second = MakeCircle("second", {0.5f, 0}, 1, c.secondOrder);
    World().Press({0.2f, 0});
    ASSERT_NE(Router()->Target(), nullptr);
    EXPECT_EQ(Router()->Target()->Name(), c.expected);
    EXPECT_EQ(first->IsClicked, std::string(c.expected) == "first");
    EXPECT_EQ(second->IsClicked, std::string(c.expected) == "second");
    World().Release();
  }
}

// The router walks a list sorted when an input registers and does not watch the renderers
// afterwards. Code that changes sortingOrder at run time has to cause a registration before
// presses follow the new order.
TEST_F(InputTest, OrderChangesCountOnlyFromTheNextRegistration) {
  UserInput* low = MakeCircle("low", {0, 0}, 1, 5);
  MakeCircle("high", {0, 0}, 1, 10);
  low->GetComponent<engine::SpriteRenderer>()->sortingOrder = 20;
  World().Tap({0, 0});
  // The front of the list is the input asked first. It is still "high" with 10, although "low" now
  // carries 20.
  EXPECT_EQ(Router()->Inputs().front()->Name(), "high") << "a raised order alone does not re-sort";

  MakeCircle("elsewhere", {6, 3});  // any registration sorts again
  // The list has been sorted again with 20 against 10, so the same point now gives "low".
  World().Press({0, 0});
  ASSERT_NE(Router()->Target(), nullptr);
  EXPECT_EQ(Router()->Target()->Name(), "low");
}

// The lookup stops at the first renderer it finds in a fixed sequence and does not take the
// largest order. In the first case the own sprite's 3 wins although the child mesh has 8; with no
// renderer the result is 0.
TEST_F(InputTest, ZOrderLooksAtOwnSpriteThenChildSpriteThenOwnMeshThenChildMesh) {
  struct Case {
    const char* name;
    int ownSprite, childSprite, ownMesh, childMesh;  // -1: none
    int expected;
  };
  const Case cases[] = {
      {"own sprite first", 3, 7, 4, 8, 3},  {"child sprite beats own mesh", -1, 7, 4, 8, 7},
      {"own mesh", -1, -1, 4, 8, 4},        {"child mesh", -1, -1, -1, 8, 8},
      {"nothing drawn", -1, -1, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* go = engine::GameObject::Create(c.name);
    engine::GameObject* child = engine::GameObject::Create("child", go->transform());
    if (c.ownSprite >= 0) go->AddComponent<engine::SpriteRenderer>()->sortingOrder = c.ownSprite;
    if (c.childSprite >= 0) child->AddComponent<engine::SpriteRenderer>()->sortingOrder = c.childSprite;
    if (c.ownMesh >= 0) go->AddComponent<engine::MeshRenderer>()->sortingOrder = c.ownMesh;
    if (c.childMesh >= 0) child->AddComponent<engine::MeshRenderer>()->sortingOrder = c.childMesh;
    // The collider goes on before UserInput because an input that finds no collider when it is
    // added leaves the router's list.
    go->AddComponent<engine::CircleCollider>();
    EXPECT_EQ(go->AddComponent<UserInput>()->GetZOrder(), c.expected);
  }
}

// An input that cannot be taken must not swallow the press. "top" has order 10 against 5, so a
// result of "bottom" means the router went on down the list. Either useClick or useDrag is enough
// to be taken; only with both off is the input skipped.
TEST_F(InputTest, PressesPassThroughInputsThatCannotBeTaken) {
  struct Case {
    const char* name;
    std::function<void(UserInput*)> top;
    const char* expected;
  };
  const Case cases[] = {
      {"interactable field off", [](UserInput* i) { i->interactable = false; }, "bottom"},
      {"neither click nor drag", [](UserInput* i) { i->useClick = i->useDrag = false; }, "bottom"},
      {"click only", [](UserInput* i) { i->useDrag = false; }, "top"},
      {"drag only", [](UserInput* i) { i->useClick = false; }, "top"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    MakeCircle("bottom", {0, 0}, 1, 5);
    MakeCircle("top", {0, 0}, 1, 10, c.top);
    World().Press({0, 0});
    ASSERT_NE(Router()->Target(), nullptr);
    EXPECT_EQ(Router()->Target()->Name(), c.expected);
    World().Release();
  }
}

// Unlike a write to the interactable field, the setter takes the input out of the router and puts
// it back. Once back, "top" wins again on its order of 10 against 5.
TEST_F(InputTest, InteractableSetterRegistersAndUnregisters) {
  MakeCircle("bottom", {0, 0}, 1, 5);
  UserInput* top = MakeCircle("top", {0, 0}, 1, 10);
  top->SetInteractable(false);
  EXPECT_FALSE(top->Interactable());
  World().Press({0, 0});
  EXPECT_EQ(Router()->Target()->Name(), "bottom");
  // The hold on "bottom" has to end first, or the press below would not start a new one.
  World().Release();

  top->SetInteractable(true);
  World().Press({0, 0});
  EXPECT_EQ(Router()->Target()->Name(), "top");
}

// A UI panel over the screen's centre, where the world input sits.
class UIBlockingTest : public InputTest, public testing::WithParamInterface<harness::Pointer> {
 protected:
  // The flag decides only whether the canvas gets a UIRaycaster. Panel and image are made either
  // way, so the case without hit testing shows that a visible panel does not block a press by
  // itself.
  void MakePanel(bool hitTesting) {
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::ui::Canvas>();
    if (hitTesting) canvasObject->AddComponent<engine::ui::UIRaycaster>();
    engine::GameObject* panel = engine::GameObject::Create("Panel", canvasObject->transform());
    panel->AddComponent<engine::ui::UIRect>()->SetSizeDelta({300, 300});
    panel->AddComponent<engine::ui::Image>();
  }
};

// Two separate things block a press, and they rank differently. BlockUIIgnore overrides a
// hit-tested panel, but a captured pointer reports UI even with BlockUIIgnore set, as the last
// case shows.
TEST_P(UIBlockingTest, PressOverUIReportsUIAndTakesNothingUnlessIgnored) {
  struct Case {
    const char* name;
    bool hitTesting, blockUIIgnore;
    ETouchType expectedType;
    bool taken;
    bool captured = false;  // a full-screen native screen is up
  };
  const Case cases[] = {
      {"over a hit-tested panel", true, false, ETouchType::UI, false},
      {"BlockUIIgnore set", true, true, ETouchType::UserInput, true},
      {"canvas without hit testing", false, false, ETouchType::UserInput, true},
      {"under a native screen", false, false, ETouchType::UI, false, true},
      {"under a native screen, BlockUIIgnore set", true, true, ETouchType::UI, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The UI's pointer state is reached through a static call, not through the fixture's world, so
    // it is reset by hand for each case.
    engine::ui::PointerRouter::Reset();
    World().UsePointer(GetParam());
    MakePanel(c.hitTesting);
    EventCounts counts;
    Count(MakeCircle("piece", {0, 0}), counts);
    Router()->BlockUIIgnore = c.blockUIIgnore;
    engine::Input::SetPointerCaptured(c.captured);
    std::vector<ETouchType> types;
    Router()->OnTouchStartEvent.AddListener([&types](ETouchType t, Vec3) { types.push_back(t); });
    World().Press({0, 0});
    // Comparing the whole list also checks the count: a press raises exactly one touch-start
    // event, whether it is blocked or taken.
    EXPECT_EQ(types, std::vector<ETouchType>{c.expectedType});
    EXPECT_EQ(Router()->Target() != nullptr, c.taken);
    EXPECT_EQ(counts.start, c.taken ? 1 : 0);
    World().Release();
    // The capture flag is static too; left on, it would block presses in whatever runs next.
    engine::Input::SetPointerCaptured(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Pointers, UIBlockingTest,
                         testing::Values(harness::Pointer::Mouse, harness::Pointer::Touch),
                         [](const auto& info) {
                           // This word becomes the end of the test's name, which gtest requires to
                           // be unique within the suite and free of spaces and punctuation.
                           return info.param == harness::Pointer::Mouse ? "Mouse" : "Touch";
                         });

TEST_F(InputTest, TouchStartEventSaysWhatAPressHitWithItsWorldPoint) {
  MakeCircle("piece", {2, 1});
  std::vector<std::pair<ETouchType, Vec3>> seen;
  size_t seenAtClickStart = 0;
  Router()->OnTouchStartEvent.AddListener([&](ETouchType t, Vec3 p) { seen.emplace_back(t, p); });
  // The piece is the only input, so front() is that piece. The listener notes how many touch-start
  // events had been seen when the click began: 1, from the tap that missed. If the touch-start
  // event came first, it would note 2.
  Router()->Inputs().front()->onClickStart.AddListener([&] { seenAtClickStart = seen.size(); });
  World().Tap({-4, -2});
  World().Tap({2, 1});
  // An ASSERT, because the lines below index both entries.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, ETouchType::None);
  EXPECT_NEAR(seen[0].second.x, -4, 1e-3);
  EXPECT_NEAR(seen[0].second.y, -2, 1e-3);
  EXPECT_EQ(seen[0].second.z, 0);
  EXPECT_EQ(seen[1].first, ETouchType::UserInput);
  EXPECT_EQ(seenAtClickStart, 1u) << "onClickStart comes before the touch-start event";
}

// These ways share one contract: one end event, the clicked flag cleared, no target and no tracked
// finger. An input that is switched off or destroyed follows other rules, covered by the tests
// further down.
TEST_F(InputTest, EveryWayOfLettingGoEndsTheHoldOnce) {
  struct Case {
    const char* name;
    harness::Pointer pointer;
    // Takes the fixture as a parameter because the table's lambdas capture nothing.
    std::function<void(InputTest&)> letGo;
  };
  const Case cases[] = {
      {"mouse up", harness::Pointer::Mouse, [](InputTest& t) { t.World().Release(); }},
      {"finger up", harness::Pointer::Touch, [](InputTest& t) { t.World().Release(); }},
      {"finger cancelled", harness::Pointer::Touch,
       [](InputTest& t) {
         // The cancel is only queued as input; the router acts on it when the next frame runs.
         engine::Input::CancelTouch(0);
         t.World().RunFrames(1);
       }},
      {"back key", harness::Pointer::Mouse,
       [](InputTest& t) {
         engine::Input::PressKey(engine::Key::Back);
         t.World().RunFrames(1);
       }},
      {"sent to the background", harness::Pointer::Touch,
       [](InputTest& t) {
         engine::Input::SetInBackground(true);
         t.World().RunFrames(1);
       }},
      {"router paused", harness::Pointer::Mouse,
       [](InputTest& t) {
         InputManager::Instance()->Pause = true;
         // More than one frame runs while paused, so an end event repeated on each paused frame
         // would show up in the count.
         t.World().RunFrames(3);
       }},
      {"explicit cancel", harness::Pointer::Mouse,
       [](InputTest&) { InputManager::Instance()->CancelInputTarget(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    World().UsePointer(c.pointer);
    EventCounts counts;
    UserInput* piece = MakeCircle("piece", {0, 0});
    Count(piece, counts);
    World().Press({0, 0});
    ASSERT_TRUE(piece->IsClicked);
    // The explicit cancel runs no frame, so for that case the end event must already have been
    // raised inside the call.
    c.letGo(*this);
    EXPECT_EQ(counts.end, 1);
    EXPECT_FALSE(piece->IsClicked);
    EXPECT_EQ(Router()->Target(), nullptr);
    EXPECT_EQ(Router()->TrackedFingerId(), -1);
    World().Release();  // a later release (where one is still due) ends nothing more
    World().RunFrames(2);
    EXPECT_EQ(counts.end, 1);
  }
}

// A tap made during the pause is dropped, not stored: the counts after the second tap are 1, where
// a replay would give 2.
TEST_F(InputTest, PausedRouterTakesNoPresses) {
  EventCounts counts;
  Count(MakeCircle("piece", {0, 0}), counts);
  Router()->Pause = true;
  World().Tap({0, 0});
  EXPECT_EQ(counts.start, 0);
  Router()->Pause = false;
  World().Tap({0, 0});
  EXPECT_EQ(counts.start, 1);
  EXPECT_EQ(counts.end, 1);
}

// Dropping an input is silent, in contrast to letting go: no end event comes and IsClicked stays
// true. Code that tidies up in onClickEnd does not hear of this path.
TEST_F(InputTest, InputMadeNonInteractableMidDragIsDroppedWithoutRelease) {
  struct Case {
    const char* name;
    harness::Pointer pointer;
    std::function<void(UserInput*)> drop;
  };
  const Case cases[] = {
      {"interactable off, mouse", harness::Pointer::Mouse, [](UserInput* i) { i->SetInteractable(false); }},
      {"interactable off, finger", harness::Pointer::Touch, [](UserInput* i) { i->SetInteractable(false); }},
      {"component disabled", harness::Pointer::Touch, [](UserInput* i) { i->SetEnabled(false); }},
      {"object deactivated", harness::Pointer::Mouse, [](UserInput* i) { i->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    World().UsePointer(c.pointer);
    EventCounts counts;
    UserInput* piece = MakeCircle("piece", {0, 0});
    Count(piece, counts);
    World().Press({0, 0});
    // A real drag must be under way first, so that the count staying at 1 afterwards shows the
    // drop cut it short.
    World().MoveTo({1, 0});
    ASSERT_EQ(counts.drag, 1);
    c.drop(piece);
    EXPECT_EQ(Router()->Target(), nullptr);
    // Read after the drop, so the comparison at the end catches a piece that still follows the
    // pointer to x 3.
    const Vec3 dropped = piece->transform()->Position();
    World().MoveTo({3, 0});
    World().Release();
    EXPECT_EQ(counts.end, 0) << "no release event, then or later";
    EXPECT_EQ(counts.drag, 1);
    EXPECT_EQ(piece->transform()->Position(), dropped);
    EXPECT_TRUE(piece->IsClicked) << "a silent removal leaves the flag as it was";
  }
}

// Target and tracked finger are separate state. Removing the target clears the first but not the
// second, so finger 1 is refused until finger 0 has lifted, even though nothing is held.
TEST_F(InputTest, DroppedTouchTargetKeepsTheFingerUntilItLifts) {
  World().UsePointer(harness::Pointer::Touch);
  UserInput* piece = MakeCircle("piece", {0, 0});
  EventCounts other;
  Count(MakeCircle("other", {4, 0}), other);
  World().Press({0, 0});
  piece->SetInteractable(false);
  TouchBegin(1, {4, 0});
  EXPECT_EQ(other.start, 0) << "the first finger is still tracked";
  TouchEnd(1);
  World().Release();
  // Finger 1 has to begin again: a touch is matched to inputs when it starts, and its earlier
  // start was passed over.
  TouchBegin(1, {4, 0});
  EXPECT_EQ(other.start, 1);
}

// Touches are told apart by finger id, so the second finger's start, move and end must all leave
// the first finger's hold alone.
TEST_F(InputTest, SecondFingerIsIgnoredWhileTheFirstDrags) {
  World().UsePointer(harness::Pointer::Touch);
  EventCounts first, second;
  UserInput* a = MakeCircle("a", {0, 0});
  UserInput* b = MakeCircle("b", {4, 0});
  Count(a, first);
  Count(b, second);
  World().Press({0, 0});  // finger 0
  TouchBegin(1, {4, 0});
  TouchMove(1, {5, 1});
  EXPECT_EQ(second.start, 0);
  EXPECT_EQ(b->transform()->Position(), Vec3(4, 0, 0));
  TouchEnd(1);
  EXPECT_EQ(first.end, 0) << "lifting the second finger does not release the first's target";
  EXPECT_TRUE(a->IsClicked);
  // The press was at the piece's centre, so the piece ends up where the finger goes, at x 1. The
  // drag still works after the other finger came and went.
  World().MoveTo({1, 1});
  EXPECT_NEAR(a->transform()->Position().x, 1, 1e-3);
  EXPECT_EQ(first.drag, 1);
  World().Release();
  EXPECT_EQ(first.end, 1);
}

TEST_F(InputTest, SecondFingerLandingInTheSameFrameIsTestedWhenTheFirstMisses) {
  World().UsePointer(harness::Pointer::Touch);
  EventCounts counts;
  Count(MakeCircle("piece", {4, 0}), counts);
  // Both touches are queued before a single frame runs, so they begin together. Finger 0 hits
  // nothing at x -4, and the router must go on to finger 1 instead of stopping at the first touch.
  engine::Input::BeginTouch(0, ScreenOf({-4, 0}));
  engine::Input::BeginTouch(1, ScreenOf({4, 0}));
  World().RunFrames(1);
  EXPECT_EQ(counts.start, 1);
  EXPECT_EQ(Router()->TrackedFingerId(), 1);
  // Finger 0 was tested but is not the tracked one, so lifting it must not end the hold.
  TouchEnd(0);
  EXPECT_EQ(counts.end, 0);
  TouchEnd(1);
  EXPECT_EQ(counts.end, 1);
}

// The touch's end is seen only in the frame it happens. If the router is disabled then, the hold
// would stay for good unless it also checks that a finger is still down.
TEST_F(InputTest, HoldWhoseReleaseWentUnseenEndsWhenNoFingerIsLeft) {
  World().UsePointer(harness::Pointer::Touch);
  EventCounts first, second;
  UserInput* a = MakeCircle("a", {0, 0});
  Count(a, first);
  Count(MakeCircle("b", {4, 0}), second);
  World().Press({0, 0});
  // The router misses the frame the finger lifted in.
  Router()->SetEnabled(false);
  World().Release();
  World().RunFrames(1);
  Router()->SetEnabled(true);
  World().RunFrames(1);
  EXPECT_EQ(first.end, 1);
  EXPECT_FALSE(a->IsClicked);
  // A stale finger id would block this press, so it shows that the tracking was cleared along with
  // the target.
  World().Press({4, 0});
  EXPECT_EQ(second.start, 1);
}

TEST_F(InputTest, InputWorldPositionFollowsTheTrackedFingerAndIsZeroWithoutOne) {
  World().UsePointer(harness::Pointer::Touch);
  UserInput* piece = MakeCircle("piece", {0, 0});
  // A start value no touch here produces, so a listener that did not run cannot pass for a correct
  // position.
  Vec3 atRelease{99, 99};
  // The position is read inside the release event. The finger must still be tracked while
  // listeners run and be forgotten only afterwards, when the same call gives zero.
  piece->onClickEnd.AddListener([&] { atRelease = Router()->GetInputWorldPosition(); });
  World().Press({0.5f, 0.25f});
  Vec3 held = Router()->GetInputWorldPosition();
  EXPECT_NEAR(held.x, 0.5f, 1e-3);
  EXPECT_NEAR(held.y, 0.25f, 1e-3);
  World().MoveTo({2, 1});
  World().Release();
  EXPECT_NEAR(atRelease.x, 2, 1e-3) << "release handlers still see where the finger lifted";
  EXPECT_NEAR(atRelease.y, 1, 1e-3);
  EXPECT_EQ(Router()->GetInputWorldPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(Router()->GetInputWorldPosition2d(), Vec2(0, 0));
}

// No button is pressed here: a mouse has a position without a hold, whereas the touch path gives
// zero when no finger is tracked.
TEST_F(InputTest, MouseWorldPositionIsThePointerWithZeroDepth) {
  engine::Input::MoveMouse(ScreenOf({-3, 2}));
  World().RunFrames(1);
  const Vec3 p = Router()->GetInputWorldPosition();
  EXPECT_NEAR(p.x, -3, 1e-3);
  EXPECT_NEAR(p.y, 2, 1e-3);
  EXPECT_EQ(p.z, 0);
}

TEST_F(InputTest, ListenersThatReenterTheRouterEndTheHoldOnce) {
  EventCounts counts;
  UserInput* piece = MakeCircle("piece", {0, 0});
  Count(piece, counts);
  // The cancel runs while the release is still being handled. The hold must already count as over
  // by then, or the end event would be raised a second time from within itself.
  piece->onClickEnd.AddListener([] { InputManager::Instance()->CancelInputTarget(); });
  World().Press({0, 0});
  World().Release();
  EXPECT_EQ(counts.end, 1);
}

TEST_F(InputTest, PieceDestroyedByItsOwnPressIsForgotten) {
  EventCounts counts;
  UserInput* piece = MakeCircle("piece", {0, 0});
  Count(piece, counts);
  // The target goes away in the middle of its own press. The later move and release must not reach
  // it, and the test itself reads only the counts and the router from here on.
  piece->onClickStart.AddListener([piece] { engine::Destroy(piece->gameObject()); });
  World().Press({0, 0});
  World().MoveTo({1, 1});
  World().Release();
  World().Tap({0, 0});
  EXPECT_EQ(counts.start, 1);
  EXPECT_EQ(counts.drag, 0);
  EXPECT_EQ(Router()->Inputs().size(), 0u);
}

TEST_F(InputTest, InputWithoutColliderLeavesTheListWithALogLine) {
  engine::GameObject* go = engine::GameObject::Create("bare");
  // The missing collider is noticed as the component is added; no frame runs before the list is
  // checked.
  auto* input = go->AddComponent<UserInput>();
  input->useClick = true;
  EXPECT_TRUE(Router()->Inputs().empty());
  EXPECT_TRUE(World().Log().Contains("\"bare\" has no collider"));
}

TEST_F(InputTest, RouterIsOnePersistentObjectAndCopiesRemoveThemselves) {
  InputManager* router = InputManager::Instance();
  EXPECT_EQ(router->gameObject()->Name(), "InputManager");
  EXPECT_TRUE(router->gameObject()->IsPersistent());
  EXPECT_EQ(InputManager::Instance(), router);

  engine::GameObject* copyObject = engine::GameObject::Create("copy");
  copyObject->AddComponent<InputManager>();
  // The second router marks its own object as destroyed while it is being added. The frame that
  // follows lets its teardown run, which must leave the registered instance in place.
  EXPECT_TRUE(copyObject->IsDestroyed());
  World().RunFrames(1);
  EXPECT_TRUE(InputManager::Exist());
  EXPECT_EQ(InputManager::Instance(), router) << "the copy's end must not unregister the live router";

  // Destroying the registered router, unlike the copy, does clear the registration, and without
  // waiting for a frame.
  engine::Destroy(router->gameObject());
  EXPECT_FALSE(InputManager::Exist());
}

}  // namespace
}  // namespace inputtest
