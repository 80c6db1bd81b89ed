#pragma once
// Wiring of the UI toolkit into the engine.
//
// RegisterUITypes registers every UI component (fields, bindable operations, enums by name) so
// scenes and templates can author UI. InstallUI adds, to the current world:
//   Input       pointer routing (after engine::Input has applied the frame: install it after
//               Input::Install)
//   LateUpdate  the layout pass of every canvas
//   Render      overlay canvases, drawn after the world through the render pass's overlay hook
// and answers engine::Input's pointer-over-UI question. Both are idempotent; InstallUI needs
// calling again after World::Reset. Enabling a canvas installs the layout pass and the overlay
// by itself, so a tree drawn without InstallUI still lays out and draws; pointers need InstallUI.
namespace engine::ui {

// The order of the UI among the render pass's overlays.
inline constexpr int kOverlayOrder = 0;

void RegisterUITypes();
void InstallUI();

}  // namespace engine::ui
