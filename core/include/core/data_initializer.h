#pragma once
// DataInitializer: placed in the start scene's data; configures the process once per launch.
//
// When created, the first time in the process: the native bridge's advertising identifiers, the
// flag, 30 frames per second, the tween pool (1250 tweens, 312 sequences), the stored or system
// language, all four sound volumes 1 (creating the sound manager, which restores its mutes),
// drag limits that follow the device's aspect ratio, and the word table. Later copies (the start
// scene loaded again) do nothing.
#include "engine/component.h"

class DataInitializer : public engine::Component {
 public:
  // Set by the first launch sequence and never cleared.
  static inline bool initialized = false;
  static constexpr int targetFrame = 30;

 protected:
  void OnCreate() override;
};
