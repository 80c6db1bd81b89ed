#pragma once
// SoundRecorder: what the main mixer was asked to play while it lives (its own recorder turned
// on), so a test can ask "did the click sound", "in which order", "still looping".
#include "engine/audio/audio_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace harness {

class SoundRecorder {
 public:
  SoundRecorder();   // clears earlier records and starts recording
  ~SoundRecorder();  // stops recording
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  std::vector<engine::AudioRecord> Records() const;
  // The clip names of every play, in order.
  std::vector<std::string> Played() const;
  int PlayCount(std::string_view clip) const;
  bool WasPlayed(std::string_view clip) const { return PlayCount(clip) > 0; }
  void Clear();
};

}  // namespace harness
