/*
 * Exposes the fade times and the progress and acceleration record to the registry, so that data
 * can fill them by name.
 */
#include "core/data/common_data.h"

void CommonData::AccelByProgress::Reflect(engine::TypeBuilder<AccelByProgress>& t) {
  t.Field("progress", &AccelByProgress::progress).Field("accel", &AccelByProgress::accel);
}

void CommonData::Reflect(engine::TypeBuilder<CommonData>& t) {
  // Data must use these strings, which are spelled exactly as the members are.
  t.Field("storyTextFadeInTime", &CommonData::storyTextFadeInTime)
      .Field("storyTextFadeOutTime", &CommonData::storyTextFadeOutTime)
      .Field("chracterTextFadeInTime", &CommonData::chracterTextFadeInTime)
      .Field("characterTextFadeOutTime", &CommonData::characterTextFadeOutTime);
}

void RegisterCoreDataTypes() {
  engine::Registry::Register<CommonData::AccelByProgress>("AccelByProgress");
  engine::Registry::Register<CommonData>("CommonData");
}
