#pragma once
// The component on each play object: what is playing, and what to call when it ends by itself.
#include <functional>

#include "core/sound/source_data.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class AudioSource;
}

namespace Vorlin::Module::Sound {

class SoundManager;

class SourceObject : public engine::Component {
 public:
  SourceData sourceData;
  std::function<void()> OnEndCallback;  // not called when the play is stopped

  engine::AudioSource* Source() const;

 protected:
  // However the play object goes (ended, stopped, or destroyed by anyone), a narration or effect
  // play gives its overlap slot back.
  void OnDestroy() override;

 private:
  friend class SoundManager;
  engine::Ref<SoundManager> _manager;
  engine::Ref<engine::AudioSource> _source;
};

}  // namespace Vorlin::Module::Sound
