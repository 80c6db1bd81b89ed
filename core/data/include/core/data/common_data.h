#pragma once
// CommonData: caption fade timings and an acceleration curve; a data asset nothing reads yet.
#include "engine/reflect.h"

class CommonData {
 public:
  struct AccelByProgress {
    float progress = 0;
    float accel = 0;
    static void Reflect(engine::TypeBuilder<AccelByProgress>& t);
  };

  float storyTextFadeInTime = 0;
  float storyTextFadeOutTime = 0;
  float chracterTextFadeInTime = 0;
  float characterTextFadeOutTime = 0;

  float StoryTextFadeInTime() const { return storyTextFadeInTime; }
  float StoryTextFadeOutTime() const { return storyTextFadeOutTime; }
  float CharacterTextFadeInTime() const { return chracterTextFadeInTime; }
  float CharacterTextFadeOutTime() const { return characterTextFadeOutTime; }

  static void Reflect(engine::TypeBuilder<CommonData>& t);
};

// CommonData and its record (core_data).
void RegisterCoreDataTypes();
