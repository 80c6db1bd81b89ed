#pragma once
// The floor a frame is measured against: what SDL itself needs to put the same pixels on a
// 1280 x 720 surface. One frame's draw calls are recorded as they reach SDL; the floor then
// replays them as a plain SDL_FillRect per fill and one blended SDL_BlitSurface per copy or
// textured mesh, each from a surface already at its on-screen size in the target's format.
#include <SDL.h>

#include <vector>

namespace bench {

class SdlFloor {
 public:
  SdlFloor() = default;
  ~SdlFloor();
  SdlFloor(const SdlFloor&) = delete;
  SdlFloor& operator=(const SdlFloor&) = delete;

  // Records every draw call made until Stop(), then builds the pre-sized sources.
  void Start();
  void Stop();
  // Draws the recorded frame the plain way; returns its cost in seconds.
  double Draw();
  int Operations() const { return static_cast<int>(ops_.size()); }

 private:
  struct Op {
    SDL_Rect dst{};
    Uint32 color = 0;              // fills
    SDL_Surface* source = nullptr; // copies, at dst's size
  };
  void Free();

  SDL_Surface* target_ = nullptr;
  std::vector<Op> ops_;
};

}  // namespace bench
