#pragma once
// State the UI files share: the enabled canvases and the frame work that keeps them laid out
// and drawn.
#include "engine/ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
struct Rect;
}  // namespace engine

namespace engine::ui {
class Canvas;
}

namespace engine::ui::detail {

// In the order they were enabled; entries of disabled or destroyed canvases are removed.
std::vector<Ref<Canvas>>& EnabledCanvases();
uint64_t NextCanvasSequence();

// The layout pass (late update) in the current world and the overlay drawing; idempotent.
void EnsureFrameWork();
// Lays out every enabled root canvas.
void LayoutAll();
// Lays out the active subtree below `parent`, whose rectangle is `parentRect`.
void LayoutChildren(Transform* parent, const Rect& parentRect);

}  // namespace engine::ui::detail
