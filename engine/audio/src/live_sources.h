#pragma once
// The audio sources that have been created and not destroyed, for the frame's audio work.
#include <vector>

namespace engine {

class AudioSource;

// Friend of AudioSource: the module's frame work reaches its private parts through this.
struct AudioSourceAccess {
  static std::vector<AudioSource*>& Live();
  static void Join(AudioSource& s);
  static void Leave(AudioSource& s);
  static void Sync(AudioSource& s);
};

}  // namespace engine
