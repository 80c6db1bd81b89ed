#pragma once
// DemoShelf: the demo's "put them back" button calls TidyUp, which sends every draggable under
// this object home and plays a sound.
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/reflect.h"

namespace app {

class DemoShelf : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> sound;  // none is silent

  void TidyUp();

  static void Reflect(engine::TypeBuilder<DemoShelf>& t);
};

}  // namespace app
