/*
 * Registers the sound module's enums, components and data type with the engine's type registry, so
 * that they can be found by name, and hooks the sound table loader into the resource system. It is
 * a single function that first registers the engine's audio types and then the module's own.
 */
#include "core/sound/sound_module.h"

#include "core/sound/extension.h"
#include "core/sound/google_sheet_manager.h"
#include "core/sound/load_sound_data.h"
#include "core/sound/on_enable_sound.h"
#include "core/sound/sample_scene.h"
#include "core/sound/sound_data.h"
#include "core/sound/sound_effect.h"
#include "core/sound/sound_loop_by_life_cycle.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_table_file.h"
#include "engine/audio/audio_module.h"
#include "engine/reflect.h"
#include "engine/resources.h"

void RegisterCoreSoundTypes() {
  using namespace Vorlin::Module::Sound;
  using engine::Registry;
  engine::RegisterAudioTypes();  // clips load as resources

  // The pairs are written by hand, so an enumerator added to the C++ enum also needs an entry
  // here.
  Registry::RegisterEnum<ESoundType>("ESoundType", {{"Bgm", ESoundType::Bgm},
                                                    {"Narration", ESoundType::Narration},
                                                    {"Effect", ESoundType::Effect},
                                                    {"UI", ESoundType::UI}});
  Registry::RegisterEnum<EAudioState>("EAudioState", {{"Playing", EAudioState::Playing}, {"Pause", EAudioState::Pause}});

  // The registered name is a string separate from the C++ name, so renaming the class does not
  // change it.
  Registry::Register<SoundManager>("SoundManager");
  Registry::Register<GoogleSheetManager>("GoogleSheetManager");
  Registry::Register<Extension>("Extension");
  Registry::Register<SourceObject>("SourceObject");
  Registry::Register<LoadSoundData>("LoadSoundData");
  Registry::Register<OnEnableSound>("OnEnableSound");
  Registry::Register<SoundLoopByLifeCycle>("SoundLoopByLifeCycle");
  Registry::Register<SoundEffect>("SoundEffect");
  // The sound module has a sample scene of its own beside the global one.
  Registry::Register<SampleScene>("Vorlin.Module.Sound.SampleScene");
  Registry::Register<SoundData>("SoundData", [](engine::TypeBuilder<SoundData>& t) {
    t.Field("playKey", &SoundData::playKey)
        .Field("soundKey", &SoundData::soundKey)
        .Field("soundData", &SoundData::soundData);
  });

  // Ties the type SoundSourceData to LoadSoundTable, which resource requests for that type then go
  // through.
  engine::Resources::RegisterLoader<SoundSourceData>(LoadSoundTable);
}
