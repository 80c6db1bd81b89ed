/*
 * Connects the UI to the engine's frame: layout in the late update, overlay drawing in the render
 * pass and pointer handling in the input phase. One process-wide state holds the enabled canvases
 * and remembers the world generation each handler was added for, so the install functions can be
 * called repeatedly without adding a handler twice. It also registers the UI's enums and
 * components by name.
 */
#include "engine/ui/ui_module.h"

#include "engine/input/input.h"
#include "engine/reflect.h"
#include "engine/render/painter.h"
#include "engine/render/render_pass.h"
#include "engine/render/render_types.h"
#include "engine/render/font.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "ui_state.h"

#include <algorithm>
#include <limits>

namespace engine::ui {
namespace detail {
namespace {

// State that outlives single worlds. The generations start at the largest value so that the first
// call sees a mismatch and installs its handler.
struct ModuleState {
  // Weak entries: one whose canvas is gone yields null, so users of the list must test it.
  std::vector<Ref<Canvas>> canvases;
  uint64_t sequence = 0;
  uint64_t layoutGeneration = std::numeric_limits<uint64_t>::max();
  uint64_t inputGeneration = std::numeric_limits<uint64_t>::max();
  bool overlayAdded = false;
  // Raw pointers, valid only during the DrawOverlays call that filled the list; it is cleared at
  // the start of the next one.
  std::vector<Canvas*> drawList;  // reused each frame
};

ModuleState& State() {
  // Built on first use, so callers do not depend on the order in which static objects are
  // initialised.
  static ModuleState s;
  return s;
}

void DrawOverlays(Painter& painter) {
  auto& s = State();
  s.drawList.clear();
  for (const Ref<Canvas>& ref : s.canvases) {
    Canvas* canvas = ref.Get();
    // Canvases drawn through a camera are not overlays, and nested ones are left to their root's
    // DrawTree.
    if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot() && !canvas->UsesCamera())
      s.drawList.push_back(canvas);
  }
  // The order is total (the enabling sequence breaks ties), and sort needs no buffer.
  std::sort(s.drawList.begin(), s.drawList.end(),
            [](const Canvas* a, const Canvas* b) { return a->DrawOrder() < b->DrawOrder(); });
  for (Canvas* canvas : s.drawList) {
    // Up to date also for pictures taken outside a frame.
    canvas->LayoutTree();
    canvas->DrawTree(painter, canvas->WorldToPainter(painter.Height()));
  }
}

}  // namespace

std::vector<Ref<Canvas>>& EnabledCanvases() { return State().canvases; }
// Incremented before use, so the first number is 1. It is not reset with the world, which keeps
// the numbers unique across worlds.
uint64_t NextCanvasSequence() { return ++State().sequence; }

// Cheap to call again: each part is guarded by what the state remembers.
void EnsureFrameWork() {
  auto& s = State();
  // A new generation needs its own phase handler. References that died with earlier worlds are
  // dropped at the same time, so the list does not grow from world to world.
  if (s.layoutGeneration != World::Generation()) {
    s.layoutGeneration = World::Generation();
    std::erase_if(s.canvases, [](const Ref<Canvas>& c) { return !c; });
    World::AddPhaseHandler(Phase::LateUpdate, [] { LayoutAll(); });
  }
  // The render pass keeps its overlays across world resets.
  if (!s.overlayAdded) {
    s.overlayAdded = true;
    RenderPass::AddOverlay(kOverlayOrder, [](Painter& painter) { DrawOverlays(painter); });
  }
}

void LayoutAll() {
  auto& canvases = State().canvases;
  // Goes by index and reads the size anew each time, so a canvas added to the list during
  // LayoutTree does not invalidate the loop, as it could with iterators.
  for (size_t i = 0; i < canvases.size(); ++i) {
    Canvas* canvas = canvases[i].Get();
    if (canvas && canvas->IsActiveAndEnabled()) canvas->LayoutTree();
  }
}

}  // namespace detail

// The strings are what the registry knows the values and types by. They are separate from the C++
// names, so renaming an enumerator in code leaves its registered name as it was.
void RegisterUITypes() {
  RegisterRenderTypes();  // Canvas builds on Renderer
  Registry::RegisterEnum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                    {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}});
  Registry::RegisterEnum<ScaleMode>("ScaleMode", {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                                  {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
  Registry::RegisterEnum<ScreenMatchMode>("ScreenMatchMode",
                                          {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                           {"Expand", ScreenMatchMode::Expand},
                                           {"Shrink", ScreenMatchMode::Shrink}});
  Registry::RegisterEnum<ImageType>("ImageType",
                                    {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}});
  Registry::RegisterEnum<FontWeight>("FontWeight",
                                     {{"Regular", FontWeight::Regular}, {"Bold", FontWeight::Bold}});
  Registry::RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                    {"UpperCenter", TextAnchor::UpperCenter},
                                                    {"UpperRight", TextAnchor::UpperRight},
                                                    {"MiddleLeft", TextAnchor::MiddleLeft},
                                                    {"MiddleCenter", TextAnchor::MiddleCenter},
                                                    {"MiddleRight", TextAnchor::MiddleRight},
                                                    {"LowerLeft", TextAnchor::LowerLeft},
                                                    {"LowerCenter", TextAnchor::LowerCenter},
                                                    {"LowerRight", TextAnchor::LowerRight}});
  Registry::RegisterEnum<HorizontalOverflow>(
      "HorizontalOverflow", {{"Wrap", HorizontalOverflow::Wrap}, {"Overflow", HorizontalOverflow::Overflow}});
  Registry::RegisterEnum<VerticalOverflow>("VerticalOverflow", {{"Truncate", VerticalOverflow::Truncate},
                                                                {"Overflow", VerticalOverflow::Overflow}});
  Registry::RegisterEnum<Transition>("Transition",
                                     {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}});
  Registry::RegisterEnum<SliderDirection>("SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                              {"RightToLeft", SliderDirection::RightToLeft},
                                                              {"BottomToTop", SliderDirection::BottomToTop},
                                                              {"TopToBottom", SliderDirection::TopToBottom}});
  Registry::RegisterEnum<MovementType>("MovementType", {{"Unrestricted", MovementType::Unrestricted},
                                                        {"Elastic", MovementType::Elastic},
                                                        {"Clamped", MovementType::Clamped}});

  // Bases are registered before the types that name them in Reflect: UIGraphic before Text,
  // UIControl before Toggle and Slider. Keep to this when adding a type.
  Registry::Register<UIRect>("UIRect");
  Registry::Register<Canvas>("Canvas");
  Registry::Register<CanvasScaler>("CanvasScaler");
  Registry::Register<UIRaycaster>("UIRaycaster");
  Registry::Register<UIGraphic>("UIGraphic");
  Registry::Register<Image>("Image");
  Registry::Register<Text>("Text");
  Registry::Register<UIControl>("UIControl");
  Registry::Register<Button>("Button");
  Registry::Register<Toggle>("Toggle");
  Registry::Register<ToggleGroup>("ToggleGroup");
  Registry::Register<Slider>("Slider");
  Registry::Register<ScrollView>("ScrollView");
}

// Adds input handling on top of the layout and drawing set up by EnsureFrameWork. Call it again
// after a world reset to get pointer input in the new world.
void InstallUI() {
  detail::EnsureFrameWork();
  auto& s = detail::State();
  // Tracked apart from layoutGeneration, because EnsureFrameWork can run for a world before this
  // function does; a shared number would then skip the input handler.
  if (s.inputGeneration != World::Generation()) {
    s.inputGeneration = World::Generation();
    World::AddPhaseHandler(Phase::Input, [] { PointerRouter::ProcessInput(); });
  }
  // Set on each call, as it only replaces the hook. The first argument is ignored: the answer
  // depends on the screen position alone.
  Input::SetPointerOverUIHook([](int, Vec2 screen) { return PointerRouter::IsOverUI(screen); });
}

}  // namespace engine::ui
