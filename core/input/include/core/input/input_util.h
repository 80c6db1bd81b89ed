#pragma once
// Pointer-over-UI questions of the touch router, answered by the UI toolkit's raycast (canvases
// without hit testing and graphics that are not raycast targets do not count).
namespace Vorlin::Module::Input {

class Util {
 public:
  static bool IsMouseOverUI();
  // The finger of touch `touchIndex`; an index outside the current touches asks for the mouse.
  static bool IsTouchOverUI(int touchIndex);
};

}  // namespace Vorlin::Module::Input
