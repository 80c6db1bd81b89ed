#pragma once
// Draws the stand-in's screens over everything else: the banner strip, then the open cards,
// lowest first. Sizes follow the target, so the cards fill any window.
#include "engine/native/stand_in_screens.h"

namespace engine {
class Painter;
}

namespace engine::native {

// The overlay order: above every game canvas, as a phone's native views are.
inline constexpr int kStandInOverlayOrder = 1'000'000;

void DrawStandInScreens(const StandInScreens& screens, Painter& painter);

}  // namespace engine::native
