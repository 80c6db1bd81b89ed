#pragma once
// FramePacer: the timing of a real-time frame loop, apart from any clock so it can be tested.
//
// Frames are due every 1 / frame rate seconds on a fixed schedule, so small oversleeps do not add
// up. A frame that ends later than a whole period behind schedule restarts the schedule from now:
// the loop never races through a burst of short frames to catch up. The step a frame stands for
// is the measured time since the previous frame began, clamped to (0, MaxStep()] so a stall (a
// dragged window, a debugger) does not throw everything forward at once.
namespace engine {

class FramePacer {
 public:
  explicit FramePacer(int framesPerSecond = 30, float maxStep = 0.1f);

  // Rates below 1 are refused. Takes effect from the next frame.
  void SetFrameRate(int framesPerSecond);
  int FrameRate() const { return fps_; }
  double Period() const { return 1.0 / fps_; }
  float MaxStep() const { return maxStep_; }

  // At the start of a frame, with the clock's time in seconds: the step of this frame.
  // The first frame stands for one period.
  float BeginFrame(double now);
  // After the frame's work: how long to wait before the next frame begins (0 when late).
  double WaitBeforeNextFrame(double now);

 private:
  int fps_;
  float maxStep_;
  bool started_ = false;
  double lastBegin_ = 0;
  double nextDue_ = 0;
};

}  // namespace engine
