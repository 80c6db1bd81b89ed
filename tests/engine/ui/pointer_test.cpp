// Pointer routing through the real input path: presses, slides, releases, bubbling, hit-testing
// switched off, canvases on top of each other, touches by finger and re-entrant handlers.
#include "ui_fixture.h"

namespace ui_test {
namespace {

// The tests place probes that write each event they hear to a shared journal as name:event, then
// move a simulated mouse or fingers and compare the journal text, which fixes the order of events
// as well as their number. TakeJournal empties the journal, so each comparison covers what
// happened since the one before. Where only the hit matters, PointerRouter is asked directly.
class PointerTest : public UITest {};

// The press is remembered apart from the hover: sliding off ends the hover at once, but the
// pressed element still gets its up, so a button can let go of its pressed look.
TEST_F(PointerTest, PressSlideOffReleaseStillRaisesUpOnThePressedElement) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeTarget("Button", canvas, {0, 0});
  Press(kCenter);
  EXPECT_EQ(TakeJournal(), "Button:enter Button:down");
  MoveTo({100, 100});
  EXPECT_EQ(TakeJournal(), "Button:exit");
  Release({100, 100});
  EXPECT_EQ(TakeJournal(), "Button:up");  // and no click: it was released elsewhere
}

// A click is decided at the release by what is under the pointer then. Leaving the element in
// between does not cancel it, and the up comes before the click.
TEST_F(PointerTest, ClickNeedsTheReleaseOverThePressedElement) {
  struct Case {
    const char* name;
    Vec2 release;
    const char* expected;
  };
  const Case cases[] = {
      {"released where pressed", kCenter, "A:down A:up A:click"},
      {"slid back on before release", {kCenter.x + 90, kCenter.y}, "A:down A:up A:click"},
      {"released over another element", {kCenter.x + 300, kCenter.y}, "A:down A:up"},
      {"released over nothing", {20, 20}, "A:down A:up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World::Reset();
    SetUp();
    Canvas* canvas = MakeCanvas("Canvas");
    // Enter and exit are left out of the journal, so the rows differ just in down, up and click.
    MakeTarget("A", canvas, {0, 0})->GetComponent<Probe>()->recordHover = false;
    MakeTarget("B", canvas, {300, 0})->GetComponent<Probe>()->recordHover = false;
    Press(kCenter);
    // Every row moves 240 pixels up before the release, so the first row too goes away and comes
    // back instead of releasing in place.
    MoveTo({kCenter.x, 600});
    Release(c.release);
    EXPECT_EQ(TakeJournal(), c.expected);
  }
}

// A full-screen screen of the native stand-in holds the pointers: a press already on a button is
// let go without a click, and nothing under the screen hears the tap that closes it.
TEST_F(PointerTest, CapturedPointersReachNoElement) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeTarget("A", canvas, {0, 0})->GetComponent<Probe>()->recordHover = false;
  Press(kCenter);
  EXPECT_EQ(TakeJournal(), "A:down");
  Input::SetPointerCaptured(true);
  Release(kCenter);
  Click(kCenter);
  EXPECT_EQ(TakeJournal(), "A:up") << "let go as the capture began, and never clicked";
  Input::SetPointerCaptured(false);
  Click(kCenter);
  EXPECT_EQ(TakeJournal(), "A:down A:up A:click");
}

// The hit object need not be the one that handles the event: the router climbs from the caption to
// the nearest ancestor with a handler, then calls all handlers on that object in the order they
// were added.
TEST_F(PointerTest, EventsBubbleToTheNearestHandlerAndReachEveryComponentThere) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* button = MakeTarget("Button", canvas, {0, 0});
  button->gameObject()->AddComponent<PressProbe>();
  // A caption without handlers of its own covers the middle of the button.
  UIRect* caption = MakeRect("Caption", button, {0, 0}, {100, 40});
  caption->gameObject()->AddComponent<Image>();
  // Makes sure the caption really is what is hit; otherwise the button would get the events
  // directly and the climb would not be tested.
  ASSERT_EQ(PointerRouter::TopHit(kCenter), caption->gameObject());
  Click(kCenter);
  // The second probe shows up for down and up but not for the click, and there is no exit because
  // the pointer stays where it is.
  EXPECT_EQ(TakeJournal(),
            "Button:enter Button:down Button/press:down Button:up Button/press:up Button:click");
}

// A canvas takes part in hit-testing through its raycaster. Without an enabled one it is still
// drawn on top, yet presses go to the canvas below.
TEST_F(PointerTest, CanvasesWithoutHitTestingLetPressesThrough) {
  struct Case {
    const char* name;
    bool hasRaycaster;
    bool raycasterEnabled;
    const char* expected;
  };
  const Case cases[] = {
      {"no raycaster", false, true, "Below:enter Below:down"},
      {"raycaster switched off", true, false, "Below:enter Below:down"},
      {"raycaster on", true, true, "Cover:enter Cover:down"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World::Reset();
    SetUp();
    MakeTarget("Below", MakeCanvas("BelowCanvas", 0), {0, 0});
    // A half-dark backdrop over the whole screen, as the fade overlay is.
    Canvas* cover = MakeCanvas("CoverCanvas", 50, c.hasRaycaster);
    // The row without a raycaster has this flag set to true, so the component is not looked up
    // where it does not exist.
    if (!c.raycasterEnabled) cover->GetComponent<UIRaycaster>()->SetEnabled(false);
    UIRect* backdrop = MakeRect("Cover", cover, {0, 0}, {0, 0}, {0, 0});
    // Anchors from corner to corner with a zero sizeDelta make the backdrop as large as the
    // canvas.
    backdrop->SetAnchorMax({1, 1});
    backdrop->gameObject()->AddComponent<Probe>();
    backdrop->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);
    Press(kCenter);
    EXPECT_EQ(TakeJournal(), c.expected);
    EXPECT_TRUE(Input::IsPointerOverUI(Input::kMousePointerId));  // the button below counts either way
  }
}

// A graphic belongs to the nearest canvas above it, and that canvas's raycaster alone decides
// whether it can be hit. A switch on an outer canvas is not inherited.
TEST_F(PointerTest, ANestedCanvasHitTestsWithItsOwnRaycaster) {
  Canvas* root = MakeCanvas("Root");
  MakeTarget("Backdrop", root, {0, 0}, {1000, 600});
  // A shelf canvas inside the screen, as a pannable shelf is: its raycaster goes off while it pans.
  GameObject* shelfObject = GameObject::Create("Shelf", root->transform());
  // Given its own size, so that the shelf is smaller than the backdrop and there are places where
  // just the backdrop can be hit.
  shelfObject->AddComponent<UIRect>()->SetSizeDelta({800, 400});
  shelfObject->AddComponent<Canvas>();
  auto* shelfRaycaster = shelfObject->AddComponent<UIRaycaster>();
  MakeTarget("Medicine", shelfObject->GetComponent<UIRect>(), {0, 0});
  EXPECT_EQ(PointerRouter::TopHit(kCenter)->Name(), "Medicine");
  shelfRaycaster->SetEnabled(false);
  EXPECT_EQ(PointerRouter::TopHit(kCenter)->Name(), "Backdrop");
  // The outer canvas's switch does not reach into the shelf, and the other way round.
  shelfRaycaster->SetEnabled(true);
  root->GetComponent<UIRaycaster>()->SetEnabled(false);
  EXPECT_EQ(PointerRouter::TopHit(kCenter)->Name(), "Medicine");
  // 450 pixels from the centre is outside the shelf, which reaches 400, but inside the backdrop,
  // which reaches 500. With the root's raycaster off, nothing is left to hit there.
  EXPECT_EQ(PointerRouter::TopHit({kCenter.x + 450, kCenter.y}), nullptr);
}

// An image without a UIRect takes the canvas's own area as its shape, so the points one pixel in
// from opposite corners count as hits.
TEST_F(PointerTest, AnImageOnTheCanvasItselfCoversTheWholeScreen) {
  MakeTarget("Button", MakeCanvas("Below"), {0, 0});
  // A popup's dark backdrop: an image on the canvas object, which has no UIRect.
  Canvas* popup = MakeCanvas("Popup", 10);
  popup->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);
  popup->gameObject()->AddComponent<Probe>();
  for (Vec2 at : {kCenter, Vec2{1, 1}, Vec2{1279, 719}})
    EXPECT_EQ(PointerRouter::TopHit(at), popup->gameObject());
  Press(kCenter);
  EXPECT_EQ(TakeJournal(), "Popup:enter Popup:down");
}

// Clearing raycastTarget takes one graphic out of hit-testing while the rest of its canvas stays
// in.
TEST_F(PointerTest, AGraphicThatIsNoRaycastTargetLetsPressesThrough) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeTarget("Below", canvas, {0, 0});
  Image* sticker = MakeTarget("Sticker", canvas, {0, 0});  // later sibling: on top
  sticker->raycastTarget = false;
  Press(kCenter);
  EXPECT_EQ(TakeJournal(), "Below:enter Below:down");

  // Now the sticker takes hits: the release still goes to what was pressed, but is no click.
  sticker->raycastTarget = true;
  Release(kCenter);
  // The hover moves to the sticker first, then the up goes to the pressed element. The pointer is
  // over the sticker by then, so Below gets no click.
  EXPECT_EQ(TakeJournal(), "Below:exit Sticker:enter Below:up");
}

// Overlay canvases are ranked by sorting order, and on a tie the one enabled later wins. A camera
// canvas is below any overlay: its order of 100 loses to an overlay's 0.
TEST_F(PointerTest, TheTopMostElementTakesThePress) {
  struct Case {
    const char* name;
    int firstOrder, secondOrder;  // sorting orders of two overlay canvases, each with one target
    bool secondUsesCamera;
    const char* winner;
  };
  const Case cases[] = {
      {"higher sorting order", 0, 10, false, "Second"},
      {"lower sorting order", 10, 0, false, "First"},
      {"equal order: enabled later", 3, 3, false, "Second"},
      {"overlay above a camera canvas of any order", 0, 100, true, "First"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World::Reset();
    SetUp();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    MakeTarget("First", MakeCanvas("A", c.firstOrder), {0, 0});
    Canvas* second = MakeCanvas("B", c.secondOrder);
    if (c.secondUsesCamera) {
      second->renderMode = RenderMode::ScreenSpaceCamera;
      second->worldCamera = camera;
    }
    MakeTarget("Second", second, {0, 0});
    // Gives the camera canvas a frame to take its place in front of the camera before it is
    // hit-tested.
    World::Step();
    ASSERT_NE(PointerRouter::TopHit(kCenter), nullptr);
    EXPECT_EQ(PointerRouter::TopHit(kCenter)->Name(), c.winner);

    std::vector<RaycastHit> hits;
    PointerRouter::Raycast(kCenter, hits);
    // The list holds what is covered as well, so a wrong ranking can be told from a target that
    // was missed altogether.
    ASSERT_EQ(hits.size(), 2u);  // both are listed, top-most first
    EXPECT_EQ(hits[0].Object()->Name(), c.winner);
  }
}

// Within a canvas the hit order is the drawing order reversed: a child comes before its parent,
// and a later sibling before an earlier one.
TEST_F(PointerTest, LaterSiblingsAreOnTopAndChildrenAboveTheirParents) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* first = MakeTarget("First", canvas, {0, 0});
  MakeTarget("Child", first, {0, 0}, {50, 50});
  MakeTarget("Second", canvas, {150, 0});  // overlaps the right half of First
  std::vector<RaycastHit> hits;
  // At the centre Second is not in the list, since it starts to the right of this point.
  PointerRouter::Raycast(kCenter, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].Object()->Name(), "Child");
  EXPECT_EQ(hits[1].Object()->Name(), "First");
  // The same vector is passed again and still ends up with two hits, so Raycast replaces its
  // contents instead of adding to them. The child is 50 wide and ends 25 from the centre, so it is
  // out of this one.
  PointerRouter::Raycast({kCenter.x + 80, kCenter.y}, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].Object()->Name(), "Second");
}

// The question whether a pointer is over the interface must give the answer a press would: a
// graphic that takes no hits and a canvas without a raycaster both count as empty space.
TEST_F(PointerTest, PointerOverUIFollowsTheSameRules) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* target = MakeTarget("Target", canvas, {0, 0});
  MakeTarget("Ghost", canvas, {-400, 0})->raycastTarget = false;
  Canvas* silent = MakeCanvas("Silent", 5, false);
  MakeTarget("Unhittable", silent, {400, 0});

  struct Case {
    Vec2 at;
    bool over;
  };
  for (const Case c : {Case{kCenter, true}, Case{{kCenter.x - 400, kCenter.y}, false},
                       Case{{kCenter.x + 400, kCenter.y}, false}, Case{{10, 10}, false}}) {
    Input::MoveMouse(c.at);
    World::Step();
    // Asks about the tracked mouse, while the next check asks about a bare point. Both have to
    // agree.
    EXPECT_EQ(Input::IsPointerOverUI(Input::kMousePointerId), c.over) << c.at.x;
    EXPECT_EQ(PointerRouter::IsOverUI(c.at), c.over) << c.at.x;
  }
  target->gameObject()->SetActive(false);
  // No frame runs after the object is switched off, so the point query must look at the current
  // state.
  EXPECT_FALSE(PointerRouter::IsOverUI(kCenter));

  // A finger counts while it is on the screen.
  target->gameObject()->SetActive(true);
  Input::BeginTouch(3, kCenter);
  World::Step();
  EXPECT_TRUE(Input::IsPointerOverUI(3));
  // An id with no finger behind it is over nothing, even while another finger is on the target.
  EXPECT_FALSE(Input::IsPointerOverUI(4));
}

// Each finger keeps its own hover and press, looked up by id, so the ids need not follow one
// another and one finger's slide or lift leaves the other's press alone.
TEST_F(PointerTest, TouchesAreRoutedPerFinger) {
  // Takes the mouse out, so that the journal and the count of tracked pointers at the end are
  // about the fingers alone.
  Input::SetMousePresent(false);
  Canvas* canvas = MakeCanvas("Canvas");
  MakeTarget("Left", canvas, {-300, 0});
  MakeTarget("Right", canvas, {300, 0});
  Input::BeginTouch(0, {kCenter.x - 300, kCenter.y});
  Input::BeginTouch(7, {kCenter.x + 300, kCenter.y});
  World::Step();
  EXPECT_EQ(TakeJournal(), "Left:enter Left:down Right:enter Right:down");
  // Finger 7 slides off its button and lifts; finger 0 still holds Left.
  Input::MoveTouch(7, {kCenter.x + 300, 40});
  World::Step();
  Input::EndTouch(7);
  World::Step();
  EXPECT_EQ(TakeJournal(), "Right:exit Right:up");
  Input::EndTouch(0);
  World::Step();
  // A lifted finger is gone, so its exit follows the click. A mouse stays over the button after a
  // click and gives no exit.
  EXPECT_EQ(TakeJournal(), "Left:up Left:click Left:exit");
  EXPECT_EQ(PointerRouter::TrackedPointerCount(), 0);
}

// A cancelled touch ends over the button, where a normal lift would click. The up is still sent,
// so that the pressed element is not left pressed, and the exit closes the hover.
TEST_F(PointerTest, ACancelledTouchLetsGoWithoutAClick) {
  Input::SetMousePresent(false);
  MakeTarget("Button", MakeCanvas("Canvas"), {0, 0});
  Input::BeginTouch(1, kCenter);
  World::Step();
  Input::CancelTouch(1);
  World::Step();
  EXPECT_EQ(TakeJournal(), "Button:enter Button:down Button:up Button:exit");
}

// Removes its own object in the middle of event delivery. The up handler is there to leave a trace
// in the journal if the router still called it after that.
class DestroyOnDown : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  void OnPointerDown(const PointerEvent&) override {
    Journal().push_back("destroy:down");
    Destroy(gameObject());
  }
  void OnPointerUp(const PointerEvent&) override { Journal().push_back("destroy:up"); }
};

// Stands for a handler with an error in it, to see that the handlers after it still run.
class Throws : public Component, public PointerDownHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { throw std::runtime_error("broken handler"); }
};

// The router must cope with a pressed object that is gone by the time of the release, and with an
// exception from one handler. The exception is logged and delivery goes on, so it costs neither
// the other handlers their down nor the button its click.
TEST_F(PointerTest, HandlersMayDestroyTheirObjectOrThrow) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* popup = MakeTarget("Popup", canvas, {0, 0});
  popup->gameObject()->AddComponent<DestroyOnDown>();
  Image* other = MakeTarget("Other", canvas, {300, 0});
  // Added between the two probes, so that the second one hears the down only if delivery continues
  // past the exception.
  other->gameObject()->AddComponent<Throws>();
  other->gameObject()->AddComponent<PressProbe>();

  Press(kCenter);
  // The probe before it still heard the down; the destroyed object hears nothing more.
  EXPECT_EQ(TakeJournal(), "Popup:enter Popup:down destroy:down");
  Release(kCenter);
  EXPECT_EQ(TakeJournal(), "");

  Click({kCenter.x + 300, kCenter.y});
  EXPECT_EQ(TakeJournal(), "Other:enter Other:down Other/press:down Other:up Other/press:up Other:click");
  EXPECT_TRUE(log.Has("broken handler"));
}

// A switched-off handler is skipped even though its image can still be hit, and an object switched
// off during a press loses the rest of that press.
TEST_F(PointerTest, DisabledHandlersAndInactiveElementsHearNothing) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* button = MakeTarget("Button", canvas, {0, 0});
  button->gameObject()->GetComponent<Probe>()->SetEnabled(false);
  Press(kCenter);
  Release(kCenter);
  EXPECT_EQ(TakeJournal(), "");
  // Deactivated while pressed: its up is not delivered, and the pointer is free again.
  button->gameObject()->GetComponent<Probe>()->SetEnabled(true);
  Press(kCenter);
  // Drops the enter and down of this press, so the last check is about the release alone.
  TakeJournal();
  button->gameObject()->SetActive(false);
  Release(kCenter);
  EXPECT_EQ(TakeJournal(), "");
}

}  // namespace
}  // namespace ui_test
