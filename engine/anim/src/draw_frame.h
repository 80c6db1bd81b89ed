#pragma once
// Where a play command lands: its first frame gets one whole showing, so the clock starts with
// the first update after the frame that draws it.
#include "engine/time.h"
#include "engine/world.h"

namespace engine::anim_detail {

// The game frame that first draws what is shown now: this one while its render is still to
// come, else (after the render, or between frames) the next.
inline int FirstDrawingFrame() {
  const bool renderAhead = World::InFrame() && World::CurrentPhase() < Phase::Render;
  return Time::FrameCount() + (renderAhead ? 0 : 1);
}

}  // namespace engine::anim_detail
