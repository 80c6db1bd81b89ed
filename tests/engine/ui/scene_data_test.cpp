// UI authored in scene data: every component and field by name, bindings of button clicks, and a
// camera canvas drawn in its place among the world's sprites.
#include "engine/render/camera.h"
#include "engine/render/render_pass.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "ui_fixture.h"

#include <filesystem>
#include <fstream>

namespace ui_test {
namespace {

// The target of the button bindings in the scene data. A click runs its methods by name, and the
// test reads from its fields how often and with what argument they were called.
class ClickCounter : public Component {
 public:
  int clicks = 0;
  std::string last;
  void Count() { ++clicks; }
  // Takes a value, to cover bindings that carry an "arg" beside the plain call to Count.
  void Say(std::string word) { last = std::move(word); }
  // Publishes the methods under the names the scene data uses. A binding is text, so a method left
  // out here could not be found by it.
  static void Reflect(TypeBuilder<ClickCounter>& t) {
    t.Method("Count", &ClickCounter::Count).Method("Say", &ClickCounter::Say);
  }
};

// Loads scenes through the real loader: the JSON is written to a scratch folder that stands in for
// the content roots while a test runs.
class SceneDataTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Registry::Register<ClickCounter>("ClickCounter");
    // The test's name is part of the folder's name, so tests running at the same time in separate
    // processes do not share files.
    scratch_ = std::filesystem::temp_directory_path() /
               ("hp-ui-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left, so that a test sees just the scene it
    // writes.
    std::filesystem::remove_all(scratch_);
    std::filesystem::create_directories(scratch_ / "scenes");
    Resources::SetContentRoots({scratch_});
  }
  void TearDown() override {
    UITest::TearDown();
    // The roots are global, so they are put back for later tests in the same process, before the
    // folder they pointed to is deleted.
    Resources::SetContentRoots({HP_CONTENT_DIR, HP_GENERATED_DIR});
    std::filesystem::remove_all(scratch_);
  }
  void LoadScene(const char* name, std::string_view json) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the loader opens it. Binary mode keeps the bytes as they are, Korean text included.
    std::ofstream(scratch_ / "scenes" / (std::string(name) + ".json"), std::ios::binary) << json;
    SceneManager::LoadScene(name);
    // Runs a frame, so that callers look at a scene that has been started and laid out.
    World::Step();
  }

  std::filesystem::path scratch_;
};

// Objects refer to one another by path, also to ones that come later: the gauge to its own child,
// and the button to Counter at the very end. References therefore have to be resolved after all
// objects exist. The toggle names Canvas as its group, but the canvas here has no ToggleGroup, and
// the test adds one before loading.
constexpr const char* kConsent = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"Camera": {}}]},
  {"name": "Canvas", "components": [
    {"Canvas": {"renderMode": "ScreenSpaceCamera", "worldCamera": {"ref": "Main Camera"}, "planeDistance": 5,
                "sortingLayerName": "Default", "sortingOrder": 5}},
    {"CanvasScaler": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                      "screenMatchMode": "MatchWidthOrHeight", "matchWidthOrHeight": 1}},
    {"UIRaycaster": {}}
  ], "children": [
    {"name": "Ok", "components": [
      {"UIRect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                  "anchoredPosition": [0, 40], "sizeDelta": [240, 90]}},
      {"Image": {"color": "#FFD300", "type": "Sliced"}},
      {"Button": {"interactable": true, "transition": "ColorTint", "pressedColor": [0.8, 0.8, 0.8],
                  "onClick": [{"target": {"ref": "Counter"}, "method": "Count"},
                              {"target": {"ref": "Counter"}, "method": "Say", "arg": "ok"}]}}
    ], "children": [
      {"name": "Caption", "components": [
        {"UIRect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"Text": {"text": "확인", "font": "Bold", "fontSize": 40, "bestFit": true, "minSize": 20, "maxSize": 48,
                  "alignment": "MiddleCenter", "lineSpacing": 1.1, "horizontalOverflow": "Wrap",
                  "verticalOverflow": "Overflow", "richText": false, "color": [0, 0, 0, 1],
                  "raycastTarget": false}}
      ]}
    ]},
    {"name": "Gauge", "components": [
      {"UIRect": {"anchoredPosition": [0, 200], "sizeDelta": [400, 40]}},
      {"Slider": {"value": 7, "minValue": 0, "maxValue": 5, "wholeNumbers": true, "direction": "BottomToTop",
                  "fillRect": {"ref": "Canvas/Gauge/Fill"}}}
    ], "children": [
      {"name": "Fill", "components": [{"UIRect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}}, {"Image": {}}]}
    ]},
    {"name": "Service", "components": [
      {"UIRect": {"anchoredPosition": [-300, 0]}}, {"Image": {}},
      {"Toggle": {"isOn": true, "graphic": {"ref": "Canvas/Service/Check"}, "group": {"ref": "Canvas"}}}
    ], "children": [
      {"name": "Check", "components": [{"UIRect": {}}, {"Image": {"raycastTarget": false}}]}
    ]},
    {"name": "Shelf", "components": [
      {"UIRect": {"anchoredPosition": [300, 0], "sizeDelta": [300, 200]}}, {"Image": {}},
      {"ScrollView": {"content": {"ref": "Canvas/Shelf/Content"}, "horizontal": true, "vertical": false,
                      "movementType": "Clamped", "elasticity": 0.2, "inertia": false,
                      "decelerationRate": 0.5}}
    ], "children": [
      {"name": "Content", "components": [{"UIRect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                                     "pivot": [0, 0.5], "sizeDelta": [900, 200]}}]}
    ]}
  ]},
  {"name": "Counter", "components": [{"ClickCounter": {}}]}
]})";

// Checks the chain from text to behaviour: values of different kinds are read from their fields,
// references lead to live components, and a simulated click reaches the bound methods.
TEST_F(SceneDataTest, AUIScreenLoadsFromSceneDataAndItsBindingsWork) {
  // The toggle's group lives on the canvas object.
  std::string json = kConsent;
  // 19 is the length of the text being replaced, and the search must match kConsent character for
  // character. If it found nothing, replace would throw. The raycaster is put back together with
  // the group, so the buttons can still be hit.
  json.replace(json.find(R"({"UIRaycaster": {}})"), 19,
               R"({"UIRaycaster": {}}, {"ToggleGroup": {"allowSwitchOff": true}})");
  LoadScene("Consent", json);
  // Checked before the rest: a field or reference the loader could not use would be reported here
  // by name.
  EXPECT_TRUE(log.Empty()) << log.All();

  auto* canvas = GameObject::Find("Canvas")->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->UsesCamera());
  EXPECT_EQ(canvas->sortingOrder, 5);
  auto* caption = GameObject::Find("Canvas/Ok/Caption")->GetComponent<Text>();
  EXPECT_EQ(caption->text, "확인");
  EXPECT_EQ(caption->font, FontWeight::Bold);
  EXPECT_EQ(caption->alignment, TextAnchor::MiddleCenter);
  EXPECT_FALSE(caption->raycastTarget);
  auto* slider = GameObject::Find("Canvas/Gauge")->GetComponent<Slider>();
  EXPECT_EQ(slider->Value(), 5);  // authored above its maximum: clamped once everything was read
  // The gauge fills from the bottom up and is full, so the fill's upper anchor is 5 / 5 = 1.
  EXPECT_EQ(slider->fillRect->AnchorMax().y, 1);
  auto* toggle = GameObject::Find("Canvas/Service")->GetComponent<Toggle>();
  EXPECT_TRUE(toggle->IsOn());
  // The check mark is shown because the toggle was authored as on.
  EXPECT_TRUE(toggle->graphic->enabled());
  auto* shelf = GameObject::Find("Canvas/Shelf")->GetComponent<ScrollView>();
  EXPECT_EQ(shelf->movementType, MovementType::Clamped);
  ASSERT_TRUE(shelf->content);

  // The button's centre, from its world corners through the camera to the screen.
  auto* ok = GameObject::Find("Canvas/Ok")->GetComponent<UIRect>();
  const auto corners = ok->WorldCorners();
  // A camera canvas has its corners in world units, while the pointer works in pixels, so the
  // point has to go through the camera first.
  const Vec2 middle = canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
  EXPECT_NEAR(middle.x, 640, 0.01f);
  // The pivot is at the bottom edge, 40 above the screen's bottom, and half of the 90 height is
  // added to reach the middle.
  EXPECT_NEAR(middle.y, 40 + 45, 0.01f);
  Click(middle);
  auto* counter = GameObject::Find("Counter")->GetComponent<ClickCounter>();
  // Both bindings belong to the same click: Count ran exactly once, and Say got its argument from
  // the data.
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(counter->last, "ok");

  // The toggle turns off on a click; the group allows it.
  Click(canvas->WorldToScreen(GameObject::Find("Canvas/Service")->transform()->Position()));
  EXPECT_FALSE(toggle->IsOn());
}

// One bad value must not cost the rest of the scene. The data has an unknown enum name, a word in
// place of a vector, a word in place of a number and a path to no object, and each has to be
// reported so that its author can find it.
TEST_F(SceneDataTest, WrongUIFieldsAreReportedAndTheRestLoads) {
  LoadScene("Broken", R"({"objects": [
    {"name": "Canvas", "components": [{"Canvas": {"renderMode": "WorldSpaceish"}}, {"UIRaycaster": {}}],
     "children": [
      {"name": "Label", "components": [{"UIRect": {"sizeDelta": "wide"}},
                                       {"Text": {"text": "안녕", "fontSize": "big"}}]},
      {"name": "Gauge", "components": [{"UIRect": {}},
                                       {"Slider": {"value": 0.5, "fillRect": {"ref": "Canvas/Nowhere"}}}]}
    ]}
  ]})");
  EXPECT_TRUE(log.Has("\"WorldSpaceish\" is not a value of RenderMode")) << log.All();
  EXPECT_TRUE(log.Has("UIRect.sizeDelta")) << log.All();
  EXPECT_TRUE(log.Has("Text.fontSize")) << log.All();
  EXPECT_TRUE(log.Has("no object at \"Canvas/Nowhere\"")) << log.All();
  auto* label = GameObject::Find("Canvas/Label")->GetComponent<Text>();
  // Read from the same component as the bad fontSize, so a faulty field does not discard its
  // neighbours.
  EXPECT_EQ(label->text, "안녕");
  EXPECT_EQ(label->GetComponent<UIRect>()->SizeDelta(), Vec2(100, 100));  // the default stays
  auto* slider = GameObject::Find("Canvas/Gauge")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  // The fill reference stayed empty, and changing the value has to update the slider without
  // touching it.
  slider->SetValue(0.75f);  // no fill to show it: still fine
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
}

// Sorting order decides the drawing order between sprites and a camera canvas alike, so a canvas
// of order 5 goes between sprites of order 0 and 10. Pixels are read back from a rendered picture
// to see which colour ended up on top.
TEST_F(SceneDataTest, ACameraCanvasDrawsInItsPlaceAmongTheSprites) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = Color::Black();
  // A 4 x 4 texture at one pixel a unit gives a square 4 units wide, centred on its object.
  auto solid = [](Rgba8 c) { return Sprite::Create(Texture::Create(4, 4, c), {0.5f, 0.5f}, 4 / 4.0f); };
  auto sprite = [&](const char* name, Rgba8 c, float x, int order) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition({x, 0, 0});
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = solid(c);
    r->sortingOrder = order;
  };
  // Two 4-unit squares: red (x -3..1) under the canvas, blue (x 1..5) over it.
  sprite("Under", {255, 0, 0, 255}, -1, 0);
  sprite("Over", {0, 0, 255, 255}, 3, 10);
  Canvas* canvas = MakeCanvas("Canvas");
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  canvas->sortingOrder = 5;
  MakeRect("Panel", canvas, {0, 0}, {400, 400})->gameObject()->AddComponent<Image>()->color =
      Color::FromBytes(0, 255, 0);

  // The name is qualified because plain Image means the interface component here. The picture is
  // 720 pixels high for 10 world units, which gives the 72 pixels a unit used below.
  const engine::Image picture = RenderWorldToImage(1280, 720);
  // 72 pixels a unit; the panel spans x -2.78..2.78 (pixels 440..840).
  EXPECT_EQ(picture.At(640, 360), (Rgba8{0, 255, 0, 255}));        // the panel over red
  // Pixel 430 is at x = -2.92, in the narrow strip between the red square's edge at -3 and the
  // panel's at -2.78.
  EXPECT_EQ(picture.At(640 - 210, 360), (Rgba8{255, 0, 0, 255}));  // red beside it
  // Pixel 740 is at x = 1.39, where the panel and the blue square overlap, so order 10 has to beat
  // order 5.
  EXPECT_EQ(picture.At(640 + 100, 360), (Rgba8{0, 0, 255, 255}));  // blue over the panel
  EXPECT_EQ(picture.At(640 + 250, 360), (Rgba8{0, 0, 255, 255}));

  // Switched to an overlay, it covers the blue square as well.
  canvas->renderMode = RenderMode::ScreenSpaceOverlay;
  const engine::Image over = RenderWorldToImage(1280, 720);
  EXPECT_EQ(over.At(640 + 100, 360), (Rgba8{0, 255, 0, 255}));
}

}  // namespace
}  // namespace ui_test
