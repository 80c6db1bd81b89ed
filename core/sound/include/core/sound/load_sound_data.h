#pragma once
// Installs the scene's sound table when it is created; the last one created wins and stays
// installed across scene loads until another replaces it.
#include <memory>

#include "core/sound/sound_source_data.h"
#include "engine/component.h"
#include "engine/reflect.h"

namespace Vorlin::Module::Sound {

class LoadSoundData : public engine::Component {
 public:
  std::shared_ptr<const SoundSourceData> data;  // scene data: a table name (content/sound/tables)

  static void Reflect(engine::TypeBuilder<LoadSoundData>& t);

 protected:
  void OnCreate() override;
};

}  // namespace Vorlin::Module::Sound
