#pragma once
// What the mixer saw happen, in order: lets tests check what code above it played.
#include <string>

#include "engine/audio/voice.h"

namespace engine {

enum class AudioRecordKind { Play, Pause, Resume, Stop, End };

struct AudioRecord {
  AudioRecordKind kind = AudioRecordKind::Play;
  VoiceId voice;
  std::string clip;  // the clip's name
  float volume = 1;  // the voice's settings when the record was made
  bool loop = false;
  bool mute = false;
  double time = 0;           // audio clock of the call (End: when the clip ran out)
  double scheduledTime = 0;  // Play: the start asked for (the call's time for an immediate play)
  double startTime = -1;     // Play: audio clock of the first mixed sample; -1 until it sounds
};

}  // namespace engine
