/*
 * Performs the start-up work in a fixed order, ending with the game data, and does nothing when
 * the initialized flag is already set.
 */
#include "core/data_initializer.h"

#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/input/user_input.h"  // before the manager, whose inline code needs it whole
#include "core/input/input_manager.h"
#include "core/native/native_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/time.h"
#include "engine/tween/tween_manager.h"

void DataInitializer::OnCreate() {
  if (initialized) return;
  Vorlin::Module::Native::NativeManager::SetBuildIdentifiers();
  initialized = true;
  engine::Time::SetTargetFrameRate(targetFrame);
  engine::TweenManager::SetCapacity(1250, 312);
  // This also saves the language and notifies listeners, so those already attached run before
  // DataManager::Init.
  GameManager::Instance()->LoadPreviousLanguage();
  Vorlin::Module::Sound::SoundManager::Instance()->SetDefaultVolume(1, 1, 1, 1);
  Vorlin::Module::Input::InputManager::FixedScreenBoundary = false;
  DataManager::Init();
}
