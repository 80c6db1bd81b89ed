/*
 * Keeps no records itself: it switches on the main mixer's recording and filters what the mixer
 * holds, so recorders alive together share one list and one switch.
 */
#include "harness/sound_recorder.h"

#include "engine/audio/mixer.h"

namespace harness {

SoundRecorder::SoundRecorder() {
  engine::Mixer::Main().ClearRecords();
  engine::Mixer::Main().SetRecording(true);
}

SoundRecorder::~SoundRecorder() { engine::Mixer::Main().SetRecording(false); }

std::vector<engine::AudioRecord> SoundRecorder::Records() const { return engine::Mixer::Main().Records(); }

// Other record kinds are skipped; a clip played twice appears twice.
std::vector<std::string> SoundRecorder::Played() const {
  std::vector<std::string> out;
  for (const engine::AudioRecord& r : Records())
    if (r.kind == engine::AudioRecordKind::Play) out.push_back(r.clip);
  return out;
}

int SoundRecorder::PlayCount(std::string_view clip) const {
  int n = 0;
  // The comparison adds 1 for a match, 0 otherwise.
  for (const engine::AudioRecord& r : Records()) n += r.kind == engine::AudioRecordKind::Play && r.clip == clip;
  return n;
}

void SoundRecorder::Clear() { engine::Mixer::Main().ClearRecords(); }

}  // namespace harness
