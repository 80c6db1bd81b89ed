#pragma once
// Time: the frame's clocks. Game time is scaled by the time scale (0 freezes it); unscaled time
// is not. Both advance once per frame, at its start, so everything in a frame sees the same values.
namespace engine {

class Time {
 public:
  static float DeltaTime();          // this frame's game-time step (unscaled step * time scale)
  static float UnscaledDeltaTime();  // this frame's real step
  static float TimeScale();
  static void SetTimeScale(float scale);  // negative is refused; takes effect next frame
  static float GameTime();      // scaled seconds since the start, including this frame's step
  static float UnscaledTime();  // real seconds since the start, including this frame's step
  static double GameTimePrecise();
  static int FrameCount();      // frames begun; 0 before the first Step
  static int TargetFrameRate(); // default 30
  static void SetTargetFrameRate(int fps);  // values below 1 are refused
  static float FixedStep();     // 1 / TargetFrameRate: the step of a headless frame

 private:
  friend class World;
  static void Advance(float unscaledDelta);
  static void Reset();
};

}  // namespace engine
