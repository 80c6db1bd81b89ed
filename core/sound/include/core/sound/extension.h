#pragma once
// Extension: the game's way into the sound manager. Plays a key by its row's own channel and
// settings, stops it, tells whether it plays, and runs effects that repeat with a pause.
//
// Interval loops are routines on this component, which lives on the persistent manager: they
// outlive scene loads and StopAll, and end only when stopped by key. Their waits count game
// time, so a loop stands still while the time scale is 0.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/sound/source_data.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace Vorlin::Module::Sound {

class SoundManager;

class Extension : public engine::Component {
 public:
  // Music already playing under this key goes on (length 0); other music is replaced without
  // its end callback. A looping effect with an interval becomes an interval loop (length -1).
  // `onEnded` runs when the play ends by itself.
  SourceData Play(const std::string& key, std::function<void()> onEnded = nullptr);
  // Ends the key's interval loop (a play already sounding finishes), or destroys the key's live
  // plays on its row's channel. `onResult` is never called.
  void Stop(const std::string& key, std::function<void(bool)> onResult = nullptr);
  // A live play of the key on its row's channel, paused ones included; false without a row.
  bool IsPlaying(const std::string& key) const;

  // Starts the key's interval loop unless one runs: after `delay`, play the key on the effect
  // channel, wait its length plus `interval`, and again.
  void PlayEffectLoopWithInterval(const std::string& key, float delay, float interval);
  void StopEffectLoopWithInterval(const std::vector<std::string>& keys);
  void StopAllEffectLoopWithInterval();

 private:
  friend class SoundManager;
  SoundManager* Manager() const;
  engine::Routine CLoopWithInterval(std::string key, float delay, float interval);

  engine::Ref<SoundManager> _manager;
  std::unordered_map<std::string, engine::RoutineHandle> _loopEffectDict;
};

}  // namespace Vorlin::Module::Sound
