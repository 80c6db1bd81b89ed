// A warm frame of UI allocates nothing: input routed, canvases laid out and drawn, texts kept.
// Counted through a replaced global operator new, so this lives in its own test program.
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/render_pass.h"
#include "engine/ui.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include "harness/counting_new.h"

namespace {

using namespace engine;
using namespace engine::ui;
using Image = engine::ui::Image;

// Builds the test's scene with MakeCanvas: two canvases holding rows of text, a button and a
// scrolling shelf. The test makes every object up front, runs a few frames to warm up, then counts
// allocations over the next thirty. This helper parents through the transform, so a canvas or
// another element can be the parent, and it keeps the default anchors and pivot of a rect.
UIRect* Element(const char* name, Component* parent, Vec2 position, Vec2 size) {
  GameObject* go = GameObject::Create(name, parent->transform());
  auto* rect = go->AddComponent<UIRect>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

Canvas* MakeCanvas(const char* name, Camera* camera) {
  GameObject* go = GameObject::Create(name);
  auto* canvas = go->AddComponent<Canvas>();
  // Without a camera the canvas keeps its default render mode, so one scene covers both the
  // overlay path and the camera path.
  if (camera) {
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
  }
  go->AddComponent<CanvasScaler>()->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  go->AddComponent<UIRaycaster>();
  return canvas;
}

TEST(UISteadyStateTest, AWarmFrameAllocatesNothing) {
  World::Reset();
  RegisterUITypes();
  Input::Reset();
  Input::Install();
  InstallUI();
  RenderPass::Install();
  auto painter = Painter::CreateOffscreen(640, 360);
  // An assertion rather than an expectation, because everything after it draws through this
  // painter.
  ASSERT_NE(painter, nullptr);
  RenderPass::SetPainter(painter.get());

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();

  Canvas* overlay = MakeCanvas("Popup", nullptr);
  for (int i = 0; i < 20; ++i) {
    UIRect* row = Element("Row", overlay, {0, 300.0f - 30.0f * float(i)}, {600, 28});
    row->gameObject()->AddComponent<Image>();
    auto* text = Element("Label", row, {0, 0}, {580, 28})->gameObject()->AddComponent<Text>();
    text->text = i % 2 ? "병원 놀이 <color=#FF2841>빨간</color> 버튼" : "Hospital play";
    // Two languages against every third row: rows 0 to 5 already cover both texts with and without
    // best fit.
    text->bestFit = i % 3 == 0;
  }
  UIRect* button = Element("Ok", overlay, {0, 0}, {200, 100});
  button->gameObject()->AddComponent<Image>();
  button->gameObject()->AddComponent<Button>();

  Canvas* shelf = MakeCanvas("Shelf", camera);
  UIRect* window = Element("Window", shelf, {0, -200}, {600, 200});
  window->gameObject()->AddComponent<Image>();
  UIRect* content = Element("Content", window, {0, 0}, {1800, 200});
  auto* scroll = window->gameObject()->AddComponent<ScrollView>();
  scroll->content = content;
  // Unrestricted, so no edge can stop the glide while allocations are counted.
  scroll->movementType = MovementType::Unrestricted;
  scroll->SetVelocity({-300, 0});  // gliding the whole time
  for (int i = 0; i < 10; ++i)
    Element("Item", content, {-800.0f + 180.0f * float(i), 0}, {150, 150})
        ->gameObject()
        ->AddComponent<Image>();

  Input::MoveMouse({320, 180});  // hovering over the button (the screen is 640 x 360)
  // These frames may allocate; the baseline is read only after them.
  World::StepFrames(5);
  const long before = harness::Allocations();
  World::StepFrames(30);
  EXPECT_EQ(harness::Allocations() - before, 0);
  // Guards against a hollow pass: a frame that drew nothing, or a shelf that stood still, would
  // also allocate nothing.
  EXPECT_GT(RenderPass::LastDrawnCount(), 0);
  EXPECT_LT(content->AnchoredPosition().x, -20);
  // The pass was given a raw pointer, so it is cleared before the local painter is destroyed.
  RenderPass::SetPainter(nullptr);
  World::Reset();
}

}  // namespace
