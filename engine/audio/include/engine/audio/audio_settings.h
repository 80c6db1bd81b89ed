#pragma once
// The audio clock as game code reads it.
namespace engine {

class AudioSettings {
 public:
  // Seconds of audio the main mixer has played (or, without a device, that the frame loop has
  // let pass). Scheduled starts are measured on it; the time scale never touches it.
  static double DspTime();
};

}  // namespace engine
