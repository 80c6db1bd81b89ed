#pragma once
// Handles and settings of the mixer's voices.
#include <cstdint>

namespace engine {

// A generational handle: once its voice is stopped or reaped the slot may be reused, but the
// old id never reaches the new voice.
struct VoiceId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0: no voice

  explicit operator bool() const { return generation != 0; }
  bool operator==(const VoiceId&) const = default;
};

struct VoiceSettings {
  float volume = 1;
  bool loop = false;
  bool mute = false;
};

enum class VoiceState {
  None,       // never played, stopped or reaped
  Scheduled,  // waiting for its start on the audio clock
  Playing,    // sounding (muted voices sound too, silently)
  Paused,
  Finished,   // a non-looping clip ran out; held until reaped
};

}  // namespace engine
